// The border drag of a skinned form as the user makes it: a press on an edge, mouse moves, a release.
// The edge pressed follows the mouse, the frame shows in a window of its own meanwhile, and the form
// moves once, at the end.
#include <utility>

#include "classlib/forms/Form.h"
#include "skin/forms/BorderDrag.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using win::RECT;

class BorderDragProviderTest : public ProviderTest {
 protected:
  TSkinnedTestForm& SizeableForm() {
    form = cl::NewComponent<TSkinnedTestForm>(cl::Application);
    form->SetBorderStyle(cl::bsSizeable);
    form->SetBounds(200, 150, 300, 200);
    form->Provider->SetResizeMode(rmBorder);
    form->Show();
    Pump();
    return *form;
  }
  static RECT BoundsOf(win::HWND wnd) {
    RECT r{};
    win::GetWindowRect(wnd, &r);
    return r;
  }
  // The frame's window while the drag shows it.
  static win::HWND FrameWindow() {
    const TDragFrameWindow* frame = BorderDrag().Frame.get();
    return frame && frame->Window() ? frame->Window()->Handle() : nullptr;
  }
};

TEST_F(BorderDragProviderTest, TheEdgePressedFollowsTheMouseInAFrameOfItsOwn) {
  const struct {
    const char* name;
    win::POINT press;  // window point on the frame
    int dx, dy;
    RECT bounds;
  } cases[] = {
      {"left edge", {1, 100}, -30, 10, {170, 150, 500, 350}},
      {"top edge", {150, 1}, 10, -25, {200, 125, 500, 350}},
      {"right edge", {298, 100}, 20, 5, {200, 150, 520, 350}},
      {"bottom-left corner, inside the rounded cut", {2, 197}, 15, 12, {215, 150, 500, 362}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SizeableForm();
    const win::POINT start = Screen(c.press.x, c.press.y);
    Press(c.press);
    screen->MoveMouse(start.x + c.dx / 2, start.y + c.dy / 2);
    Pump();
    screen->MoveMouse(start.x + c.dx, start.y + c.dy);
    Pump();
    EXPECT_EQ(BoundsOf(form->Handle()), (RECT{200, 150, 500, 350})) << "only the frame moves meanwhile";
    const win::HWND frame = FrameWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(win::IsWindowVisible(frame));
    EXPECT_EQ(BoundsOf(frame), c.bounds);
    EXPECT_EQ(win::WindowFromPoint({c.bounds.left + 40, c.bounds.top + 40}), form->Handle())
        << "the frame is only its ring";

    screen->Release(win::InputEvent::Button::Left, start.x + c.dx, start.y + c.dy);
    Pump();
    EXPECT_EQ(BoundsOf(form->Handle()), c.bounds);
    EXPECT_EQ(FrameWindow(), nullptr);
    cl::Application->RemoveComponent(std::exchange(form, nullptr));
    Pump();
  }
}

TEST_F(BorderDragProviderTest, ACaptionDragMovesTheWholeFormAtTheEnd) {
  TSkinnedTestForm& f = SizeableForm();
  const win::POINT start = Screen(120, 10);
  Press({120, 10});
  screen->MoveMouse(start.x + 40, start.y + 30);
  Pump();
  EXPECT_EQ(BoundsOf(FrameWindow()), (RECT{240, 180, 540, 380}));
  EXPECT_EQ(BoundsOf(f.Handle()), (RECT{200, 150, 500, 350}));
  screen->Release(win::InputEvent::Button::Left, start.x + 40, start.y + 30);
  Pump();
  EXPECT_EQ(BoundsOf(f.Handle()), (RECT{240, 180, 540, 380}));
}

}  // namespace
}  // namespace skin::test
