// The skinned push button: what its adapter does with each message, and its pictures in the program's
// own skin.
#include <cmath>

#include <gtest/gtest.h>

#include "classlib/stdctrls/Button.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "skin/adapters/acBtnWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using painttest::PixelAt;

// Pictures repeats this size as the literals 75 and 25, and the disabled-pixel test picks points
// inside it, so a new size has to be carried over to both.
constexpr win::RECT kButton{20, 30, 95, 55};  // 75 x 25 on the backdrop

// Holds one button and one adapter at a time. A test that makes several resets the adapter first
// and destroys the window after it, so that the adapter never outlives the window it hangs on.
class BtnWndTest : public BackdropTest {
 protected:
  win::HWND MakeButton(const char* text = "Pulsar", win::DWORD style = win::BS_PUSHBUTTON) {
    wnd = MakeWindow("Button", text, style, kButton);
    // The recorder is hooked in before the adapter and so sits beneath it: it sees what the
    // adapter passes on, not what was sent. The list is cleared at the end, as attaching the
    // adapter may already have caused messages.
    RecordWhatReaches(wnd);
    adapter = CreateAdapter<TacBtnWnd>({wnd, nullptr, manager, "BUTTON", true});
    Reached().clear();
    return wnd;
  }
  // The cursor over the button (or away from it), as the screen reports it.
  void Hover(bool over) {
    // Counts on the backdrop starting at (100, 100) on the screen. Over the button is (125, 135),
    // five pixels in from its corner; away is (350, 250), well past its right and bottom edges.
    screen->MoveMouse(100 + (over ? kButton.left + 5 : 250), 100 + (over ? kButton.top + 5 : 150));
    Pump();
  }

  win::HWND wnd = nullptr;
  TacAdapterPtr<TacBtnWnd> adapter;
};

