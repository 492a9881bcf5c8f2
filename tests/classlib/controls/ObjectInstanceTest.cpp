/*
 * Puts callables behind plain window procedure addresses and checks their whole life: installed on
 * a window, called, freed and handed out again. The supply is finite and shared, so each test
 * gives back what it took. A freed address is the next one handed out, and the tests use this to
 * prove that it really was returned.
 */
#include "classlib/controls/ObjectInstance.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class ObjectInstance : public ControlTest {};

TEST_F(ObjectInstance, SubclassingByAddressRoutesTheWindowsMessagesToAMethod) {
  auto form = MakeShownForm();
  const win::HWND hwnd = form->Handle();
  const auto saved = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(hwnd, win::GWL_WNDPROC));
  MessageLog seen;
  // Declared ahead of the assignment because the callable captures it by reference and frees
  // itself through it.
  win::WNDPROC instance = nullptr;
  instance = MakeObjectInstance([&](TMessage& message) {
    seen.push_back(message.Msg);
    if (message.Msg == win::WM_USER + 1) {
      message.Result = 42;
      // Putting the old procedure back and freeing this one from inside its own call.
      win::SetWindowLongPtrA(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(saved));
      // The result is set before this call and nothing captured is used after it, since the
      // callable that is running may be gone. The sender still receives 42.
      FreeObjectInstance(instance);
      return;
    }
    message.Result = win::CallWindowProcA(saved, hwnd, message.Msg, message.WParam, message.LParam);
  });
  win::SetWindowLongPtrA(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(instance));
  win::SetWindowTextA(hwnd, "through the stub");
  EXPECT_EQ(form->Caption(), "through the stub") << "the class library's own handling still follows";
  EXPECT_NE(std::find(seen.begin(), seen.end(), win::WM_SETTEXT), seen.end());
  EXPECT_EQ(win::SendMessageA(hwnd, win::WM_USER + 1, 0, 0), 42);
  seen.clear();
  win::SendMessageA(hwnd, win::WM_USER + 2, 0, 0);
  EXPECT_TRUE(seen.empty()) << "unhooked";
}

TEST_F(ObjectInstance, InstancesRunOutAndComeBack) {
  std::vector<win::WNDPROC> taken;
  try {
    // Only the exception ends this loop.
    for (;;) taken.push_back(MakeObjectInstance([](TMessage&) {}));
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Out of system resources");
  }
  ASSERT_GT(taken.size(), 100u);
  FreeObjectInstance(taken[7]);
  // The address goes back to the place it already has in the list, so the loop below frees each
  // one exactly once.
  EXPECT_EQ(MakeObjectInstance([](TMessage&) {}), taken[7]) << "a freed procedure is used again";
  for (win::WNDPROC instance : taken) FreeObjectInstance(instance);
}

TEST_F(ObjectInstance, AllocatedWindowsGetPostedMessagesAndTimers) {
  MessageLog seen;
  const win::HWND wnd = AllocateHWnd([&seen](TMessage& message) {
    if (message.Msg == win::WM_TIMER || message.Msg == win::WM_USER + 9) seen.push_back(message.Msg);
    // An exception leaving the callable is shown in a message box, and the messages and timers
    // after it still arrive.
    if (message.Msg == win::WM_USER + 10) throw EConvertError("from a hidden window");
  });
  EXPECT_FALSE(win::IsWindowVisible(wnd));
  win::SetTimer(wnd, 1, 100, nullptr);
  win::PostMessageA(wnd, win::WM_USER + 9, 0, 0);
  win::PostMessageA(wnd, win::WM_USER + 10, 0, 0);
  Pump();
  // The first timer is stopped before its 100 ms have passed, so just the second one adds a
  // WM_TIMER.
  win::KillTimer(wnd, 1);
  clock.Advance(100);
  win::SetTimer(wnd, 1, 100, nullptr);
  clock.Advance(100);
  Pump();
  EXPECT_EQ(seen, (MessageLog{win::WM_USER + 9, win::WM_TIMER}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "from a hidden window.");
  // The address must be read while the window still exists.
  const auto instance = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(wnd, win::GWL_WNDPROC));
  DeallocateHWnd(wnd);
  EXPECT_FALSE(win::IsWindow(wnd));
  const win::WNDPROC next = MakeObjectInstance([](TMessage&) {});
  EXPECT_EQ(next, instance) << "the window's procedure was given back";
  FreeObjectInstance(next);
}

}  // namespace
}  // namespace cl::test
