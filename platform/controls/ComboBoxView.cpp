/*
 * Works out where the parts of a combo box lie and paints them straight from the window, its style
 * and a ComboBoxState. ComboKind chooses the shape, ButtonRect and FieldRect cut up the client
 * area from it, and EditRect and PaintCombo build on those two, so a change to a rectangle moves
 * layout and painting together. PaintCombo draws the frame and field first, then the selected item
 * and the button over them. The item itself is fetched from the list window by LB_* messages, so
 * s.list must exist before painting or asking for the dropped rectangle.
 */
#include "platform/controls/ComboBoxView.h"

#include <algorithm>
#include <string>

#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

// The sunken edge DrawEdge paints is two pixels thick, and the rectangles below start inside it.
constexpr int kFrame = 2;

// Stacks four one-pixel rows, each a pixel shorter at both ends: 7, 5, 3 and 1 pixels wide, which
// makes a triangle pointing down. Pressed moves it one pixel right and down.
void PaintArrow(HDC dc, const RECT& button, bool pressed, bool enabled) {
  const int cx = (button.left + button.right) / 2 + (pressed ? 1 : 0);
  const int cy = (button.top + button.bottom) / 2 - 2 + (pressed ? 1 : 0);
  HBRUSH ink = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  for (int row = 0; row < 4; ++row) {
    const RECT line{cx - 3 + row, cy + row, cx + 4 - row, cy + row + 1};
    FillRect(dc, &line, ink);
  }
}

