// WM_PAINT with a DC of the caller's: every control class paints into it as WM_PRINTCLIENT would and
// leaves its update region for the real paint, which then validates it as usual.
#include <string>

#include "platform/commctrl/CommonControls.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/region/RegionApi.h"
#include "tests/platform/controls/ControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

// One control class to test. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct PaintCase {
  const char* name;
  const char16_t* className;
  DWORD style;
};

// GoogleTest finds this by argument type and uses it to show the parameter in its output instead
// of raw bytes.
void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

// A colour no control paints, so that whatever the control drew shows.
constexpr COLORREF kUnpainted = RGB(255, 0, 255);

class ControlPaint : public ControlTest, public ::testing::WithParamInterface<PaintCase> {
 protected:
  // The loops run over a's size, so b must be at least as large; the test makes both from the same
  // client rectangle.
  static bool SamePixels(const TestCanvas& a, const TestCanvas& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.At(x, y) != b.At(x, y)) return false;
    return true;
  }
  static bool AnyPainted(const TestCanvas& canvas) {
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.At(x, y) != kUnpainted) return true;
    return false;
  }
};

TEST_P(ControlPaint, WmPaintWithADcPaintsIntoItAndLeavesTheUpdateRegion) {
  const HWND control = Make(GetParam().className, u"Text", GetParam().style, {20, 20, 220, 120}, 7);
  ASSERT_TRUE(control);
  // Lets the paint owed from creation happen first, so that the update region holds just the stale
  // rectangle set below.
  Pump();
  RECT client;
  GetClientRect(control, &client);
  const RECT stale{5, 5, 60, 30};
  InvalidateRect(control, &stale, FALSE);
  // GetUpdateRgn fills a region that already exists, so both start as empty ones, and the test
  // deletes them at the end.
  const HRGN before = CreateRectRgn(0, 0, 0, 0), after = CreateRectRgn(0, 0, 0, 0);
  // One invalidated rectangle, (5, 5) to (60, 30), gives a simple region. This also ensures that
  // the later comparison is not between two empty regions.
  ASSERT_EQ(GetUpdateRgn(control, before, FALSE), SIMPLEREGION);

  TestCanvas painted(client.right, client.bottom, 32, true, kUnpainted);
  TestCanvas printed(client.right, client.bottom, 32, true, kUnpainted);
  // Sent directly, with no Pump before the region is read again, since an ordinary paint in
  // between would validate it.
  SendMessageW(control, WM_PAINT, reinterpret_cast<WPARAM>(painted.Dc()), 0);
  SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.Dc()), PRF_CLIENT);
  // Guards the comparison below, which two canvases left in the fill colour would pass.
  EXPECT_TRUE(AnyPainted(painted));
  EXPECT_TRUE(SamePixels(painted, printed));
  GetUpdateRgn(control, after, FALSE);
  EXPECT_TRUE(EqualRgn(before, after)) << "the screen still shows the stale part";

  Pump();
  RECT left{};
  // The rectangle call returns FALSE once nothing is left to update.
  EXPECT_FALSE(GetUpdateRect(control, &left, FALSE)) << "the window's own paint validates it";
  DeleteObject(before);
  DeleteObject(after);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ControlPaint,
    ::testing::Values(PaintCase{"Button", u"Button", BS_PUSHBUTTON}, PaintCase{"Static", u"Static", SS_LEFT},
                      PaintCase{"ScrollBar", u"ScrollBar", SBS_HORZ},
                      PaintCase{"Edit", u"Edit", WS_BORDER | ES_AUTOHSCROLL},
                      PaintCase{"ListBox", u"ListBox", WS_BORDER | LBS_NOTIFY},
                      PaintCase{"ComboBox", u"ComboBox", CBS_DROPDOWNLIST}, PaintCase{"Header", u"SysHeader32", 0},
                      PaintCase{"ListView", u"SysListView32", 0},
                      PaintCase{"StatusBar", u"msctls_statusbar32", CCS_NOPARENTALIGN | CCS_NORESIZE},
                      PaintCase{"TabControl", u"SysTabControl32", 0},
                      PaintCase{"Toolbar", u"ToolbarWindow32", CCS_NOPARENTALIGN | CCS_NORESIZE},
                      PaintCase{"TreeView", u"SysTreeView32", 0}, PaintCase{"UpDown", u"msctls_updown32", 0}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win::test
