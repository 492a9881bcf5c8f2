/*
 * Draws a skinned combo box around the control's own field. On WM_PAINT the control paints itself
 * first, then the frame strips of the cache and the drop-down button go over it; printing instead
 * composes the picture, text included, in the cache. The list window becomes known when it asks
 * for its colours; it then gets an adapter of its own and, where a skin section is found for it,
 * that section's colours. Messages without special handling go to the edit family's adapter.
 */
#include "skin/adapters/acComboBoxWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "platform/ScopeGuard.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/acComboListWnd.h"
#include "skin/adapters/acComboPaint.h"
#include "skin/adapters/acComboParts.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// The combo box's frame as the painting of the edit family sees it.
constexpr int ComboFrameWidth = 3;

}  // namespace

// Out of line, where the list adapter is a complete type.
TacComboBoxWnd::~TacComboBoxWnd() = default;

void TacComboBoxWnd::ButtonRect(cl::TRect& R) { R = ComboButtonRect(Handle); }

bool TacComboBoxWnd::IsSimple() const { return ComboStyleKind(Handle) == win::CBS_SIMPLE; }

void TacComboBoxWnd::PaintComboButton(win::HDC DC) {
  if (!SkinData) return;
  cl::TRect button;
  ButtonRect(button);
  // The qualifier is needed: the bare name would find this method and not the free function.
  skin::PaintComboButton(*SkinData, Handle, button, ComboButtonState(*SkinData, Handle, ListWindow), DC);
}

void TacComboBoxWnd::RepaintComboButton() {
  const TAdapterDc dc(Handle);
  PaintComboButton(dc.Dc());
}

void TacComboBoxWnd::AdapterWndProc(cl::TMessage& Message) {
  if (IsSkinCommand(Message.Msg)) {
    const win::WORD command = SkinCommandCode(Message.WParam);
    TacEditWnd::AdapterWndProc(Message);
    if (command == CmdMouseEnter || command == CmdMouseLeave) RepaintComboButton();
    return;
  }
  switch (Message.Msg) {
    case win::WM_NCPAINT:
    case win::WM_ERASEBKGND: Message.Result = 0; return;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
    case win::WM_LBUTTONUP:
      TacEditWnd::AdapterWndProc(Message);
      RepaintComboButton();
      return;
    case win::WM_NCCALCSIZE:
      TacEditWnd::AdapterWndProc(Message);
      // Written after the base has run, so that a value set there does not win.
      Borders.Left = ComboFrameWidth;
      return;
    case win::WM_CTLCOLORLISTBOX:
      TacEditWnd::AdapterWndProc(Message);
      // Once ListWindow is known, the base's answer to the colour request stands.
      if (!ListWindow) SetUpList(Message);
      return;
    case win::WM_PAINT: OnPaint(Message); return;
    case win::WM_PRINT: OnPrint(Message); return;
  }
  TacEditWnd::AdapterWndProc(Message);
}

void TacComboBoxWnd::SetUpList(cl::TMessage& Message) {
  // With WM_CTLCOLORLISTBOX, LParam is the list's window and WParam the DC it will paint with.
  ListWindow = reinterpret_cast<win::HWND>(Message.LParam);
  if (!ListAdapter) {
    const bool hasItems = win::SendMessageA(Handle, win::CB_GETCOUNT, 0, 0) > 0;
    // A list of a foreign dialog's combo box is a foreign-dialog window as well.
    const win::TemporaryChange<bool> marking(
        MakingForeignDialogChildren, SkinData && SkinData->OwnerControl ? MakingForeignDialogChildren : ForeignDialog);
    ListAdapter = CreateAdapter<TacComboListWnd>(
        {ListWindow, nullptr, SkinData ? SkinData->SkinManager() : SkinManager, "EDIT", hasItems});
    ListAdapter->SimpleList = IsSimple();
  }
  // The answer counts from one: 5 becomes index 4, while 0, no section, becomes -1 and is turned
  // away below.
  const int index =
      static_cast<int>(win::SendMessageA(ListWindow, SM_ALPHACMD, SkinCommandWParam(CmdGetSkinIndex), 0)) - 1;
  const TsLoadedSkin* skin = SkinData ? SkinData->Skin() : nullptr;
  // Leaving here keeps the colours and the brush that the base has already answered with.
  if (index < 0 || ForeignDialog || !skin || index >= static_cast<int>(skin->gd.size())) return;
  const TsGeneralData& section = skin->gd[static_cast<std::size_t>(index)];
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  if (section.FontColor[0] >= 0)
    win::SetTextColor(dc, static_cast<win::COLORREF>(cl::ColorToRGB(section.FontColor[0])));
  const auto colour = static_cast<win::COLORREF>(cl::ColorToRGB(section.Color));
  win::SetBkColor(dc, colour);
  // Kept in a member because the list is painted with the brush after this message returns, and
  // the system does not delete it.
  m_listBrush = cl::TGdiHandle<win::HBRUSH>(win::CreateSolidBrush(colour), true);
  Message.Result = reinterpret_cast<win::LRESULT>(m_listBrush.Get());
}

void TacComboBoxWnd::PrepareCache() {
  if (IsSimple()) {
    PrepareSimpleComboCache(*SkinData, Handle, ForeignDialog);
    return;
  }
  // Set first, so that the command, which comes back to this adapter as a message, finds the cache
  // stale.
  SkinData->BGChanged = true;
  win::SendMessageA(Handle, SM_ALPHACMD, SkinCommandWParam(CmdPrepareCache), 0);
}

void TacComboBoxWnd::OnPaint(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  // The box paints its field in its own colour, and its frame and erase are swallowed: without
  // this a box first shown on a dark skin paints a white field.
  if (SkinData) ApplyColorsOnce();
  PassOn(Message);
  if (!SkinData) return;
  const TAdapterDc dc(Handle, reinterpret_cast<win::HDC>(Message.WParam));
  if (RefreshUpdating()) return;
  PrepareCache();
  if (!SkinData->CacheBitmap) return;
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  // Only the strips are copied, since the whole cache would cover the field the control has just
  // painted.
  BlitFrameStrips(dc.Dc(), 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, ComboFrameWidth);
  if (!IsSimple()) PaintComboButton(dc.Dc());
}

void TacComboBoxWnd::OnPrint(cl::TMessage& Message) {
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  if (!SkinData) return;
  // A print has to yield a complete picture at once, so a pending update is called off and the
  // cache marked stale.
  SkinData->SetUpdating(false);
  SkinData->BGChanged = true;
  if (!ColorsApplied) ApplySkinColors();
  PrepareCache();
  PrepareAdapterCache(SkinData, Handle, ForeignDialog);
  cl::TRect button;
  ButtonRect(button);
  // Printing does not pass through the control's own painting, so the text has to be drawn here,
  // before the cache is copied.
  PaintComboText(*SkinData, Handle, button);
  FillTransparentCorners(*SkinData, 0, *this);
  if (!SkinData->CacheBitmap) return;
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  win::BitBlt(dc, 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, win::SRCCOPY);
  // The button goes straight to the target DC, so it must follow the copy, which would otherwise
  // cover it.
  PaintComboButton(dc);
}

}  // namespace skin
