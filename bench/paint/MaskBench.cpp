// Mask blend and nine-slice fill beside pixman: CopyMaskedPiece (an image through a per-channel mask
// stored below it) beside SRC through a component-alpha mask, and PaintSkinRect filling a large area
// from a small border mask beside a repeating tile composited over the same area; each side timed
// turn by turn with the other.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include "bench/common/Alternate.h"
#include "bench/paint/BenchSupport.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/MaskedCopies.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/PaintBitmaps.h"

using namespace benchcommon;
using namespace paintbench;
using namespace skin;

namespace {

void BM_MaskBlend(benchmark::State& state) {
  auto picture = NewBitmap24(W(state), 2 * H(state));  // the image over its mask
  auto dst = NewBitmap24(W(state), H(state));
  FillPicture(*picture, 6);
  FillPicture(*dst, 7);
  TsMaskData mask;
  mask.R = {0, 0, W(state), 2 * H(state)};
  mask.ImageCount = 1;
  mask.MaskType = 1;
  const cl::TRect r{0, 0, W(state), H(state)};
  PixmanImage psrc(W(state), H(state), PIXMAN_x8r8g8b8, 6), pmask(W(state), H(state), PIXMAN_a8r8g8b8, 8);
  PixmanImage pdst(W(state), H(state), PIXMAN_x8r8g8b8, 7);
  pixman_image_set_component_alpha(pmask.Image(), 1);
  Alternate(
      state, [&] { CopyMaskedPiece(r, r, dst.get(), picture.get(), MakeCacheRef(nullptr, 0, 0), false, mask); },
      [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, psrc.Image(), pmask.Image(), pdst.Image(), 0, 0, 0, 0, 0, 0, W(state),
                                 H(state));
      });
  Count(state);
}

// A 30 x 30 border image with borders of 8: a 14 x 14 centre tiled over nearly all of the area.
std::unique_ptr<cl::TBitmap> g_master;
void BM_NineSlice(benchmark::State& state) {
  g_master = NewBitmap24(30, 30);
  FillPicture(*g_master, 9);
  SetMasterBitmapLookup([](const TsSkinManager*) { return g_master.get(); });
  TsMaskData mask;
  mask.R = {0, 0, 30, 30};
  mask.ImageCount = 1;
  mask.WL = mask.WT = mask.WR = mask.WB = 8;
  mask.DrawMode = DrawModeFillCentre;
  mask.Manager = reinterpret_cast<TsSkinManager*>(&g_master);
  auto dst = NewBitmap24(W(state), H(state));
  PixmanImage tile(14, 14, PIXMAN_x8r8g8b8, 9), pdst(W(state), H(state), PIXMAN_x8r8g8b8, 0);
  pixman_image_set_repeat(tile.Image(), PIXMAN_REPEAT_NORMAL);
  Alternate(
      state,
      [&] {
        PaintSkinRect(dst.get(), {0, 0, W(state), H(state)}, true, EmptyCacheRef, mask, 0, false);
      },
      [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, tile.Image(), nullptr, pdst.Image(), 0, 0, 0, 0, 0, 0, W(state),
                                 H(state));
      });
  SetMasterBitmapLookup(nullptr);
  g_master.reset();
  Count(state);
}

BENCHMARK(BM_MaskBlend)->Apply(Sizes);
BENCHMARK(BM_NineSlice)->Apply(Sizes);

}  // namespace
