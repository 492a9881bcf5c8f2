#pragma once
// What the paint benchmarks share: pictures whose colours change everywhere, pixman images filled the
// same way, the two sizes of every run and the per-pixel count.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "classlib/graphics/Bitmap.h"

namespace paintbench {

// Colours that change everywhere, so that no step can skip work; 32-bit pictures get an alpha
// that runs through every value.
inline void FillPicture(cl::TBitmap& bmp, int seed) {
  const int bpp = bmp.PixelFormat() == cl::pf32bit ? 4 : 3;
  for (int y = 0; y < bmp.Height(); ++y) {
    auto* row = static_cast<std::uint8_t*>(bmp.ScanLine(y));
    for (int x = 0; x < bmp.Width(); ++x) {
      std::uint8_t* p = row + x * bpp;
      p[0] = static_cast<std::uint8_t>(x * 7 + y + seed);
      p[1] = static_cast<std::uint8_t>((x ^ y) + seed);
      p[2] = static_cast<std::uint8_t>(x * y + seed);
      if (bpp == 4) p[3] = static_cast<std::uint8_t>(x + y);
    }
  }
}

// A 32-bit pixman image in memory of its own.
class PixmanImage {
 public:
  PixmanImage(int width, int height, pixman_format_code_t format, int seed)
      : m_pixels(static_cast<std::size_t>(width) * height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t a = format == PIXMAN_a8r8g8b8 ? static_cast<std::uint32_t>((x + y) & 0xFF) : 0xFF;
        // Premultiplied: no channel above alpha.
        const auto channel = [&](int v) { return static_cast<std::uint32_t>(v & 0xFF) * a / 255; };
        m_pixels[static_cast<std::size_t>(y) * width + x] =
            a << 24 | channel(x * y + seed) << 16 | channel((x ^ y) + seed) << 8 | channel(x * 7 + y + seed);
      }
    m_image = pixman_image_create_bits(format, width, height, m_pixels.data(), width * 4);
  }
  ~PixmanImage() { pixman_image_unref(m_image); }
  PixmanImage(const PixmanImage&) = delete;
  PixmanImage& operator=(const PixmanImage&) = delete;
  pixman_image_t* Image() const { return m_image; }

 private:
  std::vector<std::uint32_t> m_pixels;
  pixman_image_t* m_image = nullptr;
};

inline int W(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
inline int H(const benchmark::State& state) { return static_cast<int>(state.range(1)); }
inline void Count(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

inline pixman_image_t* SolidAlpha(int alpha) {
  const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
  return pixman_image_create_solid_fill(&c);
}

inline void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
}

}  // namespace paintbench
