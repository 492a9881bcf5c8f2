/*
 * Drives a SysHeader32 control with window messages and simulated mouse input, then checks its
 * replies, its item rectangles and the notifications that reach the parent. A test calls
 * MakeHeader first, because AddColumns and Width send to the handle it stores. The columns are
 * 100, 80 and 60 wide, so the dividers start out at 100, 180 and 240, and the coordinates in the
 * tests follow from those. The inherited codes list holds the notifications received, and the
 * inherited answers map sets what the parent replies to a given code.
 */
#include <string>

#include "platform/commctrl/Header.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

constexpr RECT kHeaderRect{0, 0, 300, 20};

class HeaderTest : public CommonControlTest {
 protected:
  HWND MakeHeader(DWORD style = HDS_BUTTONS) { return header = Make(u"SysHeader32", u"", style, kHeaderRect, 8); }
  void AddColumns() {
    for (const auto& [text, width] : {std::pair{u"Title", 100}, std::pair{u"Date", 80}, std::pair{u"Size", 60}}) {
      // pszText is a pointer to writable text, so the literal is copied; the copy outlives the
      // synchronous send below.
      std::u16string copyOfText = text;
      HDITEMW item;
      item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
      item.pszText = copyOfText.data();
      item.cxy = width;
      item.fmt = HDF_LEFT | HDF_STRING;
      // Index 99 lies past the end, so each item is appended and the columns get indexes 0, 1 and
      // 2 in the order listed.
      SendMessageW(header, HDM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item));
    }
  }
  int Width(int i) const {
    HDITEMW item;
    item.mask = HDI_WIDTH;
    SendMessageW(header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
    return item.cxy;
  }
  HWND header = nullptr;
};

