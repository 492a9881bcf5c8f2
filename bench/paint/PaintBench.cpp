// The painters on 24-bit bitmaps (32-bit where the painter works on 32 bits) beside pixman doing the
// same kind of work on 32-bit images: a constant-weight blend, a per-pixel alpha blend, a fade
// towards a colour, a cross-fade of two pictures and a vertical gradient. Sizes 800 x 600 and
// 1920 x 1080 (the arguments of every run), each side timed turn by turn with the other.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "bench/common/Alternate.h"
#include "bench/paint/BenchSupport.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/BlendImage32.h"
#include "skin/paint/Blends.h"
#include "skin/paint/Gradients.h"
#include "skin/paint/PaintBitmaps.h"

using namespace benchcommon;
using namespace paintbench;
using namespace skin;

namespace {

// Constant weight: AlphaBlendRect beside OVER through a constant mask.
void BM_ConstantBlend(benchmark::State& state) {
  auto src = NewBitmap24(W(state), H(state)), dst = NewBitmap24(W(state), H(state));
  FillPicture(*src, 1);
  FillPicture(*dst, 2);
  PixmanImage psrc(W(state), H(state), PIXMAN_x8r8g8b8, 1), pdst(W(state), H(state), PIXMAN_x8r8g8b8, 2);
  pixman_image_t* mask = SolidAlpha(0x9F);
  Alternate(
      state,
      [&] {
        AlphaBlendRect(dst.get(), src.get(), 0x606060, {0, 0, W(state), H(state)}, {0, 0});
      },
      [&] {
        pixman_image_composite32(PIXMAN_OP_OVER, psrc.Image(), mask, pdst.Image(), 0, 0, 0, 0, 0, 0, W(state),
                                 H(state));
      });
  pixman_image_unref(mask);
  Count(state);
}

// Per-pixel alpha: BlendImage32 of a 32-bit picture beside OVER of a premultiplied one.
void BM_PixelAlpha(benchmark::State& state) {
  auto src = NewBitmap32(W(state), H(state));
  auto dst = NewBitmap24(W(state), H(state));
  FillPicture(*src, 1);
  FillPicture(*dst, 2);
  PixmanImage psrc(W(state), H(state), PIXMAN_a8r8g8b8, 1), pdst(W(state), H(state), PIXMAN_x8r8g8b8, 2);
  const cl::TRect r{0, 0, W(state), H(state)};
  Alternate(
      state, [&] { BlendImage32(r, r, dst.get(), src.get(), CacheRef{}, false, cl::clNone, 0, false); },
      [&] {
        pixman_image_composite32(PIXMAN_OP_OVER, psrc.Image(), nullptr, pdst.Image(), 0, 0, 0, 0, 0, 0, W(state),
                                 H(state));
      });
  Count(state);
}

// A fade towards a colour: FadeRect beside OVER of a solid colour through a constant mask.
void BM_FadeRect(benchmark::State& state) {
  auto bmp = NewBitmap24(W(state), H(state));
  FillPicture(*bmp, 3);
  PixmanImage pdst(W(state), H(state), PIXMAN_x8r8g8b8, 3);
  const pixman_color_t colour{0x9999, 0x6666, 0x3333, 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
  pixman_image_t* mask = SolidAlpha(102);
  Alternate(
      state,
      [&] {
        FadeRect(bmp.get(), {0, 0, W(state) - 1, H(state) - 1}, 60, 0x336699);
      },
      [&] {
        pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, pdst.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
      });
  pixman_image_unref(mask);
  pixman_image_unref(solid);
  Count(state);
}

// Cross-fade of two pictures into a 32-bit one: ours beside pixman's copy of one and OVER of the
// other through a constant mask.
void BM_CrossFade(benchmark::State& state) {
  auto a = NewBitmap24(W(state), H(state)), b = NewBitmap24(W(state), H(state));
  auto out = NewBitmap32(W(state), H(state));
  FillPicture(*a, 4);
  FillPicture(*b, 5);
  PixmanImage pa(W(state), H(state), PIXMAN_x8r8g8b8, 4), pb(W(state), H(state), PIXMAN_x8r8g8b8, 5);
  PixmanImage pout(W(state), H(state), PIXMAN_x8r8g8b8, 0);
  pixman_image_t* mask = SolidAlpha(100);
  Alternate(
      state, [&] { CrossFadeBitmaps(out.get(), a.get(), b.get(), nullptr, 100); },
      [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, pb.Image(), nullptr, pout.Image(), 0, 0, 0, 0, 0, 0, W(state),
                                 H(state));
        pixman_image_composite32(PIXMAN_OP_OVER, pa.Image(), mask, pout.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
      });
  pixman_image_unref(mask);
  Count(state);
}

// A two-band vertical gradient beside pixman's linear gradient with the same stops.
void BM_Gradient(benchmark::State& state) {
  auto bmp = NewBitmap24(W(state), H(state));
  const TsGradArray points{{0xF0E0D0, 0x804020, 60, 0}, {0x102030, 0x20A0C0, 40, 0}};
  PixmanImage pdst(W(state), H(state), PIXMAN_x8r8g8b8, 0);
  const pixman_point_fixed_t p1{0, 0}, p2{0, pixman_int_to_fixed(H(state))};
  const pixman_gradient_stop_t stops[] = {
      {pixman_double_to_fixed(0.0), {0xD0D0, 0xE0E0, 0xF0F0, 0xFFFF}},
      {pixman_double_to_fixed(0.6), {0x2020, 0x4040, 0x8080, 0xFFFF}},
      {pixman_double_to_fixed(0.6), {0x3030, 0x2020, 0x1010, 0xFFFF}},
      {pixman_double_to_fixed(1.0), {0xC0C0, 0xA0A0, 0x2020, 0xFFFF}},
  };
  pixman_image_t* gradient = pixman_image_create_linear_gradient(&p1, &p2, stops, 4);
  Alternate(
      state,
      [&] {
        PaintGradient(bmp.get(), {0, 0, W(state), H(state)}, points, 0, 0);
      },
      [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, gradient, nullptr, pdst.Image(), 0, 0, 0, 0, 0, 0, W(state), H(state));
      });
  pixman_image_unref(gradient);
  Count(state);
}

BENCHMARK(BM_ConstantBlend)->Apply(Sizes);
BENCHMARK(BM_PixelAlpha)->Apply(Sizes);
BENCHMARK(BM_FadeRect)->Apply(Sizes);
BENCHMARK(BM_CrossFade)->Apply(Sizes);
BENCHMARK(BM_Gradient)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
