/*
 * Checks that the object returned by VisibleStyleOff clears WS_VISIBLE for as long as it lives and
 * restores it on destruction, stack unwinding included, but does not set it on a window that was
 * hidden before.
 */
#include <stdexcept>

#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/forms/VisibleStyleOff.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {
namespace {

class VisibleStyle : public cl::test::ControlTest {
 protected:
  // Reads the bit itself; IsWindowVisible would also take the parent windows into account.
  static bool HasVisibleStyle(win::HWND wnd) {
    return (win::GetWindowLongPtrA(wnd, win::GWL_STYLE) & static_cast<win::LONG_PTR>(win::WS_VISIBLE)) != 0;
  }
};

TEST_F(VisibleStyle, IsOffInsideTheScopeAndBackAfterItEvenWhenItRaises) {
  auto form = MakeShownForm();
  const win::HWND wnd = form->Handle();
  {
    const auto off = VisibleStyleOff(wnd);
    EXPECT_FALSE(HasVisibleStyle(wnd));
  }
  EXPECT_TRUE(HasVisibleStyle(wnd));
  EXPECT_THROW(
      {
        const auto off = VisibleStyleOff(wnd);
        throw std::runtime_error("handler failed");
      },
      std::runtime_error);
  EXPECT_TRUE(HasVisibleStyle(wnd));
}

TEST_F(VisibleStyle, AHiddenWindowStaysHidden) {
  auto form = MakeShownForm();
  form->Hide();
  { const auto off = VisibleStyleOff(form->Handle()); }
  EXPECT_FALSE(HasVisibleStyle(form->Handle()));
}

}  // namespace
}  // namespace skin::test
