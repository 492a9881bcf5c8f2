// The dialog adapter's window procedure: one handler per message.
#include "platform/ScopeGuard.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/DialogChildren.h"
#include "skin/forms/DialogSystemMenu.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/sCommonData.h"

namespace skin {

// Gives each message of the dialog to its handler, which answers it, passes it on and repaints, or
// leaves it to TacScrollWnd. Changes of size, text and activity only mark the image stale, and the
// paint messages that follow rebuild it. Title buttons send WM_SYSCOMMAND to the dialog itself, so
// their commands take the same path through OnSysCommand as the system's. Such sends enter
// AdapterWndProc again while it is running, and BusyDepth counts how deep.
void TacDialogWnd::SendSysCommand(win::WPARAM Command) { win::SendMessageA(Handle, win::WM_SYSCOMMAND, Command, 0); }

void TacDialogWnd::OnSysCommand(cl::TMessage& Message) {
  // The system keeps the low four bits for itself: a caption drag arrives as 0xF012 and is
  // compared as 0xF010, SC_MOVE.
  const win::WPARAM command = Message.WParam & 0xFFF0;
  // Without WS_SYSMENU on the window the system ignores Alt+Space: the skinned menu answers it.
  if (command == win::SC_KEYMENU && win::LOWORD(Message.LParam) == ' ' && HasStyle(win::WS_SYSMENU) &&
      CaptionHeight() != 0) {
    // The keyboard brings no hit test before it, so the rectangle that places the menu is read
    // here.
    win::GetWindowRect(Handle, &m_dlgRect);
    return DropSystemMenuBelowIcon();
  }
  TacScrollWnd::AdapterWndProc(Message);
  // The window has changed its state by now, so the repaint picks the glyph that fits it, maximize
  // or restore.
  if ((command == win::SC_MAXIMIZE || command == win::SC_RESTORE) && HasStyle(win::WS_MAXIMIZEBOX)) {
    m_maxButton.State = 0;
    RepaintTitleButton(win::HTMAXBUTTON);
  }
}

void TacDialogWnd::OnActivate(cl::TMessage& Message) {
  win::LRESULT answer = 0;
  {
    // The dialog's own painting of the change stays off the screen; the skinned frame follows.
    const TRedrawHold held(Handle);
    PassOn(Message);
    answer = Message.Result;
    m_isActive = win::LOWORD(Message.WParam) != 0;
    if (!m_isActive) ClearGlows();  // as a form's: nothing else takes the glow of a button left under the pointer
  }
  // The hold has ended with the block above, so this redraw reaches the screen. RDW_FRAME brings
  // the WM_NCPAINT that draws the frame in its new state.
  SkinData->BGChanged = true;
  win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_FRAME);
  Message.Result = answer;
}

void TacDialogWnd::OnColorDialog(cl::TMessage& Message) {
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin) return PassOn(Message);
  // The system uses the returned brush without taking it over, so it must outlive the message. It
  // is made once and kept until DropBrush.
  if (!m_brush) m_brush = win::CreateSolidBrush(GetGlobalColor(*skin));
  Message.Result = reinterpret_cast<win::LRESULT>(m_brush);
}

void TacDialogWnd::OnDrawItem(cl::TMessage& Message) {
  // An owner-drawn static is drawn over the skinned background, not over a block of its own.
  const auto& item = *reinterpret_cast<const win::DRAWITEMSTRUCT*>(Message.LParam);
  if (item.CtlType == win::ODT_STATIC) win::SetBkMode(item.hDC, win::TRANSPARENT);
  TacScrollWnd::AdapterWndProc(Message);
}

void TacDialogWnd::RepaintWhenVisible(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return TacScrollWnd::AdapterWndProc(Message);
  // The standard handling of these messages may draw the plain caption, so the skinned frame is
  // painted after it. A hidden window needs neither.
  PassOn(Message);
  SkinData->BGChanged = true;
  win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
}

