/*
 * Shares one X session among the tests of a suite and gives each test a fresh connection, so
 * events left unread by one test do not reach the next. WaitFor drains that connection's queue and
 * sleeps until more arrives or the limit passes. WaitMapped borrows it as a short pause, and the
 * screenshot helpers read the screen over the same connection.
 */
#include "tests/e2e/support/XDisplayTest.h"

#include "platform/display/x11/XEventWait.h"
#include "platform/display/x11/XScreenReader.h"
#include "tests/e2e/support/ChildProcess.h"
#include "tests/support/SurfacePixel.h"

namespace e2e {

std::unique_ptr<XSession> XDisplayTest::s_session;

void XDisplayTest::SetUpTestSuite() {
  if (!s_session) s_session = std::make_unique<XSession>();
}

void XDisplayTest::TearDownTestSuite() { s_session.reset(); }

void XDisplayTest::SetUp() {
  // The skip returns from SetUp, so m_x stays null in a skipped test.
  if (!s_session || !s_session->Ok()) {
    GTEST_SKIP() << "end-to-end test skipped: " << (s_session ? s_session->Error() : "no X session");
  }
  m_x = win::x11::XConnection::Open(s_session->Display().c_str());
  ASSERT_TRUE(m_x) << "cannot connect to " << s_session->Display();
}

void XDisplayTest::TearDown() { m_x.reset(); }

bool XDisplayTest::WaitFor(const std::function<bool(const XEvent&)>& match, std::chrono::milliseconds limit,
                           const std::function<void(const XEvent&)>& keep) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Events already in Xlib's queue would not wake a wait on the connection, so the queue is
    // emptied before sleeping. The limit is checked afterwards: even with a limit of zero, pending
    // events are tried.
    while (XPending(m_x->Get()) > 0) {
      XEvent event;
      XNextEvent(m_x->Get(), &event);
      if (match(event)) return true;
      if (keep) keep(event);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    win::x11::WaitForEvents(*m_x, static_cast<int>(left));
  }
}

bool XDisplayTest::WaitMapped(Window window) {
  for (int i = 0; i < 500; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(m_x->Get(), window, &attributes) && attributes.map_state == IsViewable) {
      XSync(m_x->Get(), False);
      return true;
    }
    // This match never holds, so the call is a pause of about 10 ms that drops arriving events;
    // 500 rounds make roughly five seconds.
    WaitFor([](const XEvent&) { return false; }, std::chrono::milliseconds(10));
  }
  return false;
}

win::Surface XDisplayTest::Screenshot(int left, int top, int width, int height) {
  XSync(m_x->Get(), False);
  return win::x11::ReadScreen(*m_x, {left, top, left + width, top + height});
}

win::COLORREF XDisplayTest::ScreenPixel(int x, int y) { return vesp::test::SurfacePixel(Screenshot(x, y, 1, 1), 0, 0); }

void XDisplayTest::Xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess tool(argv, ChildProcess::Options{.quiet = true});
  EXPECT_EQ(tool.Wait(std::chrono::seconds(10)), 0) << "xdotool failed";
}

}  // namespace e2e
