#include <gtest/gtest.h>

#include "skin/paint/GlyphLayout.h"

namespace skin::test {

namespace {

constexpr cl::TPoint kGlyph{16, 16};
constexpr cl::TPoint kText{40, 13};
constexpr cl::TRect kWide{10, 20, 110, 50};  // 100 x 30, room along the axis 100 - 56 = 44
constexpr cl::TRect kTall{0, 0, 60, 80};     // 60 x 80, room along the axis 80 - 29 = 51

TEST(GlyphLayout, PlacesGlyphAndCaption) {
  using enum cl::TButtonLayout;
  using enum cl::TAlignment;
  constexpr int rtl = BiDiRightToLeft;
  const struct {
    const char* name;
    cl::TRect r;
    cl::TPoint text;
    cl::TButtonLayout layout;
    cl::TAlignment alignment;
    int margin, spacing, bidi;
    cl::TPoint wantGlyph;
    cl::TRect wantText;
  } cases[] = {
      // Margin = Spacing = 44 div 3 = 14.
      {"left, left, shared room", kWide, kText, blGlyphLeft, taLeftJustify, -1, -1, 0, {24, 27}, {54, 29, 94, 42}},
      {"left, right", kWide, kText, blGlyphLeft, taRightJustify, 4, 2, 0, {48, 27}, {66, 29, 106, 42}},
      {"left, centred", kWide, kText, blGlyphLeft, taCenter, -1, 4, 0, {30, 27}, {50, 29, 90, 42}},
      // Spacing = (44 - 3) div 2 = 20.
      {"right, left, spacing shares", kWide, kText, blGlyphRight, taLeftJustify, 3, -1, 0, {73, 27}, {13, 29, 53, 42}},
      // Margin -1 with a spacing outside centring is 2.
      {"right, right, margin 2", kWide, kText, blGlyphRight, taRightJustify, -1, 5, 0, {92, 27}, {47, 29, 87, 42}},
      {"right, centred", kWide, kText, blGlyphRight, taCenter, 0, 6, 0, {75, 27}, {29, 29, 69, 42}},
      // Across the axis both are centred: x (60 - 16 + 1) div 2 = 22 and (60 - 40 + 1) div 2 = 10.
      {"top, shared room", kTall, kText, blGlyphTop, taLeftJustify, -1, -1, 0, {22, 17}, {10, 50, 50, 63}},
      {"top, odd room", kTall, kText, blGlyphTop, taCenter, 0, 4, 0, {22, 23}, {10, 43, 50, 56}},
      {"bottom", kTall, kText, blGlyphBottom, taLeftJustify, 5, 4, 0, {22, 41}, {10, 24, 50, 37}},
      {"bottom, shared room", kTall, kText, blGlyphBottom, taRightJustify, -1, -1, 0, {22, 47}, {10, 17, 50, 30}},
      // Without a caption the spacing is 0 whatever was asked.
      {"no caption", kWide, {0, 0}, blGlyphLeft, taCenter, -1, 6, 0, {52, 27}, {68, 35, 68, 35}},
      // Right-to-left reading swaps the sides.
      {"right-to-left left", kWide, kText, blGlyphLeft, taLeftJustify, -1, -1, rtl, {78, 27}, {24, 29, 64, 42}},
      {"right-to-left right", kWide, kText, blGlyphRight, taLeftJustify, 3, 2, rtl | 1, {13, 27}, {31, 29, 71, 42}},
      {"other bidi bits", kWide, kText, blGlyphLeft, taLeftJustify, -1, -1, 1 | 4, {24, 27}, {54, 29, 94, 42}},
      // Too small: divisions truncate towards zero, (10 - 16 + 1) div 2 = -2.
      {"overfull", {0, 0, 20, 10}, kText, blGlyphLeft, taCenter, -1, -1, 0, {-12, -2}, {-8, -1, 32, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TGlyphLayout got = CalcGlyphLayout(c.r, kGlyph, c.text, c.layout, c.alignment, c.margin, c.spacing, c.bidi);
    EXPECT_EQ(got.GlyphPos, c.wantGlyph);
    EXPECT_EQ(got.TextBounds, c.wantText);
  }
}

}  // namespace

}  // namespace skin::test
