/*
 * Checks GradientFill to the bit: interpolated colours, covered pixels, clipping and refused
 * arguments. The rectangle cases come from a table and are drawn over a known seed value at 24 and
 * 32 bits, so untouched pixels can be told from painted ones. Triangles are sampled at pixel
 * centres, and the mesh cases count how often neighbouring triangles paint the same pixel.
 * Vertices carry 16-bit channels, while the canvas gives back 8-bit ones.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

using test::TestCanvas;

// Full intensity is written as 0xFF00 in most cases, because the high byte is what reaches an
// 8-bit pixel.
TRIVERTEX Vertex(LONG x, LONG y, COLOR16 red, COLOR16 green, COLOR16 blue, COLOR16 alpha) {
  TRIVERTEX v;
  v.x = x;
  v.y = y;
  v.Red = red;
  v.Green = green;
  v.Blue = blue;
  v.Alpha = alpha;
  return v;
}

// Non-zero in all four bytes, alpha included, and different from the gradient results expected
// below even with the top byte masked off.
constexpr std::uint32_t kUntouched = 0x11111111;

struct RectCase {
  const char* name;
  TRIVERTEX first, second;
  ULONG mode;
  POINT viewportOrg;
  std::vector<std::uint32_t> expected;  // pixels 0..5 of row 0 (horizontal) or column 0 (vertical)
};

// The t-th of n pixels takes floor((c0 * (n - t) + c1 * t) / n) >> 8 of every 16-bit channel.
const RectCase kRectCases[] = {
    // Red 0 -> 0xFF00 over four pixels: 0, 0x3FC0, 0x7F80, 0xBF40; green and alpha the other way.
    {"horizontal",
     Vertex(0, 0, 0, 0xFF00, 0x1234, 0xFF00),
     Vertex(4, 1, 0xFF00, 0, 0x1234, 0),
     GRADIENT_FILL_RECT_H,
     {0, 0},
     {0xFF00FF12, 0xBF3FBF12, 0x7F7F7F12, 0x3FBF3F12, kUntouched, kUntouched}},
    {"horizontal given right to left",
     Vertex(4, 1, 0xFF00, 0, 0x1234, 0),
     Vertex(0, 0, 0, 0xFF00, 0x1234, 0xFF00),
     GRADIENT_FILL_RECT_H,
     {0, 0},
     {0xFF00FF12, 0xBF3FBF12, 0x7F7F7F12, 0x3FBF3F12, kUntouched, kUntouched}},
    {"vertical from the lower vertex up",
     Vertex(1, 3, 0, 0, 0xFFFF, 0),
     Vertex(0, 0, 0, 0, 0x0000, 0),
     GRADIENT_FILL_RECT_V,
     {0, 0},
     {0x00000000, 0x00000055, 0x000000AA, kUntouched, kUntouched, kUntouched}},
    // Starting four pixels left of the surface, pixel 0 is the fifth of eight: 0xFF00 * 4 / 8.
    {"clipped on the left",
     Vertex(-4, 0, 0, 0, 0, 0),
     Vertex(4, 1, 0, 0, 0xFF00, 0),
     GRADIENT_FILL_RECT_H,
     {0, 0},
     {0x0000007F, 0x0000009F, 0x000000BF, 0x000000DF, kUntouched, kUntouched}},
    {"moved by the viewport origin",
     Vertex(-2, 0, 0, 0, 0, 0),
     Vertex(2, 1, 0, 0, 0xFF00, 0),
     GRADIENT_FILL_RECT_H,
     {3, 0},
     {kUntouched, 0x00000000, 0x0000003F, 0x0000007F, 0x000000BF, kUntouched}},
    {"empty",
     Vertex(2, 0, 0, 0, 0, 0),
     Vertex(2, 1, 0, 0, 0xFF00, 0),
     GRADIENT_FILL_RECT_H,
     {0, 0},
     {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
};

TEST(GradientFill, RectanglesInterpolateEveryChannelExactly) {
  for (const int bits : {24, 32})
    for (const RectCase& c : kRectCases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << bits << " bits");
      const bool vertical = c.mode == GRADIENT_FILL_RECT_V;
      TestCanvas canvas(vertical ? 1 : 6, vertical ? 6 : 1, bits);
      // The seed goes straight to memory because it needs a known alpha byte, which the canvas's
      // COLORREF fill doesn't carry.
      for (int i = 0; i < 6; ++i) gdi::WritePixel(canvas.View(), vertical ? 0 : i, vertical ? i : 0, kUntouched);
      // The origin is added to the vertices: with 3, the span from -2 to 2 lands on pixels 1 to 4.
      SetViewportOrgEx(canvas.Dc(), c.viewportOrg.x, c.viewportOrg.y, nullptr);
      const TRIVERTEX vertices[] = {c.first, c.second};
      const GRADIENT_RECT rect{0, 1};
      // The empty case must succeed too: both its vertices have x = 2, so there is nothing to
      // paint but no error either.
      EXPECT_TRUE(GradientFill(canvas.Dc(), vertices, 2, &rect, 1, c.mode));
      const std::uint32_t mask = bits == 32 ? 0xFFFFFFFF : 0x00FFFFFF;  // 24 bits keep no alpha
      // In the vertical case blue rises to 0xFFFF over three rows: a third is 0x5555, stored as
      // 0x55, and two thirds give 0xAA. Naming the lower vertex first changes nothing.
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(canvas.Raw(vertical ? 0 : i, vertical ? i : 0) & mask, c.expected[i] & mask) << "pixel " << i;
    }
}

TEST(GradientFill, TheClipRegionLimitsTheFill) {
  TestCanvas canvas(6, 1, 32);
  // The right side is exclusive, so pixels 1 and 2 remain. Both vertices have the same red, which
  // keeps interpolation out of this test.
  IntersectClipRect(canvas.Dc(), 1, 0, 3, 1);
  const TRIVERTEX vertices[] = {Vertex(0, 0, 0xFF00, 0, 0, 0), Vertex(6, 1, 0xFF00, 0, 0, 0)};
  const GRADIENT_RECT rect{0, 1};
  GradientFill(canvas.Dc(), vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(2, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(3, 0), RGB(255, 255, 255));
}

TEST(GradientFill, TrianglesShadeByExactBarycentricWeightsAtPixelCentres) {
  // Red grows to the right, green downwards, alpha falls away from the top-left corner.
  const TRIVERTEX vertices[] = {Vertex(0, 0, 0, 0, 0, 0xFF00), Vertex(8, 0, 0xFF00, 0, 0, 0),
                                Vertex(0, 8, 0, 0xFF00, 0, 0)};
  for (const bool reversed : {false, true}) {
    TestCanvas canvas(9, 9, 32);
    // Reversing the indices flips the winding; both directions must give the same pixels.
    const GRADIENT_TRIANGLE triangle = reversed ? GRADIENT_TRIANGLE{2, 1, 0} : GRADIENT_TRIANGLE{0, 1, 2};
    ASSERT_TRUE(GradientFill(canvas.Dc(), vertices, 3, &triangle, 1, GRADIENT_FILL_TRIANGLE));
    // Centre (1.5, 2.5): red 0xFF00 * 1.5 / 8 = 12240 (47.8 in bytes), green 20400 (79.7), alpha 1/2.
    EXPECT_EQ(canvas.Raw(1, 2), 0x7F2F4F00u);
    // Centre (5.5, 1.5): red 44880 (175.3), green 12240, alpha 0xFF00 / 8 = 8160 (31.9).
    EXPECT_EQ(canvas.Raw(5, 1), 0x1FAF2F00u);
    // Centre (0.5, 0.5): red and green are 0xFF00 / 16 = 4080, which is 0x0F in the high byte, and
    // alpha is 7/8 of 0xFF00, or 0xDF.
    EXPECT_EQ(canvas.Raw(0, 0), 0xDF0F0F00u);
    EXPECT_EQ(canvas.At(8, 0), RGB(255, 255, 255)) << "the centre (8.5, 0.5) is outside";
    EXPECT_EQ(canvas.At(5, 3), RGB(255, 255, 255)) << "the centre (5.5, 3.5) is outside";
  }
}

// The triangles index into vertices and together must tile the covered rectangle, whose right and
// bottom sides are exclusive.
struct MeshCase {
  const char* name;
  std::vector<TRIVERTEX> vertices;
  std::vector<GRADIENT_TRIANGLE> triangles;
  RECT covered;
};

// Shared edges here run through pixel centres.
const MeshCase kMeshCases[] = {
    {"four triangles around the centre",
     {Vertex(0, 0, 0, 0, 0, 0), Vertex(6, 6, 0, 0, 0, 0), Vertex(12, 0, 0, 0, 0, 0), Vertex(12, 12, 0, 0, 0, 0),
      Vertex(0, 12, 0, 0, 0, 0)},
     {{0, 1, 2}, {1, 2, 3}, {0, 1, 4}, {4, 1, 3}},
     {0, 0, 12, 12}},
    {"two halves turning opposite ways",
     {Vertex(1, 1, 0, 0, 0, 0), Vertex(11, 1, 0, 0, 0, 0), Vertex(11, 11, 0, 0, 0, 0), Vertex(1, 11, 0, 0, 0, 0)},
     {{0, 1, 3}, {1, 2, 3}},
     {1, 1, 11, 11}},
    {"a fan of thin triangles",
     {Vertex(0, 0, 0, 0, 0, 0), Vertex(12, 4, 0, 0, 0, 0), Vertex(12, 8, 0, 0, 0, 0), Vertex(12, 12, 0, 0, 0, 0),
      Vertex(8, 12, 0, 0, 0, 0), Vertex(12, 0, 0, 0, 0, 0), Vertex(0, 12, 0, 0, 0, 0)},
     {{0, 5, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 6}},
     {0, 0, 12, 12}},
};

TEST(GradientFill, TrianglesSharingEdgesCoverEveryPixelOnce) {
  for (const MeshCase& c : kMeshCases) {
    SCOPED_TRACE(c.name);
    std::vector<int> coverage(14 * 14, 0);
    for (const GRADIENT_TRIANGLE& t : c.triangles) {
      // A fresh white canvas for each triangle makes double painting visible; on a shared one the
      // second black would hide behind the first. The canvas is larger than the meshes, so spills
      // past the right and bottom show as well.
      TestCanvas canvas(14, 14, 24);
      GradientFill(canvas.Dc(), c.vertices.data(), static_cast<ULONG>(c.vertices.size()), &t, 1,
                   GRADIENT_FILL_TRIANGLE);
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) coverage[y * 14 + x] += canvas.At(x, y) != RGB(255, 255, 255);
    }
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x) {
        const bool inside = x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
        // In the first mesh the centre (2.5, 2.5) lies on the edge between vertices 0 and 1, which
        // two triangles share. A count of 2 there means both took it, 0 that neither did.
        ASSERT_EQ(coverage[y * 14 + x], inside ? 1 : 0) << x << "," << y;
      }
  }
}

TEST(GradientFill, BadArgumentsDrawNothing) {
  TestCanvas canvas(4, 4, 32);
  const TRIVERTEX vertices[] = {Vertex(0, 0, 0, 0, 0, 0), Vertex(4, 4, 0, 0, 0, 0)};
  // The first rectangle is valid and would blacken the canvas. Pixel (0, 0) staying white below
  // shows that the bad index in the second stops the call before anything is painted.
  const GRADIENT_RECT rects[] = {{0, 1}, {0, 2}};
  EXPECT_FALSE(GradientFill(canvas.Dc(), vertices, 2, rects, 2, GRADIENT_FILL_RECT_H)) << "vertex 2 does not exist";
  EXPECT_FALSE(GradientFill(canvas.Dc(), vertices, 2, rects, 1, 3)) << "no such mode";
  EXPECT_FALSE(GradientFill(canvas.Dc(), vertices, 2, nullptr, 1, GRADIENT_FILL_RECT_H));
  const GRADIENT_TRIANGLE triangle{0, 1, 7};
  EXPECT_FALSE(GradientFill(canvas.Dc(), vertices, 2, &triangle, 1, GRADIENT_FILL_TRIANGLE));
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
  // A count of zero is a success that draws nothing, unlike a null mesh or a bad index.
  EXPECT_TRUE(GradientFill(canvas.Dc(), vertices, 2, rects, 0, GRADIENT_FILL_RECT_H));
  // A vertex far off the surface still shades the visible part exactly.
  const TRIVERTEX far[] = {Vertex(-2000000000, 0, 0, 0, 0, 0), Vertex(2, -2000000000, 0, 0, 0, 0),
                           Vertex(2, 2000000000, 0xFF00, 0xFF00, 0xFF00, 0)};
  // The vertical span of 4000000000 doesn't fit a signed 32-bit integer. Twice the area is about
  // 8.0e18, just under the signed 64-bit limit of 9.2e18, so multiplying it by a 16-bit channel
  // needs wider arithmetic.
  const GRADIENT_TRIANGLE huge{0, 1, 2};
  EXPECT_TRUE(GradientFill(canvas.Dc(), far, 3, &huge, 1, GRADIENT_FILL_TRIANGLE));
  EXPECT_EQ(canvas.At(2, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(1, 0), RGB(127, 127, 127)) << "halfway between the two far vertices on the right";
}

}  // namespace
}  // namespace win
