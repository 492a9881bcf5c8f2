// The mouse on the dialog's frame: hit test, presses, releases and double clicks.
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

void TacDialogWnd::OnHitTest(cl::TMessage& Message) {
  win::GetWindowRect(Handle, &m_dlgRect);
  const int width = m_dlgRect.right - m_dlgRect.left, height = m_dlgRect.bottom - m_dlgRect.top;
  const win::POINT p{static_cast<short>(win::LOWORD(Message.LParam)) - m_dlgRect.left,
                     static_cast<short>(win::HIWORD(Message.LParam)) - m_dlgRect.top};
  const int closeHeight = ButtonHeight(m_closeButton.MaskIndex);
  const int bandTop = (CaptionHeight() - closeHeight + FrameHeight()) / 2;
  win::LRESULT answer = 0;
  if (CaptionHeight() != 0 && p.y >= bandTop && p.y <= bandTop + closeHeight) {
    auto within = [&](const DialogTitleButton& b) { return p.x >= b.Rect.left && p.x <= b.Rect.right; };
    if (p.x >= FrameWidth() && p.x <= FrameWidth() + win::GetSystemMetrics(win::SM_CXSMICON)) {
      SetHotButton(win::HTSYSMENU);
      answer = win::HTSYSMENU;
    } else if (HasStyle(win::WS_SYSMENU) && within(m_closeButton)) {
      answer = win::HTCLOSE;
    } else if (HasStyle(win::WS_SYSMENU | win::WS_MAXIMIZEBOX) && within(m_maxButton)) {
      answer = MaximizeEnabled() || RestoreEnabled() ? win::HTMAXBUTTON : win::HTCAPTION;
    } else if (HasStyle(win::WS_SYSMENU | win::WS_MINIMIZEBOX) && within(m_minButton)) {
      answer = MinimizeEnabled() || win::IsIconic(Handle) ? win::HTMINBUTTON : win::HTCAPTION;
    } else if (HasStyle(win::WS_SYSMENU) && (m_wndExStyle & win::WS_EX_CONTEXTHELP) && within(m_helpButton)) {
      answer = win::HTHELP;
    } else {
      answer = win::HTCAPTION;
    }
    if (answer != win::HTSYSMENU && answer != win::HTCAPTION) SetHotButton(static_cast<int>(answer));
  }
  if (answer == 0 && win::IsZoomed(Handle) && !(p.x >= 2 && p.y >= 2 && p.x < width - 4 && p.y < height - 4)) {
    SetHotButton(0);
    answer = win::HTTRANSPARENT;
  }
  if (answer == 0 || answer == win::HTCAPTION) {
    PassOn(Message);
    SetHotButton(0);
    return;
  }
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
    case win::HTMINBUTTON:
    case win::HTMAXBUTTON:
    case win::HTCLOSE:
    case win::HTHELP: PressButton(code); return;
  }
  if (win::IsIconic(Handle)) return SendSysCommand(0xF012);
  SetHotButton(0);
  if (win::IsZoomed(Handle)) {
    win::POINT cursor{};
    win::GetCursorPos(&cursor);
    if (cursor.y - m_dlgRect.top <= FrameHeight() + CaptionHeight()) return;
  }
  PassOn(Message);
}

void TacDialogWnd::OnButtonUp(cl::TMessage& Message, int HitCode) {
  const bool down = DialogButtonDown;
  switch (HitCode) {
    case win::HTMINBUTTON: {
      if (!down) return SetHotButton(0);
      win::POINT cursor{};
      win::GetCursorPos(&cursor);
      const win::POINT inWindow{cursor.x - m_dlgRect.left, cursor.y - m_dlgRect.top};
      const cl::TRect& r = m_minButton.Rect;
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
    SendSysCommand(win::SC_CLOSE);
  }
}

}  // namespace skin
