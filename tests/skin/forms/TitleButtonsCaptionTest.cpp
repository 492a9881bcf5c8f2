// The application's own caption buttons on a skinned form: where they go, what the hit test answers
// over them, and the mouse events a press and a release bring.
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/TitleButtons.h"
#include "tests/skin/forms/ProviderFixture.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {
namespace {

using namespace cl;

class TitleButtonsOnCaption : public ProviderTest {
 protected:
  // The form with title buttons whose glyphs are the given widths (0: no glyph), the second one
  // disabled when asked, laid out by a caption repaint.
  TSkinnedTestForm& ShowWithButtons(std::vector<int> glyphWidths, bool secondDisabled = false) {
    TSkinnedTestForm& f = ShowForm();
    for (const int w : glyphWidths) {
      auto* b = static_cast<TsTitleButton*>(f.Provider->TitleButtons()->Add());
      if (w) b->SetGlyph(painttest::Make24(w, 10, painttest::Pattern).get());
      // Both handlers append to the one events list, so the order of press and release is kept as
      // well. The button pointer is captured by value, because the loop variable is gone when the
      // handler runs.
      b->OnMouseDown = [this, b](TObject* sender, TMouseButton, TShiftState, int x, int y) {
        events.push_back({sender == b, true, x, y});
      };
      b->OnMouseUp = [this, b](TObject* sender, TMouseButton, TShiftState, int x, int y) {
        events.push_back({sender == b, false, x, y});
      };
    }
    // Needs at least two widths in the call. The disabling, like the glyphs, comes before the
    // repaint, because the rectangles the tests aim at are read from Data.Rect after it.
    if (secondDisabled) Item(1).SetEnabled(false);
    f.Provider->RepaintCaption();
    Pump();
    return f;
  }
  TsTitleButton& Item(int i) { return *form->Provider->TitleButtons()->Items(i); }
  // The mask image holds ImageCount pictures side by side, so one button's share is the whole
  // width divided by that count. Item(0) must have an image: an index of -1 would turn into a huge
  // unsigned subscript.
  int MaskWidth() {
    const TsMaskData& m = form->Manager->Skin().ma[static_cast<std::size_t>(Item(0).Data.ImageIndex)];
    return (m.R.right - m.R.left) / m.ImageCount;
  }
  struct Event {
    bool fromItself, down;
    int x, y;
  };
  std::vector<Event> events;
};

TEST_F(TitleButtonsOnCaption, SitLeftOfTheSystemButtonsAsWideAsTheirImageOrGlyph) {
  TSkinnedTestForm& f = ShowWithButtons({0, 40});
  const int space = f.Manager->Skin().SkinData.BISpacing;
  const win::RECT min = f.Provider->MinButton().Rect, first = Item(0).Data.Rect, second = Item(1).Data.Rect;
  // An assertion rather than an expectation, since MaskWidth in the table below subscripts the
  // skin's array with this index.
  ASSERT_GE(Item(0).Data.ImageIndex, 0) << "the skin's TITLEBUTTON image";
  const struct {
    const char* name;
    win::RECT got;
    int right, width;
  } cases[] = {
      {"first: the image's width, 8 more pixels off the system buttons", first, min.left - space - 8, MaskWidth()},
      {"second: a glyph wider than the image, plus 2", second, first.left - space, 40 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got.right, c.right);
    EXPECT_EQ(c.got.right - c.got.left, c.width);
    EXPECT_EQ(c.got.top, min.top);
    EXPECT_EQ(c.got.bottom, min.bottom);
  }
}

// The codes count from HTTITLEBUTTON by position. The disabled second button answers as caption
// but still uses up its number, so the third answers HTTITLEBUTTON + 2 and not + 1.
TEST_F(TitleButtonsOnCaption, HitTestAnswersTheirCodesUnlessDisabled) {
  TSkinnedTestForm& f = ShowWithButtons({0, 0, 12}, true);
  const struct {
    int button;
    win::LRESULT want;
  } cases[] = {{0, HTTITLEBUTTON}, {1, win::HTCAPTION}, {2, HTTITLEBUTTON + 2}};
  for (const auto& c : cases) {
    const win::POINT at = Centre(Item(c.button).Data.Rect);
    EXPECT_EQ(HitTest(at.x, at.y), c.want) << c.button;
  }
  EXPECT_EQ(f.Provider->CurrentButton(), HTTITLEBUTTON + 2) << "the last one answered is hot";
  // State 1 is the hot look; the press test below expects 2 while the button is held and 0 once it
  // is left alone.
  EXPECT_EQ(Item(2).Data.State, 1);
}

TEST_F(TitleButtonsOnCaption, PressCallsMouseDownAndAReleaseOverItMouseUp) {
  ShowWithButtons({0, 0}, true);
  const win::POINT first = Centre(Item(0).Data.Rect), disabled = Centre(Item(1).Data.Rect);
  // The handlers are expected to get screen coordinates, while Press and Release take the same
  // kind of point as Data.Rect, so the expected values are converted first.
  const win::POINT s = Screen(first.x, first.y);

  Press(first);
  EXPECT_EQ(Item(0).Data.State, 2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].fromItself && events[0].down);
  EXPECT_EQ(events[0].x, s.x) << "the message's screen point";
  EXPECT_EQ(events[0].y, s.y);
  Release(first);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1].fromItself && !events[1].down);
  EXPECT_EQ(Item(0).Data.State, 0) << "hot reset after the release";

  // Emptying the list makes the next count stand for this press alone: one event means that the
  // release added nothing.
  events.clear();
  Press(first);
  Release({first.x, Item(0).Data.Rect.bottom + 30});  // dragged off into the client
  EXPECT_EQ(events.size(), 1u) << "only the press: a release elsewhere is nobody's";

  events.clear();
  Press(disabled);
  Release(disabled);
  EXPECT_TRUE(events.empty()) << "a disabled button is caption";
}

// The 32 x 32 glyph has to be shrunk to the 16 pixel size class. Only its bottom-left pixel is
// green, so the icon stays red elsewhere even if that corner is taken as the transparent colour.
TEST_F(ProviderTest, ATitleIconGlyphWithoutSizeTakesTheCaptionsSizeClass) {
  TSkinnedTestForm& f = ShowForm();
  const cl::TColor red = painttest::Rgb(255, 0, 0);
  auto glyph =
      painttest::Make24(32, 32, [&](int x, int y) { return x == 0 && y == 31 ? painttest::Rgb(0, 255, 0) : red; });
  f.Provider->TitleIcon()->SetGlyph(glyph.get());
  f.Provider->RepaintCaption();
  Pump();
  const int size = TsSkinProvider::TitleIconSizeClass(f.Provider->NonClientTopHeight());
  ASSERT_EQ(size, 16);
  cl::TBitmap& cache = *f.Provider->SkinData()->CacheBitmap;
  const win::RECT icon = f.Provider->IconRect();
  // With a size of 16 the probes lie at (8, 8) and (15, 1) inside the icon and at (16, 8) and (8,
  // 16) just past its right and bottom edges, so a glyph drawn unscaled would fail the last two.
  EXPECT_EQ(painttest::PixelAt(cache, icon.left + size / 2, icon.top + size / 2), red);
  EXPECT_EQ(painttest::PixelAt(cache, icon.left + size - 1, icon.top + 1), red);
  EXPECT_NE(painttest::PixelAt(cache, icon.left + size, icon.top + size / 2), red);
  EXPECT_NE(painttest::PixelAt(cache, icon.left + size / 2, icon.top + size), red);
}

}  // namespace
}  // namespace skin::test
