/*
 * Paints a toolbar and its buttons from the skin. A paint brings the cached background up to date,
 * draws the buttons over a copy of it and sends the client part of the result to the window, while
 * the frame is painted separately from the same cache. Buttons, captions and images are read from
 * the control on every paint. The cache and the picture use window coordinates but the control
 * reports client ones, so EdgeWidth lies between the two. TacToolBarVCLWnd sits in front,
 * answering background queries and leaving the painting to the bar while there is no skin.
 */
#include "skin/adapters/acToolBarWnd.h"

#include <algorithm>
#include <string>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/commctrl/Toolbar.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/gdi/text/TextMetric.h"
#include "platform/imagelist/ImageList.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/DisabledLook.h"
#include "skin/adapters/ToolButtonCaption.h"
#include "skin/adapters/WindowFont.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

constexpr unsigned kOneLineFlags = win::DT_CENTER | win::DT_VCENTER | win::DT_WORDBREAK | win::DT_END_ELLIPSIS;

// State is 0 for normal, 1 for hot and 2 for pressed. Shift is the number of pixels by which
// image, arrow and caption move right and down.
struct TButtonLook {
  int State = 0;
  int Shift = 0;
};

TButtonLook LookOf(const win::TBBUTTON& Button, const cl::TRect& ScreenRect) {
  // Tested first, so a disabled button stays in the normal state even when checked or under the
  // cursor; DrawToolButton dims it at the end.
  if (!(Button.fsState & win::TBSTATE_ENABLED)) return {};
  // A checked button shows pressed, as the bar shows it.
  if (Button.fsState & (win::TBSTATE_PRESSED | win::TBSTATE_CHECKED)) return {2, 1};
  win::POINT cursor{};
  win::GetCursorPos(&cursor);
  // Hot is judged by the cursor's place, not by the control's hot item, so the rectangle must be
  // in screen coordinates.
  return {PointInRect(ScreenRect, cursor) ? 1 : 0, 0};
}

}  // namespace

bool TacToolBarWnd::HasDropDownArrow(const win::TBBUTTON& Button) const {
  if (Button.fsStyle & win::BTNS_WHOLEDROPDOWN) return true;
  // A split drop-down shows its arrow too when the bar draws drop-down arrows.
  return (Button.fsStyle & win::BTNS_DROPDOWN) &&
         (win::SendMessageA(Handle, win::TB_GETEXTENDEDSTYLE, 0, 0) & win::TBSTYLE_EX_DRAWDDARROWS);
}

void TacToolBarWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    // The bar reports the background as erased without touching it, since PaintToolBar covers the
    // client area in one copy and an erase before it would flicker.
    case win::WM_ERASEBKGND: Message.Result = 1; return;
    case win::WM_SIZE:
    case win::WM_WINDOWPOSCHANGED:
      // Set before the base procedure runs, so that a paint it sets off does not use a cache and
      // an EdgeWidth of the old size.
      SkinData->BGChanged = true;
      TacMainWnd::AdapterWndProc(Message);
      win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
      return;
    case win::WM_PAINT: PaintToolBar(Message); return;
    case win::WM_NCPAINT: PaintFrame(); return;
    case win::WM_MOUSEMOVE:
    case win::WM_MOUSELEAVE:
      // The control has to process the mouse message first; only then does TB_GETHOTITEM tell the
      // new hot button.
      TacMainWnd::AdapterWndProc(Message);
      FollowHotButton();
      return;
    default:
      // With no update pending the command falls through to the base procedure.
      if (IsSkinCommand(Message.Msg) && SkinCommandCode(Message.WParam) == CmdUpdateFinished && SkinData->Updating()) {
        SkinData->SetUpdating(false);
        win::RedrawWindow(Handle, nullptr, nullptr,
                          win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW | win::RDW_FRAME);
        return;
      }
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacToolBarWnd::FollowHotButton() {
  // Every skinned button has a hot look, whether or not the bar itself would repaint for it.
  const auto hot = static_cast<int>(win::SendMessageA(Handle, win::TB_GETHOTITEM, 0, 0));
  // m_paintedHot is the hot item of the last paint, so moving within one button costs nothing.
  // Going from button 2 to button 3 invalidates the bar, and the next paint stores 3. Detached is
  // tested because the base procedure has just run.
  if (hot != m_paintedHot && !Detached) win::InvalidateRect(Handle, nullptr, win::FALSE);
}

