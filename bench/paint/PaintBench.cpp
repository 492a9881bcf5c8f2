// The painters on 24-bit bitmaps (32-bit where the painter works on 32 bits) beside pixman doing the
// same kind of work on 32-bit images: a constant-weight blend, a per-pixel alpha blend, a fade
// towards a colour, a cross-fade of two pictures and a vertical gradient. Sizes 800 x 600 and
// 1920 x 1080 (the arguments of every run).
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "bench/paint/BenchSupport.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/BlendImage32.h"
#include "skin/paint/Blends.h"
#include "skin/paint/Gradients.h"
#include "skin/paint/PaintBitmaps.h"

using namespace paintbench;
using namespace skin;

namespace {

// Constant weight: AlphaBlendRect beside OVER through a constant mask.
void BM_ConstantBlend_Ours(benchmark::State& state) {
  auto src = NewBitmap24(W(state), H(state)), dst = NewBitmap24(W(state), H(state));
  FillPicture(*src, 1);
  FillPicture(*dst, 2);
  for (auto _ : state) {
    AlphaBlendRect(dst.get(), src.get(), 0x606060, {0, 0, W(state), H(state)}, {0, 0});
    benchmark::ClobberMemory();
  }
  Count(state);
}
void BM_ConstantBlend_Pixman(benchmark::State& state) {
  PixmanImage src(W(state), H(state), PIXMAN_x8r8g8b8, 1), dst(W(state), H(state), PIXMAN_x8r8g8b8, 2);
  pixman_image_t* mask = SolidAlpha(0x9F);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, src.Image(), mask, dst.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
    benchmark::ClobberMemory();
  }
  pixman_image_unref(mask);
  Count(state);
}

// Per-pixel alpha: BlendImage32 of a 32-bit picture beside OVER of a premultiplied one.
void BM_PixelAlpha_Ours(benchmark::State& state) {
  auto src = NewBitmap32(W(state), H(state));
  auto dst = NewBitmap24(W(state), H(state));
  FillPicture(*src, 1);
  FillPicture(*dst, 2);
  const cl::TRect r{0, 0, W(state), H(state)};
  for (auto _ : state) {
    BlendImage32(r, r, dst.get(), src.get(), CacheRef{}, false, cl::clNone, 0, false);
    benchmark::ClobberMemory();
  }
  Count(state);
}
void BM_PixelAlpha_Pixman(benchmark::State& state) {
  PixmanImage src(W(state), H(state), PIXMAN_a8r8g8b8, 1), dst(W(state), H(state), PIXMAN_x8r8g8b8, 2);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, src.Image(), nullptr, dst.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
    benchmark::ClobberMemory();
  }
  Count(state);
}

// A fade towards a colour: FadeRect beside OVER of a solid colour through a constant mask.
void BM_FadeRect_Ours(benchmark::State& state) {
  auto bmp = NewBitmap24(W(state), H(state));
  FillPicture(*bmp, 3);
  for (auto _ : state) {
    FadeRect(bmp.get(), {0, 0, W(state) - 1, H(state) - 1}, 60, 0x336699);
    benchmark::ClobberMemory();
  }
  Count(state);
}
void BM_FadeRect_Pixman(benchmark::State& state) {
  PixmanImage dst(W(state), H(state), PIXMAN_x8r8g8b8, 3);
  const pixman_color_t colour{0x9999, 0x6666, 0x3333, 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
  pixman_image_t* mask = SolidAlpha(102);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
    benchmark::ClobberMemory();
  }
  pixman_image_unref(mask);
  pixman_image_unref(solid);
  Count(state);
}

// Cross-fade of two pictures into a 32-bit one: ours beside pixman's copy of one and OVER of the
// other through a constant mask.
void BM_CrossFade_Ours(benchmark::State& state) {
  auto a = NewBitmap24(W(state), H(state)), b = NewBitmap24(W(state), H(state));
  auto out = NewBitmap32(W(state), H(state));
  FillPicture(*a, 4);
  FillPicture(*b, 5);
  for (auto _ : state) {
    CrossFadeBitmaps(out.get(), a.get(), b.get(), nullptr, 100);
    benchmark::ClobberMemory();
  }
  Count(state);
}
void BM_CrossFade_Pixman(benchmark::State& state) {
  PixmanImage a(W(state), H(state), PIXMAN_x8r8g8b8, 4), b(W(state), H(state), PIXMAN_x8r8g8b8, 5);
  PixmanImage out(W(state), H(state), PIXMAN_x8r8g8b8, 0);
  pixman_image_t* mask = SolidAlpha(100);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, b.Image(), nullptr, out.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
    pixman_image_composite32(PIXMAN_OP_OVER, a.Image(), mask, out.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
    benchmark::ClobberMemory();
  }
  pixman_image_unref(mask);
  Count(state);
}

// A two-band vertical gradient beside pixman's linear gradient with the same stops.
void BM_Gradient_Ours(benchmark::State& state) {
  auto bmp = NewBitmap24(W(state), H(state));
  const TsGradArray points{{0xF0E0D0, 0x804020, 60, 0}, {0x102030, 0x20A0C0, 40, 0}};
  for (auto _ : state) {
    PaintGradient(bmp.get(), {0, 0, W(state), H(state)}, points, 0, 0);
    benchmark::ClobberMemory();
  }
  Count(state);
}
void BM_Gradient_Pixman(benchmark::State& state) {
  PixmanImage dst(W(state), H(state), PIXMAN_x8r8g8b8, 0);
  const pixman_point_fixed_t p1{0, 0}, p2{0, pixman_int_to_fixed(H(state))};
  const pixman_gradient_stop_t stops[] = {
      {pixman_double_to_fixed(0.0), {0xD0D0, 0xE0E0, 0xF0F0, 0xFFFF}},
      {pixman_double_to_fixed(0.6), {0x2020, 0x4040, 0x8080, 0xFFFF}},
      {pixman_double_to_fixed(0.6), {0x3030, 0x2020, 0x1010, 0xFFFF}},
      {pixman_double_to_fixed(1.0), {0xC0C0, 0xA0A0, 0x2020, 0xFFFF}},
  };
  pixman_image_t* gradient = pixman_image_create_linear_gradient(&p1, &p2, stops, 4);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, gradient, nullptr, dst.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
    benchmark::ClobberMemory();
  }
  pixman_image_unref(gradient);
  Count(state);
}

BENCHMARK(BM_ConstantBlend_Ours)->Apply(Sizes);
BENCHMARK(BM_ConstantBlend_Pixman)->Apply(Sizes);
BENCHMARK(BM_PixelAlpha_Ours)->Apply(Sizes);
BENCHMARK(BM_PixelAlpha_Pixman)->Apply(Sizes);
BENCHMARK(BM_FadeRect_Ours)->Apply(Sizes);
BENCHMARK(BM_FadeRect_Pixman)->Apply(Sizes);
BENCHMARK(BM_CrossFade_Ours)->Apply(Sizes);
BENCHMARK(BM_CrossFade_Pixman)->Apply(Sizes);
BENCHMARK(BM_Gradient_Ours)->Apply(Sizes);
BENCHMARK(BM_Gradient_Pixman)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
