// A glow left under a resting pointer: no mouse move comes to take it away when the form stops being
// active, or when a window that takes no activation comes over the glowing control. It goes with the
// activation, whether another program takes the keyboard or a message box comes up over the form,
// and with the cover; it comes back with the next hover.
#include <functional>
#include <string>
#include <utility>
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

class GlowLeftUnderPointer : public SkinHookOnEverySkin {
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
  // A skinned button, laid out and handled by the form's adapter.
  TButton* AddButton() {
    auto* button = NewComponent<TButton>(form);
    button->SetParent(form);
    button->SetBounds(20, 20, 90, 26);
    form->Provider->Adapter()->AddAllControls(nullptr);
    Pump();
    return button;
  }
  static win::POINT Centre(const win::RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  static win::POINT CentreOf(win::HWND wnd) {
    win::RECT r{};
    win::GetWindowRect(wnd, &r);
    return Centre(r);
  }
  win::POINT OnCloseButton() const {
    const win::RECT& r = form->Provider->CloseButton().Rect;
    return {form->Left() + (r.left + r.right) / 2, form->Top() + (r.top + r.bottom) / 2};
  }
  // A point of the form's client area with no control.
  win::POINT Away() const {
    const cl::TPoint empty = form->ClientToScreen({220, 50});
    return {empty.x, empty.y};
  }
  // Left and hovered again over the active form, so that `at` glows.
  void HoverAnew(win::POINT at) {
    Hover(Away());
    win::SetActiveWindow(form->Handle());
    Pump();
    Hover(at);
  }
};

TEST_P(GlowLeftUnderPointer, GoesWhenAnotherProgramOrABoxTakesTheActivation) {
  if (GetParam().Name == "Linen") GTEST_SKIP() << "Linen gives its buttons no glow";
  TButton* button = AddButton();
  auto onButton = [&] { return CentreOf(button->Handle()); };
  auto onClose = [&] { return OnCloseButton(); };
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
    HoverAnew(c.hovered());
    ASSERT_EQ(ShownGlows(), 1) << "the hovered button glows";
    c.leave();
    EXPECT_EQ(win::GetActiveWindow(), form->Handle());
    // Left and hovered again, it glows again.
    HoverAnew(c.hovered());
    EXPECT_EQ(ShownGlows(), 1);
  }
}

// Windows that take no activation: one shown, one topmost tool window, one moved and one raised over
// the glowing button, and one shown beside the form. Each is made before the hover where it must lie
// below the glow at first, as a window made earlier does.
TEST_P(GlowLeftUnderPointer, GoesWhenAWindowComesOverItsControlWithoutTheActivation) {
  if (GetParam().Name == "Linen") GTEST_SKIP() << "Linen gives its buttons no glow";
  TButton* button = AddButton();
  win::RECT formRect{};
  win::GetWindowRect(form->Handle(), &formRect);
  auto around = [](win::POINT p) { return win::RECT{p.x - 6, p.y - 6, p.x + 6, p.y + 6}; };
  const win::RECT beside{formRect.right + 30, formRect.top, formRect.right + 90, formRect.top + 40};
  auto makeWindow = [&](const win::RECT& r, win::DWORD exStyle) {
    return win::CreateWindowExA(exStyle, "ScriptedOwner", "Cover", win::WS_POPUP, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
  };
  auto makeShown = [&](const win::RECT& r) {
    const win::HWND w = makeWindow(r, 0);
    win::ShowWindow(w, win::SW_SHOWNA);
    return w;
  };
  auto showWithoutActivation = [](win::HWND w, win::POINT) { win::ShowWindow(w, win::SW_SHOWNOACTIVATE); };
  struct Case {
    const char* name;
    bool covers;
    // Made before the hover: the window and where it lies.
    std::function<win::HWND(win::POINT hovered)> make;
    // After the hover: what brings it over the glowing button, or beside it.
    std::function<void(win::HWND, win::POINT hovered)> bring;
  };
  const Case cases[] = {
      {"ShownOverIt", true, [&](win::POINT at) { return makeWindow(around(at), 0); }, showWithoutActivation},
      {"TopmostToolWindowShownOverIt", true,
       [&](win::POINT at) { return makeWindow(around(at), win::WS_EX_TOPMOST | win::WS_EX_TOOLWINDOW); },
       [](win::HWND w, win::POINT) { win::ShowWindow(w, win::SW_SHOWNA); }},
      {"MovedOverIt", true, [&](win::POINT) { return makeShown(beside); },
       [&](win::HWND w, win::POINT at) {
         const win::RECT to = around(at);
         win::SetWindowPos(w, nullptr, to.left, to.top, 0, 0,
                           win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
       }},
      {"RaisedOverIt", true,
       [&](win::POINT at) {
         const win::HWND w = makeShown(around(at));
         win::SetWindowPos(w, win::HWND_BOTTOM, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
         return w;
       },
       [](win::HWND w, win::POINT) {
         win::SetWindowPos(w, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
       }},
      {"ShownBesideTheForm", false, [&](win::POINT) { return makeWindow(beside, 0); }, showWithoutActivation},
  };
  const std::pair<const char*, std::function<win::POINT()>> hovers[] = {
      {"Button", [&] { return CentreOf(button->Handle()); }},
      {"CloseButton", [&] { return OnCloseButton(); }},
  };
  for (const auto& [hoveredName, hovered] : hovers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(hoveredName) + " " + c.name);
      const win::POINT at = hovered();
      const win::HWND other = c.make(at);
      const win::ScopeGuard destroy([other] { win::DestroyWindow(other); });
      HoverAnew(at);
      ASSERT_EQ(ShownGlows(), 1) << "the hovered button glows";
      c.bring(other, at);
      Pump();
      EXPECT_EQ(win::GetActiveWindow(), form->Handle()) << "the other window took no activation";
      EXPECT_EQ(win::WindowFromPoint(at) == other, c.covers);
      EXPECT_EQ(ShownGlows(), c.covers ? 0 : 1);
      // Uncovered, the resting pointer brings no glow back; the next hover does.
      win::ShowWindow(other, win::SW_HIDE);
      Pump();
      EXPECT_EQ(ShownGlows(), c.covers ? 0 : 1);
      HoverAnew(at);
      EXPECT_EQ(ShownGlows(), 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, GlowLeftUnderPointer, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
