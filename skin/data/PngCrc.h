#pragma once
// The CRC-32 that guards every PNG chunk, and the byte-order helpers for the big-endian integers
// of the format.
#include <cstddef>
#include <cstdint>

namespace skin {

// Chained CRC: the result of one call is the Crc of the next; a chunk's CRC is
// UpdateCrc(UpdateCrc(0, type, 4), data, length). Count 0 returns Crc unchanged.
std::uint32_t UpdateCrc(std::uint32_t crc, const void* buffer, std::size_t count);

// A big-endian 32-bit number at p.
inline std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
inline std::uint16_t ReadBigEndian16(const std::uint8_t* p) { return std::uint16_t(p[0] << 8 | p[1]); }

}  // namespace skin
