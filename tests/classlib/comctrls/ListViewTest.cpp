/*
 * Drives a TListView on a shown form and checks its state from two sides: through the control's
 * own getters and through raw list-view messages sent to its window. The tests change columns,
 * items, sub-items, selection and styles, then read the window back, partly with the two fixture
 * helpers. Some of them force a new window halfway and repeat the reads, which shows that the
 * control holds the content and can fill a fresh window from it. A handle saved before such a step
 * must not be used after it, so the helpers ask the view for its handle on every call.
 */
#include "classlib/comctrls/ListView.h"
#include "classlib/graphics/ImageList.h"
#include "platform/commctrl/ListView.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

class ListViewTest : public ControlTest {
 protected:
  // A report view like the main window's status list, with two columns.
  TListView* MakeReportView(TForm* form) {
    auto* view = NewComponent<TListView>(form);
    view->SetParent(form);
    view->SetBounds(0, 0, 300, 200);
    view->SetViewStyle(vsReport);
    view->AddColumn()->SetCaption("Status");
    view->AddColumn()->SetCaption("When");
    Pump();
    return view;
  }

  // Reads a cell from the window, not from the TListItem. Sub-item 0 is the caption and 1 is the
  // first entry of SubItems(), so (1, 1) is the first sub-item of the second row. The zeroed
  // buffer makes an unanswered message come back as an empty string, and text beyond 63 characters
  // would be cut.
  static String WindowText(TListView* view, int index, int subItem) {
    char text[64] = {};
    win::LVITEMA item;
    // The row travels in the WPARAM, so for this message only the sub-item, the buffer and its
    // size need filling in.
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    win::SendMessageA(view->Handle(), win::LVM_GETITEMTEXTA, static_cast<win::WPARAM>(index),
                      reinterpret_cast<win::LPARAM>(&item));
    return text;
  }

  static int WindowCount(TListView* view) {
    return static_cast<int>(win::SendMessageA(view->Handle(), win::LVM_GETITEMCOUNT, 0, 0));
  }
};

TEST_F(ListViewTest, ReportColumnsReachTheWindowAndSurviveANewOne) {
  auto form = MakeShownForm(100, 100, 300, 200);
  auto* view = NewComponent<TListView>(form.get());
  view->SetParent(form.get());
  view->SetViewStyle(vsReport);
  TListColumn* column = view->AddColumn();
  column->SetCaption("Double Click to instantly Change Status");
  column->SetWidth(240);
  // Joins caption and width into one string, so a single comparison covers both. It fetches the
  // handle on each call and therefore still works after RecreateWnd.
  auto read = [&](int index) {
    char text[64] = {};
    win::LVCOLUMNA info;
    // The mask tells the window which fields to fill in; without LVCF_WIDTH, cx would hold nothing
    // to compare.
    info.mask = win::LVCF_TEXT | win::LVCF_WIDTH;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    EXPECT_TRUE(win::SendMessageA(view->Handle(), win::LVM_GETCOLUMNA, static_cast<win::WPARAM>(index),
                                  reinterpret_cast<win::LPARAM>(&info)));
    return String(text) + " " + IntToStr(info.cx);
  };
  EXPECT_EQ(read(0), "Double Click to instantly Change Status 240");
  // The two lowest style bits hold the view kind as a number from 0 to 3, so they are masked out
  // and compared as a value, not tested as separate flags.
  EXPECT_EQ(win::GetWindowLongA(view->Handle(), win::GWL_STYLE) & 3, static_cast<win::LONG>(win::LVS_REPORT));
  view->RecreateWnd();
  EXPECT_EQ(read(0), "Double Click to instantly Change Status 240");
  // With one column the only valid index is 0, so the count itself is already out of range.
  EXPECT_THROW(view->Columns(1), EListError);
}

TEST_F(ListViewTest, ItemsAndTheirSubItemsReachTheWindowAndSurviveANewOne) {
  auto form = MakeShownForm(100, 100, 300, 200);
  TListView* view = MakeReportView(form.get());
  for (const char* caption : {"Away", "Busy", "Here"}) {
    TListItem* item = view->Items()->Add();
    item->SetCaption(caption);
    // The item is in the list before it gets its caption and sub-item, so both changes have to
    // travel to an existing row.
    item->SubItems()->Add(String("since ") + caption);
  }
  ASSERT_EQ(WindowCount(view), 3);
  EXPECT_EQ(WindowText(view, 1, 0), "Busy");
  EXPECT_EQ(WindowText(view, 1, 1), "since Busy");
  // Only the strings go; the row stays, so the count remains 3 and the cell has to be blanked.
  view->Items()->Item(1)->SubItems()->Clear();
  EXPECT_EQ(WindowText(view, 1, 1), "") << "a removed sub-item is emptied in the window";
  view->Items()->Item(2)->SetSelected(true);

  view->SetShowColumnHeaders(false);  // a new window
  EXPECT_TRUE(win::GetWindowLongA(view->Handle(), win::GWL_STYLE) & win::LVS_NOCOLUMNHEADER);
  ASSERT_EQ(WindowCount(view), 3);
  EXPECT_EQ(WindowText(view, 0, 1), "since Away");
  // The same TListItem object is expected, since only the window was replaced and pointers to
  // items stay good.
  EXPECT_EQ(view->Selected(), view->Items()->Item(2));
  // A start of -1 makes the search begin before the first row, so the answer 2 is the first
  // selected row.
  EXPECT_EQ(win::SendMessageA(view->Handle(), win::LVM_GETNEXTITEM, static_cast<win::WPARAM>(-1), win::LVNI_SELECTED),
            2);

  // The rows behind the deleted one move up: "Busy" goes from 1 to 0 and "Here" from 2 to 1, which
  // makes index 2 invalid.
  view->Items()->Item(0)->Delete();
  EXPECT_EQ(view->Items()->Count(), 2);
  EXPECT_EQ(WindowText(view, 0, 0), "Busy");
  EXPECT_EQ(view->Items()->Item(1)->Index(), 1);
  EXPECT_THROW(view->Items()->Item(2), EListError);
  view->Items()->Clear();
  EXPECT_EQ(WindowCount(view), 0);
  EXPECT_EQ(view->Selected(), nullptr);
}

