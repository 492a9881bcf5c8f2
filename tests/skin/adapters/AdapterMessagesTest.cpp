/*
 * Sends messages to a raw window hooked by a TacMainWnd adapter and checks which ones the adapter
 * answers itself, which reach the window's own procedure and what they change in the skin data and
 * the manager. The fixture hooks the window in SetUp; Send empties the window's log before each
 * message, so the log afterwards shows just what that message caused. Commands travel as
 * SM_ALPHACMD with the code packed into WParam, and some carry a manager's address in LParam,
 * which decides whose command it is.
 */
#include <string>
#include <vector>

#include "classlib/forms/Application.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/WindowTheme.h"
#include "tests/skin/adapters/AdapterFixture.h"

namespace skin::test {

namespace {

using namespace adaptertest;

constexpr win::UINT Probe = win::WM_USER + 7;

class AdapterMessages : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    wnd = MakeRawWindow();
    adapter = CreateAdapter<TacMainWnd>({wnd, nullptr, nullptr, "PANEL", false});
  }
  // The adapter is freed before the base fixture goes, because its destruction still works on the
  // hooked window.
  void TearDown() override {
    adapter.reset();
    AdapterTest::TearDown();
  }
  MessageLog& Original() { return RawLogs()[wnd]; }
  // What the adapter itself sends to the window during the call is logged too; that is how the
  // tests see a WM_PAINT.
  win::LRESULT Send(win::UINT msg, win::WPARAM wp = 0, win::LPARAM lp = 0) {
    Original().clear();
    return win::SendMessageA(wnd, msg, wp, lp);
  }
  win::LRESULT Command(win::WORD command, win::LPARAM lp = 0) {
    return Send(SM_ALPHACMD, SkinCommandWParam(command), lp);
  }
  win::LPARAM OwnManager() const { return reinterpret_cast<win::LPARAM>(manager); }

  win::HWND wnd = nullptr;
  TacAdapterPtr<TacMainWnd> adapter;
};

// What the adapter keeps to itself and what reaches the window's own procedure.
TEST_F(AdapterMessages, EachMessageIsConsumedOrPassedOnAsTheCommonHandlingSays) {
  BackgroundQuery query;
  // Just a value unlike the own manager's address, not the address of a second manager.
  const win::LPARAM otherManager = OwnManager() + 16;
  const struct {
    const char* name;
    win::UINT msg;
    win::WPARAM wp;
    win::LPARAM lp;
    bool passedOn;
    win::LRESULT result;
  } cases[] = {
      {"a message of the window's own", Probe, 0, 0, true, 0},
      {"UI state update", win::WM_UPDATEUISTATE, 0, 0, false, 0},
      {"is handled", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), 0, false, 1},
      {"updating", SM_ALPHACMD, SkinCommandWParam(CmdGetUpdating), 0, false, 0},
      {"application", SM_ALPHACMD, SkinCommandWParam(CmdGetApplication), 0, false,
       reinterpret_cast<win::LRESULT>(cl::Application)},
      {"background", SM_ALPHACMD, SkinCommandWParam(CmdGetBackground), reinterpret_cast<win::LPARAM>(&query), false, 0},
      {"refresh for another manager", SM_ALPHACMD, SkinCommandWParam(CmdRefresh), otherManager, true, 0},
      {"skin removed by another manager", SM_ALPHACMD, SkinCommandWParam(CmdRemoveSkin), otherManager, true, 0},
      {"a command the base does not know", SM_ALPHACMD, SkinCommandWParam(CmdChildPaint), 0, true, 0},
      {"update finished while not updating", SM_ALPHACMD, SkinCommandWParam(CmdUpdateFinished), 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send(c.msg, c.wp, c.lp), c.result);
    EXPECT_EQ(Saw(Original(), c.msg), c.passedOn);
  }
  // The result of 0 does not tell an answer from silence; the answer is in the query's Kind.
  EXPECT_NE(query.Kind, BackgroundNotAnswered);
}

// No messages are pumped between the command and the checks, so the WM_PAINT in the log came
// during the call. The updating flag is set first to show that the refresh clears it.
TEST_F(AdapterMessages, RefreshForItsOwnManagerRepaintsAtOnceInsteadOfPassingTheCommandOn) {
  adapter->SkinData->SetUpdating(true);
  Command(CmdRefresh, OwnManager());
  EXPECT_TRUE(Saw(Original(), win::WM_PAINT));
  EXPECT_FALSE(Saw(Original(), SM_ALPHACMD));
  EXPECT_FALSE(adapter->SkinData->UpdatingFlag());
  EXPECT_GE(adapter->SkinData->SkinIndex, 0);
}

