#pragma once
// One row of a 32-bit picture blended by its own alpha onto 24-bit pixels, in a portable form, in one
// for processors with byte shuffles and in one for processors with 256-bit integer vectors.
#include <cstdint>

namespace skin {

// Each colour byte of Dst := ((s - d) * a + d * 256) shr 8, a being the source pixel's fourth byte.
// Dst holds Count 3-byte pixels, Src Count 4-byte pixels; nothing beyond them is read or written.
using AlphaRowFn = void (*)(std::uint8_t* Dst, const std::uint8_t* Src, int Count);

void AlphaRowSse2(std::uint8_t* Dst, const std::uint8_t* Src, int Count);
// Only where the processor has SSSE3.
void AlphaRowSsse3(std::uint8_t* Dst, const std::uint8_t* Src, int Count);
// Only where the processor has AVX2.
void AlphaRowAvx2(std::uint8_t* Dst, const std::uint8_t* Src, int Count);
// The fastest of them that this processor runs.
AlphaRowFn AlphaRowForThisProcessor();

}  // namespace skin
