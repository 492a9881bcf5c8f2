// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Tray.h"
#include "platform/shell/NotifyIcon.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/TestIcon.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/extensions/XTest.h>

namespace {

using namespace win;
using e2e::PumpUntil;

// 0x800 lies between WM_USER (0x400) and WM_APP (0x8000), the range a window class uses for its
// own messages, so no system message recorded in g_received can pass for the icon's callback.
constexpr UINT kCallback = 0x800;
// Global because the window procedure is a plain function with no access to the fixture. Messages
// pile up until a test clears them.
std::vector<std::pair<UINT, LPARAM>> g_received;  // (message, lParam)

LRESULT TrayOwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  g_received.emplace_back(msg, lp);
  return DefWindowProcW(hwnd, msg, wp, lp);
}

class NotifyIconTrayTest : public e2e::XDisplayTest {
 protected:
  // The back end has to be in place before the window is created, or the window would not be on
  // the private server. The skip check is needed because a skip in the base SetUp returns from
  // that function alone.
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(UseX11Display(Session().Display().c_str()));
    WNDCLASSW wc{};
    wc.lpfnWndProc = TrayOwnerProc;
    wc.lpszClassName = u"TrayOwner";
    RegisterClassW(&wc);
    // The program's hidden application window owns the icon.
    m_hwnd = CreateWindowExW(0, u"TrayOwner", u"Vesperine", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Creating the window already sends messages to TrayOwnerProc; each test starts without them.
    g_received.clear();
  }
  void TearDown() override {
    if (m_hwnd) DestroyWindow(m_hwnd);
    // The window goes while its back end still exists, and the back end goes before the base class
    // ends the session.
    SetDisplayBackend(nullptr);
    e2e::XDisplayTest::TearDown();
  }

  BOOL AddIcon() {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = m_hwnd;
    data.uID = 1;
    data.uFlags = NIF_MESSAGE | NIF_TIP | NIF_ICON;
    data.uCallbackMessage = kCallback;
    data.hIcon = m_icon;
    std::strcpy(data.szTip, "Vesperine");
    return Shell_NotifyIconA(NIM_ADD, &data);
  }
  Window IconWindow() { return CurrentX11Display()->SystemTray().WindowOf(m_hwnd, 1); }
  // An icon counts as docked when the tray has taken its window out of the root into one of its
  // own and the window is viewable. Either half alone also fits an icon that is still waiting.
  bool Embedded(Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(X().Get(), window, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    XWindowAttributes attributes{};
    return parent != root && XGetWindowAttributes(X().Get(), window, &attributes) && attributes.map_state == IsViewable;
  }
  // Searches everything since the last clear, so a message that came before the wait began still
  // counts.
  bool Got(UINT msg, LPARAM lp) {
    return std::find(g_received.begin(), g_received.end(), std::make_pair(msg, lp)) != g_received.end();
  }

  HWND m_hwnd = nullptr;
  HICON m_icon = e2e::SolidIcon(0xFFFF0000u);
};

TEST_F(NotifyIconTrayTest, WithoutATrayAddingFails) { EXPECT_FALSE(AddIcon()); }

TEST_F(NotifyIconTrayTest, TheIconDocksItsClicksReachTheProgramAndARestartedTrayAsksForItAgain) {
  const UINT created = RegisterWindowMessageA("TaskbarCreated");
  ASSERT_TRUE(Session().StartTray());
  // A tray that starts while the program runs announces itself like a restarted one.
  ASSERT_TRUE(PumpUntil([&] { return Got(created, 0); }));
  ASSERT_TRUE(AddIcon());
  const Window icon = IconWindow();
  ASSERT_NE(icon, 0u);
  ASSERT_TRUE(PumpUntil([&] { return Embedded(icon); })) << "the tray host never embedded the icon";

  int left = 0, top = 0, x = 0, y = 0;
  Window child = 0;
  XWindowAttributes slot{};
  XGetWindowAttributes(X().Get(), icon, &slot);
  // The icon's own x and y are relative to the tray's window, so its corner is translated to root
  // coordinates for the screenshot.
  XTranslateCoordinates(X().Get(), icon, X().Root(), 0, 0, &left, &top, &child);
  // The icon paints when the tray has shown its slot.
  EXPECT_TRUE(PumpUntil([&] {
    const win::Surface shot = Screenshot(left, top, slot.width, slot.height);
    // Four bytes a pixel, blue first: the icon's 0xFFFF0000 reads as 0, 0, 0xFF here.
    const std::uint8_t* centre = shot.Row(slot.height / 2) + (slot.width / 2) * 4;
    return centre[0] == 0 && centre[1] == 0 && centre[2] == 0xFF;
  })) << "the icon's red never showed in the tray";
  XTranslateCoordinates(X().Get(), icon, X().Root(), 4, 4, &x, &y, &child);
  XTestFakeMotionEvent(X().Get(), X().Screen(), x, y, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  // Xlib buffers requests; without the flush the clicks could stay in this process while the loop
  // waits for them.
  XFlush(X().Get());
  ASSERT_TRUE(PumpUntil([&] { return Got(kCallback, WM_LBUTTONUP); }));
  // The press precedes the release, so once the release has been seen this needs no wait of its
  // own.
  EXPECT_TRUE(Got(kCallback, WM_LBUTTONDOWN));
  POINT cursor{};
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor, (POINT{x, y}));

  // Without this the first TaskbarCreated would satisfy the wait below at once.
  g_received.clear();
  Session().KillTray();
  ASSERT_TRUE(Session().StartTray());
  ASSERT_TRUE(PumpUntil([&] { return Got(created, 0); })) << "TaskbarCreated never came";
  ASSERT_TRUE(AddIcon()) << "the program adds its icon again";
  const Window again = IconWindow();
  EXPECT_TRUE(PumpUntil([&] { return Embedded(again); }));
}

}  // namespace
