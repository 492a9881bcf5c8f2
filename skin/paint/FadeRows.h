#pragma once
// The fade of a run of 24-bit pixels towards a colour. Every channel byte goes through its channel's
// table; where the tables equal the fade worked out in integers (the sum c * Percent + colour *
// (100 - Percent) over 100, taken to the nearest with halves to the even neighbour), the run is
// worked out that way, 32 bytes at a time, on processors with AVX2.
#include <array>
#include <cstdint>

namespace skin {

using FadeTables = std::array<std::array<std::uint8_t, 256>, 3>;  // blue, green, red

class FadeRows {
 public:
  // Tables[ch][c] is what channel ch of value c becomes; Colour holds blue, green, red.
  FadeRows(const FadeTables& Tables, int Percent, const std::array<int, 3>& Colour);
  // Count pixels from P on.
  void Fade(std::uint8_t* P, int Count) const;
  // Whether the integer form is used (the tables allow it and the processor has AVX2).
  bool Vectored() const { return m_vectored; }

 private:
  const FadeTables& m_tables;
  int m_percent;
  // colour * (100 - Percent) for every byte of a 96-byte block (32 pixels), in the order the
  // vector steps take them.
  alignas(32) std::int16_t m_addends[3][2][16];
  bool m_vectored = false;
};

}  // namespace skin
