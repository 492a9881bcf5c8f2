#include <climits>

#include <gtest/gtest.h>

#include "platform/system/MulDiv.h"

namespace win::test {
namespace {

struct MulDivCase {
  int a, b, c;
  int want;
};

TEST(MulDiv, RoundsHalfAwayFromZeroAndAnswersMinusOneWhenItCannot) {
  const MulDivCase cases[] = {
      {10, 3, 4, 8},                         // 7.5 rounds up
      {-10, 3, 4, -8},                       // -7.5 rounds away from zero
      {10, -3, -4, 8},                       // two negative signs cancel
      {1, 1, 3, 0},                          // a third rounds down
      {2, 1, 3, 1},                          // two thirds round up
      {9, 100, -200, -5},                    // a negative divisor turns the sign: -4.5
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product does not overflow on the way
      {5, 7, 0, -1},                         // zero divisor
      {INT_MAX, 2, 1, -1},                   // the result does not fit
  };
  for (const MulDivCase& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << " * " << c.b << " / " << c.c;
  EXPECT_EQ(sys::MulDiv64(INT_MAX, 4, 2), 2LL * INT_MAX) << "the 64-bit form keeps what the 32-bit one refuses";
}

}  // namespace
}  // namespace win::test
