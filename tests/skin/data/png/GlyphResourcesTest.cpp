// The program's standard glyph strips: present, 48 x 16 with alpha, and icons keep that alpha.
#include <gtest/gtest.h>

#include "classlib/Resources.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Icons.h"
#include "skin/data/PNGGraphic.h"
#include "skin/data/PngDrawing.h"
#include "tests/skin/data/png/PngPixels.h"

namespace skin::test {

namespace {

using pngtest::PixelValue;

// Takes each strip through two stages: decoding the resource, then making an icon. The name goes
// into the messages because one loop covers all the strips.
TEST(GlyphResources, FiveStripsWithAlphaBecomeIcons) {
  for (const char* name : {"SF", "SR", "SD", "SE", "SC"}) {
    cl::TResourceStream stream(nullptr, name, cl::RT_RCDATA);
    TPNGGraphic png;
    png.LoadFromStream(stream);
    ASSERT_EQ(png.Width(), 48) << name;
    ASSERT_EQ(png.Height(), 16) << name;
    ASSERT_EQ(png.PixelFormat(), cl::pf32bit) << name;
    EXPECT_TRUE(png.ImageProperties().Flags & PngImageProperties::GammaRead) << name;
    int opaque = 0, clear = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 48; ++x) {
        // The top byte of a 32-bit pixel is its alpha. Partly covered edge pixels count in neither
        // total.
        const std::uint32_t alpha = PixelValue(png, x, y) >> 24;
        opaque += alpha == 255;
        clear += alpha == 0;
      }
    EXPECT_GT(opaque, 0) << name << " draws a shape";
    EXPECT_GT(clear, 0) << name << " leaves a background";

    const win::HICON icon = PngToIcon(png, false);
    ASSERT_NE(icon, nullptr) << name;
    win::ICONINFO info;
    ASSERT_TRUE(win::GetIconInfo(icon, &info));
    cl::TBitmap colour;
    // GetIconInfo creates two new bitmaps that the caller has to free, so both are given to a
    // TBitmap although only the colour one is read.
    colour.SetHandle(info.hbmColor);
    cl::TBitmap mask;
    mask.SetHandle(info.hbmMask);
    // Needed before the scan lines are read: 4 * x + 3 is the alpha byte only at four bytes per
    // pixel.
    colour.SetPixelFormat(cl::pf32bit);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(static_cast<const std::uint8_t*>(colour.ScanLine(y))[4 * x + 3], PixelValue(png, x, y) >> 24)
            << name << " " << x << "," << y;
    win::DestroyIcon(icon);
  }
}

}  // namespace

}  // namespace skin::test
