// BMP files from arbitrary bytes.
#include <cstdint>

#include "fuzz/PictureFuzz.h"
#include "platform/gdi/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckPicture(win::gdi::ReadBmp({data, size}), size);
  return 0;
}
