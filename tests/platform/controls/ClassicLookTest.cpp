#include "platform/gdi/SysColors.h"
#include "tests/platform/controls/ControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// One picture of every unskinned look: buttons in their states, check boxes and radio buttons, a
// group box, static texts, scroll bar controls (one with an arrow held down, one disabled) and a
// window's own scroll bars with their corner.
class ClassicLook : public ControlTest {
 protected:
  HWND Add(const char16_t* cls, const char16_t* text, DWORD style, RECT r) {
    const HWND hwnd = Make(cls, text, style, r);
    shown.push_back(hwnd);
    return hwnd;
  }

  // Each control prints itself at its place, as the parent's paint would show it.
  void PrintAll(TestCanvas& canvas) {
    const RECT all{0, 0, canvas.Width(), canvas.Height()};
    FillRect(canvas.Dc(), &all, GetSysColorBrush(COLOR_3DFACE));
    for (HWND hwnd : shown) {
      RECT r;
      GetWindowRect(hwnd, &r);
      POINT at{r.left, r.top};
      ScreenToClient(parent, &at);
      SetViewportOrgEx(canvas.Dc(), at.x, at.y, nullptr);
      const bool ownBars = GetWindowLongW(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL);
      SendMessageW(hwnd, ownBars ? WM_PRINT : WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()),
                   ownBars ? PRF_NONCLIENT : PRF_CLIENT);
    }
    SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
  }

  std::vector<HWND> shown;
};

TEST_F(ClassicLook, GoldenPicture) {
  Add(u"Button", u"OK", BS_DEFPUSHBUTTON, {10, 10, 85, 33});
  const HWND pressed = Add(u"Button", u"Cancel", BS_PUSHBUTTON, {95, 10, 170, 33});
  const HWND focused = Add(u"Button", u"Help", BS_PUSHBUTTON, {180, 10, 255, 33});
  const HWND disabled = Add(u"Button", u"Apply", BS_PUSHBUTTON, {265, 10, 340, 33});
  Add(u"Button", u"Options", BS_GROUPBOX, {10, 42, 200, 160});
  const HWND checked = Add(u"Button", u"Checked", BS_AUTOCHECKBOX, {20, 60, 190, 78});
  Add(u"Button", u"Unchecked", BS_AUTOCHECKBOX, {20, 80, 190, 98});
  const HWND mixed = Add(u"Button", u"Mixed", BS_AUTO3STATE, {20, 100, 190, 118});
  const HWND radio = Add(u"Button", u"Radio on", BS_AUTORADIOBUTTON | WS_GROUP, {20, 120, 105, 138});
  Add(u"Button", u"off", BS_AUTORADIOBUTTON, {110, 120, 190, 138});
  const HWND greyed = Add(u"Button", u"Disabled", BS_AUTOCHECKBOX, {20, 140, 190, 158});
  Add(u"Static", u"Left text", SS_LEFT, {210, 45, 390, 60});
  Add(u"Static", u"Right text", SS_RIGHT, {210, 62, 390, 77});
  const HWND hbar = Add(u"ScrollBar", u"", SBS_HORZ, {210, 85, 390, 101});
  const HWND vbar = Add(u"ScrollBar", u"", SBS_VERT, {370, 110, 386, 290});
  const HWND off = Add(u"ScrollBar", u"", SBS_HORZ, {210, 110, 360, 126});
  const HWND view = Add(u"Static", u"", SS_LEFT | WS_HSCROLL | WS_VSCROLL, {10, 170, 200, 290});

  SendMessageW(pressed, BM_SETSTATE, TRUE, 0);
  SetFocus(focused);
  EnableWindow(disabled, FALSE);
  SendMessageW(checked, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(mixed, BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(greyed, BM_SETCHECK, BST_CHECKED, 0);
  EnableWindow(greyed, FALSE);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMax = 99;
  info.nPage = 20;
  info.nPos = 40;
  SetScrollInfo(hbar, SB_CTL, &info, TRUE);
  SetScrollInfo(view, SB_HORZ, &info, TRUE);
  info.nPos = 0;
  SetScrollInfo(vbar, SB_CTL, &info, TRUE);
  SetScrollInfo(view, SB_VERT, &info, TRUE);
  EnableScrollBar(off, SB_CTL, ESB_DISABLE_BOTH);

  // The horizontal control's right arrow held down, to show the pressed look.
  screen->Press(InputEvent::Button::Left, kOrigin.x + 385, kOrigin.y + 93);
  Pump();
  ASSERT_EQ(GetCapture(), hbar);

  TestCanvas canvas(400, 300);
  PrintAll(canvas);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/controls/classic-look.png"));
}

}  // namespace
}  // namespace win::test
