/*
 * Checks skin colour arithmetic against tables of exact results: rounding, mixing by a factor,
 * pulling towards grey and turning the hue. Exact equality works only because halves go to the
 * even neighbour, so several rows sit right on a half. A colour keeps red in its lowest byte, then
 * green, then blue. What happens to the top byte differs between the functions, and the tables fix
 * that too.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Colors.h"
#include "skin/paint/ColorMath.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using painttest::Rgb;

TEST(ColorMath, NearestTakesHalvesToEven) {
  const struct {
    double value;
    int nearest;
  } cases[] = {{191.5, 192}, {50.5, 50}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {2.4999, 2}, {254.5, 254}};
  for (const auto& c : cases) EXPECT_EQ(Nearest(c.value), c.nearest) << c.value;
  // The range is checked after rounding: 255.6 becomes 256 and -0.6 becomes -1, both outside a
  // byte, while 255.4 still passes as 255.
  EXPECT_THROW(NearestByte(255.6), cl::ERangeError);
  EXPECT_THROW(NearestByte(-0.6), cl::ERangeError);
  EXPECT_EQ(NearestByte(255.4), 255);
}

TEST(ColorMath, MixColorsByFactor) {
  const struct {
    cl::TColor c1, c2;
    // The share of c1; c2 gets the rest. With 0.25, reds 10 and 110 give 2.5 + 82.5 = 85.
    double factor;
    cl::TColor mixed;
  } cases[] = {
      {0x000080, 0x0000FF, 0.5, 0x0000C0},                         // red 191.5 -> 192
      {0x000081, 0x0000FF, 0.5, 0x0000C0},                         // red 192.0
      {0x000001, 0x000000, 0.5, 0x000000},                         // 0.5 -> 0
      {0x12345678, 0x00ABCDEF, 1.0, 0x12345678},                   // all of C1, its top byte kept
      {0x7F000000, 0x00ABCDEF, 0.0, 0x7FABCDEF},                   // all of C2 under C1's top byte
      {Rgb(10, 20, 30), Rgb(110, 220, 0), 0.25, Rgb(85, 170, 8)},  // 7.5 -> 8
  };
  for (const auto& c : cases) EXPECT_EQ(MixColorsByFactor(c.c1, c.c2, c.factor), c.mixed) << std::hex << c.c1;
  // Factors beyond 1 are not clamped: red would be 2 * 255 - 0 = 510, which no byte holds.
  EXPECT_THROW(MixColorsByFactor(0xFF, 0, 2.0), cl::ERangeError);
}

TEST(ColorMath, AdjustColorSaturation) {
  const struct {
    cl::TColor colour;
    // How far each channel moves towards the mean of the three; negative values move it away.
    // (100, 150, 200) has mean 150, so -100 takes 100 to 50 and 200 to 250.
    int percent;
    cl::TColor adjusted;
  } cases[] = {
      {0x7F123456, 0, 0x7F123456},                           // untouched, top byte included
      {Rgb(10, 20, 31), 100, Rgb(20, 20, 20)},               // grey: mean 20.33
      {0x7F000000 | Rgb(10, 20, 31), 100, Rgb(20, 20, 20)},  // top byte cleared
      {Rgb(0, 0, 3), 50, Rgb(0, 0, 2)},                      // 0.5 -> 0
      {Rgb(1, 1, 4), 50, Rgb(2, 2, 3)},                      // 1.5 -> 2
      {Rgb(100, 150, 200), -100, Rgb(50, 150, 250)},         // away from grey
      {Rgb(0, 128, 255), -200, Rgb(0, 129, 255)},            // clamped at both ends
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdjustColorSaturation(c.colour, c.percent), c.adjusted)
        << std::hex << c.colour << " " << std::dec << c.percent;
}

TEST(ColorMath, ShiftColorHue) {
  const struct {
    // In degrees, red being 0, green 120 and blue 240. Hue 290 lies 50/60 of the way from blue to
    // magenta, so red becomes 51 + 102 * 50 / 60 = 136, or 0x88.
    int offset;
    cl::TColor colour, shifted;
  } cases[] = {
      {120, cl::clRed, cl::clLime},   {240, cl::clRed, cl::clBlue},
      {-120, cl::clRed, cl::clBlue},  // not the key colour
      {-240, cl::clRed, cl::clLime},  {-360, cl::clLime, cl::clLime},
      {780, cl::clRed, cl::clYellow},                             // two turns and 60 degrees
      {360, 0x336699, 0x336699},      {30, 0x336699, 0x339999},   // hue 30 -> 60
      {-100, 0x336699, 0x993388},                                 // hue 30 -> 290
      {77, 0x808080, 0x808080},                                   // greys stay
      {77, 0x000000, 0x000000},       {0, 0x55123456, 0x123456},  // top byte 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShiftColorHue(c.offset, c.colour), c.shifted) << c.offset << " " << std::hex << c.colour;
  // A system colour is resolved to its RGB value first, so even a full turn returns the resolved
  // colour and not the constant.
  EXPECT_EQ(ShiftColorHue(360, cl::clHighlight), cl::ColorToRGB(cl::clHighlight));
}

// 0x2060D0 has a hue of about 21.8 degrees, so from d = 22 on the negative turn passes below zero
// and has to wrap.
TEST(ColorMath, ShiftColorHueEveryNegativeOffsetIsARotation) {
  // Turning by -d and by 360 - d must agree for every offset.
  for (int d = 1; d < 360; d += 7) EXPECT_EQ(ShiftColorHue(-d, 0x2060D0), ShiftColorHue(360 - d, 0x2060D0)) << d;
}

}  // namespace

}  // namespace skin::test
