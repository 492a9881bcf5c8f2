// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <thread>

#include <gtest/gtest.h>

#include "platform/display/x11/XEventWait.h"
#include "platform/display/x11/XWindowMessenger.h"
#include "tests/e2e/support/XDisplayTest.h"

namespace {

using XEventWaitTest = e2e::XDisplayTest;

TEST_F(XEventWaitTest, WakesForEventsFromElsewhereAndOtherwiseTimesOut) {
  const Window window = XCreateSimpleWindow(X().Get(), X().Root(), 0, 0, 5, 5, 0, 0, 0);
  XSync(X().Get(), False);
  EXPECT_FALSE(win::x11::WaitForEvents(X(), 30));

  std::thread other([window] {
    auto x = win::x11::XConnection::Open();
    win::x11::XWindowMessenger(*x).Post(window, 0x0111, 388, 0);
    XSync(x->Get(), False);
  });
  // No limit: only the event can end the wait.
  EXPECT_TRUE(win::x11::WaitForEvents(X(), -1));
  other.join();
  XEvent event;
  XNextEvent(X().Get(), &event);
  EXPECT_EQ(event.type, ClientMessage);
  // Already queued events answer at once.
  XPutBackEvent(X().Get(), &event);
  EXPECT_TRUE(win::x11::WaitForEvents(X(), 0));
}

}  // namespace
