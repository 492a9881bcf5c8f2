#pragma once
// The pixels of one top-level window as a display back end keeps them: 32 bits per pixel in B, G, R,
// X byte order, rows top-down. Window and client device contexts draw straight into it.
#include <cstdint>
#include <vector>

namespace win {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  int Stride() const { return width * 4; }
  std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  const std::uint8_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  void Resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  }
};

}  // namespace win
