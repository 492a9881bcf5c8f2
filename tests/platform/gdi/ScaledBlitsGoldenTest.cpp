/*
 * Paints one 96 x 64 picture from gradient fills, stretched blits and alpha blends, then compares
 * the finished bitmap with a stored image. The steps run in paint order and later ones cover or
 * mix with what lies below, so moving a step or changing a stretch mode in between changes the
 * picture. Mirroring, both stretch modes, constant and per-pixel alpha and a rectangle that leaves
 * the canvas all take part.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::TestCanvas;

TEST(ScaledBlits, AComposedPictureMatchesItsGolden) {
  TestCanvas target(96, 64, 32, true, RGB(250, 250, 250));
  // Background: a mesh of four shaded triangles and two shaded bands.
  const TRIVERTEX mesh[] = {VertexOf(0, 0, RGB(255, 0, 0)), VertexOf(48, 32, RGB(255, 255, 255)),
                            VertexOf(96, 0, RGB(0, 160, 0)), VertexOf(96, 64, RGB(0, 0, 255)),
                            VertexOf(0, 64, RGB(240, 200, 0))};
  const GRADIENT_TRIANGLE triangles[] = {{0, 1, 2}, {1, 2, 3}, {0, 1, 4}, {4, 1, 3}};
  GradientFill(target.Dc(), mesh, 5, triangles, 4, GRADIENT_FILL_TRIANGLE);
  const TRIVERTEX bands[] = {VertexOf(2, 2, RGB(0, 0, 0)), VertexOf(94, 8, RGB(255, 255, 255)),
                             VertexOf(2, 56, RGB(0, 0, 0)), VertexOf(94, 62, RGB(255, 255, 255))};
  const GRADIENT_RECT rects[] = {{0, 1}, {2, 3}};
  GradientFill(target.Dc(), bands, 2, rects, 1, GRADIENT_FILL_RECT_H);
  // The index pair {0, 1} counts from the pointer passed in, so bands + 2 makes it name the lower
  // band's two corners.
  GradientFill(target.Dc(), bands + 2, 2, rects, 1, GRADIENT_FILL_RECT_V);

  // A 4 x 4 tile enlarged with and without smoothing, and mirrored.
  TestCanvas tile(4, 4, 24, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) SetPixel(tile.Dc(), x, y, ((x + y) & 1) ? RGB(20, 20, 120) : RGB(255, 220, 90));
  SetStretchBltMode(target.Dc(), COLORONCOLOR);
  StretchBlt(target.Dc(), 4, 12, 20, 20, tile.Dc(), 0, 0, 4, 4, SRCCOPY);
  // A width of -20 from x = 91 covers pixels 91 down to 72, with source column 0 at the right end.
  StretchBlt(target.Dc(), 91, 12, -20, 20, tile.Dc(), 0, 0, 3, 4, SRCCOPY);
  SetStretchBltMode(target.Dc(), HALFTONE);
  StretchBlt(target.Dc(), 28, 12, 20, 20, tile.Dc(), 0, 0, 4, 4, SRCCOPY);
  StretchBlt(target.Dc(), 52, 12, 14, 10, tile.Dc(), 0, 0, 4, 4, SRCCOPY);

  // A premultiplied disc blended at full and at half strength, the second one enlarged.
  TestCanvas disc(12, 12, 32);
  auto* pixels = static_cast<std::uint32_t*>(disc.Bits());
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // Doubled coordinates keep the centre, which lies between pixels 5 and 6, a whole number:
      // pixel (5, 5) has d2 = 2 and alpha 251, while column 0 has d2 of at least 121 and alpha 0.
      const int dx = 2 * x - 11, dy = 2 * y - 11, d2 = dx * dx + dy * dy;
      const std::uint32_t a = d2 >= 121 ? 0 : static_cast<std::uint32_t>(255 - d2 * 255 / 121);
      // The colour bytes are scaled by a, so none exceeds its alpha, as AC_SRC_ALPHA expects of a
      // source.
      pixels[y * 12 + x] = a << 24 | (a * 40 / 255) << 16 | (a * 90 / 255) << 8 | a;
    }
  BLENDFUNCTION blend;
  blend.AlphaFormat = AC_SRC_ALPHA;
  blend.SourceConstantAlpha = 255;
  AlphaBlend(target.Dc(), 6, 38, 12, 12, disc.Dc(), 0, 0, 12, 12, blend);
  blend.SourceConstantAlpha = 128;
  AlphaBlend(target.Dc(), 24, 34, 24, 20, disc.Dc(), 0, 0, 12, 12, blend);
  blend.AlphaFormat = AC_SRC_OVER;
  // Without AC_SRC_ALPHA only the constant 128 weighs the tile, whose 24-bit pixels hold no alpha.
  AlphaBlend(target.Dc(), 88, 36, 16, 16, tile.Dc(), 0, 0, 4, 4, blend);  // past the right edge

  EXPECT_TRUE(vesp::test::MatchesGolden(target.Bitmap(), "platform/gdi/scaled-blits.png"));
}

}  // namespace
}  // namespace win
