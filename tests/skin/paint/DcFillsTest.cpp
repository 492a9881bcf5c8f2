/*
 * Checks fills, frames, strip copies and clipping done directly on a device context. The tests
 * draw on a small bitmap in one paper colour and then look at which pixels changed. Positions
 * matter as much as colours, so the bitmaps are larger than the drawn shapes in most tests and the
 * rest must still be paper. Some calls also hand back state, such as the brush or a shrunken
 * rectangle, and that is compared too.
 */
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Colors.h"
#include "platform/gdi/Gdi.h"
#include "skin/paint/DcFills.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

// None of the fixed colours drawn below equals this one, since a pixel painted in the paper colour
// would count as untouched.
constexpr cl::TColor kPaper = 0x203040;

std::unique_ptr<cl::TBitmap> Paper(int w, int h) {
  return Make24(w, h, [](int, int) { return kPaper; });
}

// Every pixel that is not the paper colour, as "x,y".
std::set<std::pair<int, int>> Painted(cl::TBitmap& bmp) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (PixelAt(bmp, x, y) != kPaper) out.insert({x, y});
  return out;
}

TEST(DcFills, FillRectColorKeepsTheContext) {
  auto bmp = Paper(6, 5);
  const win::HDC dc = bmp->Canvas()->Handle();
  const win::HGDIOBJ brush = win::GetCurrentObject(dc, win::OBJ_BRUSH);
  FillRectColor(dc, {1, 1, 4, 3}, cl::clBtnFace);
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_BRUSH), brush);
  EXPECT_EQ(PixelAt(*bmp, 1, 1), cl::ColorToRGB(cl::clBtnFace));
  EXPECT_EQ(PixelAt(*bmp, 3, 2), cl::ColorToRGB(cl::clBtnFace));
  // Right and bottom are excluded, so {1, 1, 4, 3} covers 3 x 2 = 6 pixels.
  EXPECT_EQ(Painted(*bmp).size(), 6u);
}

TEST(DcFills, FillFrameColorStrips) {
  // In the uneven case the hole is 8 - 2 - 3 = 3 wide and 6 - 1 - 2 = 3 high, so 48 - 9 = 39
  // pixels are painted. A top strip of 6 fills the whole rectangle.
  const struct {
    const char* name;
    int l, t, r, b;
    int count;  // painted pixels of the 8 x 6 rectangle at (1, 1)
  } cases[] = {
      {"no widths", 0, 0, 0, 0, 0},
      {"one pixel all round", 1, 1, 1, 1, 8 * 6 - 6 * 4},
      {"top as high as R", 0, 6, 0, 0, 48},
      {"uneven", 2, 1, 3, 2, 8 * 6 - 3 * 3},
  };
  for (const auto& c : cases) {
    auto bmp = Paper(10, 8);
    FillFrameColor(bmp->Canvas()->Handle(), {1, 1, 9, 7}, c.l, c.t, c.r, c.b, 0x0000FF);
    const auto painted = Painted(*bmp);
    // The count and the position test below work together: the right number of pixels, all within
    // the frame, means exactly the frame.
    EXPECT_EQ(painted.size(), static_cast<std::size_t>(c.count)) << c.name;
    for (const auto& [x, y] : painted) {
      const bool inFrame =
          x >= 1 && x < 9 && y >= 1 && y < 7 && (x < 1 + c.l || x >= 9 - c.r || y < 1 + c.t || y >= 7 - c.b);
      EXPECT_TRUE(inFrame) << c.name << " " << x << "," << y;
    }
  }
}

TEST(DcFills, BlitFrameStripsCopiesTheFrameOnly) {
  auto src = Make24(12, 10, Pattern);
  auto bmp = Paper(12, 10);
  BlitFrameStrips(bmp->Canvas()->Handle(), 2, 1, 7, 6, src->Canvas()->Handle(), 4, 3, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 9 && y >= 1 && y < 7;
      // The 7 x 6 area with strips of 2 leaves a hole of 3 x 2, from x = 4 to 6 and y = 3 to 4.
      // Source and target starts differ by (2, 2), hence the shifted pattern.
      const bool frame = inside && (x < 4 || x >= 7 || y < 3 || y >= 5);
      EXPECT_EQ(PixelAt(*bmp, x, y), frame ? Pattern(x + 2, y + 2) : kPaper) << x << "," << y;
    }
}

