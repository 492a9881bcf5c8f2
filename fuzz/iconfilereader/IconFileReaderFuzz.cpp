// Icon and cursor files from arbitrary bytes, asked for a size taken from the first byte.
#include <cstdint>

#include "fuzz/PictureFuzz.h"
#include "platform/gdi/IconFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CheckIcon(win::gdi::ReadIconFile({data + 1, size - 1}, data[0]), size - 1);
  return 0;
}
