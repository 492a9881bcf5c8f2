// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/window/Monitors.h"
#include "platform/window/SystemParameters.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/TestIcon.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace {

using namespace win;
using e2e::PumpUntil;

// One message as the window procedure got it. The parameters stay packed, so each test unpacks
// what it needs, such as a client point from lp or the wheel delta from wp.
struct Received {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};
// Every window whose class uses ProbeProc logs here, not just the fixture's m_hwnd, so a count can
// include messages of a second window. The log outlives the fixture object, which is why SetUp
// empties it.
std::vector<Received> g_received;
// The three channels differ, so a mix-up of red and blue on the way to the screen would fail the
// pixel comparisons.
COLORREF g_paintColour = RGB(200, 30, 40);

int CountOf(UINT msg) {
  int n = 0;
  for (const Received& r : g_received) n += r.msg == msg;
  return n;
}

// Searches from the newest entry back and gives nullptr when the message never came. The pointer
// leads into g_received, so use it before more messages are pumped or sent: a push_back may move
// the storage.
const Received* LastOf(UINT msg) {
  for (auto it = g_received.rbegin(); it != g_received.rend(); ++it)
    if (it->msg == msg) return &*it;
  return nullptr;
}

// While set, the probe paints its frame itself in this colour, as a skinned form does.
std::optional<COLORREF> g_frameColour;

// Fills the whole window, frame included. A window DC has its origin at the window's top left
// corner, so the screen rectangle is shifted to zero: a window at (100, 100) of 200 x 120 is
// filled as {0, 0, 200, 120}.
void FillWindow(HWND hwnd, COLORREF colour) {
  RECT r;
  GetWindowRect(hwnd, &r);
  const HDC dc = GetWindowDC(hwnd);
  const HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, r.right - r.left, r.bottom - r.top};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Logged before it is handled, so a message sent from within the handling of another stands
  // after it. Messages sent during CreateWindowExW are logged too, before the test has the handle.
  g_received.push_back({msg, wp, lp});
  // Returning here keeps DefWindowProcW from drawing its standard frame over the colour. With no
  // colour set the message falls through to it.
  if (msg == WM_NCPAINT && g_frameColour) {
    FillWindow(hwnd, *g_frameColour);
    return 0;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming back.
    const HDC dc = BeginPaint(hwnd, &ps);
    const HBRUSH brush = CreateSolidBrush(g_paintColour);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
  }
  // The close and caption drag tests lean on this default handling: the probe itself has no code
  // for WM_SYSCOMMAND, WM_CLOSE or WM_NCHITTEST.
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// Two X connections are at work: the one of the display back end under test, and X(), on which the
// test acts as another client. Requests on one are not ordered against the other, so tests flush
// or sync one side and then poll with PumpUntil, which gives the back end the chance to handle its
// events.
class X11DisplayTest : public e2e::XDisplayTest {
 protected:
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    // A skip in the base class only leaves the base class's SetUp, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    ASSERT_TRUE(win::UseX11Display(Session().Display().c_str()));
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = u"E2eProbe";
    RegisterClassW(&wc);
    g_received.clear();
    g_frameColour.reset();
  }
  void TearDown() override {
    // Goes while the back end is still set. A test whose window is already destroyed sets m_hwnd
    // to nullptr so that this is not done twice.
    if (m_hwnd) DestroyWindow(m_hwnd);
    SetDisplayBackend(nullptr);  // before the session's server goes
    e2e::XDisplayTest::TearDown();
  }

  // A frameless window of ours at a known place, shown and painted.
  HWND ShowProbe(RECT r, DWORD exStyle = 0) {
    // Right and bottom of r are exclusive, so the size is a plain difference: {100, 100, 260, 220}
    // makes a window of 160 x 120.
    m_hwnd = CreateWindowExW(exStyle, u"E2eProbe", u"probe", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only stand in functions that
    // return void.
    EXPECT_TRUE(m_hwnd);
    // Any WM_PAINT in the log satisfies this, so it says something about this window only while no
    // other probe window has painted in the same test.
    EXPECT_TRUE(PumpUntil([&] { return CountOf(WM_PAINT) > 0; }));
    EXPECT_TRUE(WaitMapped(XWindow()));
    return m_hwnd;
  }
  // Looked up from m_hwnd on each call, so it also serves the tests that create their window
  // without ShowProbe.
  Window XWindow() const { return win::CurrentX11Display()->XWindowOf(m_hwnd); }
  // The pixel is read on the test's connection, so drawing still buffered on the back end's
  // connection has to be sent out first. The qualified call reaches the base version; unqualified
  // it would call itself.
  COLORREF ScreenPixel(int x, int y) {
    win::CurrentX11Display()->Flush();
    return XDisplayTest::ScreenPixel(x, y);
  }
  // Polls for up to two seconds with messages pumped in between, since the colour may depend on a
  // WM_PAINT still to be handled.
  bool ScreenShows(int x, int y, COLORREF colour) {
    return PumpUntil([&] { return ScreenPixel(x, y) == colour; }, std::chrono::seconds(2));
  }

  // A window of another client, unmanaged, filled with one colour (0xRRGGBB).
  Window OtherClientWindow(RECT r, unsigned long colour) {
    const Window other =
        XCreateSimpleWindow(X().Get(), X().Root(), r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, colour);
    XSetWindowAttributes unmanaged{};
    // Set before the window is mapped, because a window manager decides at the map request whether
    // to take a window in.
    unmanaged.override_redirect = True;
    XChangeWindowAttributes(X().Get(), other, CWOverrideRedirect, &unmanaged);
    XMapRaised(X().Get(), other);
    EXPECT_TRUE(WaitMapped(other));
    return other;
  }

  // The one window TearDown destroys. A test that makes others destroys them itself.
  HWND m_hwnd = nullptr;
};

