#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/paint/AlphaRows.h"

namespace skin::test {

namespace {

struct Kernel {
  const char* name;
  AlphaRowFn fn;
  bool (*runs)();
};

const Kernel kKernels[] = {
    {"Sse2", AlphaRowSse2, [] { return true; }},
    {"Ssse3", AlphaRowSsse3, [] { return static_cast<bool>(__builtin_cpu_supports("ssse3")); }},
    {"Avx2", AlphaRowAvx2, [] { return static_cast<bool>(__builtin_cpu_supports("avx2")); }},
};

std::uint8_t Byte(int i, int seed) { return static_cast<std::uint8_t>((i * 89 + seed * 17 + (i >> 2) * 3) & 0xFF); }

class AlphaRows : public ::testing::TestWithParam<Kernel> {};

// Every kernel on rows of exactly the given size (a longer read shows under the address sanitizer),
// with guard bytes after the destination row, against the formula byte by byte; alphas 0 and 255
// come up among the others.
TEST_P(AlphaRows, MatchTheFormulaAndKeepToTheirRows) {
  if (!GetParam().runs()) GTEST_SKIP() << "processor without " << GetParam().name;
  for (int count : {1, 4, 5, 6, 7, 8, 9, 15, 16, 17, 33, 1923}) {
    std::vector<std::uint8_t> src(count * 4);
    for (int i = 0; i < count * 4; ++i) src[i] = Byte(i, 1);
    for (int x = 0; x < count; x += 7) src[x * 4 + 3] = x % 2 ? 0 : 255;
    std::vector<std::uint8_t> dst(count * 3 + 8);
    for (std::size_t i = 0; i < dst.size(); ++i) dst[i] = Byte(static_cast<int>(i), 2);
    const std::vector<std::uint8_t> before = dst;
    GetParam().fn(dst.data(), src.data(), count);
    for (int x = 0; x < count; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const int s = src[x * 4 + ch], a = src[x * 4 + 3], d = before[x * 3 + ch];
        ASSERT_EQ(dst[x * 3 + ch], (s * a + d * (256 - a)) >> 8) << count << " pixels, pixel " << x << " byte " << ch;
      }
    for (std::size_t i = count * 3; i < dst.size(); ++i)
      ASSERT_EQ(dst[i], before[i]) << count << " pixels, guard " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, AlphaRows, ::testing::ValuesIn(kKernels),
                         [](const ::testing::TestParamInfo<Kernel>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace skin::test
