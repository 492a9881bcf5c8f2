/*
 * Multiplies in 64 bits before dividing and rounds halves away from zero; -1 reports a zero
 * denominator or a result outside the int range.
 */
#include "platform/system/MulDiv.h"

#include <climits>

namespace win {

namespace sys {
std::int64_t MulDiv64(std::int64_t number, std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = number * numerator;
  if (denominator < 0) product = -product, denominator = -denominator;
  const std::int64_t half = denominator / 2;
  // With denominator 2, half is 1: 5 gives 6 / 2 = 3, and -5 gives -3.
  return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}
}  // namespace sys

int MulDiv(int number, int numerator, int denominator) {
  const std::int64_t result = sys::MulDiv64(number, numerator, denominator);
  return result > INT_MAX || result < -INT_MAX ? -1 : static_cast<int>(result);
}

}  // namespace win