TEST_F(X11DisplayTest, PaintedWindowsReachTheScreenAndExposureIsShownFromTheKeptPixels) {
  ShowProbe({100, 100, 260, 220});
  EXPECT_TRUE(ScreenShows(100, 100, g_paintColour));
  EXPECT_TRUE(ScreenShows(259, 219, g_paintColour));
  // The rectangle's far edges are exclusive: the last pixel of ours is (259, 219), checked above,
  // and (260, 220) already lies outside.
  EXPECT_NE(ScreenPixel(260, 220), g_paintColour);

  // Another client's window covers part of ours and goes away again.
  const Window cover = OtherClientWindow({150, 150, 200, 200}, 0x00FF00);
  EXPECT_EQ(ScreenPixel(160, 160), 0x00FF00u) << "BGR of the green cover";
  // Taken while the cover is still up. The wait for the colour further down pumps messages, so a
  // WM_PAINT caused by the exposure would have raised the count by then.
  const int paints = CountOf(WM_PAINT);
  XDestroyWindow(X().Get(), cover);
  XSync(X().Get(), False);
  EXPECT_TRUE(ScreenShows(160, 160, g_paintColour));
  EXPECT_EQ(CountOf(WM_PAINT), paints) << "exposure is shown again without asking the program to paint";
}

TEST_F(X11DisplayTest, PointerAndKeysArriveAsWindowMessages) {
  ShowProbe({200, 150, 300, 250});
  // The window's corner is at (200, 150), so the screen point (230, 170) must arrive as the client
  // point (30, 20).
  XTestFakeMotionEvent(X().Get(), X().Screen(), 230, 170, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 4, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 4, False, CurrentTime);
  // The keycode comes from the server's own keyboard map, so the test does not depend on a layout.
  const KeyCode a = XKeysymToKeycode(X().Get(), XK_a);
  XTestFakeKeyEvent(X().Get(), a, True, CurrentTime);
  XTestFakeKeyEvent(X().Get(), a, False, CurrentTime);
  XSync(X().Get(), False);
  // The key release is the last event injected and the server delivers in order, so once it is
  // here the clicks, the wheel and the key press have been handled too.
  ASSERT_TRUE(PumpUntil([] { return CountOf(WM_KEYUP) > 0; }));

  const Received* down = LastOf(WM_LBUTTONDOWN);
  ASSERT_TRUE(down);
  EXPECT_EQ(GET_X_LPARAM(down->lp), 30);
  EXPECT_EQ(GET_Y_LPARAM(down->lp), 20);
  EXPECT_EQ(CountOf(WM_LBUTTONUP), 1);
  const Received* wheel = LastOf(WM_MOUSEWHEEL);
  ASSERT_TRUE(wheel);
  // HIWORD is unsigned while the wheel delta carries a sign, hence the cast to short.
  EXPECT_EQ(static_cast<short>(HIWORD(wheel->wp)), WHEEL_DELTA) << "button 4 turns the wheel away from the user";
  ASSERT_TRUE(LastOf(WM_KEYDOWN));
  // WM_KEYDOWN carries the virtual key, which is the capital letter's code whatever the shift
  // state. WM_CHAR below carries the character typed, here the small letter.
  EXPECT_EQ(LastOf(WM_KEYDOWN)->wp, static_cast<WPARAM>('A'));
  ASSERT_TRUE(LastOf(WM_CHAR));
  EXPECT_EQ(LastOf(WM_CHAR)->wp, static_cast<WPARAM>(u'a'));

  // Leaving for the bare desktop ends the hover the window asked to hear about.
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hwnd, 0};
  // A request to track is used up by the one WM_MOUSELEAVE it brings, so the count below is
  // compared with exactly 1.
  ASSERT_TRUE(TrackMouseEvent(&track));
  XTestFakeMotionEvent(X().Get(), X().Screen(), 20, 20, CurrentTime);
  XSync(X().Get(), False);
  EXPECT_TRUE(PumpUntil([] { return CountOf(WM_MOUSELEAVE) == 1; }));
}

