#include "platform/gdi/SysColors.h"
#include "tests/platform/controls/ControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// One picture of every unskinned look as the screen shows it: buttons in their states, check boxes
// and radio buttons, a group box, static texts, scroll bar controls (one with an arrow held down,
// one disabled) and a window's own scroll bars with their corner.
class ClassicLook : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The parent paints a dialog's face behind its controls.
    log.handler = [this](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (h != parent || msg != WM_ERASEBKGND) return std::nullopt;
      RECT client;
      GetClientRect(parent, &client);
      FillRect(reinterpret_cast<HDC>(wp), &client, GetSysColorBrush(COLOR_3DFACE));
      return 1;
    };
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  }

  // What the parent's surface shows once everything has painted itself.
  void CopyScreen(TestCanvas& canvas) {
    Pump();
    const HDC dc = GetWindowDC(parent);
    BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(parent, dc);
  }
};

TEST_F(ClassicLook, GoldenPicture) {
  Make(u"Button", u"OK", BS_DEFPUSHBUTTON, {10, 10, 85, 33});
  const HWND pressed = Make(u"Button", u"Cancel", BS_PUSHBUTTON, {95, 10, 170, 33});
  const HWND focused = Make(u"Button", u"Help", BS_PUSHBUTTON, {180, 10, 255, 33});
  const HWND disabled = Make(u"Button", u"Apply", BS_PUSHBUTTON, {265, 10, 340, 33});
  Make(u"Button", u"Options", BS_GROUPBOX, {10, 42, 200, 160});
  const HWND checked = Make(u"Button", u"Checked", BS_AUTOCHECKBOX, {20, 60, 190, 78});
  Make(u"Button", u"Unchecked", BS_AUTOCHECKBOX, {20, 80, 190, 98});
  const HWND mixed = Make(u"Button", u"Mixed", BS_AUTO3STATE, {20, 100, 190, 118});
  const HWND radio = Make(u"Button", u"Radio on", BS_AUTORADIOBUTTON | WS_GROUP, {20, 120, 105, 138});
  Make(u"Button", u"off", BS_AUTORADIOBUTTON, {110, 120, 190, 138});
  const HWND greyed = Make(u"Button", u"Disabled", BS_AUTOCHECKBOX, {20, 140, 190, 158});
  Make(u"Static", u"Left text", SS_LEFT, {210, 45, 390, 60});
  Make(u"Static", u"Right text", SS_RIGHT, {210, 62, 390, 77});
  const HWND hbar = Make(u"ScrollBar", u"", SBS_HORZ, {210, 85, 390, 101});
  const HWND vbar = Make(u"ScrollBar", u"", SBS_VERT, {370, 110, 386, 290});
  const HWND off = Make(u"ScrollBar", u"", SBS_HORZ, {210, 110, 360, 126});
  const HWND view = Make(u"Static", u"", SS_LEFT | WS_HSCROLL | WS_VSCROLL, {10, 170, 200, 290});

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
  CopyScreen(canvas);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/controls/classic-look.png"));
}

}  // namespace
}  // namespace win::test