void PaintButton(HWND hwnd, const ComboBoxState& s, HDC dc) {
  RECT button = ButtonRect(hwnd);
  FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
  if (s.dropped) {
    FrameRect(dc, &button, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    // DrawEdge gets a copy because it takes a rectangle it may change, and PaintArrow still needs
    // the full button to find the centre.
    RECT edge = button;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  }
  PaintArrow(dc, button, s.dropped, IsWindowEnabled(hwnd) != FALSE);
}

// An owner-drawn combo box has its parent paint the field, as an item marked ODS_COMBOBOXEDIT.
void DrawOwnerField(HWND hwnd, const ComboBoxState& s, HDC dc, int index, const RECT& rect, bool highlight) {
  DRAWITEMSTRUCT di;
  di.CtlType = ODT_COMBOBOX;
  di.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  di.itemID = static_cast<UINT>(index);
  di.itemAction = ODA_DRAWENTIRE;
  di.itemState =
      ODS_COMBOBOXEDIT | (highlight ? ODS_SELECTED | ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  di.hwndItem = hwnd;
  di.hDC = dc;
  di.rcItem = rect;
  // With nothing selected index is -1 and there is no item data to fetch, but the parent still
  // gets WM_DRAWITEM so that it can paint the empty field.
  if (index >= 0)
    di.itemData = static_cast<ULONG_PTR>(SendMessageW(s.list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  SendMessageW(GetParent(hwnd), WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
}

void PaintSelection(HWND hwnd, const ComboBoxState& s, HDC dc) {
  RECT field = FieldRect(hwnd, s);
  const int index = static_cast<int>(SendMessageW(s.list, LB_GETCURSEL, 0, 0));
  // While the list is down the field is not highlighted, even with the focus.
  const bool highlight = s.focused && !s.dropped && IsWindowEnabled(hwnd);
  RECT text{field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
  if (ComboStyle(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
    DrawOwnerField(hwnd, s, dc, index, text, highlight);
    return;
  }
  if (highlight) {
    FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  if (index >= 0) {
    const LRESULT length = SendMessageW(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // One extra character leaves room for the terminator LB_GETTEXT writes; the resize below drops
    // it again. An LB_ERR length of -1 counts as 0.
    std::u16string item(static_cast<std::size_t>(std::max<LRESULT>(0, length)) + 1, u'\0');
    SendMessageW(s.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(std::max<LRESULT>(0, length)));
    const DcStateSaver saved(dc);
    // Keeps a long item from running over the button or the frame.
    IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
    SelectObject(dc, ControlFont(s.font));
    SetBkMode(dc, TRANSPARENT);
    // Centres the line: 20 pixels of room and an item height of 16 start it 2 pixels down. An item
    // taller than the room starts at the top.
    const int y = text.top + std::max(0, ((text.bottom - text.top) - s.itemHeight) / 2);
    TextOutW(dc, text.left + 1, y, item.data(), static_cast<int>(item.size()));
  }
  if (highlight) DrawFocusRect(dc, &text);
}

}  // namespace

DWORD ComboStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

// The kind sits in the two lowest style bits as a number from 1 to 3, not as separate flags; a
// style that names none counts as simple.
DWORD ComboKind(HWND hwnd) {
  const DWORD kind = ComboStyle(hwnd) & 3;
  return kind == 0 ? CBS_SIMPLE : kind;
}

// The extra 2 is the one-pixel gap above and below the text that EditRect leaves: a fieldHeight of
// 16 gives 22, FieldRect then spans 2 to 20, and EditRect is 16 high again.
int FrameHeight(const ComboBoxState& s) { return s.fieldHeight + 2 * kFrame + 2; }

RECT ButtonRect(HWND hwnd) {
  if (ComboKind(hwnd) == CBS_SIMPLE) return {};
  const RECT c = Client(hwnd);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  return {c.right - kFrame - width, kFrame, c.right - kFrame, c.bottom - kFrame};
}

RECT FieldRect(HWND hwnd, const ComboBoxState& s) {
  const RECT c = Client(hwnd);
  const RECT button = ButtonRect(hwnd);
  const int bottom = ComboKind(hwnd) == CBS_SIMPLE ? FrameHeight(s) - kFrame : c.bottom - kFrame;
  // The empty button of a simple combo box has left 0, so its field runs to the right frame.
  return {kFrame, kFrame, button.left ? button.left : c.right - kFrame, bottom};
}

RECT EditRect(HWND hwnd, const ComboBoxState& s) {
  const RECT field = FieldRect(hwnd, s);
  return {field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
}

// With droppedHeight 120, fieldHeight 16 and items of 16, room is 120 - 22 - 2 = 96, so ten items
// show as 6 rows and the list is 98 high with its border. Fewer items make it shorter.
RECT DroppedListRect(HWND hwnd, const ComboBoxState& s) {
  RECT combo;
  GetWindowRect(hwnd, &combo);
  const int count = static_cast<int>(SendMessageW(s.list, LB_GETCOUNT, 0, 0));
  // At least 1, since room is divided by it, also when the list answers with an error.
  const int item = std::max(1, static_cast<int>(SendMessageW(s.list, LB_GETITEMHEIGHT, 0, 0)));
  const int room = std::max(item, s.droppedHeight - FrameHeight(s) - 2);
  int rows = std::clamp(count, 1, std::max(1, room / item));
  int height = rows * item + 2;
  // Without whole rows the list may end inside an item: with ten items of 18 and a room of 96 it
  // is 98 high, not 92.
  if (ComboStyle(hwnd) & CBS_NOINTEGRALHEIGHT) height = std::min(room, count * item) + 2;
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int top = combo.bottom;
  // Opens upwards only when the list would pass the bottom of the screen and fits completely
  // above.
  if (top + height > screenHeight && combo.top - height >= 0) top = combo.top - height;
  return {combo.left, top, combo.right, top + height};
}

void PaintCombo(HWND hwnd, const ComboBoxState& s, HDC dc) {
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  RECT client = Client(hwnd);
  if (ComboKind(hwnd) == CBS_SIMPLE) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // The frame goes around the field alone; the rest of a simple combo box belongs to its list.
    client.bottom = FrameHeight(s);
  }
  RECT frame = client;
  DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
  const RECT field = FieldRect(hwnd, s);
  HBRUSH brush =
      AskColours(hwnd, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
  // Comes after AskColours so that grey wins over a text colour the parent has set.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  FillRect(dc, &field, brush);
  if (ComboKind(hwnd) == CBS_DROPDOWNLIST) PaintSelection(hwnd, s, dc);
  if (ComboKind(hwnd) != CBS_SIMPLE) PaintButton(hwnd, s, dc);
}

}  // namespace win::controls
