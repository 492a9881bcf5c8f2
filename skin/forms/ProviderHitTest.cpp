// What lies where in a skinned form's non-client area, the caption buttons' hot and pressed states,
// and the mouse there.
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/TitleButtons.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

namespace {

// One flag is shared by all providers. SetPressedButton raises it and SetHotButton drops it when
// the code under the mouse changes, so the release handlers can tell a completed click from a
// release whose press happened elsewhere.
bool g_buttonPressed = false;

bool IsSystemButtonCode(int Code) {
  return Code == win::HTMINBUTTON || Code == win::HTMAXBUTTON || Code == win::HTCLOSE || Code == win::HTHELP;
}

bool IsMDIButtonCode(int Code) { return Code == HTCHILDCLOSE || Code == HTCHILDRESTORE || Code == HTCHILDMIN; }

// Both halves of LParam are read as signed values, because screen coordinates are negative on a
// monitor left of or above the primary one.
win::POINT ScreenPointOf(const cl::TMessage& Message) {
  return {win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
}

}  // namespace

bool CaptionButtonPressed() { return g_buttonPressed; }

TsCaptionButton* TsSkinProvider::ButtonOfCode(int Code) {
  switch (Code) {
    case win::HTMINBUTTON: return &m_minButton;
    case win::HTMAXBUTTON: return &m_maxButton;
    case win::HTCLOSE: return &m_closeButton;
    case win::HTHELP: return &m_helpButton;
    case HTCHILDCLOSE: return &m_mdiCloseButton;
    case HTCHILDRESTORE: return &m_mdiMaxButton;
    case HTCHILDMIN: return &m_mdiMinButton;
  }
  // Title buttons have consecutive codes from HTTITLEBUTTON, so HTTITLEBUTTON + 2 gives index 2,
  // the third item. A code outside the range, such as HTCAPTION, gives nullptr, and callers must
  // test for it.
  const int title = Code - HTTITLEBUTTON;
  if (title >= 0 && title < m_titleButtons->Count()) return &m_titleButtons->Items(title)->Data;
  return nullptr;
}

// Moves the hot state from the current button to the one of Code, where 0 stands for no button.
// States are -1 hidden, 0 normal, 1 hot and 2 pressed, and a hidden button is left alone. An
// unchanged code returns at once, so mouse moves over a pressed button don't turn its state 2 back
// into 1.
void TsSkinProvider::SetHotButton(int Code, bool Repaint) {
  if (!m_drawNonClientArea || Code == m_currentButton) return;
  if (TsCaptionButton* previous = ButtonOfCode(m_currentButton); previous && previous->State >= 0) {
    previous->State = 0;
    if (Repaint) RepaintTitleButton(m_currentButton);
  }
  m_currentButton = Code;
  // Leaving the pressed button cancels the press: coming back makes it hot again, but a release
  // there no longer runs its command.
  g_buttonPressed = false;
  if (TsCaptionButton* button = ButtonOfCode(Code); button && button->State >= 0) {
    button->State = 1;
    if (Repaint) RepaintTitleButton(Code);
  }
}

void TsSkinProvider::SetPressedButton(int Code) {
  if (Code != m_currentButton && m_currentButton != 0) {
    if (TsCaptionButton* previous = ButtonOfCode(m_currentButton); previous && previous->State >= 0) {
      previous->State = 0;
      RepaintTitleButton(m_currentButton);
    }
  }
  m_currentButton = Code;
  // A maximize button that can neither maximize nor restore takes no press. With EnabledMax false,
  // a normal window stops here, while a maximized one with EnabledRestore true goes on.
  // ReleaseMaxButton repeats the same test.
  if (Code == win::HTMAXBUTTON && !m_systemMenu->EnabledMax() && !(IsMaximized() && m_systemMenu->EnabledRestore())) {
    m_currentButton = 0;
    return;
  }
  TsCaptionButton* button = ButtonOfCode(Code);
  if (button && (Code != HTCHILDRESTORE || m_systemMenu->EnabledMax())) button->State = 2;
  g_buttonPressed = true;
  RepaintTitleButton(Code);
}

int TsSkinProvider::SystemButtonCodeAt(int X) const {
  // The placed buttons from the right, each answering for itself (a hidden one holds no place).
  const std::pair<const TsCaptionButton*, int> placed[] = {{&m_closeButton, static_cast<int>(win::HTCLOSE)},
                                                           {&m_maxButton, static_cast<int>(win::HTMAXBUTTON)},
                                                           {&m_minButton, static_cast<int>(win::HTMINBUTTON)},
                                                           {&m_helpButton, static_cast<int>(win::HTHELP)}};
  // Only X is compared, so the caller must have checked the vertical band first. The right edge is
  // excluded: a button from 760 to 780 answers for 779, and 780 belongs to its neighbour.
  for (const auto& [button, code] : placed)
    if (button->State >= 0 && X >= button->Rect.left && X < button->Rect.right) return code;
  for (int i = 0; i < m_titleButtons->Count(); ++i) {
    const TsCaptionButton& data = m_titleButtons->Items(i)->Data;
    if (data.State >= 0 && X >= data.Rect.left && X < data.Rect.right) return HTTITLEBUTTON + i;
  }
  return 0;
}

// Turns the screen point into window coordinates and tests the caption band, then the size grip,
// then the MDI buttons. It also updates the hot button on the way, so asking for a hit test can
// repaint the caption.
int TsSkinProvider::HitTestNonClient(cl::TMessage& Message) {
  const win::POINT screen = ScreenPointOf(Message);
  const win::POINT p = CursorToWindow(screen.x, screen.y);
  const TsLoadedSkin* skin = m_skinData->Skin();
  const int height = ButtonHeight();
  // Centres the button band in the caption. With a caption of 26, buttons of 18 and a border of 4,
  // top is (26 - 18 + 4) / 2 = 6 and bottom is 24.
  int top = (CaptionHeight() - height + SysBorderHeight()) / 2, bottom = top + height;
  if (skin && skin->SkinData.BIVAlign == 1 && HasNormalFrame()) top = 1, bottom = height;

  if (p.y >= top && p.y <= bottom) {
    const win::RECT icon = IconRect();
    int answer = static_cast<int>(win::HTCAPTION);
    // The icon is tested before the buttons and wins where they overlap in a narrow window. With a
    // border of 4 and an icon 16 wide, it answers for x from 4 to 20.
    if (p.x >= SysBorderWidth() && p.x <= SysBorderWidth() + (icon.right - icon.left)) {
      answer = static_cast<int>(win::HTSYSMENU);
    } else {
      const int code = SystemButtonCodeAt(p.x);
      if (code == win::HTCLOSE) {
        answer = code;
      } else if (code == win::HTMAXBUTTON) {
        // A disabled button keeps the HTCAPTION answer and so behaves like the caption around it.
        // Here restoring counts only while the form isn't minimized.
        if (m_systemMenu->EnabledMax() || (m_systemMenu->EnabledRestore() && !IsIconic())) answer = code;
      } else if (code == win::HTMINBUTTON) {
        if (IsIconic() || m_systemMenu->EnabledMin()) answer = code;
      } else if (code == win::HTHELP) {
        answer = code;
      } else if (code >= HTTITLEBUTTON) {
        if (m_titleButtons->Items(code - HTTITLEBUTTON)->Enabled()) answer = code;
      }
    }
    SetHotButton(answer, true);
    return answer;
  }

  // Answering HTBOTTOMRIGHT makes the system treat the grip as the sizing corner. Without a
  // GRIPIMAGE in the skin there is no grip to hit, so the point is tested further.
  if (m_gripMode == gmRightBottom && skin && skin->FindGlobalMaskIndex("GRIPIMAGE") >= 0) {
    const win::POINT grip = GripPosition();
    if (p.x >= grip.x && p.y >= grip.y) return static_cast<int>(win::HTBOTTOMRIGHT);
  }
  if (const int code = MDIButtonCodeAt(p)) {
    SetHotButton(code, true);
    return code;
  }
  SetHotButton(0, true);
  // The outermost pixels of a maximized form are passed on as transparent: 2 at the left and top,
  // 4 at the right and bottom. At a width of 1000 that is x below 2 or from 996 up.
  if (IsMaximized() && (p.x < 2 || p.y < 2 || p.x >= m_form->Width() - 4 || p.y >= m_form->Height() - 4))
    return static_cast<int>(win::HTTRANSPARENT);
  return static_cast<int>(Message.Result);
}

void TsSkinProvider::OnNcHitTest(cl::TMessage& Message) {
  if (CaptionHeight() == 0 || !m_drawNonClientArea) return CallSaved(Message);
  Message.Result = HitTestNonClient(Message);
  // For plain caption and for nowhere the saved handler has the last word and may replace the
  // result. HitTestNonClient may have recorded HTCAPTION as the current code, so it is reset to 0
  // afterwards.
  if (Message.Result == win::HTNOWHERE || Message.Result == win::HTCAPTION) {
    CallSaved(Message);
    SetHotButton(0, true);
  }
  // Must come after the saved handler, so that the code noted is the one finally answered.
  if (m_resizeMode == rmBorder) NoteBorderDragCode(static_cast<int>(Message.Result));
}

void TsSkinProvider::DropSystemMenuUnderIcon() {
  const win::POINT origin = WindowOrigin();
  const win::RECT icon = IconRect();
  m_systemMenu->DropSystemMenu(origin.x + SysBorderWidth(), origin.y + FrameThickness() + (icon.bottom - icon.top));
}

void TsSkinProvider::OnNcLButtonDown(cl::TMessage& Message) {
  const auto code = static_cast<int>(Message.WParam);
  if (code == win::HTSYSMENU) {
    SetHotButton(0, true);
    if (m_systemMenu) DropSystemMenuUnderIcon();
    return;
  }
  if (!m_drawNonClientArea) return CallSaved(Message);
  if (IsSystemButtonCode(code)) return SetPressedButton(code);
  if (IsMDIButtonCode(code)) {
    // The maximized child's system menu decides whether its buttons act.
    if (const TsSystemMenu* child = LastActiveProvider() ? LastActiveProvider()->SystemMenu() : nullptr) {
      if (code == HTCHILDMIN && !child->EnabledMin()) return;
      if (code == HTCHILDRESTORE && !child->EnabledRestore()) return;
    }
    return SetPressedButton(code);
  }
  if (code >= HTTITLEBUTTON && code < HTTITLEBUTTON + m_titleButtons->Count()) {
    SetPressedButton(code);
    const win::POINT p = ScreenPointOf(Message);
    m_titleButtons->Items(code - HTTITLEBUTTON)->DoMouseDown(cl::mbLeft, 0, p.x, p.y);
    return;
  }
  // SC_MOVE combined with HTCAPTION starts a move that follows the mouse, so a minimized form can
  // be dragged from the points that reach this step.
  if (IsIconic()) {
    m_form->Perform(win::WM_SYSCOMMAND, win::SC_MOVE | win::HTCAPTION, 0);
    return;
  }
  SetHotButton(0, true);
  const win::POINT screen = ScreenPointOf(Message);
  // A press in the caption of a maximized form ends here, so neither a border drag nor the saved
  // handler can start moving it. The form only takes the focus if it isn't active.
  if (IsMaximized() && CursorToWindow(screen.x, screen.y).y <= SysBorderHeight() + CaptionHeight()) {
    if (!m_form->Active()) m_form->SetFocus();
    return;
  }
  if (m_resizeMode == rmBorder && code != win::HTMENU) return StartBorderDrag(Message);
  CallSaved(Message);
}

int TsSkinProvider::ReleasedButtonCode(const cl::TMessage& Message) {
  if (Message.Msg == win::WM_NCLBUTTONUP) return static_cast<int>(Message.WParam);
  // A client release carries the key state, not a hit-test code: it releases the pressed button
  // only when it happens over that button.
  const TsCaptionButton* pressed = g_buttonPressed ? ButtonOfCode(m_currentButton) : nullptr;
  if (!pressed) return static_cast<int>(win::HTCLIENT);
  win::POINT p{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
  // Button rectangles are in window coordinates, so the client point goes through the screen to
  // get there. A release outside the button becomes HTCLIENT, which matches no button in
  // OnButtonUp.
  win::ClientToScreen(m_form->Handle(), &p);
  return PointInRect(pressed->Rect, CursorToWindow(p.x, p.y)) ? m_currentButton : static_cast<int>(win::HTCLIENT);
}

void TsSkinProvider::ReleaseMinButton(cl::TMessage& Message) {
  if (!g_buttonPressed) {
    SetHotButton(0, true);
    return CallSaved(Message);
  }
  win::POINT p = ScreenPointOf(Message);
  // WM_LBUTTONUP carries client coordinates and WM_NCLBUTTONUP screen ones, so only the former is
  // converted.
  if (Message.Msg == win::WM_LBUTTONUP) win::ClientToScreen(m_form->Handle(), &p);
  if (!PointInRect(m_minButton.Rect, CursorToWindow(p.x, p.y))) return CallSaved(Message);
  SetHotButton(0, true);
  // On a minimized form this button restores, except on the application's main form, which is sent
  // SC_MINIMIZE in either state.
  const bool restore = cl::Application->MainForm() != m_form && IsIconic();
  win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, restore ? win::SC_RESTORE : win::SC_MINIMIZE, 0);
}

void TsSkinProvider::ReleaseMaxButton(cl::TMessage& Message) {
  if (!m_systemMenu->EnabledMax() && !(IsMaximized() && m_systemMenu->EnabledRestore())) return;
  if (!g_buttonPressed) {
    SetHotButton(0, true);
    return CallSaved(Message);
  }
  SetHotButton(0, true);
  if (IsMaximized()) {
    m_form->SetWindowState(cl::wsNormal);
    win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
    m_form->Repaint();
  } else {
    win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
  }
  m_systemMenu->UpdateSystemMenuItems(false);
}

void TsSkinProvider::OnButtonUp(cl::TMessage& Message) {
  if (!m_drawNonClientArea) return CallSaved(Message);
  const int code = ReleasedButtonCode(Message);
  switch (code) {
    case win::HTHELP:
      if (g_buttonPressed) {
        win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, win::SC_CONTEXTHELP, 0);
        SetHotButton(0, true);
        m_systemMenu->UpdateSystemMenuItems(false);
        m_form->Perform(win::WM_NCPAINT, 0, 0);
      } else {
        SetHotButton(0, true);
      }
      return;
    case win::HTMINBUTTON: return ReleaseMinButton(Message);
    case win::HTMAXBUTTON: return ReleaseMaxButton(Message);
    case win::HTCLOSE:
      if (g_buttonPressed) {
        // The state is reset before the command is sent, because closing may destroy the form. No
        // member may be touched after SendMessageA returns.
        m_closeButton.State = 0;
        win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
      }
      return;
    case HTCHILDCLOSE:
    case HTCHILDRESTORE:
    case HTCHILDMIN: return ReleaseMDIButton(code);
  }
  if (code >= HTTITLEBUTTON && code < HTTITLEBUTTON + m_titleButtons->Count()) {
    // The flag has to be read before SetHotButton(0), which clears it. DoMouseUp gets the point as
    // it stands in the message, without conversion.
    if (g_buttonPressed) {
      const win::POINT p = ScreenPointOf(Message);
      m_titleButtons->Items(code - HTTITLEBUTTON)->DoMouseUp(cl::mbLeft, 0, p.x, p.y);
    }
    SetHotButton(0, true);
    return;
  }
  if (m_resizeMode == rmBorder && !IsMaximized() && EndBorderDragOnRelease()) return;
  CallSaved(Message);
}

