#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/stdctrls/BitBtn.h"
#include "platform/gdi/Gdi.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

// A glyph strip of two 16 x 16 images: green (up) and blue (disabled) above two rows of the
// white key colour, which stays transparent.
struct GlyphCase {
  const char* name;
  bool enabled;
  TButtonLayout layout;
  int margin;
  TPoint probe;  // in the button's client area
  TColor expected;
};

class BitBtnGlyph : public ControlTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(BitBtnGlyph, IsDrawnFromTheStripWhereTheLayoutPutsIt) {
  auto form = MakeShownForm();
  auto* button = NewComponent<TBitBtn>(form.get());
  button->SetParent(form.get());
  button->SetBounds(10, 10, 60, 30);
  TBitmap strip;
  strip.SetSize(32, 16);
  strip.Canvas()->Brush()->SetColor(clWhite);  // the bottom rows: the key colour
  strip.Canvas()->FillRect({0, 0, 32, 16});
  strip.Canvas()->Brush()->SetColor(clLime);
  strip.Canvas()->FillRect({0, 0, 16, 14});
  strip.Canvas()->Brush()->SetColor(clBlue);
  strip.Canvas()->FillRect({16, 0, 32, 14});
  button->SetGlyph(&strip);
  EXPECT_EQ(button->NumGlyphs(), 2) << "a strip of square images counts itself";
  button->SetLayout(GetParam().layout);
  button->SetMargin(GetParam().margin);
  button->SetEnabled(GetParam().enabled);
  Pump();
  const win::HDC dc = win::GetDC(button->Handle());
  EXPECT_EQ(win::GetPixel(dc, GetParam().probe.x, GetParam().probe.y),
            static_cast<win::COLORREF>(ColorToRGB(GetParam().expected)));
  win::ReleaseDC(button->Handle(), dc);
}

// Centred: the glyph's top-left corner at ((60 - 16) / 2, (30 - 16) / 2) = (22, 7).
const GlyphCase kGlyphCases[] = {
    {"CentredUp", true, blGlyphLeft, -1, {30, 15}, clLime},
    {"CentredDisabled", false, blGlyphLeft, -1, {30, 15}, clBlue},
    {"LeftMargin", true, blGlyphLeft, 4, {4 + 8, 15}, clLime},
    {"RightMargin", true, blGlyphRight, 4, {60 - 4 - 8, 15}, clLime},
    {"TopMargin", true, blGlyphTop, 2, {30, 2 + 8}, clLime},
    {"KeyColourShowsTheFace", true, blGlyphLeft, -1, {30, 7 + 15}, clBtnFace},
};

INSTANTIATE_TEST_SUITE_P(Layouts, BitBtnGlyph, ::testing::ValuesIn(kGlyphCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cl::test
