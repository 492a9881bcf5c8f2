/*
 * Paints check boxes and radio buttons from the skin in place of their own drawing. Messages that
 * alter a visible box run through the base with redrawing held and are followed by a repaint; for
 * others AfterBase repaints or claims the hot window where needed. A repaint is a WM_PAINT sent to
 * the window itself, which rebuilds the cache from background, caption and glyph, in that order,
 * and copies it out. Check, push and focus state are asked of the button with BM_GETSTATE, not
 * stored here.
 */
#include "skin/adapters/acCheckBoxWnd.h"

#include "classlib/controls/Control.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/controls/Button.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/CodePage.h"
#include "platform/window/Activation.h"
#include "platform/window/Cursors.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/CheckCaption.h"
#include "skin/adapters/CheckGlyphs.h"
#include "skin/adapters/DisabledLook.h"
#include "skin/adapters/WindowFont.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

constexpr int kNormalMode = 1;

// A skin to read glyphs from: the manager's, or an empty one that has none.
const TsLoadedSkin& SkinOf(const TsCommonData& SkinData) {
  // Static, so that the reference handed out stays valid after the call.
  static const TsLoadedSkin none;
  const TsLoadedSkin* skin = SkinData.Skin();
  return skin ? *skin : none;
}

}  // namespace

void TacCheckBoxWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_PAINT: PaintCheckBox(Message); return;
    case win::WM_NCPAINT:
    case win::WM_ERASEBKGND: return;
    case win::WM_ENABLE:
    case win::BM_SETCHECK:
    case win::BM_SETSTATE:
      // A hidden box takes the plain way through the base: it needs no repaint, and the end of a
      // hold would by default make it visible.
      if (win::IsWindowVisible(Handle)) return FrozenPassAndPaint(Message);
      break;
    default:
      if (IsSkinCommand(Message.Msg)) {
        const win::WORD command = SkinCommandCode(Message.WParam);
        if (command == CmdMouseEnter || command == CmdMouseLeave) {
          SkinData->SetUpdating(false);
          Repaint();
        }
      }
  }
  TacMainWnd::AdapterWndProc(Message);
  AfterBase(Message);
}

void TacCheckBoxWnd::AfterBase(const cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS: Repaint(); break;
    // The base has handled the key by now, so BM_GETSTATE can already answer with the pushed
    // state.
    case win::WM_KEYDOWN:
      // The pushed glyph shows at once, before the key comes up.
      if (win::LOWORD(Message.WParam) == win::VK_SPACE) Repaint();
      break;
    // Hit tests arrive as the mouse moves over the box, so they serve to notice the cursor. A
    // disabled box makes no claim.
    case win::WM_NCHITTEST:
      if (!win::IsWindowEnabled(Handle)) break;
      if (TsSkinManager* manager = TsSkinManager::DefaultManager(); manager && manager->HotWindow() != Handle)
        manager->SetHotWindow(Handle);
      break;
  }
}

void TacCheckBoxWnd::FrozenPassAndPaint(cl::TMessage& Message) {
  {
    // The inner block has to end before Repaint: WM_SETREDRAW 0 by default makes the window count
    // as invisible, and PaintCheckBox draws nothing on an invisible window unless it is given a
    // DC.
    const TRedrawHold held(Handle);
    TacMainWnd::AdapterWndProc(Message);
  }
  Repaint();
}

void TacCheckBoxWnd::Repaint() { win::SendMessageA(Handle, win::WM_PAINT, 0, 0); }

void TacCheckBoxWnd::PaintCheckBox(cl::TMessage& Message) {
  // Must come first, as PrepareCache sizes the cache by WndSize and takes the parent's background
  // at ParentPos without working them out itself.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  win::PAINTSTRUCT ps;
  win::BeginPaint(Handle, &ps);
  // Only the parent's notice waits for the update to end: the box itself is always painted.
  if (!RefreshUpdating()) SendSkinCommand(ParentWnd, CmdChildPaint, 0);
  const auto given = reinterpret_cast<win::HDC>(Message.WParam);
  if (given || win::IsWindowVisible(Handle)) {
    const TAdapterDc dc(Handle, given, TAdapterDcArea::Client);
    PrepareCache();
    win::BitBlt(dc.Dc(), 0, 0, Cache().Width(), Cache().Height(), Cache().Canvas()->Handle(), 0, 0, win::SRCCOPY);
  }
  win::EndPaint(Handle, &ps);
}

void TacCheckBoxWnd::PrepareCache() {
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(WndSize.x, WndSize.y);
  TakeAdapterFont(*Cache().Canvas()->Font(), *SkinData, Handle);
  CacheRef parent;
  GetParentCacheWnd(Handle, parent);
  PaintControlItem(*SkinData, parent, true, IsHotOrFocused(SkinData) ? 1 : 0, {0, 0, WndSize.x, WndSize.y}, ParentPos,
                   &Cache(), true);
  DrawCaption();
  // Style and check state choose the mask; the pushed and hot states only choose the picture
  // within it, in DrawCheckGlyph.
  DrawCheckGlyph(GlyphMaskIndex(SkinOf(*SkinData), Style(), CheckStateOf(ButtonState())));
  if (!win::IsWindowEnabled(Handle)) ApplyDisabledLook(Cache(), parent, ParentPos);
}

void TacCheckBoxWnd::DrawCaption() {
  // Without text the focus frame is left out as well, since it is drawn around the caption.
  if (WndText.empty()) return;
  const win::DWORD style = Style();
  cl::TCanvas& canvas = *Cache().Canvas();
  const int glyphWidth = CheckGlyphWidth(SkinOf(*SkinData), WndSize, style);
  const std::string text = win::WideToAnsi(WndText);
  win::RECT measured{0, 0, CheckTextRoom(WndSize.x, glyphWidth), 0};
  win::DrawTextA(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &measured, CheckMeasureFlags(style));
  const cl::TRect r =
      CheckCaptionRect(WndSize, glyphWidth, {measured.right - measured.left, measured.bottom - measured.top}, style);
  // The text goes over the skinned background, not on a box of its own.
  canvas.Brush()->SetStyle(cl::bsClear);
  DrawControlText(&canvas, text.c_str(), true, r, CheckCaptionFlags(style), *SkinData, IsHotOrFocused(SkinData));
  // The canvas belongs to the cache, so the clear style would otherwise stay in force for later
  // painting.
  canvas.Brush()->SetStyle(cl::bsSolid);
  if (ButtonState() & win::BST_FOCUS) DrawDottedFrame(&canvas, {r.left - 1, r.top, r.right + 1, r.bottom});
}

void TacCheckBoxWnd::DrawCheckGlyph(int MaskIndex) {
  const TsLoadedSkin& skin = SkinOf(*SkinData);
  // A skin without this mask leaves the picture without a glyph. The test also guards the index
  // into ma below.
  if (Cache().Width() < 1 || !skin.IsValidImgIndex(MaskIndex)) return;
  const cl::TRect at = GlyphRectByMask(skin, MaskIndex, WndSize, Style());
  DrawMaskImage(&Cache(), {at.left, at.top}, GlyphStateOf(ButtonState(), IsHotWindow(Handle)), kNormalMode,
                skin.ma[static_cast<std::size_t>(MaskIndex)], MakeCacheRef(&Cache(), 0, 0));
}

win::UINT TacCheckBoxWnd::ButtonState() const {
  return static_cast<win::UINT>(win::SendMessageA(Handle, win::BM_GETSTATE, 0, 0));
}

}  // namespace skin