// The counterpart of the table's case: the same command is consumed here because the updating flag
// is set, and passed on when it is not.
TEST_F(AdapterMessages, UpdateFinishedEndsTheUpdatingStateWithAFullRepaint) {
  adapter->SkinData->SetUpdating(true);
  EXPECT_EQ(Command(CmdGetUpdating), 1);
  Command(CmdUpdateFinished);
  EXPECT_FALSE(adapter->SkinData->UpdatingFlag());
  EXPECT_FALSE(Saw(Original(), SM_ALPHACMD));
  EXPECT_TRUE(Saw(Original(), win::WM_PAINT));
}

TEST_F(AdapterMessages, WithoutAnActiveSkinEveryCommandGoesToTheWindow) {
  manager->SetActive(false);
  EXPECT_EQ(Command(CmdIsHandled), 0);
  EXPECT_TRUE(Saw(Original(), SM_ALPHACMD));
  Send(win::WM_UPDATEUISTATE);
  EXPECT_FALSE(Saw(Original(), win::WM_UPDATEUISTATE)) << "the fixed handling stays";
}

TEST_F(AdapterMessages, NewSkinOfItsOwnManagerReReadsTheSectionAndReachesTheChildWindows) {
  const win::HWND child = MakeRawWindow({2, 2, 20, 20}, wnd);
  // Spoils both fields, so that the right values afterwards can only come from the command.
  adapter->SkinData->SkinIndex = -1;
  adapter->SkinData->BGChanged = false;
  RawLogs()[child].clear();
  Command(CmdSetNewSkin, OwnManager());
  EXPECT_EQ(adapter->SkinData->SkinIndex, manager->Skin().FindSectionIndex("PANEL"));
  EXPECT_TRUE(adapter->SkinData->BGChanged);
  EXPECT_TRUE(Saw(RawLogs()[child], SM_ALPHACMD));
  EXPECT_TRUE(Saw(Original(), SM_ALPHACMD)) << "then passed on";
}

TEST_F(AdapterMessages, TextChangeReachesTheControlOnceAndRenewsTheKeptText) {
  TLoggedPanel* panel = MakePanel();
  TsCommonData data(panel, true);
  auto panelAdapter = CreateAdapter<TacMainWnd>({panel->Handle(), &data, nullptr, "PANEL", false});
  panel->Log.clear();
  win::SetWindowTextA(panel->Handle(), "Renamed");
  // Exactly one: the adapter passes the message on and must not deliver it a second time while
  // renewing its text.
  EXPECT_EQ(std::count(panel->Log.begin(), panel->Log.end(), win::WM_SETTEXT), 1);
  EXPECT_EQ(panelAdapter->WndText, u"Renamed");
}

// WM_PRINT brings its device context in WParam, and the WM_PAINT sent in its place has to carry
// the same value, once.
TEST_F(AdapterMessages, PrintMakesTheWindowPaintIntoTheGivenContext) {
  std::vector<win::WPARAM> paints;
  static std::vector<win::WPARAM>* seen;
  seen = &paints;
  const auto previous = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(wnd, win::GWL_WNDPROC));
  static win::WNDPROC next;
  next = previous;
  // Somebody after the adapter notes the WM_PAINT the adapter sends in place of WM_PRINT.
  win::SetWindowLongPtrA(wnd, win::GWL_WNDPROC,
                         reinterpret_cast<win::LONG_PTR>(+[](win::HWND h, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
                           if (m == win::WM_PAINT) seen->push_back(wp);
                           return win::CallWindowProcA(next, h, m, wp, lp);
                         }));
  const auto dc = reinterpret_cast<win::WPARAM>(win::GetDC(wnd));
  Send(win::WM_PRINT, dc, win::PRF_CLIENT);
  EXPECT_EQ(paints, std::vector<win::WPARAM>{dc});
  EXPECT_FALSE(Saw(Original(), win::WM_PRINT));
  win::ReleaseDC(wnd, reinterpret_cast<win::HDC>(dc));
  // Has to happen before the test returns: seen points at a local vector, and TearDown should find
  // the adapter in front again.
  win::SetWindowLongPtrA(wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(previous));
}

