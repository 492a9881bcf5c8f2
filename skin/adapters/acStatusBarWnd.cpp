/*
 * Paints a status bar from the skin, asking the control itself for its mode, parts and texts at
 * each paint and keeping no copy of them. WM_PAINT is led through the erase path, so painting,
 * erasing and printing end in PaintStatusBar. That refreshes the geometry, rebuilds the cache and
 * copies it out. Within the cache the order is section, parts with their texts, then grip, each
 * drawn over the one before. An unskinned bar leaves its messages to the base class.
 */
#include "skin/adapters/acStatusBarWnd.h"

#include <algorithm>
#include <string>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/commctrl/StatusBar.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/TextConstants.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/WindowFont.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacStatusBarWnd::AdapterWndProc(cl::TMessage& Message) {
  if (SkinData && IsSkinned(SkinData, false)) {
    switch (Message.Msg) {
      case win::WM_PAINT: PaintThroughErase(); return;
      case win::WM_ERASEBKGND:
      case win::WM_PRINT:
        // WM_ERASEBKGND and WM_PRINT both carry their DC in WParam, so one path serves the two.
        PaintStatusBar(reinterpret_cast<win::HDC>(Message.WParam));
        Message.Result = 1;
        return;
      case win::WM_NCPAINT:
        if (!SkinChangeAnimating()) PaintFrame();
        return;
      default: break;
    }
    TacMainWnd::AdapterWndProc(Message);
    // Redraws the whole bar once the base has handled the new size, because the grip and the
    // right-hand parts move with the edge.
    if (Message.Msg == win::WM_SIZE) win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE);
    return;
  }
  TacMainWnd::AdapterWndProc(Message);
}

bool TacStatusBarWnd::IsSimple() const { return win::SendMessageA(Handle, win::SB_ISSIMPLE, 0, 0) == 1; }

// With a count of 0 and no array, SB_GETPARTS copies nothing and just returns the number of parts.
int TacStatusBarWnd::PartCount() const { return static_cast<int>(win::SendMessageA(Handle, win::SB_GETPARTS, 0, 0)); }

cl::TRect TacStatusBarWnd::PartRect(int Index) const {
  // Zeroed beforehand, so an index the control rejects gives an empty rectangle and not random
  // numbers.
  win::RECT r{};
  win::SendMessageA(Handle, win::SB_GETRECT, static_cast<win::WPARAM>(Index), reinterpret_cast<win::LPARAM>(&r));
  return r;
}

// Draws nothing: it only refreshes the stored geometry, and the frame message ends there.
void TacStatusBarWnd::PaintFrame() { GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect); }

