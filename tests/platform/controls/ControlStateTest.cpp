/*
 * Checks how long the state that RunWithState keeps for a window lives, above all when a handler
 * destroys its own window. HolderProc passes its messages to RunWithState, which calls Dispatch
 * with the window's Held object. Dispatch logs the message and, on kDestroySelf, stores in g_after
 * what it finds once DestroyWindow has returned. Counter, log and g_after are shared by the tests,
 * so SetUp resets them.
 */
#include <algorithm>
#include <vector>

#include "platform/controls/ControlState.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

constexpr UINT kDestroySelf = WM_USER + 1;

struct Held {
  // Counts destructor runs. It is static so that it can be read after the object is gone.
  static inline int released = 0;
  int touches = 0;
  ~Held() { ++released; }
};

std::vector<UINT> g_dispatched;
// What the handler found after destroying its own window, before it returned.
struct AfterDestroy {
  bool windowGone = false;
  int releasedThen = -1;
  int touches = 0;
};
AfterDestroy g_after;

LRESULT Dispatch(HWND hwnd, Held& state, UINT msg, WPARAM wp, LPARAM lp) {
  g_dispatched.push_back(msg);
  if (msg != kDestroySelf) return DefWindowProcW(hwnd, msg, wp, lp);
  ++state.touches;
  // DestroyWindow sends WM_DESTROY before it returns, so Dispatch runs again, nested in this call,
  // while the outer call still holds its reference to the state.
  DestroyWindow(hwnd);
  ++state.touches;  // the window is gone; its state must not be
  g_after = {!IsWindow(hwnd), Held::released, state.touches};
  return 1;
}

LRESULT HolderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<Held>(hwnd, msg, wp, lp, Dispatch);
}

class ControlState : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A class name can be registered only once, but SetUp runs for each test; the static
    // initializer runs once and keeps its result.
    static const bool registered = [] {
      WNDCLASSW wc;
      wc.lpfnWndProc = HolderProc;
      wc.lpszClassName = u"StateHolder";
      return RegisterClassW(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    Held::released = 0;
    g_dispatched.clear();
    g_after = {};
  }
  static HWND MakeHolder() {
    return CreateWindowExW(0, u"StateHolder", u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  }
};

TEST_F(ControlState, AWindowDestroyedInsideItsOwnHandlerKeepsItsStateUntilTheMessageReturns) {
  const HWND hwnd = MakeHolder();
  ASSERT_TRUE(hwnd);
  ASSERT_FALSE(g_dispatched.empty());
  EXPECT_EQ(g_dispatched.front(), static_cast<UINT>(WM_NCCREATE)) << "the state exists for WM_NCCREATE";
  EXPECT_EQ(SendMessageW(hwnd, kDestroySelf, 0, 0), 1);
  EXPECT_TRUE(g_after.windowGone);
  EXPECT_EQ(g_after.releasedThen, 0) << "released while its handler still ran";
  EXPECT_EQ(g_after.touches, 2);
  EXPECT_EQ(Held::released, 1) << "released once the message is over";
  EXPECT_NE(g_dispatched.back(), static_cast<UINT>(WM_NCDESTROY)) << "WM_NCDESTROY goes to the default procedure";
  EXPECT_NE(std::find(g_dispatched.begin(), g_dispatched.end(), static_cast<UINT>(WM_DESTROY)), g_dispatched.end());
}

TEST_F(ControlState, AWindowWithoutStateGetsTheDefaultProcedure) {
  const HWND hwnd = MakeHolder();
  ASSERT_TRUE(hwnd);
  // No handler is running here, so detaching releases the state at once. The later kDestroySelf
  // gets DefWindowProcW's 0 for an unknown message and the window survives.
  DetachFromWindow<Held>(hwnd);
  EXPECT_EQ(Held::released, 1);
  g_dispatched.clear();
  EXPECT_EQ(SendMessageW(hwnd, kDestroySelf, 0, 0), 0);
  EXPECT_TRUE(g_dispatched.empty());
  EXPECT_TRUE(IsWindow(hwnd));
}

}  // namespace
}  // namespace win::test
