/*
 * Changes a 24-bit picture in place, greying it before the mix so that the background shining
 * through keeps its colours.
 */
#include "skin/paint/DisabledEffect.h"

#include "classlib/graphics/Bitmap.h"
#include "skin/paint/Blends.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

void ApplyDisabledEffect(cl::TBitmap* Bmp, int Flags, cl::TControl* ParentControl, const CacheRef& CI,
                         cl::TPoint ControlPos) {
  if (!Bmp || Bmp->Empty() || Bmp->PixelFormat() != cl::pf24bit) return;
  if (Flags & DisabledEffectGrey) MakeGreyscale24(Bmp);
  if (!(Flags & DisabledEffectBlend)) return;
  const int w = Bmp->Width(), h = Bmp->Height();
  // The cached bitmap has its own origin: with CI.X = 5 and a control at x = 20 the background is
  // read from column 25.
  if (CI.Ready) {
    const int x = CI.X + ControlPos.x, y = CI.Y + ControlPos.y;
    // A key whose top byte is $FF: every parent pixel takes part, fuchsia too.
    constexpr cl::TColor noKey = static_cast<cl::TColor>(0xFF000000u);
    BlendBitmapByFactor(Bmp, 0, 0, CI.Bitmap, {x, y, x + w, y + h}, 0.4, noKey);
    return;
  }
  // Fuchsia in FillColor stands for no colour; only then is the parent asked.
  const cl::TColor colour = CI.FillColor != 0xFF00FF ? CI.FillColor : QueryControlColor(ParentControl);
  FadeRect(Bmp, {0, 0, w, h}, 50, colour);
}

}  // namespace skin
