// The skinned check box and radio button: what its adapter does with each message, and its pictures
// in the program's own skin.
#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

#include "classlib/stdctrls/RadioButton.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "skin/adapters/acCheckBoxWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using vesp::test::GoldenName;

// Drives TacCheckBoxWnd over plain "Button" windows, and once over a class-library radio button.
// The fixture makes a box over the backdrop, hooks a recorder into it and then puts the adapter on
// top, so the recorder sees just what the adapter lets through. Tests either send messages and
// check what came through and what was answered, or compare pictures taken by printing, from the
// screen or from the adapter's CacheBitmap. The fixture holds one box at a time, so a test that
// needs another calls Drop first.
constexpr int kWidth = 100, kHeight = 21;

class CheckBoxWndTest : public BackdropTest {
 protected:
  win::HWND MakeCheckBox(win::DWORD style, const char* text = "Option") {
    wnd = MakeWindow("Button", text, style, {20, 30, 20 + kWidth, 30 + kHeight});
    // The recorder has to go in before the adapter. Hooked in afterwards, it would sit above the
    // adapter and also see the messages that the adapter swallows.
    RecordWhatReaches(wnd);
    adapter = CreateAdapter<TacCheckBoxWnd>({wnd, nullptr, manager, "CHECKBOX", true});
    // Hooking and adapting may send messages of their own; clearing them here lets a test start
    // from an empty record.
    Reached().clear();
    return wnd;
  }
  void Drop() {
    // The adapter goes while its window still exists; wnd keeps the stale handle until the next
    // MakeCheckBox.
    adapter.reset();
    win::DestroyWindow(wnd);
  }

  win::HWND wnd = nullptr;
  TacAdapterPtr<TacCheckBoxWnd> adapter;
};

// Compares over the size of a, so b must be at least as large. An a of 0 x 0 equals every picture.
bool SamePicture(cl::TBitmap& a, cl::TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (painttest::PixelAt(a, x, y) != painttest::PixelAt(b, x, y)) return false;
  return true;
}

// Rows: check boxes unchecked, checked and indeterminate, radio buttons unchecked and checked, and a
// checked box with its text on the left; columns: normal and under the mouse.
TEST_F(CheckBoxWndTest, Pictures) {
  const struct {
    win::DWORD style;
    win::WPARAM check;
  } rows[] = {
      {win::BS_AUTO3STATE, win::BST_UNCHECKED},     {win::BS_AUTO3STATE, win::BST_CHECKED},
      {win::BS_AUTO3STATE, win::BST_INDETERMINATE}, {win::BS_AUTORADIOBUTTON, win::BST_UNCHECKED},
      {win::BS_AUTORADIOBUTTON, win::BST_CHECKED},  {win::BS_AUTOCHECKBOX | win::BS_LEFTTEXT, win::BST_CHECKED},
  };
  for (const auto& skin : vesp::test::ProjectSkins()) {
    SCOPED_TRACE(skin.Name);
    UseSkin(skin);
    // Six rows of two cells give a sheet of 200 x 126 pixels; the cell of row 2 under the mouse,
    // for example, starts at (100, 42).
    auto sheet = NewBitmap24(2 * kWidth, static_cast<int>(std::size(rows)) * kHeight);
    int y = 0;
    for (const auto& row : rows) {
      MakeCheckBox(row.style);
      win::SendMessageA(wnd, win::BM_SETCHECK, row.check, 0);
      for (const bool hot : {false, true}) {
        // Being under the mouse is set through the manager rather than by moving a pointer, so the
        // picture does not depend on where the pointer is.
        manager->SetHotWindow(hot ? wnd : nullptr);
        const auto picture = Printed(wnd);
        win::BitBlt(sheet->Canvas()->Handle(), hot ? kWidth : 0, y, kWidth, kHeight, picture->Canvas()->Handle(), 0, 0,
                    win::SRCCOPY);
      }
      // Cleared before Drop, so that the manager is not left with the handle of a destroyed
      // window.
      manager->SetHotWindow(nullptr);
      Drop();
      y += kHeight;
    }
    EXPECT_TRUE(vesp::test::MatchesGolden(sheet->Handle(), GoldenName("skin/adapters/check-boxes.png", skin)));
  }
}

