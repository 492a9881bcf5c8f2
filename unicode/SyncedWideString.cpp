/*
 * Keeps a wide text for as long as its 8-bit form still matches the property it accompanies.
 */
#include "unicode/SyncedWideString.h"

#include "platform/system/CodePage.h"

namespace uni {

const cl::WideString& SyncWideString(cl::WideString& stored, const cl::String& current) {
  if (win::WideToAnsi(stored) != current) stored = win::AnsiToWide(current);
  return stored;
}

void SetSyncedWideString(const cl::WideString& value, cl::WideString& stored, const cl::String& current,
                         const std::function<void(const cl::String&)>& setAnsi) {
  if (value == SyncWideString(stored, current)) return;
  const cl::String ansi = win::WideToAnsi(value);
  if (win::AnsiToWide(ansi) != value && ansi == current) setAnsi(cl::String());
  // Stored before the last set, so a read from inside setAnsi finds both forms in agreement.
  stored = value;
  setAnsi(ansi);
}

}  // namespace uni