bool TacToolBarWnd::HoldsBackPainting() {
  // Painting waits while either the parent or the bar itself is updating. What was skipped is
  // painted when CmdUpdateFinished clears the flag and redraws the window.
  SkinData->SetUpdating(WindowAnswersOne(win::GetParent(Handle), CmdGetUpdating) || SkinData->Updating());
  return SkinData->Updating();
}

int TacToolBarWnd::ButtonCount() const {
  return static_cast<int>(win::SendMessageA(Handle, win::TB_BUTTONCOUNT, 0, 0));
}

// In client coordinates. If the control does not fill the rectangle in, it stays empty and
// DrawToolButton skips it.
cl::TRect TacToolBarWnd::GetItemRect(int Index) const {
  win::RECT r{};
  win::SendMessageA(Handle, win::TB_GETITEMRECT, static_cast<win::WPARAM>(Index), reinterpret_cast<win::LPARAM>(&r));
  return r;
}

void TacToolBarWnd::PrepareCache() {
  // Refreshed even when the cache is still good, because DrawToolButton needs the present WndRect
  // to compare buttons with the cursor.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  if (!SkinData->BGChanged) return;
  win::RECT client{};
  win::GetClientRect(Handle, &client);
  ClientRect = client;
  PrepareAdapterCache(SkinData, Handle, false);
  FillTransparentCorners(*SkinData, 0, *this);
  // Half the height the client area lacks: a window 30 high with a client height of 26 gives 2. It
  // is worked out only along with a new cache, which is why a size change must set BGChanged.
  EdgeWidth = (WndSize.y - RectHeight(ClientRect)) / 2;
  SkinData->BGChanged = false;
}

void TacToolBarWnd::PaintToolBar(cl::TMessage& Message) {
  win::PAINTSTRUCT ps;
  // Called even when painting is held back: without BeginPaint the update region would stay
  // invalid and WM_PAINT would keep coming.
  win::BeginPaint(Handle, &ps);
  m_paintedHot = static_cast<int>(win::SendMessageA(Handle, win::TB_GETHOTITEM, 0, 0));
  if (!HoldsBackPainting()) {
    PrepareCache();
    auto picture = NewBitmap24(Cache().Width(), Cache().Height());
    DrawButtons(*picture);
    const TAdapterDc dc(Handle, reinterpret_cast<win::HDC>(Message.WParam), TAdapterDcArea::Client);
    // Leaves the edges out: with a 200 x 30 cache and EdgeWidth 2, 196 x 26 pixels are read from
    // (2, 2) and land at the client origin.
    win::BitBlt(dc.Dc(), 0, 0, Cache().Width() - 2 * EdgeWidth, Cache().Height() - 2 * EdgeWidth,
                picture->Canvas()->Handle(), EdgeWidth, EdgeWidth, win::SRCCOPY);
  }
  win::EndPaint(Handle, &ps);
}