TEST_F(X11DisplayTest, TheDesktopSeesClassAndTitleAndItsMovesAndCloseRequestsReachTheProgram) {
  ShowProbe({50, 50, 150, 130});
  SetWindowTextW(m_hwnd, u"Vesperine caf\u00e9");
  // Sought in lower case although the class is registered as E2eProbe.
  const std::string cls = "e2eprobe";
  // The accented letter makes the title's encoding part of the test; plain ASCII would come
  // through a wrong conversion unharmed.
  const std::u16string title = u"Vesperine caf\u00e9";
  // Our requests reach the server on our own connection; others see them a moment later.
  EXPECT_TRUE(
      PumpUntil([&] { return win::x11::FindTopLevelWindows(X(), &cls, &title) == std::vector<Window>{XWindow()}; }));
  // The taskbar's icon: width, height, then the pixels.
  SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(e2e::SolidIcon(0xFF123456u)));
  EXPECT_TRUE(PumpUntil([&] {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool ok = false;
    // The length is counted in 32-bit units, so 1024 leaves room for the 258 values expected: two
    // for the size and 16 * 16 pixels.
    if (XGetWindowProperty(X().Get(), XWindow(), X().Intern("_NET_WM_ICON"), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
      // Xlib hands format 32 data over as an array of long, which has 64 bits on many systems. The
      // cast to 32 bits below drops the upper half before the pixel is compared.
      const long* values = reinterpret_cast<const long*>(data);
      ok = count == 2 + 256 && values[0] == 16 && values[1] == 16 &&
           static_cast<std::uint32_t>(values[2]) == 0xFF123456u;  // format 32 comes as long
      XFree(data);
    }
    return ok;
  }));

  // Moved and sized by someone else, as a window manager does.
  XMoveResizeWindow(X().Get(), XWindow(), 300, 200, 120, 90);
  XSync(X().Get(), False);
  RECT r{};
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(m_hwnd, &r);
    // Position (300, 200) plus size 120 x 90 gives the exclusive far corner (420, 290).
    return r == RECT{300, 200, 420, 290};
  }));
  EXPECT_TRUE(LastOf(WM_WINDOWPOSCHANGED));
  // The probe was 100 x 80 and is now 120 x 90, so this pixel, client point (119, 89), lies
  // outside the old size and has to be newly painted.
  EXPECT_TRUE(ScreenShows(419, 289, g_paintColour)) << "the grown part is painted";

  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = XWindow();
  close.xclient.message_type = X().Intern("WM_PROTOCOLS");
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(X().Intern("WM_DELETE_WINDOW"));
  close.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // which is the back end's connection.
  XSendEvent(X().Get(), XWindow(), False, NoEventMask, &close);
  XSync(X().Get(), False);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(m_hwnd); }));
  ASSERT_TRUE(LastOf(WM_SYSCOMMAND));
  // The low four bits of a WM_SYSCOMMAND parameter are reserved for the system and are masked off
  // before the command is compared.
  EXPECT_EQ(LastOf(WM_SYSCOMMAND)->wp & 0xFFF0, SC_CLOSE);
  // The window is already gone, so TearDown must not destroy it again.
  m_hwnd = nullptr;
}

