#pragma once
// a * b / c without intermediate overflow, rounded half away from zero, the way pixel and point
// sizes and scroll positions are scaled. -1 for a zero divisor.
#include <cstdint>

#include "platform/Types.h"

namespace win {

// Also -1 when the result does not fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);

namespace sys {
// The same rounding over 64-bit operands, for scales whose ranges span the whole int.
std::int64_t MulDiv64(std::int64_t number, std::int64_t numerator, std::int64_t denominator);
}  // namespace sys

}  // namespace win
