// Moving and sizing with a frame that follows the mouse: the window moves once, at the end.
#include "platform/window/Activation.h"
#include "platform/window/Messages.h"
#include "skin/forms/BorderDrag.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {
namespace {

using win::RECT;

// An edge ignores movement along its own direction, and a corner takes both offsets. At the
// minimum the dragged edge stops and the opposite one stays: moving left by +150 would leave a
// width of 150, so left is held at 400 - 200 = 200.
TEST(BorderDragFrame, NamedEdgesFollowTheMouseAndStopAtTheMinimumSize) {
  const RECT start{100, 100, 400, 300};  // 300 x 200; the minimum is 200 x 150
  const struct {
    const char* name;
    int code, dx, dy;
    RECT frame;
  } cases[] = {
      {"left out", win::HTLEFT, -20, 50, {80, 100, 400, 300}},
      {"left held at the minimum width", win::HTLEFT, 150, 0, {200, 100, 400, 300}},
      {"right out", win::HTRIGHT, 30, 50, {100, 100, 430, 300}},
      {"right held at the minimum width", win::HTRIGHT, -150, 0, {100, 100, 300, 300}},
      {"top up", win::HTTOP, 40, -10, {100, 90, 400, 300}},
      {"top held at the minimum height", win::HTTOP, 0, 100, {100, 150, 400, 300}},
      {"bottom down", win::HTBOTTOM, 40, 20, {100, 100, 400, 320}},
      {"bottom held at the minimum height", win::HTBOTTOM, 0, -100, {100, 100, 400, 250}},
      {"top-left", win::HTTOPLEFT, -5, -7, {95, 93, 400, 300}},
      {"top-right", win::HTTOPRIGHT, 5, -7, {100, 93, 405, 300}},
      {"bottom-left", win::HTBOTTOMLEFT, -5, 7, {95, 100, 400, 307}},
      {"bottom-right", win::HTBOTTOMRIGHT, 5, 7, {100, 100, 405, 307}},
      {"no edge yet: right and bottom", 0, 5, 7, {100, 100, 405, 307}},
  };
  for (const auto& c : cases) EXPECT_EQ(SizedFrame(start, c.code, c.dx, c.dy, 200, 150), c.frame) << c.name;
}

class BorderDragOfAForm : public cl::test::ShownFormTest {
 protected:
  // Screen coordinates of the real window, which the drag frame does not affect.
  RECT Bounds() const {
    RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    return r;
  }
};

// The window moves by the last mouse position less the starting one: (180, 135) - (150, 110) =
// (30, 25). Unlike a size drag, a move counts from the point given to BeginBorderDrag.
TEST_F(BorderDragOfAForm, AMoveTakesTheWindowAlongOnlyWhenItEnds) {
  PrepareBorderDrag(*form, true);
  EXPECT_EQ(win::GetCapture(), form->Handle());
  BeginBorderDrag(*form, 150, 110, 0, 0, {});
  FollowBorderDrag(*form, {170, 130});
  FollowBorderDrag(*form, {180, 135});
  EXPECT_EQ(Bounds(), (RECT{100, 100, 400, 300})) << "only the frame moves meanwhile";
  EndBorderDrag(*form);
  EXPECT_EQ(Bounds(), (RECT{130, 125, 430, 325}));
  EXPECT_EQ(win::GetCapture(), nullptr);
  EXPECT_FALSE(BorderDrag().Dragging);
}

TEST_F(BorderDragOfAForm, ASizeDragFollowsItsEdgeFromTheFirstMove) {
  PrepareBorderDrag(*form, false);
  // The pressed edge goes into the shared drag state by hand, before the drag begins.
  BorderDrag().HitCode = win::HTTOPLEFT;
  BeginBorderDrag(*form, 100, 100, 250, 0, {});
  FollowBorderDrag(*form, {105, 103});  // the point of reference
  // Measured from (105, 103), not from the starting point: -20 and +10 take the top-left corner
  // from (100, 100) to (80, 110).
  FollowBorderDrag(*form, {85, 113});
  EXPECT_EQ(Bounds(), (RECT{100, 100, 400, 300}));
  EndBorderDrag(*form);
  EXPECT_EQ(Bounds(), (RECT{80, 110, 400, 300}));

  // Narrower than the minimum: the dragged edge is held, the opposite one stays.
  PrepareBorderDrag(*form, false);
  BorderDrag().HitCode = win::HTLEFT;
  BeginBorderDrag(*form, 80, 150, 250, 0, {});
  FollowBorderDrag(*form, {80, 150});
  // A shift of 120 would put the left edge at 200 and leave a width of 200; the minimum of 250
  // holds it at 400 - 250 = 150.
  FollowBorderDrag(*form, {200, 150});
  EndBorderDrag(*form);
  EXPECT_EQ(Bounds(), (RECT{150, 110, 400, 300}));
}

// Without a first move there is no reference point, so ending the drag must keep the bounds and
// also clear the wait, or it would carry over into later drags.
TEST_F(BorderDragOfAForm, ASizeDragLetGoBeforeAnyMoveLeavesTheWindow) {
  PrepareBorderDrag(*form, false);
  BorderDrag().HitCode = win::HTRIGHT;
  BeginBorderDrag(*form, 400, 150, 0, 0, {});
  EndBorderDrag(*form);
  EXPECT_EQ(Bounds(), (RECT{100, 100, 400, 300}));
  EXPECT_FALSE(BorderDrag().WaitFirstMove);
}

}  // namespace
}  // namespace skin::test