TEST_F(AdapterMessages, MouseMoveMakesAnEnabledWindowTheHotOne) {
  Send(win::WM_MOUSEMOVE);
  EXPECT_EQ(manager->HotWindow(), wnd);
  const win::HWND disabled = MakeRawWindow({100, 10, 150, 40});
  auto other = CreateAdapter<TacMainWnd>({disabled, nullptr, nullptr, "PANEL", false});
  win::EnableWindow(disabled, win::FALSE);
  // A move over a disabled window neither makes it hot nor clears the earlier one.
  win::SendMessageA(disabled, win::WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(manager->HotWindow(), wnd);
}

TEST_F(AdapterMessages, SizeMakesTheCacheStale) {
  adapter->SkinData->BGChanged = false;
  win::SetWindowPos(wnd, nullptr, 0, 0, 50, 50, win::SWP_NOMOVE | win::SWP_NOZORDER);
  EXPECT_TRUE(adapter->SkinData->BGChanged);
}

// The previous procedure's colour stands; the adapter answers only for a window that does not.
TEST_F(AdapterMessages, BackgroundColourOfThePreviousProcedureComesFirst) {
  // The window's own procedure is asked first and gives no colour, so the adapter supplies one:
  // the log has the command, and the result still reads as a colour.
  const win::LRESULT own = Command(CmdGetBgColor);
  ASSERT_TRUE(ReadColorAnswer(own));
  EXPECT_TRUE(Saw(Original(), SM_ALPHACMD));

  const win::HWND answering = MakeRawWindow({100, 10, 150, 40});
  static win::WNDPROC next;
  next = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(answering, win::GWL_WNDPROC));
  // Installed before the adapter is created, which makes it the adapter's previous procedure; the
  // other way round it would merely hide the adapter's answer.
  win::SetWindowLongPtrA(answering, win::GWL_WNDPROC,
                         reinterpret_cast<win::LONG_PTR>(+[](win::HWND h, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
                           if (m == SM_ALPHACMD && SkinCommandCode(wp) == CmdGetBgColor) return ColorAnswer(0x123456);
                           return win::CallWindowProcA(next, h, m, wp, lp);
                         }));
  auto other = CreateAdapter<TacMainWnd>({answering, nullptr, nullptr, "PANEL", false});
  EXPECT_EQ(ReadColorAnswer(SendCommand(answering, CmdGetBgColor)), 0x123456);
}

// The recorder notes "off" when the edit window is hooked, and nothing for hooking the dialog,
// detaching the edit adapter or freeing it once detached. Freeing the dialog's adapter notes
// "back", and the last window gives off, then back. The fixture's own window was hooked before the
// recorder went in, so it is not in the list.
TEST_F(AdapterMessages, VisualStylesGoOffForEverySectionButDialogAndComeBackWhenFreed) {
  static std::vector<std::pair<win::HWND, bool>> calls;  // window, switched off
  calls.clear();
  SetWindowThemeProc = [](win::HWND h, win::LPCWSTR app, win::LPCWSTR ids) -> win::HRESULT {
    // Two one-space strings switch the styles off, two nulls bring them back; any other pair fails
    // the test.
    const bool off = app && ids && std::u16string_view(app) == u" " && std::u16string_view(ids) == u" ";
    EXPECT_TRUE(off || (!app && !ids));
    calls.emplace_back(h, off);
    return 0;
  };
  const win::HWND edit = MakeRawWindow({100, 10, 150, 40}), dialog = MakeRawWindow({100, 50, 150, 90});
  auto editAdapter = CreateAdapter<TacMainWnd>({edit, nullptr, nullptr, "EDIT", false});
  auto dialogAdapter = CreateAdapter<TacMainWnd>({dialog, nullptr, nullptr, "DIALOG", false});
  EXPECT_EQ(calls, (std::vector<std::pair<win::HWND, bool>>{{edit, true}}));
  DetachAdapter(false, false, editAdapter);
  EXPECT_EQ(calls.size(), 1u) << "detaching leaves them off";
  editAdapter.reset();
  dialogAdapter.reset();
  const win::HWND another = MakeRawWindow({100, 100, 150, 130});
  auto anotherAdapter = CreateAdapter<TacMainWnd>({another, nullptr, nullptr, "PANEL", false});
  anotherAdapter.reset();
  EXPECT_EQ(calls, (std::vector<std::pair<win::HWND, bool>>{
                       {edit, true}, {dialog, false}, {another, true}, {another, false}}));
  // TearDown still frees the fixture's adapter, and the recorder must not outlive the test.
  SetWindowThemeProc = nullptr;
}

}  // namespace

}  // namespace skin::test