TEST_F(CheckBoxWndTest, MessageTable) {
  MakeCheckBox(win::BS_AUTOCHECKBOX);
  using namespace win;
  // Stands twice in an expected list: redrawing goes off before the message and on again after it,
  // which keeps the button's own procedure from drawing over the skin in between.
  const UINT redraw = WM_SETREDRAW;
  // A row holds a name, the message, its wParam, the messages that must reach the box, the
  // expected answer and the lParam. The rows share one box and depend on their order: the
  // BM_SETCHECK row leaves it checked, and so the last row reads BST_CHECKED.
  CheckMessageRows(
      wnd, Reached(),
      {
          {"painting is the adapter's", WM_PAINT, 0, {}, 0},
          {"printing paints through the adapter", WM_PRINT, 0, {}, 0, PRF_CLIENT},
          {"the frame is swallowed", WM_NCPAINT, 1, {}, 0},
          {"erasing is swallowed", WM_ERASEBKGND, 0, {}, 0},
          {"enabling reaches it once, redrawing held", WM_ENABLE, 1, {redraw, WM_ENABLE, redraw}},
          {"a check reaches it once, redrawing held", BM_SETCHECK, BST_CHECKED, {redraw, BM_SETCHECK, redraw}},
          {"a press too", BM_SETSTATE, 1, {redraw, BM_SETSTATE, redraw}},
          {"the focus goes on", WM_SETFOCUS, 0, {WM_SETFOCUS}},
          {"the mouse's arrival goes on", SM_ALPHACMD, SkinCommandWParam(CmdMouseEnter), {SM_ALPHACMD}},
          {"the skin command is answered", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), {}, 1},
          {"anything else goes on", BM_GETCHECK, 0, {BM_GETCHECK}, BST_CHECKED},
      });
  // On Windows, WM_SETREDRAW with TRUE makes a hidden window visible again, so the pair around a
  // check must not be sent here.
  ShowWindow(wnd, SW_HIDE);
  CheckMessageRows(wnd, Reached(),
                   {
                       {"a hidden box takes its check as it is", BM_SETCHECK, BST_UNCHECKED, {BM_SETCHECK}},
                   });
}

TEST_F(CheckBoxWndTest, AHiddenBoxPaintsOnlyIntoAGivenDc) {
  MakeCheckBox(win::BS_AUTOCHECKBOX);
  const auto shown = Printed(wnd);
  win::ShowWindow(wnd, win::SW_HIDE);
  // An emptied cache shows whether anything was painted: a paint would have to give it a size
  // again. The WM_PAINT below carries no DC in its wParam.
  adapter->SkinData->CacheBitmap->SetSize(0, 0);
  win::SendMessageA(wnd, win::WM_PAINT, 0, 0);
  EXPECT_EQ(adapter->SkinData->CacheBitmap->Width(), 0) << "no DC given: nothing painted";
  EXPECT_TRUE(SamePicture(*Printed(wnd), *shown)) << "printed while hidden";
}

TEST_F(CheckBoxWndTest, ABoxWhoseSkinStateIsUpdatingIsStillPainted) {
  MakeCheckBox(win::BS_AUTOCHECKBOX);
  const auto unchecked = OnScreen(wnd);
  // Stays on for the rest of the test, so both later pictures are taken while the state says
  // updating.
  adapter->SkinData->SetUpdating(true);
  win::SendMessageA(wnd, win::BM_SETCHECK, win::BST_CHECKED, 0);
  const auto checked = OnScreen(wnd);
  EXPECT_FALSE(SamePicture(*checked, *unchecked)) << "the new check shows at once";
  EXPECT_TRUE(SamePicture(*checked, *Printed(wnd)));
}

