#include <gtest/gtest.h>

#include "skin/forms/DialogChildKinds.h"

namespace skin::test {
namespace {

using K = TacDialogChildKind;

struct Row {
  const char* lowerClass;
  win::DWORD style;
  TacDialogChildChoice want;
};

// Window styles of a child beside its type, which must not change the choice.
constexpr win::DWORD kChild = 0x50010000;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP

TEST(DialogChildKinds, ChoosesTheAdapterByClassAndType) {
  const Row rows[] = {
      // Statics by type: text of every alignment (and the user item) gets the text adapter; icons,
      // bitmaps, metafiles and the black frame the picture adapter; the other rectangles, frames and
      // etched lines, and simple and owner-drawn statics keep their look.
      {"static", kChild | 0, {K::Static, "CHECKBOX"}},
      {"static", kChild | 1, {K::Static, "CHECKBOX"}},
      {"static", kChild | 2, {K::Static, "CHECKBOX"}},
      {"static", kChild | 3, {K::Icon, "CHECKBOX"}},
      {"static", kChild | 4, {}},
      {"static", kChild | 5, {}},
      {"static", kChild | 6, {}},
      {"static", kChild | 7, {K::Icon, "CHECKBOX"}},
      {"static", kChild | 8, {}},
      {"static", kChild | 9, {}},
      {"static", kChild | 10, {K::Static, "CHECKBOX"}},
      {"static", kChild | 11, {}},
      {"static", kChild | 12, {K::Static, "CHECKBOX"}},
      {"static", kChild | 13, {}},
      {"static", kChild | 14, {K::Icon, "CHECKBOX"}},
      {"static", kChild | 15, {K::Icon, "CHECKBOX"}},
      {"static", kChild | 0x10, {}},
      {"static", kChild | 0x11, {}},
      {"static", kChild | 0x12, {}},
      // Buttons by type: push and default push buttons, push boxes, split buttons, command links
      // and owner-drawn buttons are buttons; check boxes and radio buttons of every kind are
      // check boxes; the group box is a group box.
      {"button", kChild | 0, {K::Button, "BUTTON"}},
      {"button", kChild | 1, {K::Button, "BUTTON"}},
      {"button", kChild | 2, {K::CheckBox, "CHECKBOX"}},
      {"button", kChild | 3, {K::CheckBox, "CHECKBOX"}},
      {"button", kChild | 4, {K::CheckBox, "CHECKBOX"}},
      {"button", kChild | 5, {K::CheckBox, "CHECKBOX"}},
      {"button", kChild | 6, {K::CheckBox, "CHECKBOX"}},
      {"button", kChild | 7, {K::GroupBox, "GROUPBOX"}},
      {"button", kChild | 9, {K::CheckBox, "CHECKBOX"}},
      {"button", kChild | 10, {K::Button, "BUTTON"}},
      {"button", kChild | 11, {K::Button, "BUTTON"}},
      {"button", kChild | 12, {K::Button, "BUTTON"}},
      {"button", kChild | 13, {K::Button, "BUTTON"}},
      {"button", kChild | 14, {K::Button, "BUTTON"}},
      {"button", kChild | 15, {K::Button, "BUTTON"}},
      // The other classes by name alone, but for the owner-drawn tabs and the flat tool bar.
      {"#32770", kChild, {K::TransPanel, "CHECKBOX"}},
      {"tpanel", kChild, {K::DlgPanel, "PANEL"}},
      {"tsilentpaintpanel", kChild, {K::DlgPanel, "PANEL"}},
      {"combobox", kChild, {K::ComboBox, "COMBOBOX"}},
      {"comboboxex32", kChild, {K::ComboBox, "COMBOBOX"}},
      {"combolbox", kChild, {K::ComboList, "COMBOBOX"}},
      {"scrollbar", kChild, {K::Sizer, "CHECKBOX"}},
      {"systabcontrol32", kChild, {K::TabControl, "PAGECONTROL"}},
      {"systabcontrol32", kChild | 0x2000, {}},
      {"syslistview32", kChild, {K::ListView, "EDIT"}},
      {"msctls_updown32", kChild, {K::Spin, "SPEEDBUTTON_SMALL"}},
      {"listbox", kChild, {K::List, "EDIT"}},
      {"link window", kChild, {K::Link, "CHECKBOX"}},
      {"syslink", kChild, {K::Link, "CHECKBOX"}},
      {"toolbarwindow32", kChild, {K::ToolBar, "CHECKBOX"}},
      {"toolbarwindow32", kChild | 0x200, {K::ToolBar, "BAR"}},
      {"edit", kChild, {K::Edit, "EDIT"}},
      {"systreeview32", kChild, {K::TreeView, "EDIT"}},
      {"my_shbrowseforfolder_view", kChild, {K::TransPanel, "CHECKBOX"}},
      {"richedit20a", kChild, {}},
      {"Edit", kChild, {}},  // the caller lowers the name
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.lowerClass) + " style " + std::to_string(row.style & 0xFFFF));
    const TacDialogChildChoice got = ClassifyDialogChild(row.lowerClass, row.style);
    EXPECT_EQ(static_cast<int>(got.Kind), static_cast<int>(row.want.Kind));
    EXPECT_STREQ(got.Section, row.want.Section);
  }
}

}  // namespace
}  // namespace skin::test