TEST_F(BtnWndTest, Pictures) {
  for (const auto& skin : vesp::test::ProjectSkins()) {
    SCOPED_TRACE(skin.Name);
    UseSkin(skin);
    MakeButton();
    const auto normal = Printed(wnd);
    Hover(true);
    const auto hot = Printed(wnd);
    // Each state is undone before the next one is set up, so that a picture shows one state and
    // not a mix. Disabling comes last and needs no undoing, as the window is destroyed.
    Hover(false);
    win::SendMessageA(wnd, win::BM_SETSTATE, 1, 0);
    const auto pressed = Printed(wnd);
    win::SendMessageA(wnd, win::BM_SETSTATE, 0, 0);
    win::SetFocus(wnd);
    const auto focused = Printed(wnd);
    win::SetFocus(nullptr);
    win::EnableWindow(wnd, win::FALSE);
    const auto disabled = Printed(wnd);
    // The five pictures go side by side into one 375 x 25 strip, so each skin has a single golden
    // file.
    auto strip = NewBitmap24(5 * 75, 25);
    int x = 0;
    for (cl::TBitmap* b : {normal.get(), hot.get(), pressed.get(), focused.get(), disabled.get()}) {
      win::BitBlt(strip->Canvas()->Handle(), x, 0, 75, 25, b->Canvas()->Handle(), 0, 0, win::SRCCOPY);
      x += 75;
    }
    EXPECT_TRUE(
        vesp::test::MatchesGolden(strip->Handle(), vesp::test::GoldenName("skin/adapters/button-states.png", skin)));
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

TEST_F(BtnWndTest, MessageTable) {
  MakeButton();
  using namespace win;
  // Both names are the same message. They only mark, in the rows below, which one comes before the
  // forwarded message and which after it.
  const UINT redrawOff = WM_SETREDRAW, redrawOn = WM_SETREDRAW;
  static char text[] = "Other";
  CheckMessageRows(wnd, Reached(),
                   {
                       {"erasing is answered", WM_ERASEBKGND, 0, {}, 1},
                       {"the frame is answered", WM_NCPAINT, 1, {}, 1},
                       {"UI state is answered", WM_UPDATEUISTATE, 0, {}, 1},
                       {"painting is the adapter's", WM_PAINT, 0, {}, 0},
                       {"printing is the adapter's", WM_PRINT, 0, {}, 0, PRF_CLIENT},
                       {"a new text reaches the button once, redrawing held",
                        WM_SETTEXT,
                        0,
                        {redrawOff, WM_SETTEXT, redrawOn},
                        TRUE,
                        reinterpret_cast<LPARAM>(text)},
                       {"enabling reaches it once, redrawing held", WM_ENABLE, 1, {redrawOff, WM_ENABLE, redrawOn}},
                       {"the focus reaches it, redrawing held", WM_SETFOCUS, 0, {redrawOff, WM_SETFOCUS, redrawOn}},
                       {"losing it too", WM_KILLFOCUS, 0, {redrawOff, WM_KILLFOCUS, redrawOn}},
                       {"a press reaches it once", BM_SETSTATE, 1, {redrawOff, BM_SETSTATE, redrawOn}},
                       {"a move goes on", WM_MOVE, 0, {WM_MOVE}},
                       {"anything else goes on", BM_GETCHECK, 0, {BM_GETCHECK}},
                       {"the skin command is answered", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), {}, 1},
                   });
  // The rows leave their effects on the button. The text row has reached the adapter's own copy of
  // the caption, and the press row has set the pushed state in the button itself.
  EXPECT_EQ(adapter->WndText, u"Other");
  EXPECT_EQ(SendMessageA(wnd, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);

  EnableWindow(wnd, FALSE);
  CheckMessageRows(wnd, Reached(),
                   {
                       {"a disabled button swallows the focus", WM_SETFOCUS, 0, {}},
                       {"and passes its loss on as it is", WM_KILLFOCUS, 0, {WM_KILLFOCUS}},
                   });
  // The button is still disabled from the step before, so these rows meet one that is both
  // disabled and hidden.
  ShowWindow(wnd, SW_HIDE);
  CheckMessageRows(
      wnd, Reached(),
      {
          {"a hidden button's text goes on as it is", WM_SETTEXT, 0, {WM_SETTEXT}, {}, reinterpret_cast<LPARAM>(text)},
          {"and so does a press", BM_SETSTATE, 0, {BM_SETSTATE}},
      });
}

TEST_F(BtnWndTest, MouseEnterWithTheCursorOutsideChangesNothingAndStopsThere) {
  MakeButton();
  Hover(false);
  Reached().clear();
  // Names the button as hot while the cursor is elsewhere, so the adapter has to check the cursor
  // for itself before it turns hot.
  manager->SetHotWindow(wnd);
  EXPECT_FALSE(adapter->SkinData->MouseOver);
  EXPECT_EQ(TimesReached(SM_ALPHACMD), 0) << "the command ends at the adapter";
  // This sends the leave that is counted below. The record is not cleared in between: 0 so far,
  // one for this leave and one for the enter caused by the next Hover make 2.
  manager->SetHotWindow(nullptr);

  Hover(true);
  EXPECT_TRUE(adapter->SkinData->MouseOver) << "a move onto the button makes it hot";
  EXPECT_EQ(manager->HotWindow(), wnd);
  EXPECT_EQ(TimesReached(SM_ALPHACMD), 2) << "leave and enter go on to the button";
  Hover(false);
  // An lParam of 0 means the client's top-left corner, which is inside the button, so only the
  // real cursor position can tell the adapter that the mouse is outside.
  win::SendMessageA(wnd, win::WM_MOUSEMOVE, 0, 0);  // as the button sees it while it holds the capture
  EXPECT_EQ(manager->HotWindow(), nullptr) << "a move seen outside gives the hot window up";
  EXPECT_FALSE(adapter->SkinData->MouseOver);
}

TEST_F(BtnWndTest, DisabledPixelsAreSixTenthsBackdropAndFourTenthsButton) {
  // No caption, so the points below cannot fall on a letter.
  MakeButton("");
  const auto enabled = Printed(wnd);
  win::EnableWindow(wnd, win::FALSE);
  const auto disabled = Printed(wnd);
  for (const win::POINT p : {win::POINT{10, 12}, win::POINT{40, 3}, win::POINT{70, 20}}) {
    const cl::TColor behind = backdrop->PixelAt(kButton.left + p.x, kButton.top + p.y);
    const cl::TColor own = PixelAt(*enabled, p.x, p.y);
    // One colour channel, picked by its shift: red at 0, green at 8, blue at 16. With 200 behind
    // and 100 in the button, 120 + 40 gives 160. The sums come in steps of a fifth, so no exact
    // half has to be rounded.
    auto mix = [&](int shift) {
      return static_cast<int>(std::nearbyint(0.6 * ((behind >> shift) & 0xFF) + 0.4 * ((own >> shift) & 0xFF)));
    };
    EXPECT_EQ(PixelAt(*disabled, p.x, p.y), painttest::Rgb(mix(0), mix(8), mix(16))) << p.x << "," << p.y;
  }
}

TEST_F(BtnWndTest, DefaultButtonsAndFocusedOnesShowTheActiveLook) {
  // The last case is default, focused and pushed at once and still expects 2, so pushed wins over
  // the active look.
  const struct {
    const char* name;
    win::DWORD style;
    bool focused, pushed;
    int state;
  } cases[] = {
      {"plain", win::BS_PUSHBUTTON, false, false, 0},
      {"default", win::BS_DEFPUSHBUTTON, false, false, 1},
      {"focused", win::BS_PUSHBUTTON, true, false, 1},
      {"pushed", win::BS_DEFPUSHBUTTON, true, true, 2},
  };
  for (const auto& c : cases) {
    MakeButton("x", c.style);
    if (c.focused) win::SetFocus(wnd);
    if (c.pushed) win::SendMessageA(wnd, win::BM_SETSTATE, 1, 0);
    EXPECT_EQ(adapter->ButtonState(), c.state) << c.name;
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

// The main window's buttons are class-library controls, hooked through their window method; a default
// one shows the active look, the others the normal one until the mouse or the focus comes.
TEST_F(BtnWndTest, ClassLibraryButtonsTakeTheirDefaultFromTheirType) {
  for (const bool isDefault : {false, true}) {
    auto* button = cl::NewComponent<cl::TButton>(form.get());
    button->SetBounds(20, 30, 75, 25);
    button->SetCaption("Go");
    button->SetDefault(isDefault);
    button->SetParent(backdrop);
    {
      // Declared before the adapter, which holds a pointer to it, so it is destroyed after the
      // adapter. The inner scope ends both before the button is deleted.
      TsCommonData skinData(button, true);
      skinData.SetSkinSection("BUTTON");
      const auto owned = CreateAdapter<TacBtnWnd>({button->Handle(), &skinData, manager, "BUTTON", true});
      // The default comes from SetDefault alone; no window style is given here as it is in the
      // cases above.
      EXPECT_EQ(owned->ButtonState(), isDefault ? 1 : 0) << (isDefault ? "default" : "plain");
      EXPECT_EQ(win::SendMessageA(button->Handle(), SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), 0), 1);
    }
    delete button;
  }
}

}  // namespace
}  // namespace skin::test