TEST_F(X11DisplayTest, TheScreenDcReadsWhatTheScreenShowsEvenOfOtherClients) {
  const Window other = OtherClientWindow({300, 300, 340, 340}, 0x3366CC);
  const HDC screenDc = GetDC(nullptr);
  // The other client's colour is written as 0xRRGGBB while a COLORREF keeps red in the lowest
  // byte, so a missing swap would read back as RGB(0xCC, 0x66, 0x33).
  EXPECT_EQ(GetPixel(screenDc, 310, 310), RGB(0x33, 0x66, 0xCC));
  EXPECT_EQ(GetPixel(screenDc, 339, 339), RGB(0x33, 0x66, 0xCC));
  ReleaseDC(nullptr, screenDc);
  XDestroyWindow(X().Get(), other);
}

TEST_F(X11DisplayTest, LayeredWindowsBlendOverWhatLiesBeneathAndLetTheTransparentPartThrough) {
  const Window beneath = OtherClientWindow({400, 100, 460, 160}, 0x00FF00);
  // Made layered after creation, as the glows are.
  m_hwnd = CreateWindowExW(0, u"E2eProbe", u"glow", WS_POPUP, 410, 110, 20, 10, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongW(m_hwnd, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TOOLWINDOW);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 20;
  // A negative height makes the rows run from the top down, so pixel (x, y) is at y * 20 + x.
  info.bmiHeader.biHeight = -10;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  // The colours are premultiplied by alpha: 0x80800000 is alpha 0x80 with full red already scaled
  // down to 0x80.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) pixels[y * 20 + x] = x < 10 ? 0u : 0x80800000u;  // clear | half red
  const HDC source = CreateCompatibleDC(nullptr);
  SelectObject(source, bitmap);
  SIZE size{20, 10};
  POINT origin{0, 0};
  // A constant alpha of 255 changes nothing, so only the alpha of each pixel counts.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(UpdateLayeredWindow(m_hwnd, nullptr, nullptr, &size, source, &origin, 0, &blend, ULW_ALPHA));
  // The DC goes first, as a bitmap cannot be deleted while selected into one. Both go before the
  // window is first shown, so the picture must have been kept by then.
  DeleteDC(source);
  DeleteObject(bitmap);
  ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
  ASSERT_TRUE(WaitMapped(XWindow()));

  // Red is 0x80 from the source plus nothing from beneath; green is 255 * (255 - 128) / 255 = 127,
  // or 0x7F. One step either way is allowed for rounding. Screen point (425, 115) is (15, 5) in
  // the window, in its half red part.
  EXPECT_TRUE(PumpUntil([&] {
    const COLORREF blended = ScreenPixel(425, 115);
    return GetRValue(blended) >= 0x7F && GetRValue(blended) <= 0x81 && GetGValue(blended) >= 0x7E &&
           GetGValue(blended) <= 0x80 && GetBValue(blended) == 0;
  })) << "half red over green";
  EXPECT_EQ(ScreenPixel(412, 115), RGB(0, 0xFF, 0)) << "the clear half shows the window beneath";
  XDestroyWindow(X().Get(), beneath);
}

TEST_F(X11DisplayTest, ALayeredTransparentWindowIsAnUnmanagedArgbWindowThatClicksFallThrough) {
  const Window beneath = OtherClientWindow({500, 100, 560, 160}, 0x0000FF);
  // The server reports the click to the test's connection only if it asked for button presses on
  // this window.
  XSelectInput(X().Get(), beneath, ButtonPressMask);
  m_hwnd = CreateWindowExW(0, u"E2eProbe", u"glow", WS_POPUP, 510, 110, 20, 20, nullptr, nullptr, nullptr, nullptr);
  // As the glows do it: the styles first, then the picture.
  SetWindowLongW(m_hwnd, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 20;
  info.bmiHeader.biHeight = -20;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Opaque throughout, so that a click passing through can only be due to the window's style and
  // not to clear pixels.
  std::fill_n(static_cast<std::uint32_t*>(bits), 20 * 20, 0xFFFF0000u);  // opaque red everywhere
  const HDC source = CreateCompatibleDC(nullptr);
  SelectObject(source, bitmap);
  SIZE size{20, 20};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(UpdateLayeredWindow(m_hwnd, nullptr, nullptr, &size, source, nullptr, 0, &blend, ULW_ALPHA));
  DeleteDC(source);
  DeleteObject(bitmap);
  ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
  ASSERT_TRUE(WaitMapped(XWindow()));
  ASSERT_TRUE(ScreenShows(520, 120, RGB(255, 0, 0))) << "the window is on the screen above the other one";

  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(X().Get(), XWindow(), &attributes));
  EXPECT_TRUE(attributes.override_redirect);
  EXPECT_EQ(attributes.depth, 32) << "an ARGB visual";
  // Starts at a value no answer can give, so the 0 expected below must have been written by the
  // call.
  int count = -1, ordering = 0;
  XRectangle* input = XShapeGetRectangles(X().Get(), XWindow(), ShapeInput, &count, &ordering);
  if (input) XFree(input);
  EXPECT_EQ(count, 0) << "an empty input shape";

  // The point lies inside both windows, 510 to 529 and 500 to 559 across, so the layered one on
  // top would get the click if it took input.
  XTestFakeMotionEvent(X().Get(), X().Screen(), 520, 120, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  XSync(X().Get(), False);
  EXPECT_TRUE(WaitFor([&](const XEvent& e) { return e.type == ButtonPress && e.xbutton.window == beneath; }))
      << "the click reached the window beneath";
  XDestroyWindow(X().Get(), beneath);
}

TEST_F(X11DisplayTest, MinimisingRestoringAndFocusTravelBetweenTheProgramAndTheDesktop) {
  ShowProbe({100, 300, 200, 360});
  const Window x = XWindow();
  auto viewable = [&] {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(X().Get(), x, &attributes) && attributes.map_state == IsViewable;
  };
  // Without a window manager a minimised window simply leaves the screen.
  ShowWindow(m_hwnd, SW_MINIMIZE);
  EXPECT_TRUE(PumpUntil([&] { return !viewable(); }));
  ShowWindow(m_hwnd, SW_RESTORE);
  EXPECT_TRUE(PumpUntil(viewable));
  EXPECT_TRUE(ScreenShows(150, 330, g_paintColour));

  // The desktop iconifies and restores it (as a taskbar would).
  XUnmapWindow(X().Get(), x);
  XSync(X().Get(), False);
  // The unmapping came from the other connection, so the back end learns of it only through an
  // event, which has to be pumped.
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(m_hwnd) != FALSE; }));
  XMapWindow(X().Get(), x);
  XSync(X().Get(), False);
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(m_hwnd) == FALSE && viewable(); }));

  // The desktop gives another window of ours the keyboard: it becomes the active window.
  const HWND first = m_hwnd;
  const HWND second = CreateWindowExW(0, u"E2eProbe", u"second", WS_POPUP | WS_VISIBLE, 300, 300, 50, 50, nullptr,
                                      nullptr, nullptr, nullptr);
  // XSetInputFocus fails with an error on a window that is not viewable, so the mapping is awaited
  // first.
  ASSERT_TRUE(WaitMapped(win::CurrentX11Display()->XWindowOf(second)));
  // Creating the second window may have made it active already. Going back to the first ensures
  // that the change awaited below comes from the X focus.
  SetActiveWindow(first);
  XSetInputFocus(X().Get(), win::CurrentX11Display()->XWindowOf(second), RevertToParent, CurrentTime);
  XSync(X().Get(), False);
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == second; }));
  DestroyWindow(second);
}

