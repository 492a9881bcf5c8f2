/*
 * Checks title buttons and the title icon without showing a form: the defaults of a new button,
 * what its mouse handlers receive, and the copying of glyphs. Buttons are made through their
 * collection, whose Add result is cast to the button type, and the collection is used both with a
 * provider as owner and with none.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "skin/forms/TitleButtons.h"
#include "skin/forms/sSkinProvider.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

TEST(TitleButtons, NewButtonsAreNamedEnabledAndSkinnedAndStoredWithTheirOwner) {
  TsSkinProvider provider(nullptr);
  TsTitleButtons& buttons = *provider.TitleButtons();
  EXPECT_EQ(buttons.GetOwner(), &provider);
  auto* first = static_cast<TsTitleButton*>(buttons.Add());
  auto* second = static_cast<TsTitleButton*>(buttons.Add());
  EXPECT_EQ(buttons.Items(1), second);
  EXPECT_EQ(first->Name(), "TsTitleButton");
  EXPECT_EQ(first->DisplayName(), "TsTitleButton");
  EXPECT_TRUE(first->Enabled());
  EXPECT_TRUE(first->UseSkinData());
  EXPECT_TRUE(first->Glyph()->Empty());
  // A new button starts at -1, which differs from the 0, 1 and 2 seen once it sits on a caption.
  EXPECT_EQ(first->Data.State, -1);
  second->SetName("Pin");
  EXPECT_EQ(second->DisplayName(), "Pin");
  // Names need not be unique, and renaming one button leaves the other's default name alone.
  EXPECT_EQ(first->Name(), "TsTitleButton");
}

TEST(TitleButtons, MouseEventsComeFromTheButtonItself) {
  TsTitleButtons buttons(nullptr);
  auto* button = static_cast<TsTitleButton*>(buttons.Add());
  button->DoMouseDown(cl::mbLeft, 0, 1, 2);  // nothing assigned: nothing happens
  struct Call {
    cl::TObject* sender;
    bool down;
    int x, y;
  };
  std::vector<Call> calls;
  button->OnMouseDown = [&](cl::TObject* s, cl::TMouseButton b, cl::TShiftState, int x, int y) {
    EXPECT_EQ(b, cl::mbLeft);
    calls.push_back({s, true, x, y});
  };
  button->OnMouseUp = [&](cl::TObject* s, cl::TMouseButton, cl::TShiftState, int x, int y) {
    calls.push_back({s, false, x, y});
  };
  button->DoMouseDown(cl::mbLeft, 0, 300, 40);
  button->DoMouseUp(cl::mbLeft, 0, 301, 41);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].sender, button);
  EXPECT_TRUE(calls[0].down);
  EXPECT_EQ(calls[0].x, 300);
  EXPECT_FALSE(calls[1].down);
  EXPECT_EQ(calls[1].y, 41);
}

TEST(TitleButtons, GlyphsAreCopiedIn) {
  auto picture = Make24(3, 2, Pattern);
  TsTitleIcon icon;
  EXPECT_TRUE(icon.Glyph()->Empty());
  EXPECT_EQ(icon.Width(), 0);
  EXPECT_EQ(icon.Height(), 0);
  icon.SetGlyph(picture.get());
  TsTitleButtons buttons(nullptr);
  auto* button = static_cast<TsTitleButton*>(buttons.Add());
  button->SetGlyph(picture.get());
  // Blackening the source after both SetGlyph calls tells a copy from a shared bitmap: a shared
  // one would now read 0 at (2, 1).
  Fill(*picture, [](int, int) { return 0; });
  for (cl::TBitmap* copy : {icon.Glyph(), button->Glyph()}) {
    ASSERT_EQ(copy->Width(), 3);
    EXPECT_EQ(PixelAt(*copy, 2, 1), Pattern(2, 1));
  }
}

}  // namespace

}  // namespace skin::test
