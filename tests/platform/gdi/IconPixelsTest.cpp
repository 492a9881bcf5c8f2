#include <cstring>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/IconPixels.h"
#include "platform/gdi/Icons.h"

namespace win {
namespace {

// A top-down DIB section of `bits` per pixel holding the given rows of bytes.
HBITMAP Section(int width, int height, int bits, const std::vector<std::uint8_t>& bytes) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info{};
  info.header.biWidth = width;
  info.header.biHeight = -height;
  info.header.biBitCount = static_cast<WORD>(bits);
  info.colours[1] = RGBQUAD{255, 255, 255, 0};
  void* pixels = nullptr;
  const HBITMAP bitmap =
      CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels, nullptr, 0);
  std::memcpy(pixels, bytes.data(), bytes.size());
  return bitmap;
}

HICON Icon(const std::vector<std::uint8_t>& bgra, std::uint8_t maskRow) {
  ICONINFO info;
  info.hbmColor = Section(3, 1, 32, bgra);
  info.hbmMask = Section(3, 1, 1, {maskRow, 0, 0, 0});
  const HICON icon = CreateIconIndirect(&info);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return icon;
}

TEST(IconPixels, AlphaIconsComeOutStraightAndMaskIconsByTheirMask) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bgra;  // three pixels
    std::uint8_t maskRow;            // high bit first; 1 = transparent
    std::vector<std::uint32_t> expected;
  };
  const Case cases[] = {
      {"alpha", {0, 0, 255, 255, 255, 0, 0, 128, 10, 20, 30, 0}, 0x00, {0xFFFF0000u, 0x800000FFu, 0x00000000u}},
      // The hidden pixel's colour would invert the screen under it; a tray can't, so it is dropped.
      {"mask", {0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0}, 0x40, {0xFFFF0000u, 0x00000000u, 0xFFFF0000u}},
  };
  for (const Case& c : cases) {
    const HICON icon = Icon(c.bgra, c.maskRow);
    const IconPixels pixels = ReadIconPixels(icon);
    EXPECT_EQ(pixels.width, 3) << c.name;
    EXPECT_EQ(pixels.height, 1) << c.name;
    EXPECT_EQ(pixels.argb, c.expected) << c.name;
    DestroyIcon(icon);
  }
  EXPECT_TRUE(ReadIconPixels(reinterpret_cast<HICON>(0x5555)).argb.empty());
}

}  // namespace
}  // namespace win
