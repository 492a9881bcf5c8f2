// UTF-7 from arbitrary bytes: decoding never needs more than one code unit per byte, and every
// text, read as UTF-16 from the same bytes, comes back whole from its encoding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "unicode/UniErrors.h"
#include "unicode/UniSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cl::String bytes(reinterpret_cast<const char*>(data), size);
  try {
    const cl::WideString decoded = uni::DecodeUTF7(bytes);
    if (decoded.size() > bytes.size()) std::abort();
  } catch (const uni::EUniGeneralError&) {
  }

  cl::WideString text(size / 2, u'\0');
  if (!text.empty()) std::memcpy(text.data(), data, text.size() * 2);
  if (uni::DecodeUTF7(uni::EncodeUTF7(text)) != text) std::abort();
  return 0;
}
