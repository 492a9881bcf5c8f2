// A glow left under a resting pointer: no mouse move comes to take it away when the form stops being
// active, so it goes with the activation, whether another program takes the keyboard or a message box
// comes up over the form; and it comes back with the next hover.
#include <functional>
#include <vector>

#include "classlib/stdctrls/Button.h"
#include "platform/ScopeGuard.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/display/InputEvent.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/window/Activation.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/LayeredWindows.h"
#include "tests/skin/forms/HookFixture.h"

namespace skin::test {
namespace {

class GlowOfInactiveForm : public SkinHookOnEverySkin {
 protected:
  void SetUp() override {
    SkinHookOnEverySkin::SetUp();
    win::gdi::RegisterUser32Procs();
    InitLayeredWindows();
    InitGlows();
  }
  void TearDown() override {
    DoneGlows();
    DoneLayeredWindows();
    SkinHookOnEverySkin::TearDown();
  }
  // The glow windows on the screen: click-through layered tool windows.
  static int ShownGlows() {
    constexpr win::LONG kGlowStyle = win::WS_EX_LAYERED | win::WS_EX_TOOLWINDOW;
    int n = 0;
    for (win::HWND h = win::GetTopWindow(nullptr); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
      n += win::IsWindowVisible(h) && (win::GetWindowLongA(h, win::GWL_EXSTYLE) & kGlowStyle) == kGlowStyle;
    return n;
  }
  void Hover(win::POINT at) {
    screen->MoveMouse(at.x, at.y);
    Pump();
  }
};

TEST_P(GlowOfInactiveForm, GoesWhenAnotherProgramOrABoxTakesTheActivation) {
  if (GetParam().Name == "Linen") GTEST_SKIP() << "Linen gives its buttons no glow";
  auto* button = NewComponent<TButton>(form);
  button->SetParent(form);
  button->SetBounds(20, 20, 90, 26);
  form->Provider->Adapter()->AddAllControls(nullptr);
  Pump();
  auto centre = [](const win::RECT& r) { return win::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  auto onButton = [&] {
    win::RECT r{};
    win::GetWindowRect(button->Handle(), &r);
    return centre(r);
  };
  auto onClose = [&] {
    const win::RECT& r = form->Provider->CloseButton().Rect;
    return win::POINT{form->Left() + (r.left + r.right) / 2, form->Top() + (r.top + r.bottom) / 2};
  };
  const cl::TPoint empty = form->ClientToScreen({220, 50});  // no control there
  const win::POINT away{empty.x, empty.y};
  auto toAnotherProgram = [&] {
    screen->GiveFocus(nullptr);
    Pump();
    EXPECT_EQ(ShownGlows(), 0) << "gone when another program takes the keyboard";
    screen->GiveFocus(form->Handle());
    Pump();
  };
  auto underABox = [&] {
    int whileUp = -1;
    IdleScript() = {[&](win::HWND) {
      whileUp = ShownGlows();
      screen->KeyDown(win::VK_RETURN, '\r');
      screen->KeyUp(win::VK_RETURN);
    }};
    win::MessageBoxA(owner, "Something went wrong.", "Vesperine", win::MB_OK);
    EXPECT_EQ(whileUp, 0) << "gone while the box is up";
  };
  struct Case {
    const char* name;
    std::function<win::POINT()> hovered;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"ButtonThenAnotherProgram", onButton, toAnotherProgram},
      {"ButtonThenABox", onButton, underABox},
      {"CloseButtonThenAnotherProgram", onClose, toAnotherProgram},
      {"CloseButtonThenABox", onClose, underABox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hover(away);
    win::SetActiveWindow(form->Handle());
    Pump();
    Hover(c.hovered());
    ASSERT_EQ(ShownGlows(), 1) << "the hovered button glows";
    c.leave();
    EXPECT_EQ(win::GetActiveWindow(), form->Handle());
    // Left and hovered again, it glows again.
    Hover(away);
    Hover(c.hovered());
    EXPECT_EQ(ShownGlows(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, GlowOfInactiveForm, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
