/*
 * Checks the adapter that skins an up-down control, on control windows placed on the fixture's
 * form. A test makes the control, adapts it, then sends it messages or drives the simulated mouse,
 * and reads the states of the two halves or a picture of the form. The order matters: the message
 * log goes on at creation and the adapter afterwards, so that the log lies beneath it.
 */
#include <gtest/gtest.h>

#include "platform/commctrl/UpDown.h"
#include "skin/adapters/acSpinWnd.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

class SpinWnd : public EditAdapterTest {
 protected:
  // An up-down control on the form at R (client coordinates), with its messages logged underneath.
  win::HWND MakeUpDown(cl::TRect R, win::DWORD Style = 0) {
    const win::HWND wnd =
        win::CreateWindowExA(0, "msctls_updown32", "", win::WS_CHILD | win::WS_VISIBLE | Style, R.left, R.top,
                             R.right - R.left, R.bottom - R.top, form->Handle(), nullptr, nullptr, nullptr);
    // Hooked before Adapt runs, so the log records what the adapter passes on; hooked on top of
    // the adapter it would also see what the adapter swallows.
    logs.push_back(std::make_unique<ProcLog>(wnd));
    return wnd;
  }
  TacAdapterPtr<TacSpinWnd> Adapt(win::HWND Wnd, const char* Section = "UPDOWNBTN") {
    return CreateAdapter<TacSpinWnd>({Wnd, nullptr, manager, Section, false});
  }
  // The cursor at a point of the window (client coordinates of the form).
  void MoveTo(win::HWND Wnd, int X, int Y) {
    // X and Y count from the window's top left corner, and GetWindowRect gives that corner in the
    // screen coordinates the mouse takes. Negative values lie left of or above the window.
    win::RECT r;
    win::GetWindowRect(Wnd, &r);
    screen->MoveMouse(r.left + X, r.top + Y);
    Pump();
  }
  void PressAt(win::HWND Wnd, int X, int Y) {
    win::RECT r;
    win::GetWindowRect(Wnd, &r);
    screen->Press(win::InputEvent::Button::Left, r.left + X, r.top + Y);
    Pump();
  }
  void ReleaseAt(win::HWND Wnd, int X, int Y) {
    win::RECT r;
    win::GetWindowRect(Wnd, &r);
    screen->Release(win::InputEvent::Button::Left, r.left + X, r.top + Y);
    Pump();
  }
  std::vector<std::unique_ptr<ProcLog>> logs;
};

using SpinLook = vesp::test::OnEachSkin<SpinWnd>;

TEST_F(SpinWnd, MessageTable) {
  const win::HWND wnd = MakeUpDown({10, 10, 26, 40});
  auto spin = Adapt(wnd);
  ProcLog& log = *logs.back();
  // The flag in each row tells whether the message must reach the log under the adapter. The range
  // is the control's default, upper 0 in the low word and lower 100 in the high word, which shows
  // that the control itself answered.
  CheckMessageRows(wnd, log.Log,
                   {{"paint is the adapter's", win::WM_PAINT, 0, false, 0},
                    {"erase swallowed", win::WM_ERASEBKGND, 0, false, 0},
                    {"frame swallowed", win::WM_NCPAINT, 1, false, 0},
                    {"press goes on", win::WM_LBUTTONDOWN, win::MK_LBUTTON, true, {}, win::MAKELPARAM(5, 25)},
                    {"release goes on", win::WM_LBUTTONUP, 0, true, {}, win::MAKELPARAM(5, 25)},
                    {"mouse leave goes on", win::WM_MOUSELEAVE, 0, true, {}},
                    {"keys go on", win::WM_KEYDOWN, win::VK_UP, true, {}},
                    {"range answered by the control", win::UDM_GETRANGE, 0, true, win::MAKELONG(0, 100)},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1}});
}

