/*
 * Runs TacListViewWnd on a SysListView32 window and its header: which messages pass through, how a
 * thumb drag turns into row scrolling, which column is hot or pressed, and what colours and
 * pictures result. MakeList comes first, because it fills the list and header handles the other
 * helpers use. A ProcLog, where a test needs one, goes on next and Adapt follows, so that the log
 * lies under the adapter and sees just what the adapter passes on. Thumb positions are kept in a
 * track state shared beyond a single test.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/commctrl/Header.h"
#include "platform/commctrl/ListView.h"
#include "skin/adapters/HeaderItemLayout.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/adapters/acListViewWnd.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

// The list is 240 wide and its columns take 90 + 60 + 50 = 200, so the header keeps an area right
// of the columns for the mouse test.
constexpr cl::TRect kListRect{10, 10, 250, 150};

class ListViewWnd : public EditAdapterTest {
 protected:
  // A report list of three columns (Title 90, Date 60, Size 50) and Rows rows.
  win::HWND MakeList(win::DWORD View = win::LVS_REPORT, int Rows = 40) {
    const cl::TRect r = kListRect;
    list = win::CreateWindowExA(0, "SysListView32", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | View, r.left,
                                r.top, r.right - r.left, r.bottom - r.top, form->Handle(), nullptr, nullptr, nullptr);
    int at = 0;
    for (const auto& [title, width] : {std::pair{"Title", 90}, std::pair{"Date", 60}, std::pair{"Size", 50}}) {
      // pszText needs a writable buffer, hence the copy; it has to live just until SendMessageA
      // returns, since the list keeps its own text.
      std::string text = title;
      win::LVCOLUMNA column;
      column.mask = win::LVCF_TEXT | win::LVCF_WIDTH;
      column.pszText = text.data();
      column.cx = width;
      win::SendMessageA(list, win::LVM_INSERTCOLUMNA, at++, reinterpret_cast<win::LPARAM>(&column));
    }
    for (int i = 0; i < Rows; ++i) {
      std::string text = "Item " + std::to_string(i);
      win::LVITEMA item;
      item.mask = win::LVIF_TEXT;
      item.iItem = i;
      item.pszText = text.data();
      win::SendMessageA(list, win::LVM_INSERTITEMA, 0, reinterpret_cast<win::LPARAM>(&item));
    }
    header = reinterpret_cast<win::HWND>(win::SendMessageA(list, win::LVM_GETHEADER, 0, 0));
    return list;
  }
  TacAdapterPtr<TacListViewWnd> Adapt() {
    return CreateAdapter<TacListViewWnd>({list, nullptr, manager, "LISTVIEW", true});
  }
  // The mask limits the change to the format, so text and width stay. The format is replaced as a
  // whole, which is why callers pass HDF_STRING again along with the alignment.
  void SetFormat(int Column, int Format) {
    win::HDITEMA item;
    item.mask = win::HDI_FORMAT;
    item.fmt = Format;
    win::SendMessageA(header, win::HDM_SETITEMA, static_cast<win::WPARAM>(Column),
                      reinterpret_cast<win::LPARAM>(&item));
  }
  // A point of the header in screen coordinates.
  win::POINT HeaderPoint(int X, int Y) const {
    win::POINT p{X, Y};
    win::ClientToScreen(header, &p);
    return p;
  }
  int TopIndex() const { return static_cast<int>(win::SendMessageA(list, win::LVM_GETTOPINDEX, 0, 0)); }

  win::HWND list = nullptr;
  win::HWND header = nullptr;
};

using ListViewLook = vesp::test::OnEachSkin<ListViewWnd>;

TEST_F(ListViewWnd, MessageTable) {
  MakeList();
  // Made before Adapt: a log put on afterwards would lie above the adapter and note messages the
  // adapter swallows.
  ProcLog log(list);
  auto adapter = Adapt();
  const int index = adapter->SkinData->SkinIndex;
  // CmdGetSkinIndex answers the index plus one, so section 0 answers 1. With an index of -1 the
  // expected answer would be 0, so a found section is required first.
  ASSERT_GE(index, 0);
  CheckMessageRows(list, log.Log,
                   {{"asks to have the position in LParam", SM_ALPHACMD, Command(CmdBeforeScroll), false, 1},
                    {"its section", SM_ALPHACMD, Command(CmdGetSkinIndex), false, index + 1},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"a thumb drag becomes LVM_SCROLL", win::WM_VSCROLL, win::SB_THUMBTRACK, false, {}, 3},
                    {"other scroll codes go on", win::WM_VSCROLL, win::SB_LINEDOWN, true, {}, 3},
                    {"list messages go on", win::LVM_GETITEMCOUNT, 0, true, 40},
                    {"hit tests go on", win::WM_NCHITTEST, 0, true, {}}});
  // The table's thumb row proves just that WM_VSCROLL stops at the adapter; this second drag shows
  // that LVM_SCROLL reaches the list in its place.
  log.Log.clear();
  win::SendMessageA(list, win::WM_VSCROLL, win::SB_THUMBTRACK, 6);
  EXPECT_TRUE(log.Saw(win::LVM_SCROLL));
}

TEST_F(ListViewWnd, HeaderMessageTable) {
  MakeList();
  ProcLog log(header);
  auto adapter = Adapt();
  ASSERT_EQ(adapter->Header, header);
  CheckMessageRows(header, log.Log,
                   {{"paint is the adapter's", win::WM_PAINT, 0, false, {}},
                    {"erase swallowed", win::WM_ERASEBKGND, 0, false, {}},
                    {"hit test goes on", win::WM_NCHITTEST, 0, true, {}},
                    {"press goes on", win::WM_LBUTTONDOWN, win::MK_LBUTTON, true, {}, win::MAKELPARAM(20, 5)},
                    {"release goes on", win::WM_LBUTTONUP, 0, true, {}, win::MAKELPARAM(20, 5)},
                    {"header messages go on", win::HDM_GETITEMCOUNT, 0, true, 3}});
  // The adapter paints the header in report view alone, so after the switch the same WM_PAINT that
  // the table saw swallowed must reach the header's procedure.
  win::SendMessageA(list, win::LVM_SETVIEW, win::LV_VIEW_ICON, 0);
  log.Log.clear();
  win::SendMessageA(header, win::WM_PAINT, 0, 0);
  EXPECT_TRUE(log.Saw(win::WM_PAINT)) << "outside report view the header paints itself";
}

// A drag scrolls by the new position less LastPosition. From 2 to 7 moves five rows down, from 7
// to 7 none, and from 7 to 4 three rows up, which takes the top row from 5 to 2.
TEST_F(ListViewWnd, DraggingTheThumbScrollsByWholeRows) {
  MakeList();
  auto adapter = Adapt();
  ASSERT_EQ(TopIndex(), 0);
  TrackState().LastPosition = 2;
  win::SendMessageA(list, win::WM_VSCROLL, win::SB_THUMBTRACK, 7);
  EXPECT_EQ(TopIndex(), 5) << "five rows down";
  TrackState().LastPosition = 7;
  win::SendMessageA(list, win::WM_VSCROLL, win::SB_THUMBTRACK, 7);
  EXPECT_EQ(TopIndex(), 5) << "no move, no scroll";
  win::SendMessageA(list, win::WM_VSCROLL, win::MAKEWPARAM(win::SB_THUMBTRACK, 4), 0);
  EXPECT_EQ(TopIndex(), 2) << "the position from the high word when LParam is 0";
  // The track state outlives this test, so a position left in it would shift the first drag of a
  // later one.
  ResetTrackState();
}

TEST_F(ListViewWnd, HotAndPressedColumnsFollowTheMouse) {
  MakeList();
  win::SetWindowLongA(header, win::GWL_STYLE, win::GetWindowLongA(header, win::GWL_STYLE) | win::HDS_FULLDRAG);
  // Hot and pressed columns are reported by column index, not by place. In this order Size fills 0
  // to 50, Title 50 to 140 and Date 140 to 200, so x = 20 must give column 2 and x = 70 column 0.
  const int order[] = {2, 0, 1};  // Size, Title, Date
  win::SendMessageA(header, win::HDM_SETORDERARRAY, 3, reinterpret_cast<win::LPARAM>(order));
  auto adapter = Adapt();
  struct Step {
    const char* what;
    std::function<void()> act;
    int hot, pressed;
  };
  const win::POINT first = HeaderPoint(20, 5), second = HeaderPoint(70, 5), filler = HeaderPoint(220, 5);
  const win::POINT divider = HeaderPoint(50, 5) /* between Size and Title */, inList = HeaderPoint(100, 60);
  // Each step starts from the state the one before it left, so their order matters. After the
  // divider is released over the list the hot column is still 0; it clears with the next mouse
  // move, which is the last step.
  const Step steps[] = {
      {"over the first place: the column shown there", [&] { screen->MoveMouse(first.x, first.y); }, 2, -1},
      {"over the second place", [&] { screen->MoveMouse(second.x, second.y); }, 0, -1},
      {"pressed", [&] { screen->Press(win::InputEvent::Button::Left, second.x, second.y); }, 0, 0},
      {"released", [&] { screen->Release(win::InputEvent::Button::Left, second.x, second.y); }, 0, -1},
      {"over the area right of the columns", [&] { screen->MoveMouse(filler.x, filler.y); }, NoHeaderColumn, -1},
      {"a divider pressed presses no column",
       [&] {
         screen->MoveMouse(divider.x, divider.y);
         screen->Press(win::InputEvent::Button::Left, divider.x, divider.y);
       },
       0, -1},
      {"released over the list", [&] { screen->Release(win::InputEvent::Button::Left, inList.x, inList.y); }, 0, -1},
      {"over the list", [&] { screen->MoveMouse(inList.x, inList.y); }, NoHeaderColumn, -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Input has to be delivered to the header before the adapter's columns are read.
    Pump();
    EXPECT_EQ(adapter->HotColumn, step.hot);
    EXPECT_EQ(adapter->PressedColumn, step.pressed);
  }
}

