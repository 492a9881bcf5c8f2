/*
 * Lays out, paints and runs a strip of tabs on one of the four sides of a framed body. Arrange
 * computes the tab rectangles, the row count and the body afresh from TabData, the window style
 * and the client size; painting, hit testing and the size messages all work from its result.
 * Changes that affect the layout are stored in TabData and followed by Relayout, which updates the
 * scroll arrows and invalidates the window. Clicks and arrow keys go through ChangeSelection,
 * where the parent can refuse, while TCM_SETCURSEL sets the selection without notice.
 */
#include "platform/commctrl/TabControl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ScopeGuard.h"
#include "platform/commctrl/ItemText.h"
#include "platform/commctrl/Notify.h"
#include "platform/commctrl/UpDown.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/ScrollCodes.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::commctrl {
namespace {

using controls::Client;
using controls::Style;

using controls::PointFromLParam;

constexpr int kStripMargin = 2;  // between the window edge and the strip
constexpr int kBodyInset = 4;    // between the body's edge and the display area
// Width of the arrows control, which lies over the right end of a strip that does not fit.
constexpr int kScrollWidth = 32;

// A negative image means none. The param and state values are kept for the caller and handed back
// by OnGetItem.
struct Tab {
  std::u16string text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

// The selected field must be -1 or a valid index, as Arrange, HitTab and Paint use any
// non-negative value unchecked. The image list and font are borrowed: they arrive by message and
// are not destroyed here.
struct TabData {
  std::vector<Tab> tabs;
  int selected = -1;
  int firstShown = 0;  // single line: the tabs scrolled off to the left
  HIMAGELIST images = nullptr;
  HFONT font = nullptr;
  // A zero means measured. The width counts only with TCS_FIXEDWIDTH, the height whenever it is
  // positive.
  SIZE fixedSize{0, 0};
  SIZE padding{6, 3};
  int minWidth = 0;
  bool focused = false;
  HWND scroller = nullptr;
};

// A snapshot for the current tabs, style and client size; fetch a new one after changing any of
// them. Entries in rects match TabData's tabs by index, including tabs scrolled out of view.
struct Layout {
  std::vector<RECT> rects;  // the unselected look of every tab, in client coordinates
  int rows = 0;
  int tabHeight = 0;
  RECT body{};  // the raised frame under (or over) the strip
};

// The side of the body that the strip lies on.
enum class Side { Top, Bottom, Left, Right };

Side SideOf(HWND hwnd) {
  const DWORD style = Style(hwnd);
  // TCS_RIGHT and TCS_BOTTOM are the same bit in the Windows headers, so TCS_VERTICAL has to be
  // tested first to tell which is meant.
  if (style & TCS_VERTICAL) return (style & TCS_RIGHT) ? Side::Right : Side::Left;
  return (style & TCS_BOTTOM) ? Side::Bottom : Side::Top;
}

bool Vertical(Side side) { return side == Side::Left || side == Side::Right; }

// Side strips always wrap, as a column of tabs cannot scroll.
bool MultiLine(HWND hwnd) { return Style(hwnd) & (TCS_MULTILINE | TCS_VERTICAL); }

// Gives the length along the strip, which is a vertical distance for side tabs. Text 40 wide with
// padding 6 and a 16-wide image needs 40 + 12 + 19 = 71, unless the minimum width is larger. A
// fixed width overrides the minimum too.
int TabWidth(const TabData& data, const controls::TextMeasure& measure, const Tab& tab, HWND hwnd) {
  if (Style(hwnd) & TCS_FIXEDWIDTH && data.fixedSize.cx > 0) return data.fixedSize.cx;
  int cx = 0, cy = 0;
  const int image = tab.image >= 0 && ImageList_GetIconSize(data.images, &cx, &cy) ? cx + 3 : 0;
  return std::max(measure.Width(tab.text) + 2 * data.padding.cx + image, data.minWidth);
}

// Gives the thickness of one row of tabs, measured across the strip. Text 13 high, images 16 high
// and padding 3 give 16 + 6 + 1 = 23. The image list counts even when no tab shows an image, so
// all rows are equally thick.
int TabHeight(const TabData& data, const controls::TextMeasure& measure) {
  if (data.fixedSize.cy > 0) return data.fixedSize.cy;
  int cx = 0, cy = 0;
  ImageList_GetIconSize(data.images, &cx, &cy);
  return std::max(measure.Height(), cy) + 2 * data.padding.cy + 1;
}

// Rows wrap at the window's length along the strip (multi-line only); the row holding the selection
// lies next to the body, the others keep their order beyond it. Side strips run from the top down.
Layout Arrange(HWND hwnd, const TabData& data) {
  const RECT client = Client(hwnd);
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  Layout out;
  out.tabHeight = TabHeight(data, measure);
  const Side side = SideOf(hwnd);
  const bool multiLine = MultiLine(hwnd);
  // A side strip runs down the window, so its rows are limited by the height instead of the width.
  const int usable = (Vertical(side) ? client.bottom : client.right) - 2 * kStripMargin;
  std::vector<int> rowOf(data.tabs.size());
  std::vector<int> xOf(data.tabs.size());
  std::vector<int> widths(data.tabs.size());
  int x = 0, row = 0;
  // First pass: assigns each tab a row and an offset within it, before the selection or side
  // matters. With 100 usable and widths 40, 50 and 30, the rows are 0, 0, 1 and the offsets 0, 40,
  // 0.
  for (std::size_t i = 0; i < data.tabs.size(); ++i) {
    widths[i] = TabWidth(data, measure, data.tabs[i], hwnd);
    // The test for x > 0 lets a tab longer than the strip stay on the row it starts, where
    // otherwise an empty row would come before it.
    if (multiLine && x > 0 && x + widths[i] > usable) {
      ++row;
      x = 0;
    }
    rowOf[i] = row;
    xOf[i] = x;
    x += widths[i];
  }
  out.rows = data.tabs.empty() ? 0 : row + 1;
  // A single line scrolls by whole tabs: the widths of those before firstShown are summed and
  // taken off each position, so tab firstShown starts exactly at the margin.
  int shift = 0;
  if (!multiLine)
    for (int i = 0; i < std::min<int>(data.firstShown, static_cast<int>(data.tabs.size())); ++i)
      shift += widths[static_cast<std::size_t>(i)];
  // Without a selection, row 0 takes the place beside the body.
  const int selectedRow = data.selected >= 0 ? rowOf[static_cast<std::size_t>(data.selected)] : 0;
  const int stripHeight = out.rows * out.tabHeight;
  // Second pass: turns rows into rectangles. With three rows and the selection in row 1, rows 1, 2
  // and 0 get distances 0, 1 and 2 from the body. Adding the row count before the remainder keeps
  // the value from going negative.
  for (std::size_t i = 0; i < data.tabs.size(); ++i) {
    // Distance in rows from the body: 0 for the selection's row.
    const int fromBody = (rowOf[i] - selectedRow + out.rows) % std::max(out.rows, 1);
    // Measured from the window edge on the strip's side. With three rows of 20, the row farthest
    // from the body starts at 2 and the selection's row at 42.
    const int fromEdge = kStripMargin + (out.rows - 1 - fromBody) * out.tabHeight;
    const int along = kStripMargin + xOf[i] - shift;
    const int length = widths[i];
    switch (side) {
      case Side::Top: out.rects.push_back({along, fromEdge, along + length, fromEdge + out.tabHeight}); break;
      case Side::Bottom: {
        // The bottom strip mirrors the top one, counting fromEdge up from the lower edge; the
        // right strip does the same from the right edge.
        const int y = client.bottom - fromEdge - out.tabHeight;
        out.rects.push_back({along, y, along + length, y + out.tabHeight});
        break;
      }
      case Side::Left: out.rects.push_back({fromEdge, along, fromEdge + out.tabHeight, along + length}); break;
      case Side::Right: {
        const int x0 = client.right - fromEdge - out.tabHeight;
        out.rects.push_back({x0, along, x0 + out.tabHeight, along + length});
        break;
      }
    }
  }
  out.body = client;
  // Without tabs there is no strip, and the body keeps the whole client area.
  if (out.rows > 0) {
    const int strip = kStripMargin + stripHeight;
    switch (side) {
      case Side::Top: out.body.top = strip; break;
      case Side::Bottom: out.body.bottom = client.bottom - strip; break;
      case Side::Left: out.body.left = strip; break;
      case Side::Right: out.body.right = client.right - strip; break;
    }
  }
  return out;
}

bool Overflows(HWND hwnd, const TabData& data, const Layout& layout) {
  // Past this test the strip is on the top or bottom, as MultiLine is also true for side strips,
  // so the rectangles' widths are the lengths to add up.
  if (MultiLine(hwnd) || data.tabs.empty()) return false;
  int total = 0;
  for (const RECT& r : layout.rects) total += r.right - r.left;
  return total > Client(hwnd).right - 2 * kStripMargin;
}

// The scroll arrows come and go with the overflow of a single-line strip.
void UpdateScroller(HWND hwnd, TabData& data) {
  const Layout layout = Arrange(hwnd, data);
  const bool needed = Overflows(hwnd, data, layout);
  if (!needed) {
    // Once everything fits, the scroll position goes back to the first tab, or some tabs would
    // stay hidden with no arrows to reach them.
    data.firstShown = 0;
    // The handle is cleared before the window is destroyed, so a message handled meanwhile does
    // not find a dying window in data.
    if (data.scroller) DestroyWindow(std::exchange(data.scroller, nullptr));
    return;
  }
  const RECT client = Client(hwnd);
  const int height = std::max(layout.tabHeight - 2, 8);
  const int y = SideOf(hwnd) == Side::Bottom ? client.bottom - kStripMargin - height : kStripMargin;
  // Created with no size; the MoveWindow below gives it its place, and does the same for arrows
  // that already exist.
  if (!data.scroller) {
    data.scroller = CreateWindowExW(0, u"msctls_updown32", u"", WS_CHILD | WS_VISIBLE | UDS_HORZ, 0, 0, 0, 0, hwnd,
                                    nullptr, nullptr, nullptr);
  }
  MoveWindow(data.scroller, client.right - kScrollWidth - kStripMargin, y, kScrollWidth, height, TRUE);
  // Positions of the arrows are tab indexes, from 0 to the last tab. They are updated on each
  // layout because the number of tabs may have changed.
  SendMessageW(data.scroller, UDM_SETRANGE32, 0, static_cast<LPARAM>(data.tabs.size()) - 1);
  SendMessageW(data.scroller, UDM_SETPOS32, 0, data.firstShown);
}

// Call this after a change to anything Arrange reads. The arrows come first, because that step can
// reset firstShown, which the following paint uses.
void Relayout(HWND hwnd, TabData& data) {
  UpdateScroller(hwnd, data);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// The body's edge next to the strip is thinner, as the tabs open into it.
RECT DisplayRect(const Layout& layout, Side side) {
  // A body of 0, 22, 200, 100 under a top strip gives a display area of 4, 24, 196, 96.
  const auto inset = [&](Side edge) { return layout.rows > 0 && side == edge ? 2 : kBodyInset; };
  return {layout.body.left + inset(Side::Left), layout.body.top + inset(Side::Top),
          layout.body.right - inset(Side::Right), layout.body.bottom - inset(Side::Bottom)};
}

LRESULT OnAdjustRect(HWND hwnd, TabData& data, bool larger, RECT* r) {
  if (!r) return 0;
  const Layout layout = Arrange(hwnd, data);
  const RECT client = Client(hwnd);
  const RECT display = DisplayRect(layout, SideOf(hwnd));
  // The margins that the strip and frame take on each side, as they stand at this size.
  const int left = display.left - client.left, top = display.top - client.top;
  const int right = client.right - display.right, bottom = client.bottom - display.bottom;
  // The two directions undo each other. With margins of 4, 24, 4 and 4, the display area 10, 30,
  // 100, 100 grows to the window rectangle 6, 6, 104, 104, and shrinking that gives the first one
  // back.
  if (larger)
    *r = {r->left - left, r->top - top, r->right + right, r->bottom + bottom};
  else
    *r = {r->left + left, r->top + top, r->right - right, r->bottom - bottom};
  return 0;
}

int HitTab(HWND hwnd, const TabData& data, POINT p) {
  const Layout layout = Arrange(hwnd, data);
  // The selection is drawn over its neighbours, so it wins where they meet.
  if (data.selected >= 0 && controls::PointIn(layout.rects[static_cast<std::size_t>(data.selected)], p))
    return data.selected;
  // The last scrolled-off tab ends where the strip's margin does, so the test on p.x keeps a click
  // in the margin from choosing a tab that is out of view.
  for (std::size_t i = 0; i < layout.rects.size(); ++i)
    if (controls::PointIn(layout.rects[i], p) && p.x >= kStripMargin) return static_cast<int>(i);
  return -1;
}

// ---- painting ------------------------------------------------------------------------------

void Line(HDC dc, int x0, int y0, int x1, int y1, int colour) {
  // Both end points are included and may come in either order, hence the min, max and + 1. Giving
  // the same point twice draws a single pixel, which the tab corners use.
  const RECT r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
  FillRect(dc, &r, GetSysColorBrush(colour));
}

// A tab's outline opens towards the body; `r` is already enlarged for the selection.
void PaintTabOutline(HDC dc, const RECT& r, Side side) {
  // The last column and row inside the rectangle, as Line includes its end points.
  const int l = r.left, t = r.top, rt = r.right - 1, b = r.bottom - 1;
  switch (side) {
    // No line is drawn along the bottom, where the tab meets the body; the other cases likewise
    // leave out the side that faces the body.
    case Side::Top:
      Line(dc, l, t + 2, l, b, COLOR_3DHILIGHT);
      Line(dc, l + 1, t + 1, l + 1, t + 1, COLOR_3DHILIGHT);
      Line(dc, l + 2, t, rt - 2, t, COLOR_3DHILIGHT);
      Line(dc, rt - 1, t + 1, rt - 1, b, COLOR_3DSHADOW);
      Line(dc, rt, t + 2, rt, b, COLOR_3DDKSHADOW);
      // Must follow the shadow line, which has already coloured this pixel; drawn last, it joins
      // the dark edge to the cut corner.
      Line(dc, rt - 1, t + 1, rt - 1, t + 1, COLOR_3DDKSHADOW);
      break;
    case Side::Bottom:
      Line(dc, l, t, l, b - 2, COLOR_3DHILIGHT);
      Line(dc, l + 2, b, rt - 2, b, COLOR_3DDKSHADOW);
      Line(dc, l + 2, b - 1, rt - 2, b - 1, COLOR_3DSHADOW);
      Line(dc, rt, t, rt, b - 2, COLOR_3DDKSHADOW);
      Line(dc, rt - 1, t, rt - 1, b - 1, COLOR_3DSHADOW);
      // Again over the shadow lines, so it has to come after both of them.
      Line(dc, rt - 1, b - 1, rt - 1, b - 1, COLOR_3DDKSHADOW);
      break;
    case Side::Left:
      Line(dc, l + 2, t, rt, t, COLOR_3DHILIGHT);
      Line(dc, l + 1, t + 1, l + 1, t + 1, COLOR_3DHILIGHT);
      Line(dc, l, t + 2, l, b - 2, COLOR_3DHILIGHT);
      Line(dc, l + 2, b - 1, rt, b - 1, COLOR_3DSHADOW);
      Line(dc, l + 2, b, rt, b, COLOR_3DDKSHADOW);
      Line(dc, l + 1, b - 1, l + 1, b - 1, COLOR_3DDKSHADOW);
      break;
    case Side::Right:
      Line(dc, l, t, rt - 2, t, COLOR_3DHILIGHT);
      Line(dc, rt - 1, t + 1, rt - 1, b - 1, COLOR_3DSHADOW);
      Line(dc, rt, t + 2, rt, b - 2, COLOR_3DDKSHADOW);
      Line(dc, l, b - 1, rt - 2, b - 1, COLOR_3DSHADOW);
      Line(dc, l, b, rt - 2, b, COLOR_3DDKSHADOW);
      break;
  }
}

// A side tab's caption runs along the tab: upwards on the left, downwards on the right.
void PaintSideCaption(HDC dc, const Tab& tab, const RECT& r, Side side) {
  LOGFONTW font{};
  GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
  // Angles are in tenths of a degree counterclockwise: 900 makes the text read upwards and 2700
  // downwards.
  font.lfEscapement = font.lfOrientation = side == Side::Left ? 900 : 2700;
  const HFONT turned = CreateFontIndirectW(&font);
  // Declared before the selector, so it is destroyed after it: the font leaves the device context
  // first and is deleted then.
  const ScopeGuard deleteTurned([turned] { DeleteObject(turned); });
  const ObjectSelector selected(dc, turned);
  SIZE extent{};
  GetTextExtentPoint32W(dc, tab.text.c_str(), static_cast<int>(tab.text.size()), &extent);
  // The start point is set back from the tab's centre by half the text. For a centre of 12, 60 and
  // an extent of 40 by 14, the left side starts at 5, 80 and runs up to 40, and the right side
  // starts at 19, 40 and runs down to 80.
  const int across = (r.left + r.right) / 2, along = (r.top + r.bottom) / 2;
  if (side == Side::Left)
    TextOutW(dc, across - extent.cy / 2, along + extent.cx / 2, tab.text.c_str(), static_cast<int>(tab.text.size()));
  else
    TextOutW(dc, across + extent.cy / 2, along - extent.cx / 2, tab.text.c_str(), static_cast<int>(tab.text.size()));
}

void PaintTabContent(HDC dc, const TabData& data, const Tab& tab, RECT r, bool enabled, Side side) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  if (Vertical(side)) {
    PaintSideCaption(dc, tab, r, side);
    return;
  }
  int cx = 0, cy = 0;
  if (tab.image >= 0 && ImageList_GetIconSize(data.images, &cx, &cy)) {
    ImageList_Draw(data.images, tab.image, dc, r.left + data.padding.cx, (r.top + r.bottom - cy) / 2, ILD_TRANSPARENT);
    // Takes off the same cx + 3 that TabWidth added, so the text is centred in the space left
    // beside the image.
    r.left += cx + 3;
  }
  DrawTextW(dc, tab.text.c_str(), static_cast<int>(tab.text.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND hwnd, TabData& data, HDC dc) {
  const RECT client = Client(hwnd);
  FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
  const Layout layout = Arrange(hwnd, data);
  const DWORD style = Style(hwnd);
  // Button styles have no body frame, and their selected tab looks pressed in instead of being
  // enlarged.
  const bool buttons = style & (TCS_BUTTONS | TCS_FLATBUTTONS);
  const Side side = SideOf(hwnd);
  if (!buttons) {
    RECT body = layout.body;
    DrawEdge(dc, &body, EDGE_RAISED, BF_RECT);
  }
  const ObjectSelector selectedFont(dc, controls::ControlFont(data.font));
  const bool enabled = IsWindowEnabled(hwnd);
  // The strip is clipped left of the scroll arrows, so that a cut tab does not run under them.
  const DcStateSaver saved(dc);
  if (data.scroller) {
    RECT arrows;
    // The arrows' position is read in screen coordinates and converted. The body's frame is
    // already drawn by now, so excluding the full height from here to the right edge cuts only the
    // tabs.
    GetWindowRect(data.scroller, &arrows);
    POINT corner{arrows.left, arrows.top};
    ScreenToClient(hwnd, &corner);
    ExcludeClipRect(dc, corner.x, 0, client.right, client.bottom);
  }
  auto paintTab = [&](std::size_t i) {
    RECT r = layout.rects[i];
    const bool selected = static_cast<int>(i) == data.selected;
    if (buttons) {
      RECT edge = r;
      DrawEdge(dc, &edge, selected ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    } else {
      if (selected) {
        // Larger on every side, and over the body's edge so that the two join.
        r = {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
        // Paints over the stretch of the body's raised edge that the enlarged tab now covers;
        // without this a line would run between the selected tab and its page.
        RECT face{r.left + 1, r.top, r.right - 1, r.bottom};
        FillRect(dc, &face, GetSysColorBrush(COLOR_3DFACE));
      }
      PaintTabOutline(dc, r, side);
    }
    RECT content = layout.rects[i];
    if (selected && !buttons) {
      // The selection stands out of the strip, away from the body.
      const POINT lift = side == Side::Top      ? POINT{0, -1}
                         : side == Side::Bottom ? POINT{0, 1}
                         : side == Side::Left   ? POINT{-1, 0}
                                                : POINT{1, 0};
      content = {content.left + lift.x, content.top + lift.y, content.right + lift.x, content.bottom + lift.y};
    }
    PaintTabContent(dc, data, data.tabs[i], content, enabled, side);
    if (selected && data.focused) {
      // Follows the lifted content, not the plain rectangle, so the focus frame stays around the
      // caption.
      RECT focus{content.left + 3, content.top + 3, content.right - 3, content.bottom - 3};
      DrawFocusRect(dc, &focus);
    }
  };
  // The selected tab comes last because it is enlarged by 2 on each side and would otherwise be
  // cut by the neighbours drawn after it.
  for (std::size_t i = 0; i < data.tabs.size(); ++i)
    if (static_cast<int>(i) != data.selected) paintTab(i);
  if (data.selected >= 0) paintTab(static_cast<std::size_t>(data.selected));
}

// ---- selection -----------------------------------------------------------------------------

// Asks the parent, then moves the selection and tells it; false when the parent refused.
bool ChangeSelection(HWND hwnd, TabData& data, int index) {
  // Arrow keys at either end arrive here with -1 or the tab count and stop before the parent is
  // asked.
  if (index == data.selected || index < 0 || index >= static_cast<int>(data.tabs.size())) return false;
  NMHDR hdr;
  // A non-zero answer refuses the change; a control without a parent gets 0 and goes on.
  if (SendNotify(hwnd, TCN_SELCHANGING, hdr)) return false;
  // The parent may have destroyed the control or deleted tabs while answering, so both are checked
  // again before data is written.
  if (!FindWindowOwned<TabData>(hwnd) || index >= static_cast<int>(data.tabs.size())) return false;
  // Stored before TCN_SELCHANGE goes out, so that a parent asking for the selection in its handler
  // gets the new tab.
  data.selected = index;
  Relayout(hwnd, data);
  SendNotify(hwnd, TCN_SELCHANGE, hdr);
  return true;
}

LRESULT OnLButtonDown(HWND hwnd, TabData& data, LPARAM lp) {
  // The tab is found before the focus moves, as the messages SetFocus sends can run other code
  // that changes the layout.
  const int index = HitTab(hwnd, data, PointFromLParam(lp));
  if (!(Style(hwnd) & TCS_FOCUSNEVER)) SetFocus(hwnd);
  if (index >= 0) ChangeSelection(hwnd, data, index);
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd) {
  NMHDR hdr;
  SendNotify(hwnd, NM_CLICK, hdr);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, TabData& data, WPARAM key) {
  NMTCKEYDOWN nm;
  nm.wVKey = static_cast<WORD>(key);
  // The header sits at the start of the key structure, so the parent can reach wVKey from the
  // pointer it gets. It hears of each key before the selection moves, and its answer is ignored.
  SendNotify(hwnd, TCN_KEYDOWN, nm.hdr);
  if (key == VK_LEFT || key == VK_UP)
    ChangeSelection(hwnd, data, data.selected - 1);
  else if (key == VK_RIGHT || key == VK_DOWN)
    ChangeSelection(hwnd, data, data.selected + 1);
  return 0;
}

LRESULT OnHScroll(HWND hwnd, TabData& data, WPARAM wp, LPARAM lp) {
  // Accepts messages from its own arrows only; the second test matters when there are none and lp
  // is 0 as well.
  if (reinterpret_cast<HWND>(lp) != data.scroller || !data.scroller) return 0;
  if (LOWORD(wp) == SB_THUMBPOSITION) {
    // The new position is the signed high word of wp, taken as the first tab to show and held to
    // valid indexes. Relayout is not needed, since whether the strip overflows depends on the tab
    // widths and not on the scroll position.
    data.firstShown = std::clamp(static_cast<int>(static_cast<SHORT>(HIWORD(wp))), 0,
                                 std::max(0, static_cast<int>(data.tabs.size()) - 1));
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  return 0;
}

// ---- items ---------------------------------------------------------------------------------

template <typename Char>
void Apply(Tab& tab, const TCITEMT<Char>& item) {
  // Fields outside the mask keep their values, so the same function fills a new tab and changes an
  // existing one.
  if ((item.mask & TCIF_TEXT) && HasText(item.pszText)) tab.text = TextOf(item.pszText);
  if (item.mask & TCIF_IMAGE) tab.image = item.iImage;
  if (item.mask & TCIF_PARAM) tab.param = item.lParam;
  // Only bits in dwStateMask change: state 1 with mask 2 and value 3 becomes 3, and bit 1 stays as
  // it was.
  if (item.mask & TCIF_STATE) tab.state = (tab.state & ~item.dwStateMask) | (item.dwState & item.dwStateMask);
}

template <typename Char>
LRESULT OnInsertItem(HWND hwnd, TabData& data, WPARAM index, const TCITEMT<Char>* item) {
  if (!item) return -1;
  Tab tab;
  Apply(tab, *item);
  // An index past the end appends, and so does -1, which is a huge number as a WPARAM.
  const auto at = std::min<std::size_t>(index, data.tabs.size());
  data.tabs.insert(data.tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
  // The selection stays on the same tab, not the same index: with tab 2 selected, inserting at 1
  // moves it to 3. The parent gets no notice of either change.
  if (data.selected < 0)
    data.selected = 0;  // the first tab comes selected
  else if (static_cast<int>(at) <= data.selected)
    ++data.selected;
  Relayout(hwnd, data);
  return static_cast<LRESULT>(at);
}

template <typename Char>
LRESULT OnGetItem(const TabData& data, WPARAM index, TCITEMT<Char>* item) {
  if (!item || index >= data.tabs.size()) return FALSE;
  const Tab& tab = data.tabs[index];
  // Text is copied into the caller's own buffer, with its stated size passed along as the limit.
  if (item->mask & TCIF_TEXT) CopyText(tab.text, item->pszText, item->cchTextMax);
  if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
  if (item->mask & TCIF_PARAM) item->lParam = tab.param;
  if (item->mask & TCIF_STATE) item->dwState = tab.state & item->dwStateMask;
  return TRUE;
}

template <typename Char>
LRESULT OnSetItem(HWND hwnd, TabData& data, WPARAM index, const TCITEMT<Char>* item) {
  if (!item || index >= data.tabs.size()) return FALSE;
  Apply(data.tabs[index], *item);
  // New text or a new image can change the tab's width, and with it the rows and the arrows.
  Relayout(hwnd, data);
  return TRUE;
}

LRESULT OnDeleteItem(HWND hwnd, TabData& data, WPARAM index) {
  if (index >= data.tabs.size()) return FALSE;
  data.tabs.erase(data.tabs.begin() + static_cast<std::ptrdiff_t>(index));
  // Deleting the selected tab leaves nothing selected, and no neighbour takes over. Deleting an
  // earlier one shifts the index: with 3 selected, removing 1 gives 2.
  if (data.selected == static_cast<int>(index))
    data.selected = -1;
  else if (data.selected > static_cast<int>(index))
    --data.selected;
  // Done before Relayout, which passes firstShown to the arrows; the inner max gives 0 when the
  // last tab is gone.
  data.firstShown = std::min(data.firstShown, std::max(0, static_cast<int>(data.tabs.size()) - 1));
  Relayout(hwnd, data);
  return TRUE;
}

// An index of -1 clears the selection. The old index is returned, so -1 can mean either that
// nothing was selected or that the index was refused.
LRESULT OnSetCurSel(HWND hwnd, TabData& data, WPARAM index) {
  const int wanted = static_cast<int>(static_cast<INT_PTR>(index));
  if (wanted < -1 || wanted >= static_cast<int>(data.tabs.size())) return -1;
  const int old = data.selected;
  data.selected = wanted;
  Relayout(hwnd, data);
  return old;
}

LRESULT OnGetItemRect(HWND hwnd, const TabData& data, WPARAM index, RECT* r) {
  if (!r || index >= data.tabs.size()) return FALSE;
  *r = Arrange(hwnd, data).rects[index];
  return TRUE;
}

LRESULT OnHitTest(HWND hwnd, const TabData& data, TCHITTESTINFO* info) {
  if (!info) return -1;
  // Uses the same test as a mouse click, so the answer is the tab that a press at this point would
  // choose.
  const int index = HitTab(hwnd, data, info->pt);
  info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
  return index;
}

LRESULT OnSetItemSize(HWND hwnd, TabData& data, LPARAM lp) {
  const Layout layout = Arrange(hwnd, data);
  // The old size must be taken before fixedSize changes. Its width is that of the first tab, or 0
  // when there are none.
  const int oldWidth = layout.rects.empty() ? 0 : layout.rects.front().right - layout.rects.front().left;
  const LRESULT old = MAKELONG(static_cast<WORD>(oldWidth), static_cast<WORD>(layout.tabHeight));
  data.fixedSize = {static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp))};
  Relayout(hwnd, data);
  return old;
}

LRESULT OnFocus(HWND hwnd, TabData& data, bool focused) {
  data.focused = focused;
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT Dispatch(HWND hwnd, TabData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: Relayout(hwnd, data); return 0;
    // The side and the wrapping are read from the style on each layout, so a new style takes
    // effect through Relayout alone.
    case WM_STYLECHANGED: Relayout(hwnd, data); return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFOCUS: return OnFocus(hwnd, data, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, data, false);
    // Asks a dialog to leave arrow keys and characters to the control; OnKeyDown needs the arrows
    // to move the selection.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, data, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd);
    case WM_RBUTTONUP: {
      NMHDR hdr;
      SendNotify(hwnd, NM_RCLICK, hdr);
      return 0;
    }
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, wp);
    case WM_HSCROLL: return OnHScroll(hwnd, data, wp, lp);
    case WM_SETFONT:
      data.font = reinterpret_cast<HFONT>(wp);
      Relayout(hwnd, data);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(data.images);
    case TCM_SETIMAGELIST: {
      const HIMAGELIST old = std::exchange(data.images, reinterpret_cast<HIMAGELIST>(lp));
      Relayout(hwnd, data);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(data.tabs.size());
    case TCM_INSERTITEMW: return OnInsertItem(hwnd, data, wp, reinterpret_cast<const TCITEMW*>(lp));
    case TCM_INSERTITEMA: return OnInsertItem(hwnd, data, wp, reinterpret_cast<const TCITEMA*>(lp));
    case TCM_GETITEMW: return OnGetItem(data, wp, reinterpret_cast<TCITEMW*>(lp));
    case TCM_GETITEMA: return OnGetItem(data, wp, reinterpret_cast<TCITEMA*>(lp));
    case TCM_SETITEMW: return OnSetItem(hwnd, data, wp, reinterpret_cast<const TCITEMW*>(lp));
    case TCM_SETITEMA: return OnSetItem(hwnd, data, wp, reinterpret_cast<const TCITEMA*>(lp));
    case TCM_DELETEITEM: return OnDeleteItem(hwnd, data, wp);
    case TCM_DELETEALLITEMS:
      // The scroll position needs no reset here, as UpdateScroller sets it to 0 for an empty strip
      // and removes the arrows.
      data.tabs.clear();
      data.selected = -1;
      Relayout(hwnd, data);
      return TRUE;
    case TCM_GETITEMRECT: return OnGetItemRect(hwnd, data, wp, reinterpret_cast<RECT*>(lp));
    case TCM_GETCURSEL: return data.selected;
    // The focus has no tab of its own: Paint draws the focus frame on the selected one.
    case TCM_GETCURFOCUS: return data.selected;
    case TCM_SETCURSEL: return OnSetCurSel(hwnd, data, wp);
    case TCM_HITTEST: return OnHitTest(hwnd, data, reinterpret_cast<TCHITTESTINFO*>(lp));
    case TCM_ADJUSTRECT: return OnAdjustRect(hwnd, data, wp != 0, reinterpret_cast<RECT*>(lp));
    case TCM_SETITEMSIZE: return OnSetItemSize(hwnd, data, lp);
    case TCM_SETPADDING:
      data.padding = {static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp))};
      Relayout(hwnd, data);
      return 0;
    case TCM_SETMINTABWIDTH: {
      const int old = data.minWidth;
      // A negative width becomes 0, which leaves each tab at its measured width.
      data.minWidth = std::max(0, static_cast<int>(static_cast<INT_PTR>(lp)));
      Relayout(hwnd, data);
      return old;
    }
    case TCM_GETROWCOUNT: return Arrange(hwnd, data).rows;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<TabData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
