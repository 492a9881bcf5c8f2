/*
 * Checks that DcStateSaver and ObjectSelector undo their changes to a DC when they go out of
 * scope. Each test runs twice, once to a normal end and once left by an exception, and makes the
 * same checks after the guards are gone. Those checks stand outside the try block, since the
 * guards undo their work only on leaving it.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/ObjectSelector.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

using test::TestCanvas;

// A type of its own, so that the catch clauses let other exceptions through to fail the test.
struct PaintFailure : std::runtime_error {
  PaintFailure() : std::runtime_error("paint failure") {}
};

TEST(DcStateSaver, GivesTheDcBackAsItWasAlsoWhenThePaintingRaises) {
  for (const bool fail : {false, true}) {
    TestCanvas canvas(8, 8);
    const HDC dc = canvas.Dc();
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    try {
      const DcStateSaver saved(dc);
      SetViewportOrgEx(dc, 2, 3, nullptr);
      IntersectClipRect(dc, 0, 0, 2, 2);
      SetTextColor(dc, RGB(1, 2, 3));
      SelectObject(dc, red);
      if (fail) throw PaintFailure();
    } catch (const PaintFailure&) {
    }
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin, (POINT{0, 0}));
    RECT box;
    GetClipBox(dc, &box);
    EXPECT_EQ(box, (RECT{0, 0, 8, 8}));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    // SaveDC answers the new level, so 1 means none was left open.
    EXPECT_EQ(SaveDC(dc), 1) << "no saved level is left behind";
    EXPECT_TRUE(DeleteObject(red)) << "the brush is no longer selected";
  }
}

TEST(ObjectSelector, PutsBackWhatItReplacedInReverseOrderAlsoWhenThePaintingRaises) {
  for (const bool fail : {false, true}) {
    TestCanvas canvas(4, 4);
    const HDC dc = canvas.Dc();
    const HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
    const HBRUSH second = CreateSolidBrush(RGB(2, 2, 2));
    try {
      const ObjectSelector outer(dc, first);
      EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), first);
      // Declared later, so destroyed first: it puts the first brush back, then outer restores the
      // stock brush.
      const ObjectSelector inner(dc, second);
      EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), second);
      if (fail) throw PaintFailure();
    } catch (const PaintFailure&) {
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_TRUE(DeleteObject(second));
  }
}

}  // namespace
}  // namespace win