TEST_F(ListViewTest, SelectingByCodeOrByMouseRaisesTheEventsBeforeItReturns) {
  auto form = MakeShownForm(100, 100, 300, 200);
  TListView* view = MakeReportView(form.get());
  for (const char* caption : {"Away", "Busy"}) view->Items()->Add()->SetCaption(caption);
  Log log;
  // Attached after the items are added, so the log holds selection events only. There is no Pump
  // between SetSelected and the check below, which proves that the event is raised inside the
  // call.
  view->OnSelectItem = [&](TObject* sender, TListItem* item, bool selected) {
    EXPECT_EQ(sender, view);
    log.push_back(item->Caption() + (selected ? " selected" : " deselected"));
  };
  view->Items()->Item(0)->SetSelected(true);
  EXPECT_EQ(log, Log{"Away selected"});
  EXPECT_TRUE(view->Items()->Item(0)->Selected());

  log.clear();
  win::RECT r{};
  // The message reads the wanted part of the row from the left field and then overwrites the whole
  // rectangle with the answer.
  r.left = win::LVIR_LABEL;
  ASSERT_TRUE(win::SendMessageA(view->Handle(), win::LVM_GETITEMRECT, 1, reinterpret_cast<win::LPARAM>(&r)));
  const TPoint p = view->ClientToScreen({r.left + 5, (r.top + r.bottom) / 2});
  screen->Click(win::InputEvent::Button::Left, p.x, p.y);
  Pump();
  // The old row is reported before the new one, each with its own call.
  EXPECT_EQ(log, (Log{"Away deselected", "Busy selected"}));
  EXPECT_EQ(view->Selected(), view->Items()->Item(1));

  log.clear();
  Log changes;
  view->OnChange = [&](TObject*, TListItem* item, TItemChange change) {
    changes.push_back(item->Caption() + (change == ctState ? " state" : " other"));
  };
  view->SetSelected(nullptr);
  EXPECT_EQ(log, Log{"Busy deselected"});
  EXPECT_EQ(changes, Log{"Busy state"});
  EXPECT_EQ(view->Selected(), nullptr);
}

TEST_F(ListViewTest, RowSelectReadOnlyAndImagesReachTheWindow) {
  auto form = MakeShownForm(100, 100, 300, 200);
  TListView* view = MakeReportView(form.get());
  const win::HWND window = view->Handle();
  EXPECT_TRUE(win::GetWindowLongA(window, win::GWL_STYLE) & win::LVS_EDITLABELS) << "captions are editable by default";
  view->SetRowSelect(true);
  EXPECT_TRUE(win::SendMessageA(window, win::LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & win::LVS_EX_FULLROWSELECT);
  auto* images = NewComponent<TImageList>(form.get());
  view->SetSmallImages(images);
  view->Columns(1)->SetImageIndex(0);
  view->SetReadOnly(true);
  // Read again because changing the read-only state may replace the window; row select and the
  // image list must hold on whichever window is current.
  const win::HWND second = view->Handle();
  EXPECT_FALSE(win::GetWindowLongA(second, win::GWL_STYLE) & win::LVS_EDITLABELS);
  EXPECT_TRUE(win::SendMessageA(second, win::LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & win::LVS_EX_FULLROWSELECT);
  EXPECT_EQ(reinterpret_cast<win::HIMAGELIST>(win::SendMessageA(second, win::LVM_GETIMAGELIST, win::LVSIL_SMALL, 0)),
            images->Handle());
  win::LVCOLUMNA column;
  column.mask = win::LVCF_IMAGE;
  // Starts at -1 so that the 0 expected below can only have been written by the window.
  column.iImage = -1;
  ASSERT_TRUE(win::SendMessageA(second, win::LVM_GETCOLUMNA, 1, reinterpret_cast<win::LPARAM>(&column)));
  EXPECT_EQ(column.iImage, 0);
  // Removing the list from its owner frees it, so both the property and the window must let go of
  // it.
  form->RemoveComponent(images);
  EXPECT_EQ(view->SmallImages(), nullptr);
  EXPECT_EQ(win::SendMessageA(second, win::LVM_GETIMAGELIST, win::LVSIL_SMALL, 0), 0);
}

}  // namespace
}  // namespace cl::test
