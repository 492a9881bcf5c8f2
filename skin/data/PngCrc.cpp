#include "skin/data/PngCrc.h"

#include <zlib.h>

namespace skin {

std::uint32_t UpdateCrc(std::uint32_t crc, const void* buffer, std::size_t count) {
  // zlib answers a null buffer with its starting value, and an empty chunk's buffer may be null.
  if (count == 0) return crc;
  return static_cast<std::uint32_t>(crc32_z(crc, static_cast<const Bytef*>(buffer), count));
}

}  // namespace skin