TEST_F(CheckBoxWndTest, TheSpaceBarShowsThePushedGlyphAtOnce) {
  MakeCheckBox(win::BS_AUTOCHECKBOX);
  // The focus comes before the first picture, so that a focus mark cannot be what makes the two
  // pictures differ.
  win::SetFocus(wnd);
  const auto focused = Printed(wnd);
  win::SendMessageA(wnd, win::WM_KEYDOWN, win::VK_SPACE, 0);
  ASSERT_TRUE(win::SendMessageA(wnd, win::BM_GETSTATE, 0, 0) & win::BST_PUSHED);
  // The cache is read directly because taking a picture could itself repaint the box and hide a
  // missing paint. This is a reference to the live bitmap, so the comparison with the focused
  // picture must come before the box is printed again.
  cl::TBitmap& onScreen = *adapter->SkinData->CacheBitmap;
  EXPECT_FALSE(SamePicture(onScreen, *focused)) << "the picture changed with the key";
  EXPECT_TRUE(SamePicture(onScreen, *Printed(wnd))) << "and shows the pushed box";
}

TEST_F(CheckBoxWndTest, DisabledPixelsAreSixTenthsBackdropAndFourTenthsBox) {
  MakeCheckBox(win::BS_AUTOCHECKBOX);
  const auto enabled = Printed(wnd);
  win::EnableWindow(wnd, win::FALSE);
  const auto disabled = Printed(wnd);
  // The box lies at (20, 30) on the backdrop, so its pixel (8, 10) covers the backdrop's (28, 40).
  const cl::TColor behind = backdrop->PixelAt(20 + 8, 30 + 10), own = painttest::PixelAt(*enabled, 8, 10);
  // Mixes one colour channel, with shift 0 for red, 8 for green and 16 for blue. A backdrop of 200
  // under a box of 100 gives 0.6 * 200 + 0.4 * 100 = 160.
  auto mix = [&](int shift) {
    return static_cast<int>(std::nearbyint(0.6 * ((behind >> shift) & 0xFF) + 0.4 * ((own >> shift) & 0xFF)));
  };
  EXPECT_EQ(painttest::PixelAt(*disabled, 8, 10), painttest::Rgb(mix(0), mix(8), mix(16))) << "inside the glyph";
}

// The main window's radio buttons are class-library controls: hooked through their window method, they
// show the same glyph as a plain window.
TEST_F(CheckBoxWndTest, AClassLibraryRadioButtonShowsTheSameGlyph) {
  MakeCheckBox(win::BS_AUTORADIOBUTTON);
  win::SendMessageA(wnd, win::BM_SETCHECK, win::BST_CHECKED, 0);
  const auto plain = Printed(wnd);
  Drop();
  auto* radio = cl::NewComponent<cl::TRadioButton>(form.get());
  radio->SetBounds(20, 30, kWidth, kHeight);
  radio->SetCaption("Option");
  radio->SetParent(backdrop);
  radio->SetChecked(true);
  // Declared before the adapter that points to it, so that it is destroyed after the adapter.
  TsCommonData skinData(radio, true);
  skinData.SetSkinSection("CHECKBOX");  // as the child-control adapter sets it
  const auto owned = CreateAdapter<TacCheckBoxWnd>({radio->Handle(), &skinData, manager, "", true});
  const auto picture = Printed(radio->Handle());
  // Just the 16 columns on the left, where the glyph is, are compared; the caption may be drawn in
  // another font.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(painttest::PixelAt(*picture, x, y), painttest::PixelAt(*plain, x, y)) << x << "," << y;
  EXPECT_EQ(win::SendMessageA(radio->Handle(), SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), 0), 1);
}

}  // namespace
}  // namespace skin::test
