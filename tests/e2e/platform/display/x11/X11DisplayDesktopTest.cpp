// The X back end under a real window manager: what a desktop's taskbar and focus see of the
// platform's window model (an application window of no size that owns the program's windows).
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <cstring>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Api.h"
#include "platform/display/Surface.h"
#include "platform/display/x11/X11Display.h"
#include "tests/e2e/support/DesktopView.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/Xlib.h>

namespace {

using namespace win;
using e2e::PumpUntil;
using Windows = std::vector<Window>;

class X11DisplayDesktopTest : public e2e::XDisplayTest {
 protected:
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(Session().StartWindowManager()) << "openbox did not start (scripts/setup installs it)";
    ASSERT_TRUE(UseX11Display(Session().Display().c_str()));
    m_desktop = e2e::DesktopView(X().Get());
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"E2eDesktopProbe";
    RegisterClassW(&wc);
    // As the class library makes it: a captioned popup of no size in the middle of the screen.
    m_app = CreateWindowExW(0, u"E2eDesktopProbe", u"Vesperine", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                            512, 384, 0, 0, nullptr, nullptr, nullptr, nullptr);
    m_main = CreateWindowExW(0, u"E2eDesktopProbe", u"Vesperine - alice", WS_POPUP, 100, 100, 200, 100, m_app, nullptr,
                             nullptr, nullptr);
    ASSERT_TRUE(m_app && m_main);
  }
  void TearDown() override {
    if (m_app) DestroyWindow(m_app);  // with the windows it owns
    SetDisplayBackend(nullptr);       // before the session's server goes
    e2e::XDisplayTest::TearDown();
  }

  Window XOf(HWND hwnd) const { return CurrentX11Display()->XWindowOf(hwnd); }
  int MapState(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(X().Get(), window, &attributes) ? attributes.map_state : -1;
  }
  // The form shown first, then the application window, as the class library shows them.
  void ShowProgram() {
    ShowWindow(m_main, SW_SHOW);
    ShowWindow(m_app, SW_SHOWNA);
  }
  // What a taskbar does when its entry is clicked.
  void ClickTaskbarEntry(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(X().Get(), "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager or taskbar: the user asked
    XSendEvent(X().Get(), X().Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(X().Get());
  }

  e2e::DesktopView m_desktop{nullptr};
  HWND m_app = nullptr;
  HWND m_main = nullptr;
  const pid_t m_pid = getpid();
};

TEST_F(X11DisplayDesktopTest, TheFirstWindowTheApplicationWindowOwnsCarriesItsOneTaskbarEntryAndIsActive) {
  ShowProgram();
  const Window main = XOf(m_main);
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.ClientsOf(m_pid) == Windows{main}; }, std::chrono::seconds(15)))
      << "only the form is managed, never the application window of no size";
  EXPECT_EQ(m_desktop.TaskbarEntriesOf(m_pid), Windows{main});
  EXPECT_EQ(m_desktop.Name(main), "Vesperine") << "the entry is named as the application window";
  EXPECT_EQ(m_desktop.TransientFor(main), 0u);
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.ActiveWindow() == main; }, std::chrono::seconds(15)));
  EXPECT_EQ(m_desktop.FrameExtents(main), (std::vector<long>{0, 0, 0, 0})) << "no decorations of the manager's own";
  EXPECT_EQ(MapState(XOf(m_app)), IsUnmapped);

  // A modal box of the application: no entry of its own, above the form it keeps from the user.
  const HWND box =
      CreateWindowExW(0, u"E2eDesktopProbe", u"box", WS_POPUP, 150, 120, 80, 40, m_app, nullptr, nullptr, nullptr);
  EnableWindow(m_main, FALSE);
  ShowWindow(box, SW_SHOW);
  const Window xBox = XOf(box);
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.ActiveWindow() == xBox; }, std::chrono::seconds(15)));
  EXPECT_EQ(m_desktop.TaskbarEntriesOf(m_pid), Windows{main});
  EXPECT_EQ(m_desktop.TransientFor(xBox), main);
  EXPECT_TRUE(m_desktop.HasState(xBox, "_NET_WM_STATE_MODAL"));
  EXPECT_EQ(m_desktop.Name(xBox), "box");
  DestroyWindow(box);
  EnableWindow(m_main, TRUE);
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.ClientsOf(m_pid) == Windows{main}; }, std::chrono::seconds(15)));
}

