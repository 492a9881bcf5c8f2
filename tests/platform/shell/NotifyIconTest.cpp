/*
 * Drives Shell_NotifyIconA and Shell_NotifyIconW against a recording tray and checks both
 * directions. Requests go from the program to the tray, where the tests look at the icons held and
 * the calls recorded; mouse input goes from the tray back to the window as callback messages. Data
 * fills a request for the fixture's window and Callbacks picks that window's callback messages out
 * of the log. Posted messages are logged once Pump has run, so the callback tests clear the log,
 * act, pump and then read.
 */
#include <cstring>

#include "platform/shell/NotifyIcon.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

constexpr UINT kCallback = 0x800;
// Made-up handles, compared by value and never drawn. They differ so that a changed icon shows.
const HICON kIcon = reinterpret_cast<HICON>(0x1C0);
const HICON kOtherIcon = reinterpret_cast<HICON>(0x2C0);

class NotifyIcon : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window = MakeTop(WS_OVERLAPPEDWINDOW);
  }
  RecordingTray& Tray() { return screen->Tray(); }
  // Fills the callback and icon whatever the flags say, so the flags alone tell the call which
  // fields count.
  NOTIFYICONDATAW Data(UINT id, UINT flags, const char16_t* tip = u"") {
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = window;
    d.uID = id;
    d.uFlags = flags;
    d.uCallbackMessage = kCallback;
    d.hIcon = kIcon;
    std::u16string text(tip);
    // The structure is zeroed, so stopping at 127 characters leaves a terminator behind the
    // longest tip.
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 127), d.szTip);
    return d;
  }
  // Callback messages the window got, as (wParam, lParam).
  std::vector<std::pair<WPARAM, LPARAM>> Callbacks() {
    std::vector<std::pair<WPARAM, LPARAM>> out;
    for (const Entry& e : log.Entries())
      if (e.hwnd == window && e.msg == kCallback) out.emplace_back(e.wp, e.lp);
    return out;
  }

  HWND window = nullptr;
};

TEST_F(NotifyIcon, AddModifyDeleteReachTheTrayWithTipIconAndCallback) {
  NOTIFYICONDATAW add = Data(7, NIF_MESSAGE | NIF_ICON | NIF_TIP, u"Vesperine");
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &add));
  const TrayIcon* shown = Tray().Find(window, 7);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->tip, u"Vesperine");
  EXPECT_EQ(shown->icon, kIcon);
  EXPECT_EQ(shown->callbackMessage, kCallback);
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &add)) << "an icon is added once";

  NOTIFYICONDATAW modify = Data(7, NIF_ICON);  // only the icon changes
  modify.hIcon = kOtherIcon;
  // This value and the empty tip lack their flags in the request, so the icon must keep kCallback
  // and its old tip.
  modify.uCallbackMessage = 0x999;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &modify));
  EXPECT_EQ(Tray().Find(window, 7)->icon, kOtherIcon);
  EXPECT_EQ(Tray().Find(window, 7)->tip, u"Vesperine");
  EXPECT_EQ(Tray().Find(window, 7)->callbackMessage, kCallback);

  NOTIFYICONDATAW other = Data(8, NIF_TIP);
  EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &other)) << "no icon 8 yet";
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &other));
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &add));
  EXPECT_TRUE(Tray().Icons().empty());
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &add));

  // The add, the modify and the delete that succeeded. The second add, both calls for icon 8 and
  // the second delete were refused.
  ASSERT_EQ(Tray().Calls().size(), 3u) << "refused calls never reach the tray";
  EXPECT_EQ(Tray().Calls()[0].op, RecordingTray::Op::Add);
  EXPECT_EQ(Tray().Calls()[1].op, RecordingTray::Op::Modify);
  EXPECT_EQ(Tray().Calls()[2].op, RecordingTray::Op::Remove);
}

TEST_F(NotifyIcon, TipsKeepAtMost127CharactersAndAnsiTipsAreConverted) {
  NOTIFYICONDATAA a{};
  a.cbSize = sizeof a;
  a.hWnd = window;
  a.uID = 1;
  a.uFlags = NIF_TIP;
  // Reading has to stop at the array's end. Of its 128 characters 127 are kept, the first
  // converted to U+00E9.
  std::memset(a.szTip, 'x', sizeof a.szTip);  // no terminator at all
  a.szTip[0] = static_cast<char>(0xE9);       // é in the ANSI code page
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &a));
  const std::u16string tip = Tray().Find(window, 1)->tip;
  EXPECT_EQ(tip.size(), 127u);
  EXPECT_EQ(tip[0], u'\u00e9');

  NOTIFYICONDATAW w = Data(2, NIF_TIP, u"short");
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &w));
  EXPECT_EQ(Tray().Find(window, 2)->tip, u"short");
}

