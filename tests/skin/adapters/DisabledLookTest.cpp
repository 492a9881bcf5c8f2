// The disabled look of skinned buttons: 0.6 of what lies behind, 0.4 of the button.
#include <cmath>

#include <gtest/gtest.h>

#include "skin/adapters/DisabledLook.h"
#include "skin/data/sMaskData.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {
namespace {

using namespace painttest;

TEST(DisabledLook, EachChannelIsSixTenthsParentAndFourTenthsButton) {
  const auto parent = Make24(40, 30, Pattern);
  // Column 0 is filled with the key colour to show that, over a parent picture, such pixels are
  // mixed like all others.
  auto button = Make24(10, 6, [](int x, int) { return x == 0 ? TransparentKeyColor : Rgb(200, 100, 50); });
  const cl::TPoint at{7, 5};
  ApplyDisabledLook(*button, MakeCacheRef(parent.get(), 3, 2), at);
  for (const cl::TPoint p : {cl::TPoint{0, 0}, cl::TPoint{4, 3}, cl::TPoint{9, 5}}) {
    // The cache's offset (3, 2) is added to the button's place (7, 5), so button pixel (0, 0) lies
    // over parent pixel (10, 7) and (9, 5) over (19, 12).
    const cl::TColor behind = PixelAt(*parent, p.x + at.x + 3, p.y + at.y + 2);
    const cl::TColor own = p.x == 0 ? TransparentKeyColor : Rgb(200, 100, 50);
    auto mix = [&](int shift) {
      const double v = 0.6 * ((behind >> shift) & 0xFF) + 0.4 * ((own >> shift) & 0xFF);
      return static_cast<int>(std::nearbyint(v));
    };
    EXPECT_EQ(PixelAt(*button, p.x, p.y), Rgb(mix(0), mix(8), mix(16))) << p.x << "," << p.y;
  }
}

TEST(DisabledLook, WithoutAParentPictureItFadesTowardsTheParentsColourKeepingKeyPixels) {
  auto button = Make24(4, 1, [](int x, int) { return x == 0 ? TransparentKeyColor : Rgb(200, 100, 50); });
  CacheRef colour;
  colour.FillColor = Rgb(0, 0, 250);
  ApplyDisabledLook(*button, colour, {0, 0});
  EXPECT_EQ(PixelAt(*button, 0, 0), TransparentKeyColor);
  // Red is 0.4 * 200 = 80, green 0.4 * 100 = 40, blue 0.4 * 50 + 0.6 * 250 = 170. The key pixel
  // beside it stays untouched, unlike in the test above.
  EXPECT_EQ(PixelAt(*button, 1, 0), Rgb(80, 40, 170));
}

}  // namespace
}  // namespace skin::test
