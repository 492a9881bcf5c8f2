#include "classlib/comctrls/ListView.h"

#include "platform/commctrl/ListView.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class ListViewTest : public ControlTest {};

TEST_F(ListViewTest, ReportColumnsReachTheWindowAndSurviveANewOne) {
  auto form = MakeShownForm(100, 100, 300, 200);
  auto* view = NewComponent<TListView>(form.get());
  view->SetParent(form.get());
  view->SetViewStyle(vsReport);
  TListColumn* column = view->AddColumn();
  column->SetCaption("Double Click to instantly Change Status");
  column->SetWidth(240);
  auto read = [&](int index) {
    char text[64] = {};
    win::LVCOLUMNA info;
    info.mask = win::LVCF_TEXT | win::LVCF_WIDTH;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    EXPECT_TRUE(win::SendMessageA(view->Handle(), win::LVM_GETCOLUMNA, static_cast<win::WPARAM>(index),
                                  reinterpret_cast<win::LPARAM>(&info)));
    return String(text) + " " + IntToStr(info.cx);
  };
  EXPECT_EQ(read(0), "Double Click to instantly Change Status 240");
  EXPECT_EQ(win::GetWindowLongA(view->Handle(), win::GWL_STYLE) & 3, static_cast<win::LONG>(win::LVS_REPORT));
  view->RecreateWnd();
  EXPECT_EQ(read(0), "Double Click to instantly Change Status 240");
  EXPECT_THROW(view->Columns(1), EListError);
}

}  // namespace
}  // namespace cl::test
