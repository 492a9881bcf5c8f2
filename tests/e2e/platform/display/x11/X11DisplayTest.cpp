// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/Gdi.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

#include "platform/display/x11/XWindowDirectory.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/XDisplayTest.h"

namespace {

using namespace win;
using e2e::PumpUntil;

struct Received {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};
std::vector<Received> g_received;
COLORREF g_paintColour = RGB(200, 30, 40);

int CountOf(UINT msg) {
  int n = 0;
  for (const Received& r : g_received) n += r.msg == msg;
  return n;
}

const Received* LastOf(UINT msg) {
  for (auto it = g_received.rbegin(); it != g_received.rend(); ++it)
    if (it->msg == msg) return &*it;
  return nullptr;
}

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  g_received.push_back({msg, wp, lp});
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    const HBRUSH brush = CreateSolidBrush(g_paintColour);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

class X11DisplayTest : public e2e::XDisplayTest {
 protected:
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(win::UseX11Display(Session().Display().c_str()));
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = u"E2eProbe";
    RegisterClassW(&wc);
    g_received.clear();
  }
  void TearDown() override {
    if (m_hwnd) DestroyWindow(m_hwnd);
    SetDisplayBackend(nullptr);  // before the session's server goes
    e2e::XDisplayTest::TearDown();
  }

  // A frameless window of ours at a known place, shown and painted.
  HWND ShowProbe(RECT r, DWORD exStyle = 0) {
    m_hwnd = CreateWindowExW(exStyle, u"E2eProbe", u"probe", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(m_hwnd);
    EXPECT_TRUE(PumpUntil([&] { return CountOf(WM_PAINT) > 0; }));
    EXPECT_TRUE(WaitMapped(XWindow()));
    return m_hwnd;
  }
  Window XWindow() const { return win::CurrentX11Display()->XWindowOf(m_hwnd); }
  COLORREF ScreenPixel(int x, int y) {
    win::CurrentX11Display()->Flush();
    const win::Surface shot = Screenshot(x, y, 1, 1);
    return RGB(shot.pixels[2], shot.pixels[1], shot.pixels[0]);
  }
  bool ScreenShows(int x, int y, COLORREF colour) {
    return PumpUntil([&] { return ScreenPixel(x, y) == colour; }, std::chrono::seconds(2));
  }

  HWND m_hwnd = nullptr;
};

TEST_F(X11DisplayTest, PaintedWindowsReachTheScreenAndExposureIsShownFromTheKeptPixels) {
  ShowProbe({100, 100, 260, 220});
  EXPECT_TRUE(ScreenShows(100, 100, g_paintColour));
  EXPECT_TRUE(ScreenShows(259, 219, g_paintColour));
  EXPECT_NE(ScreenPixel(260, 220), g_paintColour);

  // Another client's window covers part of ours and goes away again.
  const Window cover = XCreateSimpleWindow(X().Get(), X().Root(), 150, 150, 50, 50, 0, 0, 0x00FF00);
  XSetWindowAttributes unmanaged{};
  unmanaged.override_redirect = True;
  XChangeWindowAttributes(X().Get(), cover, CWOverrideRedirect, &unmanaged);
  XMapRaised(X().Get(), cover);
  ASSERT_TRUE(WaitMapped(cover));
  EXPECT_EQ(ScreenPixel(160, 160), 0x00FF00u) << "BGR of the green cover";
  const int paints = CountOf(WM_PAINT);
  XDestroyWindow(X().Get(), cover);
  XSync(X().Get(), False);
  EXPECT_TRUE(ScreenShows(160, 160, g_paintColour));
  EXPECT_EQ(CountOf(WM_PAINT), paints) << "exposure is shown again without asking the program to paint";
}

TEST_F(X11DisplayTest, PointerAndKeysArriveAsWindowMessages) {
  ShowProbe({200, 150, 300, 250});
  XTestFakeMotionEvent(X().Get(), X().Screen(), 230, 170, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 4, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 4, False, CurrentTime);
  const KeyCode a = XKeysymToKeycode(X().Get(), XK_a);
  XTestFakeKeyEvent(X().Get(), a, True, CurrentTime);
  XTestFakeKeyEvent(X().Get(), a, False, CurrentTime);
  XSync(X().Get(), False);
  ASSERT_TRUE(PumpUntil([] { return CountOf(WM_KEYUP) > 0; }));

  const Received* down = LastOf(WM_LBUTTONDOWN);
  ASSERT_TRUE(down);
  EXPECT_EQ(GET_X_LPARAM(down->lp), 30);
  EXPECT_EQ(GET_Y_LPARAM(down->lp), 20);
  EXPECT_EQ(CountOf(WM_LBUTTONUP), 1);
  const Received* wheel = LastOf(WM_MOUSEWHEEL);
  ASSERT_TRUE(wheel);
  EXPECT_EQ(static_cast<short>(HIWORD(wheel->wp)), WHEEL_DELTA) << "button 4 turns the wheel away from the user";
  ASSERT_TRUE(LastOf(WM_KEYDOWN));
  EXPECT_EQ(LastOf(WM_KEYDOWN)->wp, static_cast<WPARAM>('A'));
  ASSERT_TRUE(LastOf(WM_CHAR));
  EXPECT_EQ(LastOf(WM_CHAR)->wp, static_cast<WPARAM>(u'a'));
}

TEST_F(X11DisplayTest, TheDesktopSeesClassAndTitleAndItsMovesAndCloseRequestsReachTheProgram) {
  ShowProbe({50, 50, 150, 130});
  SetWindowTextW(m_hwnd, u"Vesperine caf\u00e9");
  const std::string cls = "e2eprobe";
  const std::u16string title = u"Vesperine caf\u00e9";
  // Our requests reach the server on our own connection; others see them a moment later.
  EXPECT_TRUE(PumpUntil([&] { return win::x11::FindTopLevelWindows(X(), &cls, &title) == std::vector<Window>{XWindow()}; }));

  // Moved and sized by someone else, as a window manager does.
  XMoveResizeWindow(X().Get(), XWindow(), 300, 200, 120, 90);
  XSync(X().Get(), False);
  RECT r{};
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(m_hwnd, &r);
    return r == RECT{300, 200, 420, 290};
  }));
  EXPECT_TRUE(LastOf(WM_WINDOWPOSCHANGED));
  EXPECT_TRUE(ScreenShows(419, 289, g_paintColour)) << "the grown part is painted";

  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = XWindow();
  close.xclient.message_type = X().Intern("WM_PROTOCOLS");
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(X().Intern("WM_DELETE_WINDOW"));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(X().Get(), XWindow(), False, NoEventMask, &close);
  XSync(X().Get(), False);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(m_hwnd); }));
  ASSERT_TRUE(LastOf(WM_SYSCOMMAND));
  EXPECT_EQ(LastOf(WM_SYSCOMMAND)->wp & 0xFFF0, SC_CLOSE);
  m_hwnd = nullptr;
}

}  // namespace