TEST_F(SpinWnd, HalvesFollowTheCursorAndTheButton) {
  const win::HWND wnd = MakeUpDown({10, 10, 26, 40});
  auto spin = Adapt(wnd);
  struct Step {
    const char* what;
    std::function<void()> act;
    int first, second;
  };
  // The steps build on each other, so their order counts. The control is 30 high and its halves
  // meet at 15, which puts y 4 in the upper and y 25 in the lower half. The release has to come
  // before the cursor moves away, because a press captures the mouse.
  const Step steps[] = {
      {"cursor on the upper half", [&] { MoveTo(wnd, 8, 4); }, 1, 0},
      {"over to the lower half", [&] { MoveTo(wnd, 8, 25); }, 0, 1},
      {"pressed on the lower half", [&] { PressAt(wnd, 8, 25); }, 0, 2},
      {"released, still on it", [&] { ReleaseAt(wnd, 8, 25); }, 0, 1},
      {"cursor away: the platform's leave repaints", [&] { MoveTo(wnd, 60, 60); }, 0, 0},
      {"back on the upper half", [&] { MoveTo(wnd, 8, 4); }, 1, 0},
      {"and away again", [&] { MoveTo(wnd, -30, 4); }, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(spin->FirstState, step.first);
    EXPECT_EQ(spin->SecondState, step.second);
  }
}

TEST_F(SpinWnd, ASectionTheSkinLacksBecomesButton) {
  const win::HWND wnd = MakeUpDown({10, 10, 26, 40});
  auto spin = Adapt(wnd, "NOSUCHSECTION");
  win::UpdateWindow(wnd);
  // UpdateWindow paints only if something is invalid; the message sent directly makes sure the
  // adapter has handled a paint before its section is read.
  win::SendMessageA(wnd, win::WM_PAINT, 0, 0);
  EXPECT_EQ(spin->SkinData->SkinSection(), "BUTTON");
}

TEST_P(SpinLook, GoldenHalves) {
  // Vertical spins normal, upper half hot and lower half pressed; a horizontal one with its right half hot.
  const win::HWND plain = MakeUpDown({10, 10, 27, 41});
  const win::HWND hot = MakeUpDown({32, 10, 49, 41});
  const win::HWND pressed = MakeUpDown({54, 10, 71, 41});
  const win::HWND across = MakeUpDown({76, 10, 116, 27}, win::UDS_HORZ);
  std::vector<TacAdapterPtr<TacSpinWnd>> spins;
  for (const win::HWND wnd : {plain, hot, pressed, across}) spins.push_back(Adapt(wnd));
  for (const win::HWND wnd : {plain, hot, pressed, across}) win::SendMessageA(wnd, win::WM_PAINT, 0, 0);
  // A hot half goes when the cursor leaves: each spin is taken while the cursor is on it; the press
  // comes last, as it captures the mouse.
  const cl::TRect sheetRect{6, 6, 120, 45};
  // This first picture shows all four spins normal and is the base of the sheet.
  auto sheet = Shot(sheetRect);
  // Copies one spin's rectangle from a fresh picture to the same place in the sheet. The sheet
  // begins at 6, 6 on the form, hence the subtraction: the spin at 76, 10 lands at 70, 4.
  const auto takeOver = [&](const cl::TRect& r) {
    const auto now = Shot(sheetRect);
    win::BitBlt(sheet->Canvas()->Handle(), r.left - 6, r.top - 6, r.right - r.left, r.bottom - r.top,
                now->Canvas()->Handle(), r.left - 6, r.top - 6, win::SRCCOPY);
  };
  MoveTo(across, 30, 8);
  takeOver({76, 10, 116, 27});
  MoveTo(hot, 8, 4);
  takeOver({32, 10, 49, 41});
  PressAt(pressed, 8, 24);
  takeOver({54, 10, 71, 41});
  EXPECT_TRUE(vesp::test::MatchesGolden(sheet->Handle(), Golden("skin/adapters/spin-halves.png")));
  // Ends the press, and with it the mouse capture, before the fixture is torn down.
  ReleaseAt(pressed, 8, 24);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, SpinLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