void TacStatusBarWnd::PaintStatusBar(win::HDC DC) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  const TAdapterDc dc(Handle, DC);
  PrepareCache();
  win::BitBlt(dc.Dc(), 0, 0, WndSize.x, WndSize.y, Cache().Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void TacStatusBarWnd::PrepareCache() {
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(WndSize.x, WndSize.y);
  CacheRef parent;
  GetParentCache(*SkinData, parent);
  PaintControlItem(*SkinData, parent, false, 0, {0, 0, Cache().Width(), Cache().Height()}, ParentPos, &Cache(), false);
  PaintPanels();
  DrawGrip();
  SkinData->BGChanged = false;
}

void TacStatusBarWnd::PaintPanels() {
  // A simple bar has one panel and no parts to ask for. At 200 by 22 its rectangle is {0, 1, 199,
  // 21}.
  if (IsSimple()) return DrawPart(-1, {0, 1, WndSize.x - 1, WndSize.y - 1});
  const int count = PartCount();
  for (int i = 0; i < count; ++i) {
    DrawPart(i, InflatedRect(PartRect(i), -1, -1));
  }
}

void TacStatusBarWnd::DrawPart(int Index, const cl::TRect& R) {
  TsSkinManager* manager = SkinData->SkinManager();
  const TsLoadedSkin* skin = manager ? &manager->Skin() : nullptr;
  if (!skin || !skin->IsValidSkinIndex(SkinData->SkinIndex)) return;
  const int panelMask = skin->FindMaskIndex(SkinData->SkinIndex, SkinData->SkinSection(), "STATUSPANELMASK");
  if (skin->IsValidImgIndex(panelMask)) {
    // In simple mode the mask covers the whole bar, while the text keeps to the slightly smaller
    // R.
    const cl::TRect area = Index < 0 ? cl::TRect{0, 0, WndSize.x, WndSize.y} : R;
    PaintSkinRect(&Cache(), area, true, EmptyCacheRef, skin->ma[static_cast<std::size_t>(panelMask)], 0, true);
  } else if (Index >= 0 && Index != PartCount() - 1) {
    const int divider = skin->FindSectionIndex("DIVIDER");
    const int dividerMask = skin->FindMaskIndex(divider, "DIVIDER", "BORDERSMASK");
    if (skin->IsValidSkinIndex(divider) && skin->IsValidImgIndex(dividerMask)) {
      const win::SIZE size = skin->GetMaskImageSize(dividerMask);
      // The divider is built in a strip of its own: an image 3 wide on a bar 22 high gives 2 by
      // 20. With R.right at 99 the strip starts at 97, inside the part's right end.
      auto strip = NewBitmap24(size.cx - 1, WndSize.y - 2);
      const int left = R.right - strip->Width();
      // The strip starts as a copy of the cache, so see-through places of the divider show the
      // bar's section.
      win::BitBlt(strip->Canvas()->Handle(), 0, 0, strip->Width(), strip->Height(), Cache().Canvas()->Handle(), left,
                  R.top, win::SRCCOPY);
      PaintSkinItem(divider, "DIVIDER", MakeCacheRef(&Cache(), 0, 0), true, 0, {0, 0, strip->Width(), strip->Height()},
                    {left, 1}, strip.get(), manager, -1, -1);
      win::BitBlt(Cache().Canvas()->Handle(), left, 1, strip->Width(), strip->Height(), strip->Canvas()->Handle(), 0, 0,
                  win::SRCCOPY);
    }
  }
  DrawPartText(Index, R);
}

void TacStatusBarWnd::DrawPartText(int Index, cl::TRect R) {
  // The simple panel's text travels as part SB_SIMPLEID.
  const win::WPARAM part = Index < 0 ? win::SB_SIMPLEID : static_cast<win::WPARAM>(Index);
  // The low word holds the length; the high word describes how the part is drawn and would spoil
  // the number.
  const int length = win::LOWORD(win::SendMessageA(Handle, win::SB_GETTEXTLENGTHA, part, 0));
  if (length <= 0) return;
  // One character more than the length, since SB_GETTEXTA also writes a terminating null; the
  // resize below removes it again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  win::SendMessageA(Handle, win::SB_GETTEXTA, part, reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  // A part from 0 to 100 arrives here as 1 to 99. This step makes it 2 to 98 and the next two 4 to
  // 94, leaving 90 for the text.
  R = InflatedRect(R, -1, -1);
  R.left += 2;
  R.right -= 4;
  R.bottom -= 1;
  // Parts too narrow for these margins show no text.
  if (R.right <= R.left) return;
  cl::TCanvas& canvas = *Cache().Canvas();
  TakeAdapterFont(*canvas.Font(), *SkinData, Handle);
  canvas.Brush()->SetStyle(cl::bsClear);
  // Shortened to the width before drawing, because the draw flags ask for no ellipsis.
  const cl::String fitted = FitTextWithEllipsis(&canvas, text, RectWidth(R));
  DrawControlText(&canvas, fitted.c_str(), true, R, win::DT_SINGLELINE | win::DT_VCENTER, *SkinData, false);
}

void TacStatusBarWnd::DrawGrip() {
  if (!(Style() & win::SBARS_SIZEGRIP)) return;
  const TsLoadedSkin* skin = SkinData->Skin();
  const int grip = skin ? skin->FindGlobalMaskIndex("GRIPIMAGE") : -1;
  if (!skin || !skin->IsValidImgIndex(grip)) return;
  const TsMaskData& mask = skin->ma[static_cast<std::size_t>(grip)];
  const cl::TPoint at{std::max(WndSize.x - MaskImageWidth(mask), 0), std::max(WndSize.y - MaskImageHeight(mask), 0)};
  // The cache serves as both target and background, so the grip blends with what has already been
  // painted in that corner.
  DrawMaskImage(&Cache(), at, 0, 1, mask, MakeCacheRef(&Cache(), 0, 0));
}

}  // namespace skin
