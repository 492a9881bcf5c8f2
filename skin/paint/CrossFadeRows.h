#pragma once
// One row of the cross-fade, in a portable form, in one for processors with byte shuffles and in one
// for processors with 256-bit integer vectors.
#include <cstdint>

namespace skin {

// Out's colour bytes := ((a - b) * w + b * 256) shr 8 in 16-bit wrapping arithmetic, w being Weight
// or the Mask's byte of the same channel (Mask may be nil); Out's fourth bytes are kept. A, B and
// Mask hold Width 3-byte pixels, Out Width 4-byte pixels; nothing beyond them is read or written.
using CrossFadeRowFn = void (*)(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B,
                                const std::uint8_t* Mask, std::uint16_t Weight, int Width);

void CrossFadeRowSse2(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B, const std::uint8_t* Mask,
                      std::uint16_t Weight, int Width);
// Only where the processor has SSSE3.
void CrossFadeRowSsse3(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B, const std::uint8_t* Mask,
                       std::uint16_t Weight, int Width);
// Only where the processor has AVX2.
void CrossFadeRowAvx2(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B, const std::uint8_t* Mask,
                      std::uint16_t Weight, int Width);
// The fastest of them that this processor runs.
CrossFadeRowFn CrossFadeRowForThisProcessor();

}  // namespace skin
