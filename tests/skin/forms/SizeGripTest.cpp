#include <gtest/gtest.h>

#include "skin/forms/SizeGrip.h"
#include "tests/skin/paint/SkinPaintFixture.h"

namespace skin::test {

namespace {

using namespace painttest;

using SizeGripTest = SkinPaintTest;

TEST_F(SizeGripTest, FramePixelsUnderTheGripComeFromTheCache) {
  // The corner image stands in for the grip: 3 x 3 blue with its top-left pixel the key, which
  // shows what lies under the grip.
  const cl::TPoint at{20 - 3 - 2, 16 - 3 - 2};  // inside a frame of 2
  const struct {
    const char* name;
    int borderRight, borderBottom;
    bool fromCache;
  } cases[] = {
      {"no frame", 0, 0, false},
      {"right margin reaches the grip's first column", 20 - at.x, 0, true},
      {"right margin one column short", 20 - at.x - 1, 0, false},
      {"bottom margin reaches the grip's first row", 0, 16 - at.y, true},
      {"bottom margin one row short", 0, 16 - at.y - 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cache = Make24(20, 16, Pattern);
    auto grip = Make24(3, 3, [](int, int) { return Grey(100); });
    ComposeSizeGrip(grip.get(), cache.get(), at, 16, c.borderRight, c.borderBottom, s_skin->ma[corner]);
    EXPECT_EQ(PixelAt(*grip, 0, 0), c.fromCache ? Pattern(at.x, at.y) : Grey(100));
    EXPECT_EQ(PixelAt(*grip, 2, 2), Rgb(0, 0, 255));
  }
}

}  // namespace

}  // namespace skin::test