TEST_F(X11DisplayDesktopTest, MinimisedTheEntryStaysAsAnIconThatRestoresAndHiddenNothingIsListed) {
  ShowProgram();
  const Window main = XOf(m_main);
  ASSERT_TRUE(PumpUntil([&] { return m_desktop.ActiveWindow() == main; }, std::chrono::seconds(15)));

  ShowWindow(m_app, SW_MINIMIZE);
  EXPECT_TRUE(PumpUntil(
      [&] {
        return MapState(main) != IsViewable && m_desktop.TaskbarEntriesOf(m_pid) == Windows{main} &&
               m_desktop.HasState(main, "_NET_WM_STATE_HIDDEN");
      },
      std::chrono::seconds(15)))
      << "the minimised program keeps its entry, iconified";
  EXPECT_EQ(m_desktop.Name(main), "Vesperine");

  ClickTaskbarEntry(main);
  EXPECT_TRUE(PumpUntil([&] { return !IsIconic(m_app) && IsWindowVisible(m_main) && MapState(main) == IsViewable; },
                        std::chrono::seconds(15)))
      << "the entry's click restores the application and shows its form";
  EXPECT_EQ(m_desktop.ClientsOf(m_pid), Windows{main});

  // Into the tray: minimised, then form and application window hidden.
  ShowWindow(m_app, SW_MINIMIZE);
  ASSERT_TRUE(PumpUntil([&] { return m_desktop.HasState(main, "_NET_WM_STATE_HIDDEN"); }, std::chrono::seconds(15)));
  ShowWindow(m_main, SW_HIDE);
  ShowWindow(m_app, SW_HIDE);
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.ClientsOf(m_pid).empty(); }, std::chrono::seconds(15)))
      << "nothing of the program is listed while it sits in the tray";

  // And back, as a click on the tray icon brings it.
  ShowWindow(m_app, SW_RESTORE);
  ShowWindow(m_main, SW_SHOW);
  SetForegroundWindow(m_main);
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.TaskbarEntriesOf(m_pid) == Windows{main}; }, std::chrono::seconds(15)));
  EXPECT_TRUE(PumpUntil([&] { return m_desktop.ActiveWindow() == main; }, std::chrono::seconds(15)));
  EXPECT_EQ(MapState(XOf(m_app)), IsUnmapped);
}

// The show animation's overlay and the glows (layered tool windows) lie exactly where they are put:
// the window manager never takes them in, frames them or lists them, whoever owns them.
TEST_F(X11DisplayDesktopTest, TheAnimationOverlayAndGlowWindowsAreNeverManaged) {
  ShowProgram();
  const Window main = XOf(m_main);
  ASSERT_TRUE(PumpUntil([&] { return m_desktop.ClientsOf(m_pid) == Windows{main}; }, std::chrono::seconds(15)));
  // The manager's activation of the main window comes on its own time: the windows below come after it.
  ASSERT_TRUE(PumpUntil([&] { return m_desktop.ActiveWindow() == main; }, std::chrono::seconds(15)));
  WNDCLASSW overlay{};
  overlay.lpfnWndProc = DefWindowProcW;
  overlay.lpszClassName = u"TOutputWindow";
  RegisterClassW(&overlay);
  const HWND cover = CreateWindowExW(0, u"TOutputWindow", u"acOutputWindow", WS_POPUP, 100, 100, 200, 100, m_app,
                                     nullptr, nullptr, nullptr);
  const HWND glow =
      CreateWindowExW(0, u"E2eDesktopProbe", u"", WS_POPUP, 90, 90, 220, 120, m_app, nullptr, nullptr, nullptr);
  // A glow is made a layered tool window after it is created, as the skin does it.
  SetWindowLongW(glow, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT);
  const DWORD pixel = 0x80402010;
  Surface picture;
  picture.Resize(220, 120);
  for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) std::memcpy(&picture.pixels[i], &pixel, 4);
  CurrentDisplay().PresentLayered(glow, picture);
  SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ShowWindow(glow, SW_SHOWNOACTIVATE);
  for (const HWND hwnd : {cover, glow}) {
    const Window x = XOf(hwnd);
    ASSERT_TRUE(WaitMapped(x));
    EXPECT_EQ(m_desktop.ParentOf(x), X().Root()) << "not framed";
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(X().Get(), x, &attributes));
    EXPECT_TRUE(attributes.override_redirect);
  }
  XSync(CurrentX11Display()->Connection().Get(), False);
  EXPECT_EQ(m_desktop.ClientsOf(m_pid), Windows{main}) << "not listed";
  EXPECT_EQ(m_desktop.ActiveWindow(), main) << "and they take no focus";
}

TEST_F(X11DisplayDesktopTest, TheManagedWindowsAreStackedInOurZOrderThroughTheWindowManager) {
  // Framed, our windows are no siblings: the manager stacks the frames for us.
  auto make = [](int x) {
    const HWND hwnd = CreateWindowExW(0, u"E2eDesktopProbe", u"stacked", WS_POPUP, x, 300, 60, 60, nullptr, nullptr,
                                      nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNA);
    return hwnd;
  };
  const HWND a = make(100), b = make(200), c = make(300);
  const Window xa = XOf(a), xb = XOf(b), xc = XOf(c);
  // The manager stacks a window it takes on as it likes: ours is asked for once all three are its.
  ASSERT_TRUE(PumpUntil([&] { return m_desktop.ClientsOf(m_pid).size() == 3; }, std::chrono::seconds(15)));
  auto stacking = [&] {  // bottom to top
    Windows ours;
    for (Window w : m_desktop.Stacking())
      if (w == xa || w == xb || w == xc) ours.push_back(w);
    return ours;
  };
  const struct { HWND top, middle, bottom; } orders[] = {{a, b, c}, {c, a, b}, {b, c, a}};
  for (const auto& order : orders) {
    SetWindowPos(order.top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(order.middle, order.top, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(order.bottom, order.middle, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const Windows expected{XOf(order.bottom), XOf(order.middle), XOf(order.top)};
    EXPECT_TRUE(PumpUntil([&] { return stacking() == expected; }, std::chrono::seconds(15)));
  }
  for (const HWND hwnd : {a, b, c}) DestroyWindow(hwnd);
}

}  // namespace
