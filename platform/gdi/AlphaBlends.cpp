// AlphaBlend: a source rectangle, scaled when the sizes differ, blended over a destination one.
#include <vector>

#include "platform/gdi/Blend.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Stretch.h"

namespace win {

// Checks the arguments first, then lets StretchRows walk the destination rows and call back with
// each run of pixels to blend. Bad handles or unsupported blends return FALSE; a target with
// nothing visible still counts as success.
BOOL AlphaBlend(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int sx, int sy, int sw, int sh,
                BLENDFUNCTION blend) {
  const gdi::DeviceContext* dst = gdi::FindDC(dstHandle);
  const gdi::DeviceContext* src = gdi::FindDC(srcHandle);
  if (!dst || !src) return FALSE;
  // Source-over is the one operation accepted, and any format bit besides AC_SRC_ALPHA is refused.
  if (blend.BlendOp != AC_SRC_OVER || (blend.AlphaFormat & ~AC_SRC_ALPHA) != 0) return FALSE;
  // Blending does not mirror.
  if (width < 0 || height < 0 || sw < 0 || sh < 0) return FALSE;
  const bool perPixelAlpha = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  const gdi::DrawTarget dstTarget = dst->Target();
  const gdi::DrawTarget srcTarget = src->Target(false);
  // Per-pixel alpha needs a source that has an alpha byte.
  if (perPixelAlpha && srcTarget.view.bitsPerPixel != 32) return FALSE;
  if (!dstTarget.Visible() || !srcTarget.Visible()) return TRUE;
  const gdi::BlitColours mono = gdi::MonoRules(*dst, dstTarget, *src, srcTarget);
  // These pointers refer into the local mono, which has to outlive the StretchRows call.
  const gdi::MonoColours* dstMono = mono.hasDestination ? &mono.destination : nullptr;
  const POINT d = dstTarget.ToPixel(POINT{x, y}), s = srcTarget.ToPixel(POINT{sx, sy});
  // A 32-bit row already has the layout BlendRow works on, so it is blended where it lies. Other
  // depths take the detour through the row buffer.
  const bool inPlace = dstTarget.view.bitsPerPixel == 32;
  std::vector<gdi::Bgra> row;
  gdi::StretchRows(dstTarget, srcTarget, mono.hasSource ? &mono.source : nullptr,
                   gdi::StretchAxis::FromExtents(d.x, width, s.x, sw),
                   gdi::StretchAxis::FromExtents(d.y, height, s.y, sh), dst->state.stretchMode == HALFTONE,
                   [&](int py, int left, int n, gdi::Resampler& resampler) {
                     const gdi::Bgra* pixels = resampler.Row(py);
                     if (inPlace) {
                       gdi::BlendRow(reinterpret_cast<gdi::Bgra*>(dstTarget.view.Row(py)) + left, pixels, n,
                                     blend.SourceConstantAlpha, perPixelAlpha);
                       return;
                     }
                     // The buffer lives outside the callback so that its memory is reused from row
                     // to row.
                     row.resize(n);
                     // The old destination pixels are part of the result, so they must be loaded
                     // and converted before the blend and stored back in the bitmap's own depth
                     // after it.
                     gdi::LoadRow(dstTarget.view, left, py, n, row.data(), dstMono);
                     gdi::BlendRow(row.data(), pixels, n, blend.SourceConstantAlpha, perPixelAlpha);
                     gdi::StoreRow(dstTarget.view, left, py, n, row.data(), dstMono);
                   });
  return TRUE;
}

}  // namespace win
