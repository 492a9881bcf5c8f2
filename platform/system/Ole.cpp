/*
 * Counts each thread's start and end calls separately, so the pair must run on one thread.
 */
#include "platform/system/Ole.h"

namespace win {
namespace {
thread_local int t_oleCount = 0;
}

HRESULT OleInitialize(void*) { return t_oleCount++ == 0 ? S_OK : S_FALSE; }

void OleUninitialize() {
  if (t_oleCount > 0) --t_oleCount;
}

}  // namespace win
