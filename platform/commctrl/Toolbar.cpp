/*
 * Runs a toolbar window: ToolbarProc passes messages to Dispatch along with the window's
 * ToolbarData, and the other functions serve Dispatch. Button positions are not stored. Arrange
 * works them out anew from the records, the style and the client width, and painting, hit testing
 * and rectangle queries all use its answer, so they agree with each other. After buttons are added
 * or removed, AutoSize refits the window and Repaint redraws it. A click is spread over several
 * messages, joined by the pressed index and the mouse capture. The parent's handlers run inside
 * the notification calls and may change the button list meanwhile.
 */
#include "platform/commctrl/Toolbar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/commctrl/ItemText.h"
#include "platform/commctrl/Notify.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowTypes.h"

namespace win::commctrl {
namespace {

using controls::Client;
using controls::Style;

using controls::PointFromLParam;

constexpr int kSeparatorWidth = 8;
constexpr int kDivider = 2;  // the etched line over the buttons, unless CCS_NODIVIDER

// The caller's record plus what the record cannot hold. For a separator record.iBitmap is a width
// in pixels, otherwise an index into the image lists.
struct ToolButton {
  TBBUTTON record;
  std::u16string text;  // a text of its own, given by pointer or TB_SETBUTTONINFO
  // Kept apart from text being empty, so that a button given an empty text of its own does not
  // fall back to the shared strings.
  bool ownText = false;
  int width = 0;  // TBIF_SIZE: a fixed width
};

// State of one toolbar window. hot and pressed are indexes into buttons, with -1 for none, so code
// that removes buttons has to reset them.
struct ToolbarData {
  std::vector<ToolButton> buttons;
  std::vector<std::u16string> strings;
  // Acts as a minimum: ButtonSize still grows past it when the bitmap or texts need more room.
  SIZE buttonSize{0, 0};  // 0: from the bitmaps and texts
  SIZE bitmapSize{16, 15};
  HIMAGELIST images = nullptr;
  HIMAGELIST hotImages = nullptr;
  HIMAGELIST disabledImages = nullptr;
  HFONT font = nullptr;
  // Receives the WM_COMMAND of a click, by way of NotifyTarget.
  HWND notify = nullptr;  // TB_SETPARENT; the parent when null
  DWORD extendedStyle = 0;
  int indent = 0;
  // Zero or less hides the texts. Any positive count gives the same single line, as both
  // ButtonSize and PaintButton work with one line of text.
  int maxTextRows = 1;
  int hot = -1;
  int pressed = -1;  // index of the button held by the mouse
  // Whether the pointer was over the held button at the last mouse move; it lets OnMouseMove
  // repaint on crossing the edge and not on each move.
  bool pressedInside = false;
  // True while a WM_MOUSELEAVE request is outstanding.
  bool trackingLeave = false;
};

bool IsSeparator(const ToolButton& b) { return b.record.fsStyle & BTNS_SEP; }
bool IsHidden(const ToolButton& b) { return b.record.fsState & TBSTATE_HIDDEN; }

// A button's own text wins over its string index. An index outside the shared strings, negative
// ones included, gives the empty text. The result is a reference into the data and lasts only
// until the buttons or strings change.
const std::u16string& TextOfButton(const ToolbarData& data, const ToolButton& b) {
  // Static, because the function returns a reference and a local string would be gone by then.
  static const std::u16string none;
  if (b.ownText) return b.text;
  const INT_PTR i = b.record.iString;
  if (i >= 0 && i < static_cast<INT_PTR>(data.strings.size())) return data.strings[static_cast<std::size_t>(i)];
  return none;
}

// One visible text decides for the whole bar: a single button with a text makes all of them
// taller, which keeps the row even.
bool ShowsTexts(const ToolbarData& data) {
  if (data.maxTextRows <= 0) return false;
  return std::any_of(data.buttons.begin(), data.buttons.end(),
                     [&data](const ToolButton& b) { return !IsSeparator(b) && !TextOfButton(data, b).empty(); });
}

// The common size of the buttons, taken from the widest text. With 16x15 bitmaps and no texts it
// is 23x22. With a widest text of 40 and a text height of 13 it becomes 46x36 when the text is
// below the image, or 67x22 under TBSTYLE_LIST, where the text is beside it.
SIZE ButtonSize(HWND hwnd, const ToolbarData& data) {
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  const bool texts = ShowsTexts(data);
  const bool list = Style(hwnd) & TBSTYLE_LIST;
  int textWidth = 0;
  if (texts)
    for (const ToolButton& b : data.buttons) textWidth = std::max(textWidth, measure.Width(TextOfButton(data, b)));
  SIZE size{data.bitmapSize.cx + 7, data.bitmapSize.cy + 7};
  if (texts && list)
    size = {size.cx + textWidth + 4, std::max<LONG>(size.cy, measure.Height() + 7)};
  else if (texts)
    size = {std::max<LONG>(size.cx, textWidth + 6), size.cy + measure.Height() + 1};
  // A size set by TB_SETBUTTONSIZE can enlarge the buttons but not cut off their content; zero or
  // a negative value leaves the computed size.
  if (data.buttonSize.cx > 0) size.cx = std::max(size.cx, data.buttonSize.cx);
  if (data.buttonSize.cy > 0) size.cy = std::max(size.cy, data.buttonSize.cy);
  return size;
}

// Order matters: a separator takes its width from its record, then a fixed TBIF_SIZE width wins,
// then BTNS_AUTOSIZE measures this button's text alone, and the rest share the common width.
// Heights do not vary within the bar.
int WidthOf(HWND hwnd, const ToolbarData& data, const ToolButton& b, SIZE size) {
  if (IsSeparator(b)) return b.record.iBitmap > 0 ? b.record.iBitmap : kSeparatorWidth;
  if (b.width > 0) return b.width;
  if (b.record.fsStyle & BTNS_AUTOSIZE) {
    const controls::TextMeasure measure(controls::ControlFont(data.font));
    const int text = measure.Width(TextOfButton(data, b));
    // Uses the same margins as ButtonSize, so the widest button comes out equal either way: for a
    // text of 40 and a 16 wide bitmap, 46 below the image and 16 + 11 + 40 = 67 beside it.
    return std::max<int>(data.bitmapSize.cx + 7, text + ((Style(hwnd) & TBSTYLE_LIST) ? data.bitmapSize.cx + 11 : 6));
  }
  return size.cx;
}

// Button rectangles in client coordinates; hidden buttons get an empty one.
std::vector<RECT> Arrange(HWND hwnd, const ToolbarData& data, int* rows = nullptr) {
  const SIZE size = ButtonSize(hwnd, data);
  const int top = (Style(hwnd) & CCS_NODIVIDER) ? 0 : kDivider;
  // The width the window has now, so the rows can differ before and after a resize.
  const int limit = Client(hwnd).right;
  const bool wrapable = Style(hwnd) & TBSTYLE_WRAPABLE;
  std::vector<RECT> out;
  int x = data.indent, row = 0;
  bool breakNext = false;
  for (const ToolButton& b : data.buttons) {
    if (IsHidden(b)) {
      // An entry is still needed, because callers use the position in this list as the index into
      // data.buttons. The button takes no room, and its own TBSTATE_WRAP is not looked at.
      out.push_back({0, 0, 0, 0});
      continue;
    }
    const int width = WidthOf(hwnd, data, b, size);
    // With an indent of 0, width 23 and a limit of 100, four buttons end at 92 and the fifth would
    // reach 115, so it starts row 1. The test x > data.indent keeps a button wider than the window
    // on the row it begins, instead of leaving an empty row before it.
    if (breakNext || (wrapable && x > data.indent && x + width > limit)) {
      ++row;
      x = data.indent;
    }
    out.push_back({x, top + row * size.cy, x + width, top + (row + 1) * size.cy});
    x += width;
    // Takes effect at the next visible button, so a wrap on the last one adds no empty row.
    breakNext = b.record.fsState & TBSTATE_WRAP;
  }
  if (rows) *rows = data.buttons.empty() ? 0 : row + 1;
  return out;
}

// Returns the first match when several buttons share an id, and -1 when there is none; callers
// must check before indexing.
int IndexOfCommand(const ToolbarData& data, WPARAM id) {
  for (std::size_t i = 0; i < data.buttons.size(); ++i)
    if (data.buttons[i].record.idCommand == static_cast<int>(id)) return static_cast<int>(i);
  return -1;
}

int ButtonAt(HWND hwnd, const ToolbarData& data, POINT p) {
  const auto rects = Arrange(hwnd, data);
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (controls::PointIn(rects[i], p)) return static_cast<int>(i);
  return -1;
}

HWND NotifyTarget(HWND hwnd, const ToolbarData& data) { return data.notify ? data.notify : GetParent(hwnd); }

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// Along the top of the parent at the buttons' height, unless the style leaves placing to the caller.
void AutoSize(HWND hwnd, const ToolbarData& data) {
  const DWORD style = Style(hwnd);
  if (style & (CCS_NORESIZE | CCS_NOPARENTALIGN)) return;
  const HWND parent = GetParent(hwnd);
  if (!parent) return;
  int rows = 0;
  // Rows are counted at the present width, which SetWindowPos below may change. Dispatch calls
  // this function again on WM_SIZE, so the height then follows the new width.
  Arrange(hwnd, data, &rows);
  RECT area;
  GetClientRect(parent, &area);
  // An empty toolbar still gets the height of one row. Two rows of 22 with the divider make 2 * 22
  // + 2 = 46.
  const int height = std::max(rows, 1) * ButtonSize(hwnd, data).cy + ((style & CCS_NODIVIDER) ? 0 : kDivider);
  const bool bottom = (style & CCS_BOTTOM) == CCS_BOTTOM;
  SetWindowPos(hwnd, nullptr, 0, bottom ? area.bottom - height : 0, area.right, height,
               SWP_NOZORDER | SWP_NOACTIVATE | ((style & CCS_NOMOVEY) ? SWP_NOMOVE : 0));
}

// ---- painting ------------------------------------------------------------------------------

void PaintButton(HWND hwnd, const ToolbarData& data, HDC dc, std::size_t index, const RECT& r) {
  const ToolButton& b = data.buttons[index];
  const DWORD style = Style(hwnd);
  const bool flat = style & TBSTYLE_FLAT;
  if (IsSeparator(b)) {
    if (flat) {
      // Two one-pixel columns, dark then light, form an etched line: in a separator from 0 to 8
      // they are columns 3 and 4. Without TBSTYLE_FLAT a separator is just a gap.
      const int x = (r.left + r.right) / 2 - 1;
      RECT dark{x, r.top + 2, x + 1, r.bottom - 2}, light{x + 1, r.top + 2, x + 2, r.bottom - 2};
      FillRect(dc, &dark, GetSysColorBrush(COLOR_3DSHADOW));
      FillRect(dc, &light, GetSysColorBrush(COLOR_3DHILIGHT));
    }
    return;
  }
  const BYTE state = b.record.fsState;
  // Disabling the whole window greys the buttons without touching their state bits, so enabling it
  // again brings back the former look.
  const bool enabled = (state & TBSTATE_ENABLED) && IsWindowEnabled(hwnd);
  const bool down = (state & (TBSTATE_PRESSED | TBSTATE_CHECKED)) != 0;
  const bool hot = enabled && static_cast<int>(index) == data.hot;
  RECT edge = r;
  // A checked button that is not being pressed gets a lighter face. The fill comes before the edge
  // and the image, which would otherwise be painted over.
  if (state & TBSTATE_CHECKED && !(state & TBSTATE_PRESSED)) {
    RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FillRect(dc, &inner, GetSysColorBrush(COLOR_3DHILIGHT));
  }
  if (!flat)
    DrawEdge(dc, &edge, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  else if (down)
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
  else if (hot)
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
  // Moves image and text one pixel right and down while the button is down, so that it seems to
  // sink.
  const int shift = down ? 1 : 0;
  const bool list = style & TBSTYLE_LIST;
  // The disabled list comes first; hot already implies enabled. If the special list is not set,
  // the normal one is used.
  HIMAGELIST images = !enabled && data.disabledImages ? data.disabledImages
                      : hot && data.hotImages         ? data.hotImages
                                                      : data.images;
  int cx = 0, cy = 0;
  // When there is no usable image, cx and cy stay 0 and the text moves into the free room.
  const bool image = b.record.iBitmap >= 0 && ImageList_GetIconSize(images, &cx, &cy);
  const int imageLeft = list ? r.left + 4 : (r.left + r.right - cx) / 2;
  if (image) ImageList_Draw(images, b.record.iBitmap, dc, imageLeft + shift, r.top + 3 + shift, ILD_TRANSPARENT);
  const std::u16string& text = TextOfButton(data, b);
  if (text.empty() || data.maxTextRows <= 0) return;
  // For a 46x36 button at 0,0 with a 16x15 image below which the text goes, the image is drawn at
  // 15,3 and the text gets x 2 to 44 and y 18 to 34. In list style the text starts 3 pixels right
  // of the image and uses the full height.
  RECT area = list ? RECT{imageLeft + (image ? cx + 3 : 0), r.top, r.right - 2, r.bottom}
                   : RECT{r.left + 2, r.top + (image ? cy + 3 : 2), r.right - 2, r.bottom - 2};
  area = {area.left + shift, area.top + shift, area.right + shift, area.bottom + shift};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            (list ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void Paint(HWND hwnd, ToolbarData& data, HDC dc) {
  const RECT client = Client(hwnd);
  // The whole client area is filled here, because WM_ERASEBKGND reports the background as done
  // without drawing.
  FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
  if (!(Style(hwnd) & CCS_NODIVIDER)) {
    RECT dark{0, 0, client.right, 1}, light{0, 1, client.right, 2};
    FillRect(dc, &dark, GetSysColorBrush(COLOR_3DSHADOW));
    FillRect(dc, &light, GetSysColorBrush(COLOR_3DHILIGHT));
  }
  // The same font that ButtonSize and WidthOf measure with; a different one would make the texts
  // miss their computed room.
  const ObjectSelector selectedFont(dc, controls::ControlFont(data.font));
  const auto rects = Arrange(hwnd, data);
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (!IsHidden(data.buttons[i])) PaintButton(hwnd, data, dc, i, rects[i]);
}

// ---- mouse ---------------------------------------------------------------------------------

void SetHot(HWND hwnd, ToolbarData& data, int index) {
  if (index == data.hot) return;
  data.hot = index;
  if (Style(hwnd) & TBSTYLE_FLAT) Repaint(hwnd);
}

// Changes the bit and the look while data.pressed keeps the index, so the button can rise and sink
// again as the pointer leaves and returns. Clear data.pressed after calling this, not before.
void SetPressedLook(HWND hwnd, ToolbarData& data, bool pressed) {
  if (data.pressed < 0) return;
  BYTE& state = data.buttons[static_cast<std::size_t>(data.pressed)].record.fsState;
  state = pressed ? (state | TBSTATE_PRESSED) : (state & ~TBSTATE_PRESSED);
  Repaint(hwnd);
}

// The notification carries a copy of the record, so changes the parent makes to it do not reach
// the toolbar. The rectangle is in the toolbar's client coordinates.
LRESULT DropDown(HWND hwnd, ToolbarData& data, int index) {
  NMTOOLBAR nm;
  nm.iItem = data.buttons[static_cast<std::size_t>(index)].record.idCommand;
  nm.tbButton = data.buttons[static_cast<std::size_t>(index)].record;
  nm.rcButton = Arrange(hwnd, data)[static_cast<std::size_t>(index)];
  return SendNotify(hwnd, TBN_DROPDOWN, nm.hdr);
}

LRESULT OnLButtonDown(HWND hwnd, ToolbarData& data, LPARAM lp) {
  const int index = ButtonAt(hwnd, data, PointFromLParam(lp));
  if (index < 0) return 0;
  const ToolButton& b = data.buttons[static_cast<std::size_t>(index)];
  // Separators and disabled buttons swallow the press: nothing is held and no capture is taken, so
  // the matching release does nothing either.
  if (IsSeparator(b) || !(b.record.fsState & TBSTATE_ENABLED)) return 0;
  data.pressed = index;
  SetPressedLook(hwnd, data, true);
  // A drop-down button opens at the press, and is up again once the parent's menu is done.
  if (b.record.fsStyle & (BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN)) {
    DropDown(hwnd, data, index);
    // The parent's handler may have destroyed the window, and data with it. Nothing in data may be
    // read before this check.
    if (!FindWindowOwned<ToolbarData>(hwnd)) return 0;
    SetPressedLook(hwnd, data, false);
    // With no button held, the WM_LBUTTONUP that follows sends neither NM_CLICK nor WM_COMMAND for
    // a drop-down button.
    data.pressed = -1;
    return 0;
  }
  data.pressedInside = true;
  // Capture brings the moves and the release here even when the pointer is outside the window, so
  // a held button cannot be left stuck down.
  SetCapture(hwnd);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, ToolbarData& data, LPARAM lp) {
  const int index = ButtonAt(hwnd, data, PointFromLParam(lp));
  // While a button is held, other buttons do not light up; the held one just follows whether the
  // pointer is over it.
  if (data.pressed >= 0) {
    const bool inside = index == data.pressed;
    if (inside != data.pressedInside) {
      data.pressedInside = inside;
      SetPressedLook(hwnd, data, inside);
    }
    return 0;
  }
  SetHot(hwnd, data, index >= 0 && !IsSeparator(data.buttons[static_cast<std::size_t>(index)]) ? index : -1);
  // A leave request is used up by one WM_MOUSELEAVE, so it is made again at the first move after
  // each leave. If the request fails, the flag stays false and the next move tries again.
  if (!data.trackingLeave) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = hwnd;
    data.trackingLeave = TrackMouseEvent(&track) != FALSE;
  }
  return 0;
}

// A check button flips; one of a group of check buttons stays down and pushes the others up.
void Toggle(ToolbarData& data, int index) {
  TBBUTTON& r = data.buttons[static_cast<std::size_t>(index)].record;
  // BTNS_CHECKGROUP combines several style bits, so all of them are compared; a plain & would also
  // accept a simple check button.
  if ((r.fsStyle & BTNS_CHECKGROUP) == BTNS_CHECKGROUP) {
    auto inGroup = [&data](int i) {
      return (data.buttons[static_cast<std::size_t>(i)].record.fsStyle & BTNS_CHECKGROUP) == BTNS_CHECKGROUP;
    };
    // A group is a run of neighbours, ended by the first button of another style. With group
    // buttons at 0, 1 and 3 and a separator at 2, a click on 1 clears 0 and leaves 3 alone.
    for (int i = index - 1; i >= 0 && inGroup(i); --i)
      data.buttons[static_cast<std::size_t>(i)].record.fsState &= ~TBSTATE_CHECKED;
    for (int i = index + 1; i < static_cast<int>(data.buttons.size()) && inGroup(i); ++i)
      data.buttons[static_cast<std::size_t>(i)].record.fsState &= ~TBSTATE_CHECKED;
    r.fsState |= TBSTATE_CHECKED;
  } else if (r.fsStyle & BTNS_CHECK) {
    r.fsState ^= TBSTATE_CHECKED;
  }
}

LRESULT OnLButtonUp(HWND hwnd, ToolbarData& data, LPARAM lp) {
  if (data.pressed < 0) return 0;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; OnCaptureChanged then
  // finds no held button and does not treat the click as cancelled.
  const int index = std::exchange(data.pressed, -1);
  BYTE& state = data.buttons[static_cast<std::size_t>(index)].record.fsState;
  state &= ~TBSTATE_PRESSED;
  if (GetCapture() == hwnd) ReleaseCapture();
  Repaint(hwnd);
  const POINT p = PointFromLParam(lp);
  // Letting go anywhere but on the pressed button cancels the click: no toggle and no message.
  if (ButtonAt(hwnd, data, p) != index) return 0;
  // Comes before the notifications, so a parent that asks for the checked state in its handler
  // gets the new one.
  Toggle(data, index);
  // Taken by value, since the NM_CLICK handler may change the list before WM_COMMAND is sent.
  const int id = data.buttons[static_cast<std::size_t>(index)].record.idCommand;
  NMMOUSE nm;
  nm.dwItemSpec = static_cast<DWORD_PTR>(id);
  nm.dwItemData = data.buttons[static_cast<std::size_t>(index)].record.dwData;
  nm.pt = p;
  SendNotify(hwnd, NM_CLICK, nm.hdr);
  if (const HWND target = NotifyTarget(hwnd, data))
    SendMessageW(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
  return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, ToolbarData& data, LPARAM lp) {
  // lp is the window that gains the capture. Losing it to another window while a button is held
  // drops the press without a click.
  if (reinterpret_cast<HWND>(lp) == hwnd || data.pressed < 0) return 0;
  SetPressedLook(hwnd, data, false);
  data.pressed = -1;
  return 0;
}

// ---- buttons -------------------------------------------------------------------------------

template <typename Char>
ToolButton MakeButton(const TBBUTTON& record) {
  ToolButton b;
  b.record = record;
  // A value beyond the string indexes is a pointer to the button's own text.
  if (record.iString > 0xFFFF) {
    b.text = TextOf(reinterpret_cast<const Char*>(record.iString));
    b.ownText = true;
  }
  return b;
}

// records must point to count entries in this TBBUTTON layout; Char only decides how a text
// pointer inside them is read. The window is refitted once, after the last button is in.
template <typename Char>
LRESULT OnAddButtons(HWND hwnd, ToolbarData& data, WPARAM count, const TBBUTTON* records) {
  if (!records) return FALSE;
  for (std::size_t i = 0; i < count; ++i) data.buttons.push_back(MakeButton<Char>(records[i]));
  AutoSize(hwnd, data);
  Repaint(hwnd);
  return TRUE;
}

template <typename Char>
LRESULT OnInsertButton(HWND hwnd, ToolbarData& data, WPARAM index, const TBBUTTON* record) {
  if (!record) return FALSE;
  // A negative index appends, and one past the end is cut back to the end. With 3 buttons, -1 and
  // 10 both give position 3, while 1 inserts before the second button.
  const auto at = std::min<std::size_t>(
      static_cast<std::size_t>(static_cast<int>(index) < 0 ? data.buttons.size() : index), data.buttons.size());
  data.buttons.insert(data.buttons.begin() + static_cast<std::ptrdiff_t>(at), MakeButton<Char>(*record));
  AutoSize(hwnd, data);
  Repaint(hwnd);
  return TRUE;
}

LRESULT OnDeleteButton(HWND hwnd, ToolbarData& data, WPARAM index) {
  if (index >= data.buttons.size()) return FALSE;
  NMTOOLBAR nm;
  nm.iItem = data.buttons[index].record.idCommand;
  nm.tbButton = data.buttons[index].record;
  SendNotify(hwnd, TBN_DELETINGBUTTON, nm.hdr);
  // Checked a second time because the parent's handler for TBN_DELETINGBUTTON may itself have
  // removed buttons.
  if (index >= data.buttons.size()) return FALSE;
  data.buttons.erase(data.buttons.begin() + static_cast<std::ptrdiff_t>(index));
  // Later buttons have moved down by one, so remembered indexes could now name a different button.
  data.hot = -1;
  data.pressed = -1;
  AutoSize(hwnd, data);
  Repaint(hwnd);
  return TRUE;
}

// Returns the index of the first added string, to which the caller adds its own offset: with 3
// strings present, "A" and "B" become 3 and 4 and the result is 3. The list needs a second zero at
// its end, or the loop reads on past it.
template <typename Char>
LRESULT OnAddStrings(ToolbarData& data, const Char* strings) {
  if (!strings) return -1;
  const auto first = static_cast<LRESULT>(data.strings.size());
  // Texts follow each other, each ended by a zero; an empty text ends the list.
  for (const Char* s = strings; *s;) {
    const std::basic_string<Char> one(s);
    data.strings.push_back(TextOf(one.c_str()));
    s += one.size() + 1;
  }
  return first;
}

// The result is the length without the closing zero, or -1 for an unknown id. No buffer size is
// passed, so a caller can ask with a null buffer first and then provide that length plus one.
template <typename Char>
LRESULT OnGetButtonText(const ToolbarData& data, WPARAM id, Char* out) {
  const int index = IndexOfCommand(data, id);
  if (index < 0) return -1;
  const std::u16string& text = TextOfButton(data, data.buttons[static_cast<std::size_t>(index)]);
  if (out) CopyText(text, out, TextLength<Char>(text) + 1);
  return TextLength<Char>(text);
}

// TBIF_BYINDEX in the caller's mask decides whether the number is a position or a command id. A
// null record, a position past the end and an unknown id all give -1.
template <typename Char>
int InfoIndex(const ToolbarData& data, WPARAM which, const TBBUTTONINFOT<Char>* info) {
  if (!info) return -1;
  if (info->dwMask & TBIF_BYINDEX) return which < data.buttons.size() ? static_cast<int>(which) : -1;
  return IndexOfCommand(data, which);
}

// Fills just the fields named in dwMask and leaves the others as they were. Success returns the
// index, which may be 0, so failure has to be told by -1.
template <typename Char>
LRESULT OnGetButtonInfo(const ToolbarData& data, WPARAM which, TBBUTTONINFOT<Char>* info) {
  const int index = InfoIndex(data, which, info);
  if (index < 0) return -1;
  const ToolButton& b = data.buttons[static_cast<std::size_t>(index)];
  if (info->dwMask & TBIF_COMMAND) info->idCommand = b.record.idCommand;
  if (info->dwMask & TBIF_IMAGE) info->iImage = b.record.iBitmap;
  if (info->dwMask & TBIF_STATE) info->fsState = b.record.fsState;
  if (info->dwMask & TBIF_STYLE) info->fsStyle = b.record.fsStyle;
  if (info->dwMask & TBIF_LPARAM) info->lParam = b.record.dwData;
  if (info->dwMask & TBIF_SIZE) info->cx = static_cast<WORD>(b.width);
  if (info->dwMask & TBIF_TEXT) CopyText(TextOfButton(data, b), info->pszText, info->cchText);
  return index;
}

template <typename Char>
LRESULT OnSetButtonInfo(HWND hwnd, ToolbarData& data, WPARAM which, const TBBUTTONINFOT<Char>* info) {
  const int index = InfoIndex(data, which, info);
  if (index < 0) return FALSE;
  ToolButton& b = data.buttons[static_cast<std::size_t>(index)];
  if (info->dwMask & TBIF_COMMAND) b.record.idCommand = info->idCommand;
  if (info->dwMask & TBIF_IMAGE) b.record.iBitmap = info->iImage;
  if (info->dwMask & TBIF_STATE) b.record.fsState = info->fsState;
  if (info->dwMask & TBIF_STYLE) b.record.fsStyle = info->fsStyle;
  if (info->dwMask & TBIF_LPARAM) b.record.dwData = info->lParam;
  // Zero takes the fixed width away again, because WidthOf uses it only when it is above 0.
  if (info->dwMask & TBIF_SIZE) b.width = info->cx;
  if ((info->dwMask & TBIF_TEXT) && HasText(info->pszText)) {
    b.text = TextOf(info->pszText);
    // From here on TextOfButton ignores the string index in the record.
    b.ownText = true;
  }
  Repaint(hwnd);
  return TRUE;
}

// The TB_* calls that change one state bit of the button with a command id.
LRESULT ChangeState(HWND hwnd, ToolbarData& data, WPARAM id, BYTE bit, bool on) {
  const int index = IndexOfCommand(data, id);
  if (index < 0) return FALSE;
  BYTE& state = data.buttons[static_cast<std::size_t>(index)].record.fsState;
  const BYTE before = state;
  state = on ? (state | bit) : (state & ~bit);
  // Of the bits set through here, only the hidden one takes part in Arrange, so the others need
  // just a repaint.
  if (bit == TBSTATE_HIDDEN && state != before) AutoSize(hwnd, data);
  Repaint(hwnd);
  return TRUE;
}

// Gives the bit itself, not 1, so test the result for nonzero. An unknown id looks the same as a
// clear bit.
LRESULT StateBit(const ToolbarData& data, WPARAM id, BYTE bit) {
  const int index = IndexOfCommand(data, id);
  return index >= 0 ? (data.buttons[static_cast<std::size_t>(index)].record.fsState & bit) : 0;
}

// On FALSE the caller's rectangle is left untouched. TB_GETRECT relies on the index test here to
// turn away the -1 of an unknown id.
LRESULT OnGetItemRect(HWND hwnd, const ToolbarData& data, int index, RECT* r) {
  if (!r || index < 0 || index >= static_cast<int>(data.buttons.size()) ||
      IsHidden(data.buttons[static_cast<std::size_t>(index)]))
    return FALSE;
  *r = Arrange(hwnd, data)[static_cast<std::size_t>(index)];
  return TRUE;
}

// Zero or more is a button, negative is no button. With 5 entries, a separator at 2 gives -3 and a
// point outside them all gives -6.
LRESULT OnHitTest(HWND hwnd, const ToolbarData& data, const POINT* p) {
  if (!p) return -1;
  const int index = ButtonAt(hwnd, data, *p);
  if (index < 0) return -1 - static_cast<LRESULT>(data.buttons.size());
  return IsSeparator(data.buttons[static_cast<std::size_t>(index)]) ? -1 - index : index;
}

// Serves the three image list slots. The old list is handed back and not destroyed, so it remains
// the caller's to free.
LRESULT SwapList(HWND hwnd, HIMAGELIST& field, LPARAM lp) {
  const HIMAGELIST old = std::exchange(field, reinterpret_cast<HIMAGELIST>(lp));
  Repaint(hwnd);
  return reinterpret_cast<LRESULT>(old);
}

// Messages without a case here go on to DefWindowProcW. The layout calls are spelled out per
// message, so a new message that changes sizes has to call AutoSize itself.
LRESULT Dispatch(HWND hwnd, ToolbarData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: AutoSize(hwnd, data); return 0;
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
      AutoSize(hwnd, data);
      Repaint(hwnd);
      return 0;
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; treating it as a press keeps
    // fast clicking from losing every other click.
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, data, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data, lp);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, data, lp);
    case WM_MOUSELEAVE:
      data.trackingLeave = false;
      SetHot(hwnd, data, -1);
      return 0;
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, data, lp);
    case WM_RBUTTONUP: {
      NMMOUSE nm;
      nm.pt = PointFromLParam(lp);
      const int index = ButtonAt(hwnd, data, nm.pt);
      // Sent for empty places and separators too; where there is no button, dwItemSpec keeps the
      // value NMMOUSE starts with.
      if (index >= 0)
        nm.dwItemSpec = static_cast<DWORD_PTR>(data.buttons[static_cast<std::size_t>(index)].record.idCommand);
      SendNotify(hwnd, NM_RCLICK, nm.hdr);
      return 0;
    }
    case WM_SETFONT:
      data.font = reinterpret_cast<HFONT>(wp);
      // Text sizes depend on the font, so the window is refitted even when lp asks for no redraw.
      AutoSize(hwnd, data);
      if (lp) Repaint(hwnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case TB_ENABLEBUTTON: return ChangeState(hwnd, data, wp, TBSTATE_ENABLED, LOWORD(lp) != 0);
    case TB_CHECKBUTTON: return ChangeState(hwnd, data, wp, TBSTATE_CHECKED, LOWORD(lp) != 0);
    case TB_PRESSBUTTON: return ChangeState(hwnd, data, wp, TBSTATE_PRESSED, LOWORD(lp) != 0);
    case TB_HIDEBUTTON: return ChangeState(hwnd, data, wp, TBSTATE_HIDDEN, LOWORD(lp) != 0);
    case TB_INDETERMINATE: return ChangeState(hwnd, data, wp, TBSTATE_INDETERMINATE, LOWORD(lp) != 0);
    case TB_ISBUTTONENABLED: return StateBit(data, wp, TBSTATE_ENABLED);
    case TB_ISBUTTONCHECKED: return StateBit(data, wp, TBSTATE_CHECKED);
    case TB_ISBUTTONPRESSED: return StateBit(data, wp, TBSTATE_PRESSED);
    case TB_ISBUTTONHIDDEN: return StateBit(data, wp, TBSTATE_HIDDEN);
    case TB_ISBUTTONINDETERMINATE: return StateBit(data, wp, TBSTATE_INDETERMINATE);
    case TB_SETSTATE: {
      const int index = IndexOfCommand(data, wp);
      if (index < 0) return FALSE;
      data.buttons[static_cast<std::size_t>(index)].record.fsState = static_cast<BYTE>(LOWORD(lp));
      // Unlike ChangeState this replaces the whole state byte, including the hidden and wrap bits,
      // so the rows may change.
      AutoSize(hwnd, data);
      Repaint(hwnd);
      return TRUE;
    }
    case TB_GETSTATE: {
      const int index = IndexOfCommand(data, wp);
      return index < 0 ? -1 : data.buttons[static_cast<std::size_t>(index)].record.fsState;
    }
    case TB_ADDBUTTONSW: return OnAddButtons<char16_t>(hwnd, data, wp, reinterpret_cast<const TBBUTTON*>(lp));
    case TB_ADDBUTTONSA: return OnAddButtons<char>(hwnd, data, wp, reinterpret_cast<const TBBUTTON*>(lp));
    case TB_INSERTBUTTONW: return OnInsertButton<char16_t>(hwnd, data, wp, reinterpret_cast<const TBBUTTON*>(lp));
    case TB_INSERTBUTTONA: return OnInsertButton<char>(hwnd, data, wp, reinterpret_cast<const TBBUTTON*>(lp));
    case TB_DELETEBUTTON: return OnDeleteButton(hwnd, data, wp);
    case TB_GETBUTTON: {
      if (!lp || wp >= data.buttons.size()) return FALSE;
      *reinterpret_cast<TBBUTTON*>(lp) = data.buttons[wp].record;
      return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(data.buttons.size());
    case TB_COMMANDTOINDEX: return IndexOfCommand(data, wp);
    // A nonzero wp is refused with -1; the strings are taken only from the list in lp.
    case TB_ADDSTRINGW: return wp ? -1 : OnAddStrings(data, reinterpret_cast<const char16_t*>(lp));
    case TB_ADDSTRINGA: return wp ? -1 : OnAddStrings(data, reinterpret_cast<const char*>(lp));
    case TB_GETITEMRECT: return OnGetItemRect(hwnd, data, static_cast<int>(wp), reinterpret_cast<RECT*>(lp));
    case TB_GETRECT: return OnGetItemRect(hwnd, data, IndexOfCommand(data, wp), reinterpret_cast<RECT*>(lp));
    case TB_BUTTONSTRUCTSIZE: return 0;  // one record layout only
    case TB_SETBUTTONSIZE:
      // The halves are read as signed, so 0xFFFF becomes -1 and ButtonSize ignores it like a zero.
      data.buttonSize = {static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp))};
      AutoSize(hwnd, data);
      Repaint(hwnd);
      return TRUE;
    case TB_GETBUTTONSIZE: {
      const SIZE size = ButtonSize(hwnd, data);
      return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
    }
    case TB_SETBITMAPSIZE:
      data.bitmapSize = {static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp))};
      AutoSize(hwnd, data);
      Repaint(hwnd);
      return TRUE;
    case TB_AUTOSIZE: AutoSize(hwnd, data); return 0;
    // Returns the former target, which is null if WM_COMMAND was going to the parent window.
    case TB_SETPARENT: return reinterpret_cast<LRESULT>(std::exchange(data.notify, reinterpret_cast<HWND>(wp)));
    case TB_GETROWS: {
      int rows = 0;
      Arrange(hwnd, data, &rows);
      return rows;
    }
    case TB_GETBUTTONTEXTW: return OnGetButtonText(data, wp, reinterpret_cast<char16_t*>(lp));
    case TB_GETBUTTONTEXTA: return OnGetButtonText(data, wp, reinterpret_cast<char*>(lp));
    case TB_SETINDENT:
      data.indent = static_cast<int>(wp);
      Repaint(hwnd);
      return TRUE;
    case TB_SETIMAGELIST: return SwapList(hwnd, data.images, lp);
    case TB_GETIMAGELIST: return reinterpret_cast<LRESULT>(data.images);
    case TB_SETHOTIMAGELIST: return SwapList(hwnd, data.hotImages, lp);
    case TB_GETHOTIMAGELIST: return reinterpret_cast<LRESULT>(data.hotImages);
    case TB_SETDISABLEDIMAGELIST: return SwapList(hwnd, data.disabledImages, lp);
    case TB_GETDISABLEDIMAGELIST: return reinterpret_cast<LRESULT>(data.disabledImages);
    case TB_SETSTYLE: SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(lp)); return 0;
    case TB_GETSTYLE: return Style(hwnd);
    case TB_SETMAXTEXTROWS:
      data.maxTextRows = static_cast<int>(wp);
      AutoSize(hwnd, data);
      Repaint(hwnd);
      return TRUE;
    case TB_GETTEXTROWS: return data.maxTextRows;
    case TB_GETBUTTONINFOW: return OnGetButtonInfo(data, wp, reinterpret_cast<TBBUTTONINFOW*>(lp));
    case TB_GETBUTTONINFOA: return OnGetButtonInfo(data, wp, reinterpret_cast<TBBUTTONINFOA*>(lp));
    case TB_SETBUTTONINFOW: return OnSetButtonInfo(hwnd, data, wp, reinterpret_cast<const TBBUTTONINFOW*>(lp));
    case TB_SETBUTTONINFOA: return OnSetButtonInfo(hwnd, data, wp, reinterpret_cast<const TBBUTTONINFOA*>(lp));
    case TB_HITTEST: return OnHitTest(hwnd, data, reinterpret_cast<const POINT*>(lp));
    case TB_GETHOTITEM: return data.hot;
    case TB_SETHOTITEM: {
      const int old = data.hot;
      // Going through the signed type turns a wp of all ones into -1, which clears the hot button.
      SetHot(hwnd, data, static_cast<int>(static_cast<INT_PTR>(wp)));
      return old;
    }
    case TB_SETEXTENDEDSTYLE: return static_cast<LRESULT>(std::exchange(data.extendedStyle, static_cast<DWORD>(lp)));
    case TB_GETEXTENDEDSTYLE: return data.extendedStyle;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT ToolbarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<ToolbarData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
