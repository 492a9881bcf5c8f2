/*
 * Checks the menu symbol shapes, first the lookup from character to symbol id and then the bitmap
 * behind the id. The parameterised tests build a face at the size under test, turn a character
 * into an id with SymbolFor and pass the id to Glyph. The bitmaps are judged by coverage sums
 * along rows and columns and by single pixels, which pins symmetry, hollowness and direction
 * without stored pictures.
 */
#include <gtest/gtest.h>

#include "platform/gdi/text/MenuSymbolFace.h"

namespace win {
namespace {

// Adds up coverage rather than counting pixels: a solid row 7 wide gives 255 * 7 = 1785, and grey
// edge pixels count in part. A sum of zero therefore means the row is wholly blank.
int RowInk(const GlyphBitmap& glyph, int y) {
  int sum = 0;
  for (int x = 0; x < glyph.width; ++x) sum += glyph.At(x, y);
  return sum;
}

int ColumnInk(const GlyphBitmap& glyph, int x) {
  int sum = 0;
  for (int y = 0; y < glyph.height; ++y) sum += glyph.At(x, y);
  return sum;
}

TEST(MenuSymbolFaceTest, OnlyTheMenuCharactersAreSymbols) {
  for (char16_t ch : {u'0', u'1', u'2', u'r', u'a', u'n', u'4'})
    EXPECT_NE(MenuSymbolFace::SymbolFor(ch), 0u) << static_cast<char>(ch);
  // Zero means no symbol, and case matters: 'r' and 'a' have symbols while 'R' and 'A' do not.
  for (char16_t ch : {u'3', u'R', u'A', u' ', u'x', u'\0'}) EXPECT_EQ(MenuSymbolFace::SymbolFor(ch), 0u);
  EXPECT_NE(MenuSymbolFace::SymbolFor(u'0'), MenuSymbolFace::SymbolFor(u'1'));
}

class MenuSymbolSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(MenuSymbolSizeTest, SymbolsSitOnTheBaselineInsideTheirAdvance) {
  MenuSymbolFace face(GetParam());
  for (char16_t ch : {u'0', u'1', u'2', u'r'}) {
    const GlyphBitmap& glyph = face.Glyph(MenuSymbolFace::SymbolFor(ch));
    EXPECT_EQ(glyph.top, glyph.height);  // bottom row on the baseline
    EXPECT_GE(glyph.left, 1);
    // With the check on left, this keeps a blank column on both sides. For an advance of 13 and a
    // left of 1, the bitmap may be at most 11 wide.
    EXPECT_LE(glyph.left + glyph.width, face.Advance() - 1);
    // Ink in either of the last two rows is enough, so a symbol with a blank bottom row still
    // passes.
    EXPECT_GT(RowInk(glyph, glyph.height - 1) + RowInk(glyph, glyph.height - 2), 0);
  }
}

TEST_P(MenuSymbolSizeTest, MinimiseIsABarAtTheBottom) {
  MenuSymbolFace face(GetParam());
  const GlyphBitmap& bar = face.Glyph(MenuSymbolFace::SymbolFor(u'0'));
  EXPECT_EQ(RowInk(bar, 0), 0);
  EXPECT_EQ(RowInk(bar, bar.height / 2), 0);
  EXPECT_EQ(RowInk(bar, bar.height - 1), 255 * bar.width);
}

TEST_P(MenuSymbolSizeTest, MaximiseIsAFrameWithAThickTop) {
  MenuSymbolFace face(GetParam());
  const GlyphBitmap& frame = face.Glyph(MenuSymbolFace::SymbolFor(u'1'));
  const int full = 255 * frame.width;
  // Two solid rows are required at the top but only one at the bottom, which is what makes the top
  // edge thick.
  EXPECT_EQ(RowInk(frame, 0), full);
  EXPECT_EQ(RowInk(frame, 1), full);
  EXPECT_EQ(RowInk(frame, frame.height - 1), full);
  EXPECT_EQ(ColumnInk(frame, 0), 255 * frame.height);
  EXPECT_EQ(frame.At(frame.width / 2, frame.height / 2), 0);  // hollow
}

TEST_P(MenuSymbolSizeTest, RestoreShowsTwoFrames) {
  MenuSymbolFace face(GetParam());
  const GlyphBitmap& restore = face.Glyph(MenuSymbolFace::SymbolFor(u'2'));
  const int w = restore.width;
  const int h = restore.height;
  // Row 0 is the top. The back frame is shifted up and to the right, so two opposite corners carry
  // ink and the other two stay blank.
  EXPECT_GT(restore.At(w - 1, 0), 0);  // the back frame's top right corner
  EXPECT_EQ(restore.At(0, 0), 0);      // nothing above the front frame on the left
  EXPECT_GT(restore.At(0, h - 1), 0);  // the front frame's bottom left corner
  EXPECT_EQ(restore.At(w - 1, h - 1), 0);
}

TEST_P(MenuSymbolSizeTest, CloseIsASymmetricCross) {
  MenuSymbolFace face(GetParam());
  const GlyphBitmap& cross = face.Glyph(MenuSymbolFace::SymbolFor(u'r'));
  const int w = cross.width;
  const int h = cross.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Mirrored pixels must match exactly: in a bitmap 7 wide, column 1 pairs with column 5.
      // ASSERT stops at the first mismatch instead of reporting a failure for pixel after pixel.
      ASSERT_EQ(cross.At(x, y), cross.At(w - 1 - x, y)) << x << "," << y;
      ASSERT_EQ(cross.At(x, y), cross.At(x, h - 1 - y)) << x << "," << y;
    }
  }
  EXPECT_GT(cross.At(w / 2, h / 2), 128);
  EXPECT_EQ(cross.At(w / 2, 0), 0);
}

TEST_P(MenuSymbolSizeTest, ArrowPointsRightAndBulletIsRound) {
  MenuSymbolFace face(GetParam());
  const GlyphBitmap& arrow = face.Glyph(MenuSymbolFace::SymbolFor(u'4'));
  const int w = arrow.width;
  const int h = arrow.height;
  // Blank margin columns are skipped so that the true base and point are compared; -1 means no
  // inked column has been found yet.
  int firstInked = -1, lastInked = -1;
  for (int x = 0; x < w; ++x) {
    if (ColumnInk(arrow, x) == 0) continue;
    if (firstInked < 0) firstInked = x;
    lastInked = x;
  }
  ASSERT_GE(firstInked, 0);
  EXPECT_GT(ColumnInk(arrow, firstInked), ColumnInk(arrow, lastInked)) << "the base is left, the point right";
  for (int y = 0; y < h; ++y) EXPECT_EQ(RowInk(arrow, y), RowInk(arrow, h - 1 - y)) << y;

  const GlyphBitmap& bullet = face.Glyph(MenuSymbolFace::SymbolFor(u'n'));
  EXPECT_GT(bullet.At(bullet.width / 2, bullet.height / 2), 128);
  EXPECT_EQ(bullet.At(0, 0), 0);
  EXPECT_EQ(RowInk(bullet, 1), RowInk(bullet, bullet.height - 2));

  const GlyphBitmap& check = face.Glyph(MenuSymbolFace::SymbolFor(u'a'));
  EXPECT_GT(ColumnInk(check, check.width - 2), 0);
  EXPECT_EQ(check.At(check.width - 2, check.height - 1), 0) << "the long stroke rises to the right";
}

// The shape tests run once for each value, so a size added here goes through all of them.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuSymbolSizeTest, ::testing::Values(8, 13, 16, 24));

}  // namespace
}  // namespace win
