#include "skin/data/PngCrc.h"

#include <array>
#include <bit>
#include <cstring>

namespace skin {

namespace {

// The polynomial from its bit positions (0, 1, 2, 4, 5, 7, 8, 10, 11, 12, 16, 22, 23, 26), reflected.
constexpr std::uint32_t ReflectedPolynomial() {
  constexpr int kTerms[] = {0, 1, 2, 4, 5, 7, 8, 10, 11, 12, 16, 22, 23, 26};
  std::uint32_t p = 0;
  for (int bit : kTerms) p |= 1u << (31 - bit);
  return p;
}

// Table 0 is the classic byte table; tables 1..7 let the loop take eight bytes per step.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeTables() {
  CrcTables t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? ReflectedPolynomial() ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (std::uint32_t n = 0; n < 256; ++n)
    for (int k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
  return t;
}

constexpr CrcTables kTables = MakeTables();
static_assert(ReflectedPolynomial() == 0xEDB88320u);

}  // namespace

std::uint32_t UpdateCrc(std::uint32_t crc, const void* buffer, std::size_t count) {
  if (count == 0) return crc;
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  std::uint32_t c = ~crc;
  while (count >= 8) {
    std::uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + 4, 4);
    if constexpr (std::endian::native == std::endian::big) lo = SwapLong(lo), hi = SwapLong(hi);
    lo ^= c;
    c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
        kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF] ^
        kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
    p += 8;
    count -= 8;
  }
  while (count--) c = kTables[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  return ~c;
}

}  // namespace skin