void TsSkinProvider::OnNcLButtonDblClk(cl::TMessage& Message) {
  // The first press of the double click may have started a border drag in OnNcLButtonDown, so it
  // is ended before the form changes size or closes.
  EndBorderDragOnRelease();
  if (!m_drawNonClientArea) return CallSaved(Message);
  const auto code = static_cast<win::LRESULT>(Message.WParam);
  if (code == win::HTSYSMENU) {
    m_form->Close();
  } else if (code == win::HTCAPTION) {
    if ((m_systemMenu->VisibleClose() && (m_systemMenu->EnabledMax() || m_systemMenu->EnabledRestore())) ||
        (!IsBorderedForm() && IsIconic())) {
      // A maximized or minimized form goes back to its earlier size and a normal one is maximized,
      // so repeated double clicks toggle between the two.
      const bool restore = IsMaximized() || IsIconic();
      win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, restore ? win::SC_RESTORE : win::SC_MAXIMIZE, 0);
      m_systemMenu->UpdateSystemMenuItems(false);
    }
  }
}

void TsSkinProvider::OnNcRButtonDown(cl::TMessage& Message) {
  const auto code = static_cast<win::LRESULT>(Message.WParam);
  // The press is swallowed on the caption and icon because the system menu opens on the release,
  // in OnNcRButtonUp.
  if (m_drawNonClientArea && (code == win::HTCAPTION || code == win::HTSYSMENU)) return;
  CallSaved(Message);
}

void TsSkinProvider::OnNcRButtonUp(cl::TMessage& Message) {
  if (!m_drawNonClientArea || !IsBorderedForm()) return CallSaved(Message);
  const auto code = static_cast<win::LRESULT>(Message.WParam);
  if (code != win::HTCAPTION && code != win::HTSYSMENU) return;
  SetHotButton(0, true);
  const win::POINT p = ScreenPointOf(Message);
  m_systemMenu->DropSystemMenu(p.x, p.y);
}

void TsSkinProvider::OnMouseLeave(cl::TMessage& Message) {
  SetHotButton(0, true);
  CallSaved(Message);
}

}  // namespace skin
