/*
 * Builds the off-screen picture of an adapted window, then lets the window's corners show what
 * lies behind it. PrepareAdapterCache works only while BGChanged is set: it sizes the bitmap to
 * the window and fills it through PaintFlatCache or by painting the section over the parent's
 * background. FillTransparentCorners works on that finished bitmap and takes size and position
 * from the adapter, so WndSize and ParentPos must be current before it is called.
 */
#include "skin/adapters/AdapterCache.h"

#include "classlib/controls/Control.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Colors.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/acMainWnd.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheCorners.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// The border mask as the corner fill reads it: a picture of its own without a count is three states
// over their mask.
TsMaskData CornerMask(const TsMaskData& Border) {
  // Works on a copy, so the skin's own mask keeps its count of 0.
  TsMaskData m = Border;
  if (m.ImageCount == 0 && m.Bmp) {
    m.MaskType = 1;
    m.ImageCount = 3;
    m.R = {0, 0, m.Bmp->Width(), m.Bmp->Height()};
  }
  return m;
}

}  // namespace

bool PaintFlatCache(cl::TBitmap& Cache) {
  // The colour comes from the default manager's skin, whichever manager the painted control uses.
  const TsLoadedSkin* skin = LoadedSkinOf(DefaultSkinManager());
  if (!skin || skin->SkinData.BorderColor == TransparentKeyColor) return false;
  const cl::TRect all{0, 0, Cache.Width(), Cache.Height()};
  const win::HDC dc = Cache.Canvas()->Handle();
  FillRectColor(dc, all, cl::clWindow);
  // The frame goes on after the fill, which covers the whole bitmap and would wipe it out.
  FillFrameColor(dc, all, 1, 1, 1, 1, skin->SkinData.BorderColor);
  return true;
}

void PrepareAdapterCache(TsCommonData* SkinData, win::HWND Wnd, bool Flat) {
  if (!SkinData || !Wnd || !SkinData->BGChanged) return;
  cl::TRect r{};
  win::GetWindowRect(Wnd, &r);
  CacheRef parent;
  GetParentCacheWnd(Wnd, parent);
  SkinData->PrepareCacheBitmap();
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  cache.SetWidth(RectWidth(r));
  cache.SetHeight(RectHeight(r));
  if (!(Flat && PaintFlatCache(cache))) {
    // Leaving here skips the reset of BGChanged below, so the next call tries again. A flat cache
    // needs no parent and never gets here.
    if (!win::GetParent(Wnd)) return;
    // The painter adds the reference's offset: where the parent's origin lies in the answer's picture,
    // which a see-through parent takes from further up.
    const cl::TPoint offset = PlaceInParentBackground(Wnd);
    if (SkinData->SkinManager() && SkinData->Section())
      PaintControlItem(*SkinData, parent, true, SkinData->Focused || SkinData->MouseOver ? 1 : 0,
                       {0, 0, cache.Width(), cache.Height()}, offset, &cache, true, !Flat);
  }
  // Sent once the picture is complete; a window without an owner control gets no such command.
  if (SkinData->OwnerControl && !SkinData->OwnerControl->Enabled()) SendSkinCommand(Wnd, CmdPaintDisabled, 0);
  SkinData->BGChanged = false;
}

void FillTransparentCorners(TsCommonData& SkinData, int State, const TacMainWnd& Adapter) {
  const TsMaskData* border = SkinData.BorderMask();
  if (!SkinData.SkinManager() || Adapter.ForeignDialog || !border || !SkinData.CacheBitmap) return;
  if (Adapter.WndSize.x < 2 || Adapter.WndSize.y < 2) return;
  CacheRef behind;
  GetParentCacheWnd(Adapter.Handle, behind);
  if (behind.Ready) {
    // The reference is placed for the parent's origin; adding ParentPos moves it to this window's.
    // With X = 5 and ParentPos.x = 10, the window's left edge reads from column 15.
    behind.X += Adapter.ParentPos.x;
    behind.Y += Adapter.ParentPos.y;
  } else if (behind.FillColor == TransparentKeyColor) {
    return;
  }
  cl::TBitmap* cache = SkinData.CacheBitmap.get();
  FillCornerKeyPixels(cache, cache->Width(), cache->Height(), CornerMask(*border), State, AllCorners, behind);
}

}  // namespace skin
