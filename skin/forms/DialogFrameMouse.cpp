// The mouse on the dialog's frame: hit test, presses, releases and double clicks.
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/forms/DialogSystemMenu.h"
#include "skin/forms/acDialogWnd.h"

namespace skin {

// Turns the mouse on the frame into hit codes, button states and system commands. OnHitTest
// compares the pointer with the Rects of the last caption paint and makes the button under it hot,
// a press sets DialogButtonDown, and a release sends its command only while that flag still holds.
// Points are counted from the window's corner by subtracting m_dlgRect, which the hit tests
// refresh and the press and release handlers reuse. A result of 0 means that the point is not
// decided here.
win::LRESULT TacDialogWnd::FrameHitAt(win::POINT P) const {
  const int closeHeight = ButtonHeight(m_closeButton.MaskIndex);
  // One band serves the icon and all the buttons, measured by the close glyph: a caption of 22, a
  // frame of 4 and a glyph of 18 give 4 to 22.
  const int bandTop = (CaptionHeight() - closeHeight + FrameHeight()) / 2;
  if (CaptionHeight() != 0 && P.y >= bandTop && P.y <= bandTop + closeHeight) {
    // A button never drawn has no place on the bar.
    auto within = [&](const DialogTitleButton& b) {
      return b.Rect.right > b.Rect.left && P.x >= b.Rect.left && P.x <= b.Rect.right;
    };
    if (P.x >= FrameWidth() && P.x <= FrameWidth() + win::GetSystemMetrics(win::SM_CXSMICON)) return win::HTSYSMENU;
    if (HasStyle(win::WS_SYSMENU) && within(m_closeButton)) return win::HTCLOSE;
    // A button that cannot act answers as caption, so it becomes neither hot nor pressed and the
    // bar can be dragged by it.
    if (HasStyle(win::WS_SYSMENU | win::WS_MAXIMIZEBOX) && within(m_maxButton))
      return MaximizeEnabled() || RestoreEnabled() ? win::HTMAXBUTTON : win::HTCAPTION;
    if (HasStyle(win::WS_SYSMENU | win::WS_MINIMIZEBOX) && within(m_minButton))
      return MinimizeEnabled() || win::IsIconic(Handle) ? win::HTMINBUTTON : win::HTCAPTION;
    if (HasStyle(win::WS_SYSMENU) && (m_wndExStyle & win::WS_EX_CONTEXTHELP) && within(m_helpButton))
      return win::HTHELP;
    return win::HTCAPTION;
  }
  const int width = m_dlgRect.right - m_dlgRect.left, height = m_dlgRect.bottom - m_dlgRect.top;
  // The outer rim of a zoomed window lets the mouse through: at a width of 1000 these are the
  // columns below 2 and from 996 on.
  if (win::IsZoomed(Handle) && !(P.x >= 2 && P.y >= 2 && P.x < width - 4 && P.y < height - 4))
    return win::HTTRANSPARENT;
  return 0;
}

int TacDialogWnd::FrameHitAtClientPoint(win::LPARAM Point) {
  win::GetWindowRect(Handle, &m_dlgRect);
  // The halves are read as signed, because coordinates can be negative, for instance on a monitor
  // left of the main one.
  win::POINT p{static_cast<short>(win::LOWORD(Point)), static_cast<short>(win::HIWORD(Point))};
  win::ClientToScreen(Handle, &p);
  return static_cast<int>(FrameHitAt({p.x - m_dlgRect.left, p.y - m_dlgRect.top}));
}

void TacDialogWnd::OnHitTest(cl::TMessage& Message) {
  win::GetWindowRect(Handle, &m_dlgRect);
  const win::LRESULT answer = FrameHitAt({static_cast<short>(win::LOWORD(Message.LParam)) - m_dlgRect.left,
                                          static_cast<short>(win::HIWORD(Message.LParam)) - m_dlgRect.top});
  // The window gives its own answer for its client area, borders and caption, and no button stays
  // hot there.
  if (answer == 0 || answer == win::HTCAPTION) {
    PassOn(Message);
    SetHotButton(0);
    return;
  }
  const int code = static_cast<int>(answer);
  SetHotButton(code == win::HTSYSMENU || ButtonOfCode(code) ? code : 0);
  Message.Result = answer;
}

void TacDialogWnd::DropSystemMenuBelowIcon() {
  m_systemMenu->DropAt(m_dlgRect.left + FrameWidth(),
                       m_dlgRect.top + FrameHeight() + win::GetSystemMetrics(win::SM_CYSMICON));
}

void TacDialogWnd::OnButtonDown(cl::TMessage& Message) {
  const int code = static_cast<int>(Message.WParam);
  switch (code) {
    case win::HTSYSMENU: SetHotButton(0); return DropSystemMenuBelowIcon();
    // The press ends here. Passed on, it would let the system track the button by itself and draw
    // its standard look over the skin.
    case win::HTMINBUTTON:
    case win::HTMAXBUTTON:
    case win::HTCLOSE:
    case win::HTHELP: PressButton(code); return;
  }
  // An iconic dialog is moved by a press anywhere on it, as by its caption.
  if (win::IsIconic(Handle)) return SendSysCommand(win::SC_MOVE | static_cast<win::WPARAM>(win::HTCAPTION));
  SetHotButton(0);
  if (win::IsZoomed(Handle)) {
    win::POINT cursor{};
    win::GetCursorPos(&cursor);
    // A press on the caption of a zoomed dialog is not passed on, so the dialog cannot be dragged.
    // The focus is therefore set here, unless the dialog or one of its children already has it.
    if (cursor.y - m_dlgRect.top <= FrameHeight() + CaptionHeight()) {
      const win::HWND focus = win::GetFocus();
      if (focus != Handle && !win::IsChild(Handle, focus)) win::SetFocus(Handle);
      return;
    }
  }
  PassOn(Message);
}

void TacDialogWnd::OnButtonUp(cl::TMessage& Message, int HitCode) {
  // Read before anything else, since SetHotButton clears the flag and the maximize case calls it
  // before testing the press.
  const bool down = DialogButtonDown;
  switch (HitCode) {
    case win::HTMINBUTTON: {
      if (!down) return SetHotButton(0);
      win::POINT cursor{};
      win::GetCursorPos(&cursor);
      const win::POINT inWindow{cursor.x - m_dlgRect.left, cursor.y - m_dlgRect.top};
      const cl::TRect& r = m_minButton.Rect;
      // Minimize acts only if the pointer is still on the button; the right and bottom edges no
      // longer belong to it.
      if (inWindow.x < r.left || inWindow.x >= r.right || inWindow.y < r.top || inWindow.y >= r.bottom)
        return PassOn(Message);
      SetHotButton(0);
      return SendSysCommand(win::IsIconic(Handle) ? win::SC_RESTORE : win::SC_MINIMIZE);
    }
    case win::HTMAXBUTTON:
      if (win::IsIconic(Handle) && !MaximizeEnabled()) return;
      SetHotButton(0);
      if (down) SendSysCommand(win::IsZoomed(Handle) ? win::SC_RESTORE : win::SC_MAXIMIZE);
      return;
    case win::HTCLOSE:
      if (!down) return;
      // Set before the command is sent, as the dialog may be gone when SC_CLOSE returns.
      m_closeButton.State = 0;
      return SendSysCommand(win::SC_CLOSE);
    case win::HTHELP:
      if (down) {
        SendSysCommand(win::SC_CONTEXTHELP);
        SetHotButton(0);
        win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
      } else {
        SetHotButton(0);
      }
      return;
  }
  PassOn(Message);
}

void TacDialogWnd::OnDoubleClick(cl::TMessage& Message) {
  if (Message.WParam == static_cast<win::WPARAM>(win::HTCAPTION)) {
    if (MaximizeEnabled() || RestoreEnabled())
      SendSysCommand(win::IsZoomed(Handle) || win::IsIconic(Handle) ? win::SC_RESTORE : win::SC_MAXIMIZE);
  } else if (Message.WParam == static_cast<win::WPARAM>(win::HTSYSMENU)) {
    // A double click on the icon closes the dialog, as on a standard window.
    SendSysCommand(win::SC_CLOSE);
  }
}

}  // namespace skin
