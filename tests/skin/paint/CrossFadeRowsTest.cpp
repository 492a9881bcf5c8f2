/*
 * Runs the row kernels for cross-fading on the same made-up bytes and compares them with one
 * scalar formula. Two rows of three bytes a pixel go in, with one weight for the row or a mask
 * byte for each channel, and a row of four bytes a pixel comes out. The fourth byte and the bytes
 * behind the row must keep what they held before the call.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/paint/CrossFadeRows.h"

namespace skin::test {

namespace {

struct Kernel {
  const char* name;
  CrossFadeRowFn fn;
  // Asks the processor at run time, since calling a kernel whose instructions are missing would
  // end the whole test program.
  bool (*runs)();
};

const Kernel kKernels[] = {
    {"Sse2", CrossFadeRowSse2, [] { return true; }},
    {"Ssse3", CrossFadeRowSsse3, [] { return static_cast<bool>(__builtin_cpu_supports("ssse3")); }},
    {"Avx2", CrossFadeRowAvx2, [] { return static_cast<bool>(__builtin_cpu_supports("avx2")); }},
};

std::uint8_t Byte(int i, int seed) { return static_cast<std::uint8_t>((i * 73 + seed * 31 + (i >> 3) * 5) & 0xFF); }

class CrossFadeRows : public ::testing::TestWithParam<Kernel> {};

// Every kernel on rows of exactly the given size (a longer read shows under the address sanitizer),
// with guard bytes after the output row, against the formula worked out byte by byte.
TEST_P(CrossFadeRows, MatchTheFormulaAndKeepToTheirRows) {
  if (!GetParam().runs()) GTEST_SKIP() << "processor without " << GetParam().name;
  // Small widths and those just beside multiples of 8 and 16 leave different remainders after full
  // blocks.
  for (int width : {1, 4, 5, 6, 7, 8, 9, 15, 16, 17, 33, 1923}) {
    for (bool masked : {false, true}) {
      for (int weight : {0, 1, 100, 255, 256, 300, 65535}) {
        std::vector<std::uint8_t> a(width * 3), b(width * 3), mask(width * 3);
        for (int i = 0; i < width * 3; ++i) {
          a[i] = Byte(i, 1);
          b[i] = Byte(i, 2);
          mask[i] = Byte(i, 3);
        }
        // Four bytes for each pixel and eight guard bytes at the end, filled with a pattern so
        // that a stray write shows.
        std::vector<std::uint8_t> out(width * 4 + 8);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = Byte(static_cast<int>(i), 4);
        const std::vector<std::uint8_t> before = out;
        GetParam().fn(out.data(), a.data(), b.data(), masked ? mask.data() : nullptr,
                      static_cast<std::uint16_t>(weight), width);
        const std::string what = std::to_string(width) + (masked ? " masked" : "") + " at " + std::to_string(weight);
        for (int x = 0; x < width; ++x) {
          for (int ch = 0; ch < 3; ++ch) {
            const int i = x * 3 + ch;
            const long long w = masked ? mask[i] : weight;
            const long long sum = (static_cast<long long>(a[i]) - b[i]) * w + b[i] * 256LL;
            // The sum is cut to 16 bits before the shift, so weights above 256 wrap round: a =
            // 255, b = 0 and weight 300 give 76500, cut to 10964, and so 42.
            ASSERT_EQ(out[x * 4 + ch], (sum & 0xFFFF) >> 8) << what << ", pixel " << x << " byte " << ch;
          }
          ASSERT_EQ(out[x * 4 + 3], before[x * 4 + 3]) << what << ", fourth byte of pixel " << x;
        }
        for (std::size_t i = width * 4; i < out.size(); ++i) ASSERT_EQ(out[i], before[i]) << what << ", guard " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, CrossFadeRows, ::testing::ValuesIn(kKernels),
                         [](const ::testing::TestParamInfo<Kernel>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace skin::test
