/*
 * Copies part of a control's cache bitmap to a DC with the areas of self-painting children cut out
 * of the clip region, so the copy never touches them. One function walks the class library's
 * control list, the other the system's child windows, and both take the same path. They stop
 * without a cache, refresh the border if asked, save the DC, narrow its clip to R, exclude the
 * children and then blit. The order matters: the border must be in the cache before the copy, and
 * the DC must be saved before its clip changes.
 */
#include "skin/paint/CacheBlits.h"

#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

constexpr win::LONG GroupBoxStyleBits = 7;

void Exclude(win::HDC DC, const cl::TRect& R) { win::ExcludeClipRect(DC, R.left, R.top, R.right, R.bottom); }

// A group box paints its inside from the parent's cache: only its frame strips are its own.
void ExcludeGroupBoxFrame(win::HDC DC, win::HWND Child, const cl::TRect& CR) {
  const TsLoadedSkin* skin = LoadedSkinOf(DefaultSkinManager());
  // Without a loaded skin nothing is excluded, so the blit covers the whole group box, frame
  // included.
  if (!skin) return;
  const int section = skin->FindSectionIndex("GROUPBOX");
  const int border = skin->FindMaskIndex(section, "GROUPBOX", "BORDERSMASK");
  const int caption = static_cast<int>(SendSkinCommand(Child, CmdQueryContainer, 0));
  // Without a frame mask in the skin only the caption strip is the group box's own.
  const bool framed = skin->IsValidImgIndex(border);
  const int left = framed ? skin->GetMaskMarginLeft(border) : 0;
  const int right = framed ? skin->GetMaskMarginRight(border) : 0;
  const int bottom = framed ? skin->GetMaskMarginBottom(border) : 0;
  // With CR {10, 20, 110, 80}, a caption of 15 and margins of 2 the strips leave {12, 35, 108, 78}
  // open to the cache. A zero margin gives an empty rectangle, which excludes nothing.
  Exclude(DC, {CR.left, CR.top, CR.right, CR.top + caption});
  Exclude(DC, {CR.left, CR.top, CR.left + left, CR.bottom});
  Exclude(DC, {CR.right - right, CR.top, CR.right, CR.bottom});
  Exclude(DC, {CR.left, CR.bottom - bottom, CR.right, CR.bottom});
}

// The size comes from R alone; of Src only the top-left corner counts, so nothing is stretched.
void BlitCache(TsCommonData& SkinData, const cl::TRect& Src, const cl::TRect& R, win::HDC DC) {
  win::BitBlt(DC, R.left, R.top, RectWidth(R), RectHeight(R), SkinData.CacheBitmap->Canvas()->Handle(), Src.left,
              Src.top, win::SRCCOPY);
}

}  // namespace

void BlitCacheExcludingControls(cl::TWinControl* Parent, TsCommonData& SkinData, const cl::TRect& Src,
                                const cl::TRect& R, win::HDC DC, bool UpdateBorder, int OffsetX, int OffsetY) {
  if (!SkinData.CacheBitmap) return;
  if (UpdateBorder) PaintCacheBorder(SkinData, 0);
  const win::DcStateSaver saved(DC);
  win::IntersectClipRect(DC, R.left, R.top, R.right, R.bottom);
  for (int i = 0; Parent && i < Parent->ControlCount(); ++i) {
    const cl::TControl* child = Parent->Controls(i);
    // An empty child overlaps nothing, and leaving it out would take nothing away either.
    const cl::TRect bounds = child->BoundsRect();
    if (!child->Visible() || !RectsOverlap(R, bounds)) continue;
    // A windowed child that is neither opaque nor being designed stays in the clip and the cache
    // is painted over its area.
    const bool paintsItself = dynamic_cast<const cl::TGraphicControl*>(child) ||
                              (child->ControlStyle() & cl::csOpaque) || child->HasState(cl::csDesigning);
    if (paintsItself)
      Exclude(DC, {bounds.left + OffsetX, bounds.top + OffsetY, bounds.right + OffsetX, bounds.bottom + OffsetY});
  }
  BlitCache(SkinData, Src, R, DC);
}

void BlitCacheExcludingWindows(win::HWND Wnd, TsCommonData& SkinData, const cl::TRect& Src, const cl::TRect& R,
                               win::HDC DC, bool UpdateBorder, int OffsetX, int OffsetY) {
  if (!SkinData.CacheBitmap) return;
  if (UpdateBorder) PaintCacheBorder(SkinData, 0);
  const win::DcStateSaver saved(DC);
  win::IntersectClipRect(DC, R.left, R.top, R.right, R.bottom);
  cl::TRect w{};
  win::GetWindowRect(Wnd, &w);
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT)) {
    if (!win::IsWindowVisible(child)) continue;
    cl::TRect cr{};
    win::GetWindowRect(child, &cr);
    // Screen coordinates become relative to the corner of Wnd's window rectangle, not its client
    // area, and the offsets are subtracted here: child left 130, window left 100 and OffsetX 4
    // give 26.
    cr = {cr.left - w.left - OffsetX, cr.top - w.top - OffsetY, cr.right - w.left - OffsetX,
          cr.bottom - w.top - OffsetY};
    // All three low bits must be set and higher bits are ignored: a style ending in 7 passes, one
    // ending in 6 does not.
    const bool groupBox = (win::GetWindowLongA(child, win::GWL_STYLE) & GroupBoxStyleBits) == GroupBoxStyleBits &&
                          !(win::GetWindowLongA(child, win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE);
    if (groupBox)
      ExcludeGroupBoxFrame(DC, child, cr);
    else
      Exclude(DC, cr);
  }
  BlitCache(SkinData, Src, R, DC);
}

}  // namespace skin
