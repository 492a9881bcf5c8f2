// A caption button under the mouse is repainted alone, straight onto the window.
#include <algorithm>
#include <vector>

#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "tests/skin/forms/ProviderFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/WindowRegion.h"

namespace skin::test {
namespace {

using Pixels = std::vector<std::vector<std::uint8_t>>;

// Compares raw copies of the window's surface taken before and after an event, so a repaint that
// strays by a single pixel is found. Points are window coordinates with (0, 0) at the frame's
// corner, the same as the button rectangles they are checked against.
class CaptionRepaint : public ProviderTest {
 protected:
  Pixels Snapshot() {
    // Waiting paint messages are handled first, so the copy shows the finished picture.
    Pump();
    const win::gdi::PixelView view = win::gdi::ViewOf(*screen->GetSurface(form->Handle()));
    Pixels rows;
    const int bytes = view.width * view.bitsPerPixel / 8;
    // The rows are copied because the view looks into the live surface, which the next repaint
    // would change under an older snapshot.
    for (int y = 0; y < view.height; ++y) rows.emplace_back(view.Row(y), view.Row(y) + bytes);
    return rows;
  }
  // The window points whose colour changed from one snapshot to the other.
  static std::vector<win::POINT> Changed(const Pixels& a, const Pixels& b, int bytesPerPixel) {
    std::vector<win::POINT> out;
    // Only the three colour bytes of a pixel are compared, so a fourth byte may differ unnoticed.
    // The second snapshot is read at the first one's positions, so both must have the same size.
    for (std::size_t y = 0; y < a.size(); ++y)
      for (std::size_t i = 0; i < a[y].size(); i += bytesPerPixel)
        if (!std::equal(a[y].begin() + i, a[y].begin() + i + 3, b[y].begin() + i))
          out.push_back({static_cast<int>(i / bytesPerPixel), static_cast<int>(y)});
    return out;
  }
  int BytesPerPixel() { return win::gdi::ViewOf(*screen->GetSurface(form->Handle())).bitsPerPixel / 8; }
};

bool Inside(const win::RECT& r, win::POINT p) {
  // Right and bottom are exclusive, as in GDI: a button from 10 to 34 holds column 33 but not 34.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

TEST_F(CaptionRepaint, HoverChangesOnlyTheButtonsRectangle) {
  TSkinnedTestForm& f = ShowForm();
  const TsSkinProvider& p = *f.Provider;
  const Pixels before = Snapshot();
  const struct {
    const char* name;
    // A reference and not a copy, so State is read as it stands after each mouse move.
    const TsCaptionButton& button;
  } cases[] = {{"minimise", p.MinButton()}, {"close", p.CloseButton()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MoveMouse(Centre(c.button.Rect));
    EXPECT_EQ(c.button.State, 1);
    const std::vector<win::POINT> changed = Changed(before, Snapshot(), BytesPerPixel());
    // An empty list would pass the loop below without a single check, so the hover must have
    // changed something.
    EXPECT_FALSE(changed.empty());
    for (const win::POINT& at : changed)
      ASSERT_TRUE(Inside(c.button.Rect, at)) << at.x << "," << at.y << " is outside the hot button";
    MoveMouse({f.Width() / 2, f.Height() / 2});
    // Compared with the first snapshot, so anything the hover leaves behind would also fail the
    // next button's case.
    EXPECT_TRUE(Changed(before, Snapshot(), BytesPerPixel()).empty()) << "back to normal when the mouse leaves";
  }
}

TEST_F(CaptionRepaint, ACaptionTooNarrowForItsButtonsPaintsNoneOnHover) {
  TSkinnedTestForm& f = ShowForm();
  f.SetWidth(100);
  // The button rectangles read below have to belong to the new width.
  f.Provider->RepaintCaption();
  const TsSkinProvider& p = *f.Provider;
  Pump();
  // The narrow width is only useful if the buttons really run into the icon, so this is checked
  // first.
  ASSERT_LE(p.MinButton().Rect.left, p.IconRect().right) << "the minimise button reaches the icon";
  const Pixels before = Snapshot();
  MoveMouse(Centre(p.MinButton().Rect));
  // The button does turn hot; only its painting is left out.
  EXPECT_EQ(p.MinButton().State, 1);
  EXPECT_TRUE(Changed(before, Snapshot(), BytesPerPixel()).empty());
}

TEST_F(CaptionRepaint, TheSizeGripShowsInTheClientsCornerOnly) {
  TSkinnedTestForm& f = ShowForm();
  const Pixels plain = Snapshot();
  f.Provider->SetGripMode(gmRightBottom);
  f.Provider->RepaintCaption();
  // The grip lies in the client area, so that has to be painted again as well as the caption.
  win::InvalidateRect(f.Handle(), nullptr, win::TRUE);
  const Pixels withGrip = Snapshot();
  const win::POINT at = f.Provider->GripPosition();
  // From the grip's own position to the inner edge of the right and bottom borders, all in window
  // coordinates.
  const win::RECT grip{at.x, at.y, f.Width() - f.Provider->SysBorderWidth(),
                       f.Height() - f.Provider->SysBorderHeight()};
  const std::vector<win::POINT> changed = Changed(plain, withGrip, BytesPerPixel());
  EXPECT_FALSE(changed.empty());
  for (const win::POINT& p : changed) ASSERT_TRUE(Inside(grip, p)) << p.x << "," << p.y;
  // The grip's dots lie in its lower right; around them the form's own background shows.
  EXPECT_EQ(std::count_if(changed.begin(), changed.end(), [&](win::POINT p) { return p.x == at.x && p.y == at.y; }), 0);
}

// The corners cut off by the window's region are not on the screen; everything else is the same.
TEST_F(CaptionRepaint, PrintingTheFormGivesWhatTheScreenShows) {
  TSkinnedTestForm& f = ShowForm();
  const Pixels shown = Snapshot();
  // Filled with an odd colour, so a spot that printing leaves out will differ from the screen and
  // not pass as background.
  auto printed = painttest::Make24(f.Width(), f.Height(), [](int, int) { return painttest::Rgb(1, 2, 3); });
  // Both flags are needed: one prints the frame and caption, the other the client area.
  win::SendMessageA(f.Handle(), win::WM_PRINT, reinterpret_cast<win::WPARAM>(printed->Canvas()->Handle()),
                    win::PRF_NONCLIENT | win::PRF_CLIENT);
  int differing = 0;
  for (int y = 0; y < f.Height(); ++y)
    for (int x = 0; x < f.Width(); ++x) {
      // Pixels outside the window's region show whatever lies behind the form, so they cannot be
      // compared with the print.
      if (!vesp::test::ShownByWindow(f.Handle(), x, y)) continue;
      const std::uint8_t* s = shown[y].data() + x * BytesPerPixel();
      // The surface stores blue, green, red, while a TColor has red in its lowest byte: bytes 10,
      // 20, 30 in hex become 0x102030.
      const cl::TColor onScreen = s[2] | s[1] << 8 | s[0] << 16;
      if (painttest::PixelAt(*printed, x, y) != onScreen) ++differing;
    }
  // Differences are counted and checked once, so a bad print gives one failure with its size and
  // not one for every pixel.
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace skin::test