TEST(DcFills, DrawBevelFrame) {
  auto bmp = Paper(8, 7);
  cl::TRect r{1, 1, 7, 6};
  int width = 2;
  DrawBevelFrame(bmp->Canvas()->Handle(), r, 0xFFFFFF, 0x000000, width);
  // The width is counted down to 0 and the rectangle shrinks by one on each side per frame, so {1,
  // 1, 7, 6} ends as {3, 3, 5, 4}, the part left inside.
  EXPECT_EQ(width, 0);
  EXPECT_EQ(r.left, 3);
  EXPECT_EQ(r.top, 3);
  EXPECT_EQ(r.right, 5);
  EXPECT_EQ(r.bottom, 4);
  // Outer frame: left and top white, right and bottom black; then the inner frame.
  const char* expected[] = {
      "........", ".WWWWWB.", ".WWWWBB.", ".WW..BB.", ".WBBBBB.", ".BBBBBB.", "........",
  };
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 8; ++x) {
      const char c = expected[y][x];
      const cl::TColor want = c == 'W' ? 0xFFFFFF : c == 'B' ? 0x000000 : kPaper;
      EXPECT_EQ(PixelAt(*bmp, x, y), want) << x << "," << y;
    }
}

TEST(DcFills, DrawBevelFrameEdgeCases) {
  auto bmp = Paper(4, 4);
  cl::TRect r{0, 0, 4, 4};
  int width = 0;
  DrawBevelFrame(bmp->Canvas()->Handle(), r, 0xFFFFFF, 0, width);
  EXPECT_EQ(r.right, 4);
  EXPECT_EQ(r.bottom, 4);
  EXPECT_TRUE(Painted(*bmp).empty());
  width = 1;
  // A system colour is refused with an exception here, whereas FillRectColor turns it into its
  // real value.
  EXPECT_THROW(DrawBevelFrame(bmp->Canvas()->Handle(), r, 0, cl::clBtnShadow, width), cl::ERangeError);
}

TEST(DcFills, DrawDottedFrame) {
  auto bmp = Paper(10, 7);
  // Dots come every third pixel, and the black ones also lie on x = 8 and y = 5, the right and
  // bottom of the rectangle. Each black dot has a white one up and to the left, so the bitmap
  // needs room on all sides.
  DrawDottedFrame(bmp->Canvas(), {1, 1, 8, 5});  // 7 x 4
  std::set<std::pair<int, int>> black, white;
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 10; ++x) {
      if (PixelAt(*bmp, x, y) == 0) black.insert({x, y});
      if (PixelAt(*bmp, x, y) == 0xFFFFFF) white.insert({x, y});
    }
  const std::set<std::pair<int, int>> wantBlack = {{1, 1}, {4, 1}, {7, 1}, {1, 5}, {4, 5},
                                                   {7, 5}, {1, 4}, {8, 1}, {8, 4}};
  const std::set<std::pair<int, int>> wantWhite = {{0, 0}, {3, 0}, {6, 0}, {0, 4}, {3, 4},
                                                   {6, 4}, {0, 3}, {7, 0}, {7, 3}};
  EXPECT_EQ(black, wantBlack);
  EXPECT_EQ(white, wantWhite);
}

// A bare control without a window, which makes it a candidate for the clipping below.
class TDot : public cl::TGraphicControl {
 public:
  explicit TDot(cl::TComponent* owner) : cl::TGraphicControl(owner) {}
};

TEST(DcFills, ClipOutGraphicChildren) {
  cl::TWinControl parent(nullptr);
  TDot shown(nullptr), hidden(nullptr);
  cl::TWinControl windowed(nullptr);
  shown.SetBounds(1, 1, 2, 3);
  hidden.SetBounds(5, 0, 2, 2);
  hidden.SetVisible(false);
  windowed.SetBounds(0, 4, 3, 2);
  for (cl::TControl* child :
       {static_cast<cl::TControl*>(&shown), static_cast<cl::TControl*>(&hidden), static_cast<cl::TControl*>(&windowed)})
    child->SetParent(&parent);
  auto bmp = Paper(9, 7);
  const win::HDC dc = bmp->Canvas()->Handle();
  // Only the visible graphic child is cut out, moved by (2, 1): from (1, 1) with size 2 x 3 to
  // columns 3 and 4, rows 2 to 4. The hidden and the windowed child are painted over.
  ClipOutGraphicChildren(dc, &parent, 0, 2, 1);
  FillRectColor(dc, {0, 0, 9, 7}, 0x0000FF);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool excluded = x >= 3 && x < 5 && y >= 2 && y < 5;  // the shown dot moved by (2, 1)
      EXPECT_EQ(PixelAt(*bmp, x, y), excluded ? kPaper : 0x0000FF) << x << "," << y;
    }
  // The controls are local variables, so they are taken off the parent before any of their
  // destructors run.
  for (cl::TControl* child :
       {static_cast<cl::TControl*>(&shown), static_cast<cl::TControl*>(&hidden), static_cast<cl::TControl*>(&windowed)})
    child->SetParent(nullptr);
}

}  // namespace

}  // namespace skin::test
