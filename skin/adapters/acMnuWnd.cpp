/*
 * Paints the parts of popup menus that their items leave bare, and keeps the adapters that do so
 * in one static list. AttachPopupMenuAdapter adds to the list; a destroyed window leaves its
 * adapter there, detached, for a later call to drop. Messages enter through AdapterWndProc, which
 * paints only while the shared SkinnedMenuFlag is set and otherwise falls back on the scroll
 * adapter. Both paint paths copy from a picture of the whole window: erasing uses the adapter's
 * own cache, the frame prefers the menu skinner's background. When no other popup is left,
 * OnDestroy clears the flag.
 */
#include "skin/adapters/acMnuWnd.h"

#include <algorithm>

#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/data/MenuSkinner.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// Serves both as the strip width in OnNcPaint and as the cache offset in OnEraseBackground; the
// two must agree, or background and frame no longer join.
constexpr int PopupFrame = 3;

// The adapters made for popup windows. One that saw its window go stays here, detached, until the
// next popup comes or the hook goes: it cannot free itself inside its own window procedure.
std::vector<TacAdapterPtr<TacMnuWnd>>& MenuAdapters() {
  static std::vector<TacAdapterPtr<TacMnuWnd>> adapters;
  return adapters;
}

void DropDetachedAdapters() {
  std::erase_if(MenuAdapters(), [](const TacAdapterPtr<TacMnuWnd>& a) { return a->Detached; });
}

TsMenuSkinner* SkinnerOf(TsSkinManager* Manager) { return Manager ? Manager->MenuSkinner() : nullptr; }

}  // namespace

// The list keeps ownership and the caller gets a borrowed pointer. It survives growth of the
// vector, which moves only the owning pointers, but not DropDetachedAdapters or ClearMenuAdapters.
TacMnuWnd* AttachPopupMenuAdapter(win::HWND Wnd, TsSkinManager* Manager) {
  if (!Wnd || SendSkinCommand(Wnd, CmdIsHandled, 0) == 1) return nullptr;
  DropDetachedAdapters();
  MenuAdapters().push_back(CreateAdapter<TacMnuWnd>({Wnd, nullptr, Manager, "MAINMENU", false}));
  return MenuAdapters().back().get();
}

// Returns a snapshot, so that a caller can redraw windows, which runs their procedures, without
// iterating over a list that may change meanwhile.
std::vector<TacMnuWnd*> LivePopupMenuAdapters() {
  std::vector<TacMnuWnd*> live;
  for (const auto& a : MenuAdapters())
    if (!a->Detached) live.push_back(a.get());
  return live;
}

void ClearMenuAdapters() {
  MenuAdapters().clear();
  // No popup is painted skinned any more.
  SkinnedMenuFlag() = false;
}

void TacMnuWnd::AdapterWndProc(cl::TMessage& Message) {
  // Comes before the SkinnedMenuFlag test, so that an unskinned popup is detached and cleaned up
  // after as well.
  if (Message.Msg == win::WM_DESTROY || Message.Msg == win::WM_NCDESTROY) return OnDestroy(Message);
  if (IsSkinCommand(Message.Msg)) {
    switch (SkinCommandCode(Message.WParam)) {
      case CmdIsHandled: Message.Result = 1; break;
      case CmdSetUpdating: Message.Result = Animated ? 1 : 0; break;
      case CmdSetAnimated:
        if (win::IsWindowVisible(Handle)) Animated = true;
        break;
      case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); break;
    }
    // Skin commands end here, those without a case too, and do not reach the scroll adapter.
    return;
  }
  if (!SkinnedMenuFlag() || Detached) return TacScrollWnd::AdapterWndProc(Message);
  switch (Message.Msg) {
    case win::WM_ERASEBKGND: return OnEraseBackground(Message);
    case win::WM_NCPAINT:
      if (IsNTPlatform()) return OnNcPaint();
      break;
  }
  TacScrollWnd::AdapterWndProc(Message);
}

void TacMnuWnd::OnDestroy(cl::TMessage& Message) {
  Animated = false;
  const win::HWND wnd = Handle;
  if (!Detached) {
    // The previous procedure gets the message while the hook is still in place; only then is the
    // window let go, without a redraw.
    PassOn(Message);
    DetachAdapter(false);
  } else {
    PassOn(Message);
  }
  // Must come before the redraws below: RDW_UPDATENOW makes the other popups paint inside the
  // call, and they could still copy the old background.
  if (TsMenuSkinner* skinner = SkinnerOf(SkinManager)) skinner->ClearMenuCache();
  // The popups still open build their backgrounds again.
  bool others = false;
  for (TacMnuWnd* other : LivePopupMenuAdapters()) {
    if (other == this || other->Handle == wnd) continue;
    others = true;
    win::RedrawWindow(other->Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME);
  }
  if (!others) SkinnedMenuFlag() = false;
}

void TacMnuWnd::PrepareCache() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  // The geometry above is read on each call, the picture is made only when BGChanged asks for it.
  if (!SkinData || !SkinData->BGChanged) return;
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(WndSize.x, WndSize.y);
  PaintControlItem(*SkinData, EmptyCacheRef, true, 0, {0, 0, WndSize.x, WndSize.y},
                   {WndRect.left - ParentRect.left, WndRect.top - ParentRect.top}, &Cache(), false);
  FillTransparentCorners(*SkinData, 0, *this);
  SkinData->BGChanged = false;
}

void TacMnuWnd::OnEraseBackground(cl::TMessage& Message) {
  PrepareCache();
  const win::HDC given = reinterpret_cast<win::HDC>(Message.WParam);
  const win::HDC dc = given ? given : win::GetDC(Handle);
  cl::TBitmap& cache = Cache();
  // The cache covers the whole window, while the client area starts inside the frame: client pixel
  // (0, 0) comes from cache pixel (3, 3).
  win::BitBlt(dc, 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), PopupFrame, PopupFrame, win::SRCCOPY);
  if (!given) win::ReleaseDC(Handle, dc);
  Animated = false;
  Message.Result = 1;
}

void TacMnuWnd::OnNcPaint() {
  cl::TBitmap* background = nullptr;
  if (TsMenuSkinner* skinner = SkinnerOf(SkinManager)) background = skinner->PopupBackgroundOf(Handle);
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  // A window DC starts at the window's outer corner, so the strips need no offset, unlike the
  // erase.
  const win::HDC dc = win::GetWindowDC(Handle);
  const win::ScopeGuard release([this, dc] { win::ReleaseDC(Handle, dc); });
  // The cached background is made at the window's own size: it fits exactly the popup it was made for.
  if (background && background->Width() == WndSize.x && background->Height() == WndSize.y) {
    BlitFrameStrips(dc, 0, 0, background->Width(), background->Height(), background->Canvas()->Handle(), 0, 0,
                    PopupFrame);
    return;
  }
  PrepareCache();
  cl::TBitmap& cache = Cache();
  BlitFrameStrips(dc, 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, PopupFrame);
}

}  // namespace skin
