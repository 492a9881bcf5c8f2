/*
 * Drives the toolbar through its messages and simulated clicks, and checks layout, notifications,
 * commands, button states, texts and one printed picture. Button builds a record, MakeBar creates
 * the bar in the field bar, and Add sends it the records; the rectangle helpers then read the
 * layout back. Two records of the parent's side matter: codes holds notification codes, while
 * Notifications() yields the commands. Messages address a button either by position or by command
 * id, and the tests keep the two apart by giving ids that differ from the positions.
 */
#include <string>

#include "platform/commctrl/Toolbar.h"
#include "platform/controls/Button.h"
#include "platform/gdi/Gdi.h"
#include "platform/imagelist/ImageList.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// For a separator the image argument is its width in pixels. The text is either an index into the
// bar's added strings or a pointer to a string, and the default of -1 gives a button without text.
TBBUTTON Button(int image, int id, BYTE style = BTNS_BUTTON, BYTE state = TBSTATE_ENABLED, INT_PTR text = -1) {
  TBBUTTON b;
  b.iBitmap = image;
  b.idCommand = id;
  b.fsStyle = style;
  b.fsState = state;
  b.iString = text;
  return b;
}

class ToolbarTest : public CommonControlTest {
 protected:
  // CCS_NODIVIDER drops the line along the top, so button rectangles start at y 0. The 10 x 10
  // size hardly matters, as the bar sizes itself unless told not to.
  HWND MakeBar(DWORD style = CCS_NODIVIDER) { return bar = Make(u"ToolbarWindow32", u"", style, {0, 0, 10, 10}, 6); }
  // Taken by value because the message wants a writable pointer. A failed assertion leaves only
  // this helper, not the calling test.
  void Add(std::vector<TBBUTTON> buttons) {
    ASSERT_TRUE(SendMessageW(bar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data())));
  }
  RECT ItemRect(int i) const {
    RECT r{};
    SendMessageW(bar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    return r;
  }
  POINT Middle(int i) const {
    const RECT r = ItemRect(i);
    RECT window;
    GetWindowRect(bar, &window);
    // Item rectangles are relative to the bar, while clicks are given relative to the parent,
    // hence the bar's own position is added.
    return {window.left - kOrigin.x + (r.left + r.right) / 2, window.top - kOrigin.y + (r.top + r.bottom) / 2};
  }
  HWND bar = nullptr;
};

TEST_F(ToolbarTest, ButtonsLineUpSeparatorsAndWraps) {
  MakeBar();
  // The wrap bit on button 11 ends the first row after it, and the hidden button 13 takes no room,
  // so button 14 follows 12 directly.
  Add({Button(0, 10), Button(8, 0, BTNS_SEP), Button(1, 11, BTNS_BUTTON, TBSTATE_ENABLED | TBSTATE_WRAP), Button(2, 12),
       Button(3, 13, BTNS_BUTTON, TBSTATE_ENABLED | TBSTATE_HIDDEN), Button(4, 14)});
  EXPECT_EQ(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0), 6);
  const LRESULT size = SendMessageW(bar, TB_GETBUTTONSIZE, 0, 0);
  // The size comes packed in one value, width in the low word and height in the high word.
  const int w = LOWORD(size), h = HIWORD(size);
  EXPECT_EQ(w, 23) << "a 16 x 15 bitmap with its margins";
  EXPECT_EQ(h, 22);
  struct Case {
    int index;
    RECT expected;
  };
  // With w 23 and h 22 the separator spans x 23 to 31 and button 11 spans 31 to 54. The second row
  // runs from y 22 to 44, with button 14 at x 23 to 46.
  const Case cases[] = {
      {0, {0, 0, w, h}},     {1, {w, 0, w + 8, h}},     {2, {w + 8, 0, 2 * w + 8, h}},
      {3, {0, h, w, 2 * h}}, {5, {w, h, 2 * w, 2 * h}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const RECT r = ItemRect(c.index);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
  }
  RECT hidden;
  // A hidden button has no rectangle, so the query itself must fail.
  EXPECT_FALSE(SendMessageW(bar, TB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&hidden)));
  EXPECT_EQ(SendMessageW(bar, TB_GETROWS, 0, 0), 2);
  RECT placed;
  GetWindowRect(bar, &placed);
  EXPECT_EQ(placed.top, kOrigin.y) << "along the parent's top";
  // Created 10 wide, the bar has stretched to 400, and it is as high as its two rows.
  EXPECT_EQ(placed.right - placed.left, 400);
  EXPECT_EQ(placed.bottom - placed.top, 2 * h);
  // x 27 falls inside the separator, and x 300 lies far beyond the last button of the first row.
  // Both must answer a negative number, since neither point is on a button.
  POINT onSeparator{w + 4, 5}, nowhere{300, 5};
  EXPECT_EQ(SendMessageW(bar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&onSeparator)), -2);
  EXPECT_LT(SendMessageW(bar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&nowhere)), 0);
}