TEST_F(ListViewWnd, TheListTakesTheSkinsColoursAndTheHeaderIsLetGo) {
  MakeList();
  // A colour set beforehand, so the values found later must come from the skin and not from the
  // list's defaults.
  for (const win::UINT set : {win::LVM_SETBKCOLOR, win::LVM_SETTEXTBKCOLOR, win::LVM_SETTEXTCOLOR})
    win::SendMessageA(list, set, 0, 0x0000C0);
  const win::LONG_PTR headerProc = win::GetWindowLongPtrA(header, win::GWL_WNDPROC);
  auto adapter = Adapt();
  EXPECT_NE(win::GetWindowLongPtrA(header, win::GWL_WNDPROC), headerProc);
  win::UpdateWindow(list);
  win::SendMessageA(list, win::WM_PAINT, 0, 0);
  const TsGeneralData& section = Section("LISTVIEW");
  EXPECT_EQ(static_cast<cl::TColor>(win::SendMessageA(list, win::LVM_GETBKCOLOR, 0, 0)), section.Color);
  EXPECT_EQ(static_cast<cl::TColor>(win::SendMessageA(list, win::LVM_GETTEXTBKCOLOR, 0, 0)), section.Color);
  EXPECT_EQ(static_cast<cl::TColor>(win::SendMessageA(list, win::LVM_GETTEXTCOLOR, 0, 0)), section.FontColor[0]);
  adapter.reset();
  EXPECT_EQ(win::GetWindowLongPtrA(header, win::GWL_WNDPROC), headerProc);
  // The text goes to the system's window text colour on release, not back to the 0x0000C0 set at
  // the start.
  EXPECT_EQ(static_cast<cl::TColor>(win::SendMessageA(list, win::LVM_GETTEXTCOLOR, 0, 0)),
            cl::ColorToRGB(cl::clWindowText));
}

