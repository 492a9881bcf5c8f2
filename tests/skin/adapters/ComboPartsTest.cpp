// What the combo adapters read of a combo box: their button's place, the field's text, the glyph's height.
#include <string>

#include "platform/controls/ComboBoxMessages.h"
#include "skin/adapters/acComboParts.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/SkinPaintFixture.h"

namespace skin::test {

namespace {

// The combo boxes here are plain system windows on a shown form, without a class library control
// behind them, so the functions under test have only the window handle to go by.
class ComboParts : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(50, 50, 400, 300);
  }
  // For the drop-down styles the height of 120 includes the list, and the closed window is lower.
  // That is why the expected rectangles use the measured Height and not 120.
  win::HWND MakeCombo(win::DWORD style, win::DWORD exStyle = 0) {
    return win::CreateWindowExA(exStyle, "ComboBox", "", win::WS_CHILD | win::WS_VISIBLE | style, 10, 10, 150, 120,
                                form->Handle(), nullptr, nullptr, nullptr);
  }
  static int Height(win::HWND wnd) {
    win::RECT r{};
    win::GetWindowRect(wnd, &r);
    return r.bottom - r.top;
  }
  static void Add(win::HWND combo, const std::string& item) {
    win::SendMessageA(combo, win::CB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(item.c_str()));
  }
  cl::TOwned<cl::TForm> form;
};

TEST_F(ComboParts, TheButtonSitsAtTheRightOrForRightToLeftReadingAtTheLeft) {
  struct Case {
    const char* what;
    win::DWORD style, exStyle;
    int left, width;
  };
  // 150 wide; a vertical scroll bar is 16 wide.
  const Case cases[] = {
      {"drop-down", win::CBS_DROPDOWN, 0, 150 - 16 - 2, 16},
      {"drop-down list", win::CBS_DROPDOWNLIST, 0, 150 - 16 - 2, 16},
      {"simple: no button", win::CBS_SIMPLE, 0, 150 - 2, 0},
      {"right-to-left drop-down list", win::CBS_DROPDOWNLIST, win::WS_EX_RTLREADING, 2, 16},
      {"right-to-left simple", win::CBS_SIMPLE, win::WS_EX_RTLREADING, 2, 0},
  };
  // With a button the rectangle runs from 150 - 16 - 2 = 132 to 148, leaving two pixels for the
  // frame; in right-to-left reading it runs from 2 to 18. A simple box gives an empty width at the
  // same edge, 148 to 148 or 2 to 2.
  for (const Case& c : cases) {
    const win::HWND combo = MakeCombo(c.style, c.exStyle);
    const cl::TRect r = ComboButtonRect(combo);
    EXPECT_EQ(r, (cl::TRect{c.left, 2, c.left + c.width, Height(combo) - 2})) << c.what;
    win::DestroyWindow(combo);
  }
}

TEST_F(ComboParts, TheFieldTextIsTheCurrentItemWholeOrTheWindowText) {
  const win::HWND list = MakeCombo(win::CBS_DROPDOWNLIST);
  // The "end" after 5000 letters would be the first thing lost if the text were cut anywhere, so
  // comparing the whole string catches any limit.
  const std::string longItem(5000, 'x');
  Add(list, "short");
  Add(list, longItem + "end");
  EXPECT_EQ(ComboShownText(list), "") << "no current item, no text";
  win::SendMessageA(list, win::CB_SETCURSEL, 1, 0);
  EXPECT_EQ(ComboShownText(list), longItem + "end") << "an item longer than any fixed buffer comes whole";
  win::SendMessageA(list, win::CB_SETCURSEL, 0, 0);
  EXPECT_EQ(ComboShownText(list), "short");

  const win::HWND dropDown = MakeCombo(win::CBS_DROPDOWN);
  Add(dropDown, "item");
  // Adding an item does not make it current, so the text has to come from the window and not from
  // the list.
  win::SetWindowTextA(dropDown, "typed");
  EXPECT_EQ(ComboShownText(dropDown), "typed") << "without a current item the field's own text";
}

// A combo box whose list refuses every item text.
struct RefusingCombo {
  // The combo box's real procedure, which still answers every other message.
  static inline win::WNDPROC previous = nullptr;
  static win::LRESULT Proc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
    // Only the text itself is refused. A question for its length still gets the true answer, 6 for
    // "hidden", so the reader must heed the CB_ERR and not return six characters that were never
    // filled in.
    if (msg == win::CB_GETLBTEXT) return win::CB_ERR;
    return win::CallWindowProcA(previous, wnd, msg, wp, lp);
  }
};

TEST_F(ComboParts, AnItemTheListRefusesGivesAnEmptyText) {
  const win::HWND combo = MakeCombo(win::CBS_DROPDOWNLIST);
  Add(combo, "hidden");
  win::SendMessageA(combo, win::CB_SETCURSEL, 0, 0);
  // The procedure is replaced only after the item is added and selected, so that the box is in an
  // ordinary state with a current item.
  RefusingCombo::previous = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtrA(combo, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(RefusingCombo::Proc)));
  EXPECT_EQ(ComboShownText(combo), "");
}

class ComboGlyph : public painttest::SkinPaintTest {};

// The steps depend on their order, because the fixture's skin is changed in place: the fallback of
// 16 has to be checked before the first glyph is added.
TEST_F(ComboGlyph, OneStateRowOfTheSkinsGlyphOr16) {
  EXPECT_EQ(ComboGlyphHeight(nullptr), 16) << "no manager";
  EXPECT_EQ(ComboGlyphHeight(Manager()), 16) << "a skin without a combo glyph";
  s_skin->ConstData.ComboGlyph = AddMask("COMBOBOX", "GLYPHMASK", {0, 0, 36, 30}, 3, 2, 0);
  EXPECT_EQ(ComboGlyphHeight(Manager()), 10) << "30 pixels in three rows";
  // The whole height of 12 counts as one row here, although the mask has the same 3 as the one
  // before; only the number after it differs.
  s_skin->ConstData.ComboGlyph = AddMask("COMBOBOX", "GLYPHMASK", {0, 0, 36, 12}, 3, 0, 0);
  EXPECT_EQ(ComboGlyphHeight(Manager()), 12);
}

}  // namespace

}  // namespace skin::test