TEST_F(HeaderTest, HitTestFindsColumnsAndDividers) {
  MakeHeader();
  AddColumns();
  HDITEMW zero;
  zero.mask = HDI_WIDTH;
  zero.cxy = 0;
  // With column 2 at width zero, the second and third dividers both stand at 180.
  SendMessageW(header, HDM_SETITEMW, 2, reinterpret_cast<LPARAM>(&zero));
  struct Case {
    const char* label;
    POINT p;
    UINT flags;
    int item;
  };
  // The points 98 and 101 both hit the divider at 100, which therefore has a margin on either
  // side. At 181, just right of the doubled divider, the hidden item 2 is found, ready to be
  // dragged open. The columns now end at 180, so 250 misses, and a miss gives -1.
  const Case cases[] = {
      {"inside the first", {50, 10}, HHT_ONHEADER, 0},
      {"on the first divider", {101, 10}, HHT_ONDIVIDER, 0},
      {"just left of it", {98, 10}, HHT_ONDIVIDER, 0},
      {"inside the second", {140, 10}, HHT_ONHEADER, 1},
      {"right of a hidden column", {181, 10}, HHT_ONDIVOPEN, 2},
      {"beyond every column", {250, 10}, HHT_NOWHERE, -1},
      {"above", {50, -2}, HHT_ABOVE, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HDHITTESTINFO info;
    info.pt = c.p;
    EXPECT_EQ(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item);
    EXPECT_EQ(info.flags, c.flags);
  }
}

TEST_F(HeaderTest, GetItemWritesNoMoreThanTheBufferHolds) {
  MakeHeader();
  AddColumns();
  // The size includes the terminator: 3 leaves room for "Da", 5 holds all of "Date", and 1 holds
  // only the terminator.
  for (const auto& [size, text] :
       {std::pair{3, "Da"}, std::pair{5, "Date"}, std::pair{129, "Date"}, std::pair{1, ""}}) {
    SCOPED_TRACE(size);
    char buffer[130];
    // The filler makes a stray write visible. The buffer has 130 bytes so that buffer[size] still
    // exists for the largest size, 129.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    HDITEMA item;
    item.mask = HDI_TEXT;
    item.pszText = buffer;
    item.cchTextMax = size;
    EXPECT_TRUE(SendMessageW(header, HDM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(std::string(buffer), text);
    EXPECT_EQ(buffer[size], '#') << "nothing past the size given";
  }
}

TEST_F(HeaderTest, DisplayOrderMovesTheRectangles) {
  MakeHeader(HDS_BUTTONS | HDS_FULLDRAG);
  AddColumns();
  // Each slot names the item shown at that position. Item 2 comes first and takes 0 to 60, which
  // puts item 0 at 60 to 160.
  const int order[] = {2, 0, 1};
  EXPECT_TRUE(SendMessageW(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  RECT r;
  SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r.left, 60);
  EXPECT_EQ(r.right, 160);
  EXPECT_EQ(SendMessageW(header, HDM_ORDERTOINDEX, 0, 0), 2);
  int back[3] = {};
  EXPECT_TRUE(SendMessageW(header, HDM_GETORDERARRAY, 3, reinterpret_cast<LPARAM>(back)));
  EXPECT_EQ(back[0], 2);
  // Item 0 appears twice and item 2 is missing.
  const int broken[] = {0, 0, 1};
  EXPECT_FALSE(SendMessageW(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(broken))) << "not a permutation";
  // Item 2 was shown first, so without it item 0 moves from 60 back to 0.
  SendMessageW(header, HDM_DELETEITEM, 2, 0);
  SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r.left, 0) << "the order closes up";

  RECT area{0, 0, 300, 200};
  WINDOWPOS pos;
  // The header answers with its own placement in pos and takes its height off the top of area,
  // leaving the rest for the content below.
  HDLAYOUT layout{&area, &pos};
  EXPECT_TRUE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
  EXPECT_GT(pos.cy, 10);
  EXPECT_EQ(area.top, pos.cy);
  EXPECT_EQ(pos.cx, 300);
}

TEST_F(HeaderTest, MouseSequences) {
  struct Case {
    const char* name;
    DWORD style;
    bool refuseTrack;
    std::function<void()> act;
    std::vector<UINT> codes;
    int firstWidth;
  };
  const Case cases[] = {
      {"click a column",
       HDS_BUTTONS,
       false,
       [&] {
         Click({50, 10});
       },
       {HDN_ITEMCLICKW},
       100},
      {"no buttons, no clicks",
       0,
       false,
       [&] {
         Click({50, 10});
       },
       {},
       100},
      {"press and leave",
       HDS_BUTTONS,
       false,
       [&] {
         // The press is on the first column and the release on the second, so neither counts as
         // clicked.
         Press({50, 10});
         Release({150, 10});
       },
       {},
       100},
      {"drag a divider",
       HDS_BUTTONS,
       false,
       [&] {
         // Without full drag the width changes once, after the release: the divider goes from 100
         // to 130, and so does the width.
         Press({100, 10});
         MoveTo({120, 10});
         Release({130, 10});
       },
       {HDN_BEGINTRACKW, HDN_TRACKW, HDN_ENDTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW},
       130},
      {"drag with full drag",
       HDS_BUTTONS | HDS_FULLDRAG,
       false,
       [&] {
         // With full drag the move itself changes the width, so the change is reported before the
         // end of tracking. The release at the same x adds no further change.
         Press({100, 10});
         MoveTo({120, 10});
         Release({120, 10});
       },
       {HDN_BEGINTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ENDTRACKW},
       120},
      {"the parent refuses the drag",
       HDS_BUTTONS,
       true,
       [&] {
         Press({100, 10});
         MoveTo({120, 10});
         Release({120, 10});
       },
       {HDN_BEGINTRACKW},
       100},
      {"narrower than nothing",
       HDS_BUTTONS,
       false,
       [&] {
         // The pointer ends 130 left of the divider, which would make the width -30; it stops at
         // 0.
         Press({100, 10});
         Release({-30, 10});
       },
       {HDN_BEGINTRACKW, HDN_ENDTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeHeader(c.style);
    AddColumns();
    if (c.refuseTrack) answers[HDN_BEGINTRACKW] = 1;
    // Creating and filling the control may notify too, so the record starts afresh just before the
    // action.
    codes.clear();
    c.act();
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(Width(0), c.firstWidth);
    EXPECT_EQ(GetCapture(), nullptr);
    // A refusal left in place would carry over into the next case.
    answers.clear();
    DestroyWindow(header);
  }
}

TEST_F(HeaderTest, GoldenPicture) {
  MakeHeader();
  AddColumns();
  HDITEMW sorted;
  sorted.mask = HDI_FORMAT;
  // The mask names only the format, so the text and width of column 1 stay as AddColumns set them.
  sorted.fmt = HDF_RIGHT | HDF_STRING | HDF_SORTUP;
  SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&sorted));
  TestCanvas canvas(300, 20);
  SendMessageW(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/header.png"));
}

}  // namespace
}  // namespace win::test