TEST_F(ListViewWnd, APartialRepaintLeavesTheRestOfTheListValid) {
  MakeList();
  auto adapter = Adapt();
  // Clears what creation and adapting left invalid, so that the small corner is the one area
  // waiting when the next UpdateWindow paints. Setting a list colour during that paint would
  // invalidate the list again and leave an update rectangle behind.
  win::UpdateWindow(list);
  win::RECT corner{4, 30, 20, 40};
  win::InvalidateRect(list, &corner, win::FALSE);
  win::UpdateWindow(list);
  win::RECT left{};
  EXPECT_FALSE(win::GetUpdateRect(list, &left, win::FALSE)) << "the list invalidated itself again while painting";
}

TEST_P(ListViewLook, GoldenHeaderHotAndPressedWithSortArrows) {
  MakeList();
  SetFormat(0, win::HDF_LEFT | win::HDF_STRING | win::HDF_SORTUP);
  SetFormat(1, win::HDF_CENTER | win::HDF_STRING | win::HDF_SORTDOWN);
  SetFormat(2, win::HDF_RIGHT | win::HDF_STRING);
  auto adapter = Adapt();
  // Paints list, frame and header at once, so the pictures do not depend on paint messages still
  // waiting.
  win::RedrawWindow(list, nullptr, nullptr,
                    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
  win::RECT r;
  win::GetWindowRect(header, &r);
  // The header's corner is turned from screen into form coordinates, in which the area for the
  // shot is given. The mouse points stay in screen coordinates.
  win::POINT origin{r.left, r.top};
  win::ScreenToClient(form->Handle(), &origin);
  const cl::TRect area{origin.x, origin.y, origin.x + (r.right - r.left), origin.y + (r.bottom - r.top)};
  const win::POINT title = HeaderPoint(30, 5), date = HeaderPoint(120, 5);
  screen->MoveMouse(title.x, title.y);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot(area)->Handle(), Golden("skin/adapters/list-header-hot.png")));
  screen->MoveMouse(date.x, date.y);
  screen->Press(win::InputEvent::Button::Left, date.x, date.y);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot(area)->Handle(), Golden("skin/adapters/list-header-pressed.png")));
  // Lets go of the button, so the test does not end with a press still held.
  screen->Release(win::InputEvent::Button::Left, date.x, date.y);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, ListViewLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
