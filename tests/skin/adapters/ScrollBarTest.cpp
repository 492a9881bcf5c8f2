/*
 * Checks the arithmetic of a skinned scroll bar on plain values, without a window. Bar() fills a
 * TacScrollBar, a table row supplies the numbers, and the geometry function is asked for the
 * horizontal and the vertical kind in turn. Thumb, hit and drag cases rest on one model: the range
 * less a page is spread over the track, which is the room between the arrows less the thumb. The
 * metric tests add a small hand-made skin, whose images may lengthen the arrows.
 */
#include <gtest/gtest.h>

#include "skin/adapters/ScrollBar.h"
#include "skin/data/LoadedSkin.h"

namespace skin::test {

namespace {

constexpr int kArrow = 16;  // the platform's SM_CXHSCROLL

// A negative ArrowLength or BarWidth is a multiple of the system's size, a positive one a length
// in pixels, so -1 asks for the plain system size.
TacScrollBar Bar(int kind, int nMin, int nMax, unsigned nPage, int nPos) {
  TacScrollBar bar;
  bar.BarKind = static_cast<std::uint16_t>(kind);
  bar.ArrowLength = bar.BarWidth = -1;
  bar.MinThumbSize = DefaultMinThumbSize;
  bar.ScrollInfo.nMin = nMin;
  bar.ScrollInfo.nMax = nMax;
  bar.ScrollInfo.nPage = nPage;
  bar.ScrollInfo.nPos = nPos;
  return bar;
}

// A bar 116 pixels long has 84 pixels between its arrows.
TEST(ScrollBarThumb, SizeAndPlaceFollowPageAndPosition) {
  const struct {
    const char* name;
    int nMin, nMax;
    unsigned nPage;
    int nPos;
    int size, offset;  // offset: from the end of the first arrow
  } cases[] = {
      {"no page: as long as an arrow", 0, 99, 0, 0, kArrow, 0},
      {"no page, half way", 0, 100, 0, 50, kArrow, 34},  // 50 * 68 / 100
      {"a small page gets the minimum size", 0, 99, 10, 0, DefaultMinThumbSize, 0},
      {"half a page at its end", 0, 99, 50, 50, 42, 42},
      {"nMin counts", 10, 109, 20, 60, 17, 42},  // 20 * 84 / 100 = 16.8; 50 * 67 / 80 = 41.9
      {"a position past the end is clamped", 0, 99, 50, 99, 42, 42},
      {"an empty range has no thumb", 5, 3, 10, 5, 0, 0},
  };
  for (const auto& c : cases) {
    for (int kind : {BarHorz, BarVert}) {
      const TacScrollBar bar = Bar(kind, c.nMin, c.nMax, c.nPage, c.nPos);
      // Both rectangles are 116 long and 16 thick but start at 100 along the bar and 50 across it,
      // so mixed-up axes give a wrong position.
      const win::RECT r = kind == BarHorz ? win::RECT{100, 50, 216, 66} : win::RECT{50, 100, 66, 216};
      // No case expects -1, so a path that leaves an output unset fails, the empty range included.
      int size = -1, pos = -1;
      CalcThumbSizePos(bar, r, size, pos);
      EXPECT_EQ(size, c.size) << c.name << (kind ? " vertical" : " horizontal");
      // The position is in the rectangle's coordinates, not counted from the bar: unscrolled it is
      // 100 + 16 = 116, and the empty range reports that too.
      EXPECT_EQ(pos, 100 + kArrow + c.offset) << c.name << (kind ? " vertical" : " horizontal");
    }
  }
}

TEST(ScrollBarHitTest, EveryPartOfBothBars) {
  // Thumb 17 long (20 * 84 / 100) at 16 + 34 (40 * 67 / 80 = 33.5): pixels 50 .. 66.
  const struct {
    const char* name;
    int along, across;
    int length;
    unsigned page;
    int part;
  } cases[] = {
      {"first arrow, first pixel", 0, 0, 116, 20, PartLineUp},
      {"first arrow, last pixel", 15, 15, 116, 20, PartLineUp},
      {"track before the thumb", 16, 8, 116, 20, PartPageUp},
      {"just before the thumb", 49, 8, 116, 20, PartPageUp},
      {"thumb start", 50, 8, 116, 20, PartThumb},
      {"thumb end", 66, 8, 116, 20, PartThumb},
      {"track after the thumb", 67, 8, 116, 20, PartPageDown},
      {"just before the second arrow", 99, 8, 116, 20, PartPageDown},
      {"second arrow", 100, 8, 116, 20, PartLineDown},
      {"second arrow, last pixel", 115, 8, 116, 20, PartLineDown},
      {"past the end", 116, 8, 116, 20, PartNone},
      {"before the start", -1, 8, 116, 20, PartNone},
      {"beside the bar", 30, 16, 116, 20, PartNone},
      {"a full page leaves no track", 60, 8, 116, 100, PartNone},
      {"a short bar is two half arrows", 9, 8, 20, 20, PartLineUp},
      {"a short bar's second half", 10, 8, 20, 20, PartLineDown},
  };
  for (const auto& c : cases) {
    for (int kind : {BarHorz, BarVert}) {
      // A page of 100 covers the whole range, so there is neither thumb nor track to hit. In a bar
      // of 20 two arrows of 16 do not fit and share it: pixel 20 / 2 = 10 is the first of the
      // second arrow.
      const TacScrollBar bar = Bar(kind, 0, 99, c.page, 40);
      const bool v = kind == BarVert;
      const win::RECT r = v ? win::RECT{200, 300, 216, 300 + c.length} : win::RECT{300, 200, 300 + c.length, 216};
      const int x = v ? 200 + c.across : 300 + c.along, y = v ? 300 + c.along : 200 + c.across;
      // HitTestBar takes y before x. The far edges lie outside: 16 across a bar 16 thick hits
      // nothing.
      EXPECT_EQ(HitTestBar(bar, r, y, x), c.part) << c.name << (v ? " vertical" : " horizontal");
    }
  }
}

// Dragging ends at the last position a full page can show, on both axes, and counts from nMin.
TEST(ScrollBarDrag, PositionFromTheThumbOffset) {
  // The result is nMin + offset * (range - page) / track: 37 * 90 / 74 = 45. An offset of 80 would
  // give 97 and is held at 90. A track of 0 yields nMin, where the formula would divide by zero.
  const struct {
    const char* name;
    int nMin, nMax;
    unsigned nPage;
    int offset, track;
    int pos;
  } cases[] = {
      {"start", 0, 99, 10, 0, 74, 0},
      {"end", 0, 99, 10, 74, 74, 90},
      {"half way", 0, 99, 10, 37, 74, 45},
      {"start with nMin", 10, 109, 10, 0, 74, 10},
      {"end with nMin", 10, 109, 10, 74, 74, 100},
      {"no page counts as one", 0, 99, 0, 68, 68, 99},
      {"no track left", 10, 109, 10, 0, 0, 10},
      {"past the end is clamped", 0, 99, 10, 80, 74, 90},
  };
  for (const auto& c : cases) {
    for (int kind : {BarHorz, BarVert}) {
      EXPECT_EQ(ThumbTrackPosition(Bar(kind, c.nMin, c.nMax, c.nPage, 0), c.offset, c.track), c.pos)
          << c.name << (kind ? " vertical" : " horizontal");
    }
  }
}

class ScrollMetric : public ::testing::Test {
 protected:
  // A skin whose arrow sections ask for arrows of their own length, with arrow masks W x H in Images
  // images.
  void SkinWithArrows(bool reserved, int w, int h, int images) {
    TsGeneralData left;
    left.ClassName = "SCROLLBTNLEFT";
    left.ReservedBoolean = reserved;
    skin.gd = {left};
    TsMaskData mask;
    mask.R = {0, 0, w, h};
    mask.ImageCount = static_cast<std::uint16_t>(images);
    skin.ma = {mask, mask};
    // ConstData holds places in gd and ma: the left arrow's section is entry 0, and the left and
    // top arrows use masks 0 and 1, here two copies of one.
    skin.ConstData.IndexScrollLeft = 0;
    skin.ConstData.MaskScrollLeft = 0;
    skin.ConstData.MaskScrollTop = 1;
  }
  TsLoadedSkin skin;
};

TEST_F(ScrollMetric, ArrowLengthFromTheSkinNeverBelowTheBase) {
  // The mask's images share its width: 66 / 3 = 22 beats the base of 16, 30 / 3 = 10 does not. A
  // negative length multiplies the outcome, 2 * 22 = 44. A positive one is taken as it stands,
  // even 7, which is below the base.
  const struct {
    const char* name;
    bool reserved;
    int w, h, images;
    int arrowLength;
    int horz, vert;
  } cases[] = {
      {"the skin's arrow width", true, 66, 22, 3, -1, 22, 22},
      {"no image count counts as one", true, 22, 22, 0, -1, 22, 22},
      {"a smaller image keeps the base", true, 30, 10, 3, -1, kArrow, kArrow},
      {"not asked for", false, 66, 22, 3, -1, kArrow, kArrow},
      {"twice the length", true, 66, 22, 3, -2, 44, 44},
      {"a length of its own", true, 66, 22, 3, 7, 7, 7},
  };
  for (const auto& c : cases) {
    SkinWithArrows(c.reserved, c.w, c.h, c.images);
    for (int kind : {BarHorz, BarVert}) {
      TacScrollBar bar = Bar(kind, 0, 99, 10, 0);
      bar.ArrowLength = c.arrowLength;
      EXPECT_EQ(GetScrollMetric(bar, false, &skin), kind ? c.vert : c.horz) << c.name;
      // Without a skin the factor applies to the system's 16, so -2 gives 32.
      EXPECT_EQ(GetScrollMetric(bar, false, nullptr), c.arrowLength >= 0 ? c.arrowLength : kArrow * -c.arrowLength)
          << c.name << ": without the skin";
    }
  }
}

TEST_F(ScrollMetric, ThicknessIsTheSystemsUnlessSet) {
  for (int kind : {BarHorz, BarVert}) {
    TacScrollBar bar = Bar(kind, 0, 99, 10, 0);
    // With true the function returns the thickness, from BarWidth; with false it returns the arrow
    // length, from ArrowLength.
    EXPECT_EQ(GetScrollMetric(bar, true, nullptr), 16);
    bar.BarWidth = -2;
    EXPECT_EQ(GetScrollMetric(bar, true, nullptr), 32);
    bar.BarWidth = 9;
    EXPECT_EQ(GetScrollMetric(bar, true, nullptr), 9);
    // A kind that is neither horizontal nor vertical measures 0, although BarWidth is still 9.
    bar.BarKind = 2;
    EXPECT_EQ(GetScrollMetric(bar, true, nullptr), 0);
  }
}

}  // namespace

}  // namespace skin::test
