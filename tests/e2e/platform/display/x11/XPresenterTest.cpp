// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>

#include "platform/display/x11/XPresenter.h"
#include "platform/display/x11/XTopLevelWindow.h"
#include "tests/e2e/support/XDisplayTest.h"

namespace {

using win::RECT;
using win::Surface;
using win::x11::PixelView;
using win::x11::XPresenter;

// The colour depends on position and seed, with bytes wrapping at 256, so a shifted picture or
// swapped channels show up as differences. Two seeds must differ at every pixel: (0, 0) is 1, 3,
// 11 with seed 1 and 2, 6, 22 with seed 2.
void Fill(Surface& surface, int seed) {
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      std::uint8_t* p = surface.Row(y) + x * 4;
      p[0] = static_cast<std::uint8_t>(x * 7 + seed);
      p[1] = static_cast<std::uint8_t>(y * 5 + seed * 3);
      p[2] = static_cast<std::uint8_t>((x ^ y) + seed * 11);
      p[3] = 0x5A;  // the unused byte must not matter
    }
  }
}

// Colour of (x, y) of `shot`, compared on B, G, R.
bool SameColour(const Surface& a, int ax, int ay, const Surface& b, int bx, int by) {
  const std::uint8_t* p = a.Row(ay) + ax * 4;
  const std::uint8_t* q = b.Row(by) + bx * 4;
  return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
}

// Right and bottom are exclusive, and the area must lie inside both surfaces because nothing is
// clipped here.
int CountDifferences(const Surface& shot, const Surface& expected, const RECT& area) {
  int differences = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) differences += !SameColour(shot, x, y, expected, x, y);
  }
  return differences;
}

struct PresentCase {
  const char* name;
  XPresenter::Mode mode;
  int width, height;
  friend void PrintTo(const PresentCase& c, std::ostream* os) { *os << c.name << " " << c.width << "x" << c.height; }
};

// Each PresentCase runs the same test, so both ways of sending pixels must give the same picture.
class XPresenterTest : public e2e::XDisplayTest, public testing::WithParamInterface<PresentCase> {};

TEST_P(XPresenterTest, ShowsSurfaceAndLaterOnlyTheDamagedRectangles) {
  const PresentCase& c = GetParam();
  win::x11::XTopLevelOptions options;
  // The window's place on the root is also where the screenshots are taken, so surface and
  // screenshot share coordinates from (0, 0).
  options.bounds = {30, 40, 30 + c.width, 40 + c.height};
  options.className = "PresentTest";
  win::x11::XTopLevelWindow window(X(), options);
  window.Show();
  ASSERT_TRUE(WaitMapped(window.Id()));

  XPresenter presenter(X(), window.Id(), DefaultVisual(X().Get(), X().Screen()), DefaultDepth(X().Get(), X().Screen()),
                       c.mode);
  Surface first;
  first.Resize(c.width, c.height);
  Fill(first, 1);
  const RECT whole{0, 0, c.width, c.height};
  presenter.Present(PixelView::Of(first), {&whole, 1});
  // Asked only after a first Present. A server without shared memory is no failure: Auto is then
  // expected to report false, as NoShm does.
  EXPECT_EQ(presenter.UsesShm(), c.mode == XPresenter::Mode::Auto && X().HasShm());
  EXPECT_EQ(CountDifferences(Screenshot(30, 40, c.width, c.height), first, whole), 0);

  // New pixels everywhere, but only two rectangles (one reaching past the edge) are damaged.
  Surface second = first;
  // Every pixel changes, so anything sent outside the damage is visible in the comparison.
  Fill(second, 2);
  // At 281x205 the second rectangle is {271, 198, 331, 255}, of which 10x7 pixels are inside the
  // window. At 37x23 it is {27, 16, 87, 73}, again 10x7 inside.
  const RECT damaged[] = {{5, 6, 25, 16}, {c.width - 10, c.height - 7, c.width + 50, c.height + 50}};
  presenter.Present(PixelView::Of(second), damaged);
  const Surface shot = Screenshot(30, 40, c.width, c.height);
  // What the screen should hold: the old picture with the damaged parts copied over from the new
  // one.
  Surface expected = first;
  for (const RECT& r : damaged) {
    // Clipping at the right and bottom is enough, since both rectangles start inside the surface.
    for (int y = r.top; y < std::min<int>(r.bottom, c.height); ++y) {
      std::copy_n(second.Row(y) + r.left * 4, (std::min<int>(r.right, c.width) - r.left) * 4,
                  expected.Row(y) + r.left * 4);
    }
  }
  EXPECT_EQ(CountDifferences(shot, expected, whole), 0);
  // (0, 0) is outside both rectangles, so it must still have its first colour.
  EXPECT_FALSE(SameColour(shot, 0, 0, second, 0, 0)) << "an undamaged pixel was sent";
}

// Odd widths and heights are used in all three cases. The lambda makes the case name part of the
// test name, so names must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Modes, XPresenterTest,
                         testing::Values(PresentCase{"Shm", XPresenter::Mode::Auto, 281, 205},
                                         PresentCase{"PutImage", XPresenter::Mode::NoShm, 281, 205},
                                         PresentCase{"ShmOddSize", XPresenter::Mode::Auto, 37, 23}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