void TacDialogWnd::AdapterWndProc(cl::TMessage& Message) {
  ++BusyDepth;
  // Lowers the count on every return below.
  win::ScopeGuard done([] { --BusyDepth; });
  if (Message.Msg == SM_ALPHACMD) return OnSkinCommand(Message);
  switch (Message.Msg) {
    case win::WM_SIZE:
      // Both flags are set before the message is passed on, so a paint that comes during the
      // dialog's own handling already builds the new size.
      SkinData->BGChanged = true;
      m_regionChanged = true;
      PassOn(Message);
      // RDW_UPDATENOW paints at once, so the image keeps up while the user drags the border.
      win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
      return;
    case win::WM_ENABLE:
    case win::WM_SETTEXT: return RepaintWhenVisible(Message);
    case win::WM_PAINT: return PassOn(Message);
    case win::WM_ERASEBKGND: return PaintBackground(Message);
    case win::WM_DRAWITEM: return OnDrawItem(Message);
    case win::WM_WINDOWPOSCHANGED:
      // The system's handling of this message sends WM_SIZE in turn, so the flags must be up
      // before it is passed on.
      SkinData->BGChanged = true;
      m_regionChanged = true;
      return PassOn(Message);
    case win::WM_NCHITTEST: return OnHitTest(Message);
    case win::WM_NCPAINT:
      if (!win::IsWindowVisible(Handle)) return TacScrollWnd::AdapterWndProc(Message);
      PaintNonClient();
      Message.Result = 1;
      return;
    case win::WM_NCACTIVATE:
      if (!win::IsWindowVisible(Handle)) return TacScrollWnd::AdapterWndProc(Message);
      return OnActivate(Message);
    // Asks for no keys, which leaves Tab and the arrows to the dialog's navigation.
    case win::WM_GETDLGCODE: Message.Result = 0; return;
    case win::WM_NCLBUTTONDOWN: return OnButtonDown(Message);
    case win::WM_NCLBUTTONUP: return OnButtonUp(Message, static_cast<int>(Message.WParam));
    // A client release carries key flags, not a hit code: where the pointer is decides.
    case win::WM_LBUTTONUP: return OnButtonUp(Message, FrameHitAtClientPoint(Message.LParam));
    case win::WM_NCLBUTTONDBLCLK: return OnDoubleClick(Message);
    case win::WM_NCRBUTTONDOWN:
      // The press is held back because the skinned menu opens on the release.
      if (Message.WParam == static_cast<win::WPARAM>(win::HTCAPTION) ||
          Message.WParam == static_cast<win::WPARAM>(win::HTSYSMENU))
        return;
      return TacScrollWnd::AdapterWndProc(Message);
    case win::WM_NCRBUTTONUP:
      if (Message.WParam == static_cast<win::WPARAM>(win::HTCAPTION) ||
          Message.WParam == static_cast<win::WPARAM>(win::HTSYSMENU)) {
        SetHotButton(0);
        // These are screen coordinates, read as signed for monitors left of or above the main one.
        m_systemMenu->DropAt(static_cast<short>(win::LOWORD(Message.LParam)),
                             static_cast<short>(win::HIWORD(Message.LParam)));
      }
      return;
    case win::WM_SYSCOMMAND: return OnSysCommand(Message);
    case win::WM_CTLCOLORDLG: return OnColorDialog(Message);
    case win::WM_MOUSEMOVE:
      // The pointer is over the dialog itself and not over a child, so no control may stay hot.
      if (win::IsWindowEnabled(Handle) && SkinData->SkinManager()) SkinData->SkinManager()->SetHotWindow(nullptr);
      return TacScrollWnd::AdapterWndProc(Message);
    case win::WM_MOUSELEAVE: SetHotButton(0); return TacScrollWnd::AdapterWndProc(Message);
    case DialogChildrenChanged:
      PassOn(Message);
      // The children are set up after the dialog has handled the change, and the redraw then shows
      // them at once.
      if (Provider) InitDialogChildren(*Provider, Handle);
      win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME);
      return;
  }
  TacScrollWnd::AdapterWndProc(Message);
}

}  // namespace skin
