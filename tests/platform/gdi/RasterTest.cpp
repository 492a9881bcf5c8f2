// The 24-bit pixel kernels, which move several bytes at a time: every pixel of a run is right and no
// byte beside the run changes, at the start and at the very end of the pixel memory alike.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/Raster.h"

namespace win::gdi {
namespace {

// One row of `width` 24-bit pixels with no padding, so that the last pixel ends the memory, filled
// with a pattern that no kernel writes.
struct Row24 {
  explicit Row24(int width) : bytes(static_cast<std::size_t>(width) * 3) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xA0 + i % 7);
    view = {bytes.data(), static_cast<std::ptrdiff_t>(bytes.size()), width, 1, 24};
  }
  std::vector<std::uint8_t> bytes;
  PixelView view;
};

struct PixelRun {
  int width, x, n;
};
// Runs of one, two and more pixels, at the start, in the middle and ending the memory.
constexpr PixelRun kRuns[] = {{4, 0, 1}, {4, 3, 1}, {4, 0, 4}, {5, 1, 2}, {8, 3, 5}, {17, 0, 17}, {17, 5, 7}};

TEST(Raster24, FillStoreAndLoadTouchOnlyTheirRun) {
  for (const PixelRun& run : kRuns) {
    SCOPED_TRACE(testing::Message() << run.width << " wide, " << run.n << " from " << run.x);
    const Row24 before(run.width);
    const auto outside = [&](const Row24& row) {
      for (std::size_t i = 0; i < row.bytes.size(); ++i) {
        const bool inRun = i >= static_cast<std::size_t>(run.x) * 3 && i < static_cast<std::size_t>(run.x + run.n) * 3;
        if (!inRun) EXPECT_EQ(row.bytes[i], before.bytes[i]) << "byte " << i;
      }
    };

    Row24 filled(run.width);
    FillRect(filled.view, {run.x, 0, run.x + run.n, 1}, 0xFF123456);
    for (int i = 0; i < run.n; ++i) EXPECT_EQ(ReadPixel(filled.view, run.x + i, 0), 0x123456u) << "pixel " << i;
    outside(filled);

    std::vector<Bgra> in(static_cast<std::size_t>(run.n));
    for (int i = 0; i < run.n; ++i) in[static_cast<std::size_t>(i)] = 0xEE000000u | (0x10203u * (i + 1));
    Row24 stored(run.width);
    StoreRow(stored.view, run.x, 0, run.n, in.data());
    outside(stored);

    std::vector<Bgra> out(static_cast<std::size_t>(run.n), 0xDEADBEEF);
    LoadRow(stored.view, run.x, 0, run.n, out.data());
    for (int i = 0; i < run.n; ++i)
      EXPECT_EQ(out[static_cast<std::size_t>(i)], in[static_cast<std::size_t>(i)] & 0x00FFFFFFu) << "pixel " << i;
  }
}

}  // namespace
}  // namespace win::gdi
