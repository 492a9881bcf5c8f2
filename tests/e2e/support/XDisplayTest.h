#pragma once
// Fixture of the end-to-end tests: one private X server per test process (CTest runs each test in a
// process of its own) and a connection to it. When Xvfb cannot start at all the tests are skipped,
// with the reason, instead of failed.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Types.h"
#include "platform/display/Surface.h"
#include "platform/display/x11/XConnection.h"
#include "tests/e2e/support/XSession.h"

#include <X11/Xlib.h>

namespace e2e {

class XDisplayTest : public testing::Test {
 public:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 protected:
  void SetUp() override;
  void TearDown() override;

  static XSession& Session() { return *s_session; }
  win::x11::XConnection& X() { return *m_x; }
  // Reads events until one satisfies `match` (true) or the limit passes (false); others are dropped
  // unless `keep` is set, in which case they are handed to it.
  bool WaitFor(const std::function<bool(const XEvent&)>& match,
               std::chrono::milliseconds limit = std::chrono::seconds(5),
               const std::function<void(const XEvent&)>& keep = nullptr);
  // Waits until `window` is viewable and the server has drawn everything asked of it so far.
  bool WaitMapped(Window window);
  win::Surface Screenshot(int left, int top, int width, int height);
  // The screen's colour at a root point.
  win::COLORREF ScreenPixel(int x, int y);
  // Runs xdotool with these arguments and expects it to succeed within ten seconds.
  static void Xdotool(const std::vector<std::string>& args);

 private:
  static std::unique_ptr<XSession> s_session;
  std::unique_ptr<win::x11::XConnection> m_x;
};

}  // namespace e2e
