/*
 * Compares the unskinned look of edits, list boxes and combo boxes with a stored picture, and
 * checks that two ways of asking for a paint give the same pixels. Render draws one window into a
 * canvas at its place on the form, so successive calls build up a picture of the form. The picture
 * test brings the controls into their states first and renders them afterwards; the other test
 * gives each message its own canvas.
 */
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/controls/FormControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

class ClassicEditLook : public FormControlTest {
 protected:
  // Paints a window's client area into the canvas at the place it has on the form.
  void Render(TestCanvas& canvas, HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    POINT at{0, 0};
    ClientToScreen(hwnd, &at);
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    const int saved = SaveDC(canvas.Dc());
    // The control paints from (0, 0) of its own client area, so the origin moves to that area's
    // place on the form. With a client area at (10, 40), its pixel (3, 2) lands at (13, 42).
    SetViewportOrgEx(canvas.Dc(), at.x - origin.x, at.y - origin.y, nullptr);
    // The clip rectangle is in logical coordinates, so it has to follow the origin change to fall
    // on the control.
    IntersectClipRect(canvas.Dc(), 0, 0, client.right, client.bottom);
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    RestoreDC(canvas.Dc(), saved);
  }
};

TEST_F(ClassicEditLook, EditsListAndComboBoxes) {
  const HWND edit = Make(u"Edit", ES_AUTOHSCROLL, {10, 10, 150, 31}, 100, u"Hello, world");
  const HWND readOnly = Make(u"Edit", ES_READONLY | ES_AUTOHSCROLL, {10, 40, 150, 61}, 101, u"read only");
  const HWND memo = Make(u"Edit", ES_MULTILINE, {10, 70, 150, 140}, 102,
                         u"Several words that wrap onto the next lines\r\nand a break");
  const HWND list = Make(u"ListBox", 0, {160, 10, 310, 80}, 103);
  for (const char16_t* item : {u"Red", u"Green", u"Blue", u"Cyan", u"Magenta", u"Yellow"})
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(list, LB_SETCURSEL, 1, 0);
  const HWND combo = Make(u"ComboBox", CBS_DROPDOWNLIST, {160, 90, 310, 190}, 104);
  for (const char16_t* item : {u"1 min", u"3 min", u"5 min", u"10 min"})
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(combo, CB_SETCURSEL, 2, 0);
  const HWND closed = Make(u"ComboBox", CBS_DROPDOWNLIST, {10, 150, 150, 250}, 105);
  SendMessageW(closed, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"9"));
  SendMessageW(closed, CB_SETCURSEL, 0, 0);
  SetFocus(closed);
  SetFocus(edit);
  // Characters 7 up to but not including 12 are "world".
  SendMessageW(edit, EM_SETSEL, 7, 12);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  COMBOBOXINFO info;
  SendMessageW(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));

  TestCanvas canvas(320, 200, 24, true, GetSysColor(COLOR_BTNFACE));
  // The dropped list is rendered last so that it covers whatever lies beneath it.
  for (HWND hwnd : {edit, readOnly, memo, list, combo, closed, info.hwndList}) Render(canvas, hwnd);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/controls/classic-edit-look.png"));
}

TEST_F(ClassicEditLook, WmPaintWithADcPaintsWhatWmPrintClientPaints) {
  const HWND edit = Make(u"Edit", ES_AUTOHSCROLL, {10, 10, 110, 31}, 100, u"text");
  const HWND list = Make(u"ListBox", 0, {10, 40, 110, 100}, 101);
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"item"));
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  const HWND combo = Make(u"ComboBox", CBS_DROPDOWNLIST, {10, 110, 110, 200}, 102);
  for (HWND hwnd : {edit, list, combo}) {
    TestCanvas printed(100, 60), painted(100, 60), blank(100, 60);
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.Dc()), PRF_CLIENT);
    SendMessageW(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(painted.Dc()), 0);
    // Two untouched canvases would also be equal, so drawn demands at least one pixel that differs
    // from the blank one.
    bool same = true, drawn = false;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) {
        same = same && printed.At(x, y) == painted.At(x, y);
        drawn = drawn || painted.At(x, y) != blank.At(x, y);
      }
    EXPECT_TRUE(same);
    EXPECT_TRUE(drawn);
  }
}

}  // namespace
}  // namespace win::test