TEST_F(X11DisplayTest, TheXStackingFollowsOurZOrderWithTheTopmostBandAbove) {
  auto make = [](int x) {
    return CreateWindowExW(0, u"E2eProbe", u"", WS_POPUP | WS_VISIBLE, x, 500, 30, 30, nullptr, nullptr, nullptr,
                           nullptr);
  };
  const HWND a = make(10), b = make(50);
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const HWND c = make(90);
  // Lifts c above b but not above a, which is in the topmost band. From bottom to top that leaves
  // b, c, a.
  BringWindowToTop(c);
  const Window xa = CurrentX11Display()->XWindowOf(a), xb = CurrentX11Display()->XWindowOf(b),
               xc = CurrentX11Display()->XWindowOf(c);
  // Bottom to top, as the server keeps them.
  auto order = [&] {
    // XQueryTree lists the root's children from the bottom up. Windows other than the three are
    // left out, so their place does not matter.
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> ours;
    XQueryTree(X().Get(), X().Root(), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i)
      if (children[i] == xa || children[i] == xb || children[i] == xc) ours.push_back(children[i]);
    if (children) XFree(children);
    return ours;
  };
  EXPECT_TRUE(PumpUntil([&] { return order() == std::vector<Window>{xb, xc, xa}; }));
  DestroyWindow(a);
  DestroyWindow(b);
  DestroyWindow(c);
}