TEST_F(ToolbarTest, ClickSequences) {
  struct Case {
    const char* name;
    std::vector<TBBUTTON> buttons;
    std::function<void()> act;
    std::vector<UINT> codes;
    std::vector<int> commands;
    std::vector<bool> checked;  // per button afterwards
  };
  const std::vector<TBBUTTON> plain{Button(0, 21), Button(1, 22)};
  // Buttons 31 and 32 are neighbours in one check group with 31 down at first. Button 33 is a
  // plain check button outside the group, so it must not affect them.
  const std::vector<TBBUTTON> group{Button(0, 31, BTNS_CHECKGROUP, TBSTATE_ENABLED | TBSTATE_CHECKED),
                                    Button(1, 32, BTNS_CHECKGROUP), Button(2, 33, BTNS_CHECK)};
  const Case cases[] = {
      {"a click", plain, [&] { Click(Middle(1)); }, {NM_CLICK}, {22}, {false, false}},
      {"a disabled button",
       {Button(0, 21), Button(1, 22, BTNS_BUTTON, 0)},
       [&] { Click(Middle(1)); },
       {},
       {},
       {false, false}},
      {"released elsewhere",
       plain,
       [&] {
         // The release comes over the other button, and neither of the two may report a click.
         Press(Middle(0));
         Release(Middle(1));
       },
       {},
       {},
       {false, false}},
      {"a check button flips",
       group,
       [&] {
         // Three clicks take it on, off and on again, so it ends checked, with one command sent
         // per click.
         Click(Middle(2));
         Click(Middle(2));
         Click(Middle(2));
       },
       {NM_CLICK, NM_CLICK, NM_CLICK},
       {33, 33, 33},
       {true, false, true}},
      {"a group keeps one down", group, [&] { Click(Middle(1)); }, {NM_CLICK}, {32}, {false, true, false}},
      {"the one down in a group stays down", group, [&] { Click(Middle(0)); }, {NM_CLICK}, {31}, {true, false, false}},
      {"a drop-down opens at the press",
       {Button(0, 41, BTNS_WHOLEDROPDOWN)},
       [&] { Click(Middle(0)); },
       {TBN_DROPDOWN},
       {},
       {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBar();
    Add(c.buttons);
    // Both records are emptied after the buttons are added, so setup cannot show up in the
    // expected lists.
    codes.clear();
    log.Clear();
    c.act();
    EXPECT_EQ(codes, c.codes);
    std::vector<int> commands;
    for (const Notification& n : Notifications()) {
      // A toolbar command carries 0 as its notification code, the same value as BN_CLICKED.
      EXPECT_EQ(n.code, BN_CLICKED);
      commands.push_back(n.id);
    }
    EXPECT_EQ(commands, c.commands);
    // The state is asked for by command id, so the position in the list is first turned into the
    // button's id.
    for (std::size_t i = 0; i < c.checked.size(); ++i)
      EXPECT_EQ(SendMessageW(bar, TB_ISBUTTONCHECKED, c.buttons[i].idCommand, 0) != 0, c.checked[i]) << i;
    EXPECT_FALSE(SendMessageW(bar, TB_ISBUTTONPRESSED, c.buttons[0].idCommand, 0)) << "nothing stays pressed";
    DestroyWindow(bar);
  }
}

TEST_F(ToolbarTest, TextsFromTheStringsOrTheirOwn) {
  MakeBar();
  // Strings are separated by a null, and an extra null ends the list; the literal's own terminator
  // supplies it. The answer is the index of the first string added, so Open is 0, Save is 1 and
  // the next call gets 2.
  EXPECT_EQ(SendMessageW(bar, TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(u"Open\0Save\0")), 0);
  EXPECT_EQ(SendMessageW(bar, TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>("Caf\xe9\0")), 2);
  std::u16string own = u"Refresh now";
  // The first two buttons use string indexes 1 and 2, the third points at its own text, and the
  // fourth has none.
  Add({Button(0, 1, BTNS_BUTTON, TBSTATE_ENABLED, 1), Button(1, 2, BTNS_BUTTON, TBSTATE_ENABLED, 2),
       Button(2, 3, BTNS_BUTTON, TBSTATE_ENABLED, reinterpret_cast<INT_PTR>(own.c_str())), Button(3, 4)});
  own = u"changed";  // the toolbar keeps its own copy
  struct Case {
    int id;
    LRESULT length;
    std::string text;
  };
  // Button 4 exists without text and answers length 0, while command 9 does not exist and answers
  // -1.
  const Case cases[] = {{1, 4, "Save"}, {2, 4, "Caf\xe9"}, {3, 11, "Refresh now"}, {4, 0, ""}, {9, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char text[32] = {};
    EXPECT_EQ(SendMessageW(bar, TB_GETBUTTONTEXTA, c.id, reinterpret_cast<LPARAM>(text)), c.length);
    EXPECT_EQ(std::string(text), c.text);
  }
  TBBUTTONINFOW info;
  info.dwMask = TBIF_TEXT;
  std::u16string renamed = u"Reload";
  info.pszText = renamed.data();
  EXPECT_TRUE(SendMessageW(bar, TB_SETBUTTONINFOW, 1, reinterpret_cast<LPARAM>(&info)));
  // With a null buffer the message only reports the length, here the 6 characters of "Reload".
  EXPECT_EQ(SendMessageW(bar, TB_GETBUTTONTEXTW, 1, 0), 6);
  // 22 is the height of a bar that has images only.
  EXPECT_GT(HIWORD(SendMessageW(bar, TB_GETBUTTONSIZE, 0, 0)), 22) << "texts go under the images";
}

TEST_F(ToolbarTest, StateCallsByCommand) {
  MakeBar();
  Add({Button(0, 50), Button(1, 51)});
  struct Case {
    UINT set;
    UINT is;
    BYTE bit;
  };
  const Case cases[] = {
      {TB_CHECKBUTTON, TB_ISBUTTONCHECKED, TBSTATE_CHECKED},
      {TB_PRESSBUTTON, TB_ISBUTTONPRESSED, TBSTATE_PRESSED},
      {TB_HIDEBUTTON, TB_ISBUTTONHIDDEN, TBSTATE_HIDDEN},
      {TB_INDETERMINATE, TB_ISBUTTONINDETERMINATE, TBSTATE_INDETERMINATE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_TRUE(SendMessageW(bar, c.set, 51, TRUE));
    EXPECT_TRUE(SendMessageW(bar, c.is, 51, 0));
    EXPECT_FALSE(SendMessageW(bar, c.is, 50, 0)) << "only the button asked for";
    // The whole state byte is compared, so the bit must be set without disturbing TBSTATE_ENABLED.
    // Each pass clears its bit again, or the next comparison would fail.
    EXPECT_EQ(SendMessageW(bar, TB_GETSTATE, 51, 0), TBSTATE_ENABLED | c.bit);
    SendMessageW(bar, c.set, 51, FALSE);
    EXPECT_FALSE(SendMessageW(bar, c.is, 51, 0));
  }
  SendMessageW(bar, TB_ENABLEBUTTON, 50, FALSE);
  EXPECT_FALSE(SendMessageW(bar, TB_ISBUTTONENABLED, 50, 0));
  EXPECT_FALSE(SendMessageW(bar, TB_CHECKBUTTON, 99, TRUE)) << "no such command";
  EXPECT_EQ(SendMessageW(bar, TB_GETSTATE, 99, 0), -1);
  EXPECT_EQ(SendMessageW(bar, TB_COMMANDTOINDEX, 51, 0), 1);
  TBBUTTON read;
  ASSERT_TRUE(SendMessageW(bar, TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(read.idCommand, 51);
  EXPECT_EQ(read.iBitmap, 1);
  // This message takes a position, and with two buttons 2 is just past the end.
  EXPECT_FALSE(SendMessageW(bar, TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&read)));

  std::vector<int> deleting;
  copy = [&deleting](const NMHDR& h) {
    if (h.code == TBN_DELETINGBUTTON) deleting.push_back(reinterpret_cast<const NMTOOLBAR&>(h).iItem);
  };
  // Deletion takes the position 0, while the notification names the button by its command, 50.
  EXPECT_TRUE(SendMessageW(bar, TB_DELETEBUTTON, 0, 0));
  EXPECT_EQ(deleting, std::vector<int>{50});
  EXPECT_EQ(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0), 1);
}

TEST_F(ToolbarTest, GoldenPicture) {
  // These two styles stop the bar from placing and sizing itself, so the 200 x 40 given next stays
  // and matches the canvas.
  MakeBar(CCS_NOPARENTALIGN | CCS_NORESIZE | TBSTYLE_FLAT);
  MoveWindow(bar, 0, 0, 200, 40, FALSE);
  // Four 16 x 15 images: coloured squares with a key-coloured border.
  TestCanvas strip(64, 15, 32, true, RGB(255, 0, 255));
  const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 200), RGB(200, 150, 0)};
  for (int i = 0; i < 4; ++i) {
    // Each square leaves 2 pixels of key colour around it: image 1 covers x 16 to 32 and its
    // square 18 to 30.
    const RECT r{i * 16 + 2, 2, i * 16 + 14, 13};
    const HBRUSH brush = CreateSolidBrush(colours[i]);
    FillRect(strip.Dc(), &r, brush);
    DeleteObject(brush);
  }
  const HBITMAP spare = CreateBitmap(1, 1, 1, 32, nullptr);
  // A bitmap selected into a device context cannot be handed to the image list, so a spare one
  // takes its place during the call. The strip's own bitmap must go back before the spare is
  // deleted, because a selected bitmap cannot be deleted.
  SelectObject(strip.Dc(), spare);
  const HIMAGELIST list = ImageList_Create(16, 15, ILC_MASK | ILC_COLOR24, 4, 4);
  // The mask colour has to equal the strip's fill colour, or the borders would be drawn as part of
  // the images.
  ImageList_AddMasked(list, strip.Bitmap(), RGB(255, 0, 255));
  SelectObject(strip.Dc(), strip.Bitmap());
  DeleteObject(spare);
  SendMessageW(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list));
  SendMessageW(bar, TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(u"Open\0Save\0Check\0Off\0"));
  Add({Button(0, 1, BTNS_BUTTON, TBSTATE_ENABLED, 0), Button(1, 2, BTNS_BUTTON, TBSTATE_ENABLED, 1),
       Button(0, 0, BTNS_SEP), Button(2, 3, BTNS_CHECK, TBSTATE_ENABLED | TBSTATE_CHECKED, 2),
       Button(3, 4, BTNS_BUTTON, 0, 3)});
  // Flat buttons show a frame only when hot, so the picture makes button 1 hot without needing a
  // mouse.
  SendMessageW(bar, TB_SETHOTITEM, 1, 0);
  TestCanvas canvas(200, 40);
  SendMessageW(bar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/toolbar.png"));
  // A toolbar does not own its image list, so the test frees it, after the last paint that needs
  // it.
  ImageList_Destroy(list);
}

}  // namespace
}  // namespace win::test