TEST_F(NotifyIcon, RefusesWithoutATrayABadSizeOrADeadWindow) {
  NOTIFYICONDATAW d = Data(1, NIF_TIP);
  // Eight bytes end before uID, so such a structure can't even say which icon is meant.
  d.cbSize = 8;
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &d));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, nullptr));
  // Filled afresh before each fault, so that one thing at a time is wrong.
  d = Data(1, NIF_TIP);
  d.hWnd = reinterpret_cast<HWND>(0x4321);
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &d));
  Tray().Stop();
  d = Data(1, NIF_TIP);
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &d)) << "no tray owner";
  EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &d));
}

TEST_F(NotifyIcon, MouseOnTheIconPostsTheCallbackInTheFormOfTheVersion) {
  NOTIFYICONDATAW d = Data(5, NIF_MESSAGE);
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &d));
  struct Case {
    UINT version;
    UINT mouse;
    std::vector<std::pair<WPARAM, LPARAM>> expected;
  };
  // Up to NOTIFYICON_VERSION the callback carries the icon's id and the mouse message, and that
  // version adds a second message on button up. Version 4 packs the position into wParam, here
  // 0x0028001E for (30, 40), and the message with the id above it into lParam, here 0x00050200.
  const Case cases[] = {
      {0, WM_LBUTTONDOWN, {{5, WM_LBUTTONDOWN}}},
      {0, WM_RBUTTONUP, {{5, WM_RBUTTONUP}}},
      {NOTIFYICON_VERSION, WM_LBUTTONUP, {{5, WM_LBUTTONUP}, {5, NIN_SELECT}}},
      {NOTIFYICON_VERSION, WM_RBUTTONUP, {{5, WM_RBUTTONUP}, {5, WM_CONTEXTMENU}}},
      {NOTIFYICON_VERSION_4, WM_MOUSEMOVE, {{MAKEWPARAM(30, 40), MAKELPARAM(WM_MOUSEMOVE, 5)}}},
  };
  for (const Case& c : cases) {
    d.uVersion = c.version;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &d));
    // One icon serves all the cases, so the callbacks of the case before have to go.
    log.Clear();
    Tray().Mouse(window, 5, c.mouse, {30, 40});
    Pump();
    EXPECT_EQ(Callbacks(), c.expected) << "version " << c.version << ", mouse message " << c.mouse;
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor, (POINT{30, 40})) << "the program finds the click with GetCursorPos";
  }
  d.uVersion = 5;
  EXPECT_FALSE(Shell_NotifyIconW(NIM_SETVERSION, &d));
  log.Clear();
  Tray().Mouse(window, 6, WM_LBUTTONDOWN, {});
  Pump();
  EXPECT_TRUE(Callbacks().empty()) << "no callback for an icon that isn't there";
}

TEST_F(NotifyIcon, ANewTrayForgetsTheIconsAndEveryTopLevelWindowHearsTaskbarCreated) {
  const HWND second = MakeTop(WS_POPUP);
  const HWND child = MakeChild(window, {0, 0, 10, 10});
  NOTIFYICONDATAW d = Data(1, NIF_MESSAGE | NIF_TIP, u"tip");
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &d));
  Tray().Stop();
  Tray().Start();
  // Drops what creating the windows logged. The broadcast is still queued and arrives with Pump.
  log.Clear();
  Pump();
  // Registering the same string again gives the same number, which is how a program recognises the
  // broadcast.
  const UINT created = RegisterWindowMessageW(u"TaskbarCreated");
  ASSERT_NE(created, 0u);
  EXPECT_EQ(log.MessagesOf(window), std::vector<UINT>{created});
  EXPECT_EQ(log.MessagesOf(second), std::vector<UINT>{created});
  EXPECT_TRUE(log.MessagesOf(child).empty());
  EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &d)) << "the new tray doesn't know the icon";
  EXPECT_TRUE(Shell_NotifyIconW(NIM_ADD, &d));
}

}  // namespace
}  // namespace win::test