TEST_F(X11DisplayTest, MenusOverlaysAndToolWindowsAreLeftAloneByTheWindowManager) {
  WNDCLASSW overlay{};
  overlay.lpfnWndProc = ProbeProc;
  overlay.lpszClassName = u"TOutputWindow";
  RegisterClassW(&overlay);
  struct Case {
    const char16_t* className;
    DWORD exStyle;
    bool unmanaged;
  };
  // The first and last rows differ in the class name alone, so there the name must decide; the two
  // in between differ from the first only by an extended style.
  const Case cases[] = {
      {u"E2eProbe", 0, false},
      {u"E2eProbe", WS_EX_TOOLWINDOW, true},
      {u"E2eProbe", WS_EX_NOACTIVATE, true},
      {u"TOutputWindow", 0, true},
  };
  // Popup menus: the demonstration window's test looks at a real one.
  for (const Case& c : cases) {
    const HWND hwnd =
        CreateWindowExW(c.exStyle, c.className, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    // The round trip makes sure the server has created the window before the test's connection
    // asks about it; otherwise the query could name a window still unknown to the server.
    XSync(CurrentX11Display()->Connection().Get(), False);  // made on the other connection
    XWindowAttributes attributes{};
    // The window is never shown, so the flag must be right before any mapping, which is when a
    // window manager would look at it.
    ASSERT_TRUE(XGetWindowAttributes(X().Get(), CurrentX11Display()->XWindowOf(hwnd), &attributes));
    EXPECT_EQ(attributes.override_redirect != 0, c.unmanaged) << "extended style " << c.exStyle;
    DestroyWindow(hwnd);
  }
}

TEST_F(X11DisplayTest, WindowRegionCutsCornersOnScreenAndForTheMouseAndACaptionDragMovesTheWindow) {
  m_hwnd = CreateWindowExW(0, u"E2eProbe", u"shaped", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 200, 200, 200,
                           140, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(PumpUntil([] { return CountOf(WM_PAINT) > 0; }));
  ASSERT_TRUE(WaitMapped(XWindow()));
  // The rectangle less a 4 x 4 square at each top corner, as a skin cuts its corners.
  const HRGN region = CreateRectRgn(0, 0, 200, 140);
  for (const RECT& corner : {RECT{0, 0, 4, 4}, RECT{196, 0, 200, 4}}) {
    const HRGN cut = CreateRectRgnIndirect(&corner);
    CombineRgn(region, region, cut, RGN_DIFF);
    // CombineRgn has worked the square into the region, so the square itself can go.
    DeleteObject(cut);
  }
  // On success the window owns the region, which is why it is not deleted here.
  ASSERT_TRUE(SetWindowRgn(m_hwnd, region, TRUE));
  // (203, 203) is (3, 3) in the window, the last pixel of the left cut. The neighbours (204, 200)
  // and (203, 204) checked below lie just outside it.
  ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(203, 203) == RGB(0, 0, 0); }))
      << "the cut corner shows the black root";
  EXPECT_TRUE(ScreenShows(396, 203, RGB(0, 0, 0)));
  EXPECT_NE(ScreenPixel(204, 200), RGB(0, 0, 0)) << "the frame beside the cut is ours";
  EXPECT_NE(ScreenPixel(203, 204), RGB(0, 0, 0));
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(X().Get(), XWindow(), ShapeInput, &count, &ordering);
  ASSERT_TRUE(rects);
  int area = 0;
  // The rectangles of a shape do not overlap, so their areas add up to the region's: 28000 less
  // two squares of 16 is 27968.
  for (int i = 0; i < count; ++i) area += rects[i].width * rects[i].height;
  XFree(rects);
  EXPECT_EQ(area, 200 * 140 - 2 * 16) << "clicks follow the region too";

  // A click in a cut corner is the desktop's; one in the client area is ours.
  XTestFakeMotionEvent(X().Get(), X().Screen(), 201, 201, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  XTestFakeMotionEvent(X().Get(), X().Screen(), 300, 300, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  XSync(X().Get(), False);
  ASSERT_TRUE(PumpUntil([] { return CountOf(WM_LBUTTONUP) > 0; }));
  // Without the cut, the first click at (1, 1) in the window would have landed on the frame and
  // been counted here.
  EXPECT_EQ(CountOf(WM_NCLBUTTONDOWN), 0);
  EXPECT_EQ(CountOf(WM_LBUTTONDOWN), 1);

  // Dragged by its caption: pressed there, moved by (40, 30) in steps, released.
  const POINT grip{300, 210};
  // Makes sure that the grip, (100, 10) in the window, counts as caption; a press elsewhere would
  // start no move.
  ASSERT_EQ(SendMessageW(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTCAPTION);
  XTestFakeMotionEvent(X().Get(), X().Screen(), grip.x, grip.y, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  // Integer division makes the vertical offsets 7, 15, 22 and 30, so the last step ends exactly at
  // (40, 30).
  for (int step = 1; step <= 4; ++step)
    XTestFakeMotionEvent(X().Get(), X().Screen(), grip.x + 10 * step, grip.y + 15 * step / 2, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  XSync(X().Get(), False);
  RECT moved{};
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(m_hwnd, &moved);
    // The window started at {200, 200, 400, 340}; a shift by (40, 30) leaves its size as it was.
    return moved == RECT{240, 230, 440, 370};
  })) << moved.left
      << "," << moved.top;
  ASSERT_TRUE(LastOf(WM_SYSCOMMAND));
  // Not masked here, since the low bits are what is tested: a move begun with the mouse carries
  // the hit test code in them.
  EXPECT_EQ(LastOf(WM_SYSCOMMAND)->wp, SC_MOVE + HTCAPTION);
  int x = 0, y = 0;
  EXPECT_TRUE(PumpUntil([&] {
    Window child;
    // Asks the server for the window's corner in root coordinates, as the rectangle above is only
    // the program's own record of it.
    XTranslateCoordinates(X().Get(), XWindow(), X().Root(), 0, 0, &x, &y, &child);
    return x == 240 && y == 230;
  })) << "the X window is at "
      << x << "," << y;
  EXPECT_TRUE(ScreenShows(243, 233, RGB(0, 0, 0))) << "the cut corner moved with the window";
  EXPECT_TRUE(ScreenShows(340, 330, g_paintColour));
}

TEST_F(X11DisplayTest, TheWorkAreaIsWhatTheDesktopAnnounces) {
  RECT area{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  EXPECT_EQ(area, (RECT{0, 0, X().ScreenWidth(), X().ScreenHeight()})) << "nobody announces one: the whole screen";
  // A panel of 30 pixels at the top, as a desktop announces it for each of its two desktops.
  const long announced[] = {0, 30, X().ScreenWidth(), X().ScreenHeight() - 30, 0, 0, 10, 10};
  // Xlib takes format 32 data as an array of long, so the count is 8 values, four for each
  // desktop.
  XChangeProperty(X().Get(), X().Root(), X().Intern("_NET_WORKAREA"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(announced), 8);
  XSync(X().Get(), False);
  // No messages are pumped after the change, so the new area has to be found by this call itself.
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  // The property gives a width and height, the RECT a far corner: 30 + (height - 30) is the
  // screen's full height again. The second desktop's 10 x 10 area must not be the one taken.
  EXPECT_EQ(area, (RECT{0, 30, X().ScreenWidth(), X().ScreenHeight()}));
  XDeleteProperty(X().Get(), X().Root(), X().Intern("_NET_WORKAREA"));
  XSync(X().Get(), False);
}

TEST_F(X11DisplayTest, ACaptionCoverThatGoesHasTheFrameUnderItPaintedAgain) {
  // Set before the window is created, so that its very first frame is already painted in this
  // colour.
  g_frameColour = RGB(0, 0, 200);
  m_hwnd = CreateWindowExW(0, u"E2eProbe", u"covered", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 120, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_TRUE(PumpUntil([] { return CountOf(WM_PAINT) > 0; }));
  ASSERT_TRUE(WaitMapped(XWindow()));
  ASSERT_TRUE(ScreenShows(150, 105, RGB(0, 0, 200)));
  // A cover over the caption, shown without redraw or activation as a form shows one while its title
  // changes; then something else draws the caption under it.
  const HWND cover =
      CreateWindowExW(0, u"E2eProbe", u"", WS_POPUP, 100, 100, 200, 20, nullptr, nullptr, nullptr, nullptr);
  SetWindowPos(cover, HWND_TOP, 100, 100, 200, 20,
               SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
  ASSERT_TRUE(WaitMapped(win::CurrentX11Display()->XWindowOf(cover)));
  ASSERT_TRUE(ScreenShows(150, 105, g_paintColour)) << "the cover is on top";
  // Leaves green under the cover. If only the kept pixels were shown again once the cover goes,
  // the screen would turn green; the blue awaited at the end takes a new WM_NCPAINT.
  FillWindow(m_hwnd, RGB(0, 200, 0));
  // The cover runs through ProbeProc as well and its messages share the log, so the count is taken
  // only after the cover has been seen on the screen.
  const int framePaints = CountOf(WM_NCPAINT);
  DestroyWindow(cover);
  EXPECT_TRUE(PumpUntil([&] { return CountOf(WM_NCPAINT) > framePaints; })) << "the form is told to paint its frame";
  EXPECT_TRUE(ScreenShows(150, 105, RGB(0, 0, 200))) << "and the screen shows it";
}

// The monitor a point is on, as the program asks for it.
RECT MonitorAt(POINT point) {
  MONITORINFO info{};
  // GetMonitorInfoA requires the size to be filled in beforehand.
  info.cbSize = sizeof info;
  // MONITOR_DEFAULTTONULL yields no monitor for a point outside them all, where the nearest one
  // would hide a wrong layout.
  EXPECT_TRUE(GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONULL), &info));
  return info.rcMonitor;
}

// The server is asked once; when another client splits the screen into two monitors, the program
// hears of it and reads them again.
TEST_F(X11DisplayTest, MonitorsAreReadOnceAndAgainWhenTheScreenIsSplit) {
  const RECT screen{0, 0, X().ScreenWidth(), X().ScreenHeight()};
  EXPECT_EQ(MonitorAt({700, 100}), screen);
  Display* ours = win::CurrentX11Display()->Connection().Get();
  // NextRequest is the serial number Xlib will give the next request on this connection. If it is
  // the same after the two lookups, nothing was sent to the server. The lookup above comes first
  // so that the monitors have been read by now.
  const unsigned long before = NextRequest(ours);
  EXPECT_EQ(MonitorFromPoint({700, 100}, MONITOR_DEFAULTTONULL), MonitorFromPoint({100, 100}, MONITOR_DEFAULTTONULL));
  EXPECT_EQ(NextRequest(ours), before) << "the server was asked again";

  // The points used need a screen on which x = 700 falls in the right half and x = 100 in the
  // left. The right monitor ends at 2 * half, which equals the screen's right edge for an even
  // width.
  const int half = X().ScreenWidth() / 2;
  std::vector<Atom> names;
  for (const char* name : {"e2e-left", "e2e-right"}) {
    XRRMonitorInfo* monitor = XRRAllocateMonitor(X().Get(), 0);
    monitor->name = XInternAtom(X().Get(), name, False);
    // The list is empty only on the first pass, so the left monitor starts at 0 and the right one
    // at half.
    monitor->x = names.empty() ? 0 : half;
    monitor->width = half;
    monitor->height = X().ScreenHeight();
    monitor->mwidth = monitor->mheight = 100;
    XRRSetMonitor(X().Get(), X().Root(), monitor);
    names.push_back(monitor->name);
    XRRFreeMonitors(monitor);
  }
  XSync(X().Get(), False);
  // The split was made on the other connection, so the monitors are read again only after the back
  // end has handled the event about it.
  EXPECT_TRUE(PumpUntil([&] {
    return MonitorAt({700, 100}) == RECT{half, 0, screen.right, screen.bottom};
  })) << "the right half is a monitor of its own";
  EXPECT_EQ(MonitorAt({100, 100}), (RECT{0, 0, half, screen.bottom}));
  // Removing both named monitors brings back the single one, and the list is read a third time.
  for (const Atom name : names) XRRDeleteMonitor(X().Get(), X().Root(), name);
  XSync(X().Get(), False);
  EXPECT_TRUE(PumpUntil([&] { return MonitorAt({700, 100}) == screen; })) << "one monitor again";
}

}  // namespace