void TacToolBarWnd::PaintFrame() {
  // Without the client edge style there is no frame to paint, and the message ends here.
  if (!(win::GetWindowLongA(Handle, win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE)) return;
  if (HoldsBackPainting()) return;
  PrepareCache();
  const TAdapterDc dc(Handle);
  const int saved = win::SaveDC(dc.Dc());
  // The strips are half as wide as the difference between window and client width, 2 for 200 and
  // 196. PrepareCache has to come first, as it sets ClientRect.
  BlitFrameStrips(dc.Dc(), 0, 0, Cache().Width(), Cache().Height(), Cache().Canvas()->Handle(), 0, 0,
                  (WndSize.x - RectWidth(ClientRect)) / 2);
  win::RestoreDC(dc.Dc(), saved);
}

void TacToolBarWnd::DrawButtons(cl::TBitmap& Target) {
  // The buttons go onto a copy, so the cache keeps the bare background and serves later paints
  // whatever the buttons' states.
  win::BitBlt(Target.Canvas()->Handle(), 0, 0, Cache().Width(), Cache().Height(), Cache().Canvas()->Handle(), 0, 0,
              win::SRCCOPY);
  const int count = ButtonCount();
  for (int i = 0; i < count; ++i) {
    DrawToolButton(i, MovedRect(GetItemRect(i), EdgeWidth, EdgeWidth), Target.Canvas()->Handle());
  }
}

std::string TacToolBarWnd::ButtonText(int Command) const {
  // The length is asked first: a text may be of any length.
  const auto length = win::SendMessageA(Handle, win::TB_GETBUTTONTEXTA, static_cast<win::WPARAM>(Command), 0);
  // The control answers -1 when there is no text for the command, which counts as empty here.
  if (length <= 0) return {};
  // One character more than the length, for the terminating null the control writes; the resize
  // below takes it off again. "Open" needs 5 characters and ends with 4.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  win::SendMessageA(Handle, win::TB_GETBUTTONTEXTA, static_cast<win::WPARAM>(Command),
                    reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// R is in window coordinates, the same as the cache, so it serves both to fetch the background and
// to place the finished button. All drawing happens in a bitmap of the button's size, copied out
// once at the end.
void TacToolBarWnd::DrawToolButton(int Index, const cl::TRect& R, win::HDC DC) {
  win::TBBUTTON button;
  if (!win::SendMessageA(Handle, win::TB_GETBUTTON, static_cast<win::WPARAM>(Index),
                         reinterpret_cast<win::LPARAM>(&button)))
    return;
  // Separators and hidden buttons show the bar behind them.
  if ((button.fsStyle & win::BTNS_SEP) || (button.fsState & win::TBSTATE_HIDDEN)) return;
  if (RectWidth(R) <= 0 || RectHeight(R) <= 0) return;
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  if (!manager) return;
  const TsLoadedSkin& skin = manager->Skin();
  auto b = NewBitmap24(RectWidth(R), RectHeight(R));
  const int si = skin.FindSectionIndex("TOOLBUTTON");
  // Adding the window's screen position turns R into the screen rectangle LookOf needs.
  const TButtonLook look = LookOf(button, MovedRect(R, WndRect.left, WndRect.top));
  PaintSkinItem(si, "TOOLBUTTON", MakeCacheRef(&Cache(), 0, 0), true, look.State, {0, 0, b->Width(), b->Height()},
                {R.left, R.top}, b.get(), nullptr, -1, -1);
  // Stays 0 for a button without an image, which puts the caption at the top.
  int cy = 0;
  const auto list = reinterpret_cast<win::HIMAGELIST>(win::SendMessageA(Handle, win::TB_GETIMAGELIST, 0, 0));
  if (button.iBitmap >= 0 && list) {
    int cx = 0;
    win::ImageList_GetIconSize(list, &cx, &cy);
    // Without a background colour, ILD_NORMAL draws the images transparently and the button's face
    // shows through.
    win::ImageList_SetBkColor(list, win::CLR_NONE);
    const int y = look.Shift + 4;
    int x = (b->Width() - cx) / 2 + look.Shift;
    const int arrow = skin.FindMaskIndex(skin.ConstData.IndexScrollBottom, "SCROLLBTNBOTTOM", "GLYPHMASK");
    if (HasDropDownArrow(button) && skin.IsValidImgIndex(arrow)) {
      const TsMaskData& mask = skin.ma[static_cast<std::size_t>(arrow)];
      const int gw = MaskImageWidth(mask), gh = MaskImageHeight(mask);
      DrawMaskImage(b.get(), {b->Width() - 2 - gw + look.Shift, (b->Height() - gh) / 2 + look.Shift}, look.State, 1,
                    mask, MakeCacheRef(b.get(), 0, 0));
      // The image is centred in what the arrow leaves: on a button 50 wide with a 16 pixel image
      // and an 8 pixel arrow, x is 13 instead of 17, plus the shift.
      x = ((b->Width() - cx) - gw) / 2 + look.Shift;
    }
    win::ImageList_Draw(list, button.iBitmap, b->Canvas()->Handle(), x, y, win::ILD_NORMAL);
  }
  const std::string text = ButtonText(button.idCommand);
  if (!text.empty()) {
    // Below a 16 pixel image the caption starts at 20, or 21 when pressed; without an image it
    // starts at 2 or 3.
    const int top = (cy != 0 ? cy + 4 : 2) + look.Shift;
    DrawButtonText(*b, text, {look.Shift + 2, top, b->Width() - 2 + look.Shift, b->Height() - 2 + look.Shift},
                   look.State);
  }
  // Comes after image and caption, so that it works on the whole button.
  if (!(button.fsState & win::TBSTATE_ENABLED)) ApplyDisabledLook(*b, MakeCacheRef(&Cache(), 0, 0), {R.left, R.top});
  win::BitBlt(DC, R.left, R.top, b->Width(), b->Height(), b->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void TacToolBarWnd::DrawButtonText(cl::TBitmap& B, const std::string& Text, cl::TRect TR, int State) {
  cl::TCanvas& canvas = *B.Canvas();
  // The font must be set before anything is measured: both the line height and the caption's split
  // depend on it.
  TakeAdapterFont(*canvas.Font(), *SkinData, Handle);
  win::TEXTMETRICA metrics{};
  win::GetTextMetricsA(canvas.Handle(), &metrics);
  const int h = metrics.tmHeight;
  canvas.Brush()->SetStyle(cl::bsClear);
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  const TsLoadedSkin* skin = manager ? &manager->Skin() : nullptr;
  // A bar whose section has GiveOwnFont keeps its own text look even for hot and pressed buttons;
  // otherwise those take the one of TOOLBUTTON.
  const bool ownFont = skin && skin->IsValidSkinIndex(SkinData->SkinIndex) &&
                       skin->gd[static_cast<std::size_t>(SkinData->SkinIndex)].GiveOwnFont;
  const auto draw = [&](const std::string& piece, const cl::TRect& r, unsigned flags) {
    if (State != 0 && skin && !ownFont)
      DrawSkinText(&canvas, piece.c_str(), true, r, flags, skin->FindSectionIndex("TOOLBUTTON"), true, manager);
    else
      DrawControlText(&canvas, piece.c_str(), true, r, flags, *SkinData, State != 0);
  };
  // Widths are measured on the canvas that draws the text, so the split fits the font in use.
  const TToolButtonLines lines =
      SplitToolButtonCaption(Text, RectWidth(TR), [&](const std::string& s) { return canvas.TextWidth(s); });
  if (lines.OneLine()) return draw(lines.Line1, TR, kOneLineFlags);
  draw(lines.Line1, {TR.left, TR.top, TR.right, TR.top + h}, win::DT_CENTER);
  // Starts one text height lower: with TR.top 20 and a height of 13, the second line begins at 33.
  draw(lines.Line2, {TR.left, TR.top + h, TR.right, TR.bottom}, win::DT_END_ELLIPSIS);
}

void TacToolBarVCLWnd::AdapterWndProc(cl::TMessage& Message) {
  // Answered before the skin is tested, so the query gets its reply whether or not the bar is
  // skinned at the moment.
  if (SkinData && IsSkinCommand(Message.Msg) && SkinCommandCode(Message.WParam) == CmdGetBackground) {
    GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
    if (auto* query = reinterpret_cast<BackgroundQuery*>(Message.LParam)) {
      AnswerBackgroundQuery(*SkinData, *query, false, Handle);
      const cl::TRect client = GetClientRectInWindow(Handle);
      // The answer is moved from the window's corner to the client area's: with a client area at
      // (2, 2), both offsets grow by 2.
      query->OffsetX += client.left;
      query->OffsetY += client.top;
    }
    return;
  }
  // Keeps the state from before the message, which decides who handles it even if
  // HandleControlMessage changes the skin data.
  const bool skinned = SkinData && IsSkinned(SkinData, false);
  if (skinned && Message.Msg == win::WM_ERASEBKGND) {
    Message.Result = 1;
    return;
  }
  if (skinned && Message.Msg == win::WM_NCPAINT && SkinChangeAnimating()) return;
  if (HandleControlMessage(Message, SkinData)) return;
  // Without the skin the bar paints itself, as it did before it was skinned.
  if (skinned)
    TacToolBarWnd::AdapterWndProc(Message);
  else
    TacMainWnd::AdapterWndProc(Message);
  // The state is asked again, because the message may have ended the skinning. The whole client
  // area is redrawn, not just what the new size uncovered.
  if (Message.Msg == win::WM_SIZE && IsSkinned(SkinData, false))
    win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE);
}

}  // namespace skin
