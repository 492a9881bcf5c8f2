/*
 * Works out where list items lie and paints them, from the top index and the one height all items
 * share. Row positions, hit tests and scroll limits follow from these two numbers and the client
 * height. SetTop is where this code changes the top index, and EnsureVisible goes through it, so
 * the view stays between 0 and MaxTop. Neither redraws: callers use the answer to decide whether
 * to repaint and call SyncListScrollBar.
 */
#include "platform/controls/ListBoxView.h"

#include <algorithm>

#include "platform/controls/ControlSupport.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

int ClientHeight(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return client.bottom - client.top;
}

void DrawOwnerItem(HWND hwnd, const ListBoxState& s, HDC dc, int index, const RECT& rect) {
  DRAWITEMSTRUCT di;
  di.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
  di.CtlID = static_cast<UINT>(GetDlgCtrlID(s.combo ? s.combo : hwnd));
  di.itemID = static_cast<UINT>(index);
  di.itemAction = ODA_DRAWENTIRE;
  if (index == s.selected) di.itemState |= ODS_SELECTED;
  if (index == s.selected && s.focused) di.itemState |= ODS_FOCUS;
  if (!IsWindowEnabled(hwnd)) di.itemState |= ODS_DISABLED;
  // The structure names the list itself, although the message goes to the combo box when there is
  // one.
  di.hwndItem = hwnd;
  di.hDC = dc;
  di.rcItem = rect;
  di.itemData = s.items.At(index).data;
  SendMessageW(ListTarget(hwnd, s), WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
}

// Paints only the highlight behind a selected item; other rows rely on the background PaintList
// has already filled.
void DrawTextItem(const ListBoxState& s, HDC dc, int index, const RECT& rect, COLORREF textColour) {
  const bool selected = index == s.selected;
  if (selected) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  const std::u16string& text = s.items.At(index).text;
  TextOutW(dc, rect.left + 2, rect.top, text.data(), static_cast<int>(text.size()));
  // Undoes the highlight colour, or the items after the selected one would be drawn in it.
  SetTextColor(dc, textColour);
  if (selected && s.focused && !s.combo) DrawFocusRect(dc, &rect);
}

}  // namespace

DWORD ListStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

// Ordinary lists hold strings without asking. Owner-drawn ones do so only with LBS_HASSTRINGS and
// otherwise keep bare data.
bool HasStrings(DWORD style) {
  return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}

bool IsOwnerDrawn(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

HWND ListTarget(HWND hwnd, const ListBoxState& s) { return s.combo ? s.combo : GetParent(hwnd); }

RECT ItemRect(HWND hwnd, const ListBoxState& s, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  // With top 3 and height 16, item 5 spans 32 to 48, and item 2 lies above the client area from
  // -16 to 0.
  const int top = (index - s.top) * s.itemHeight;
  return {client.left, top, client.right, top + s.itemHeight};
}

int ItemAtPoint(const ListBoxState& s, POINT p, bool* outside) {
  // Negative places need their own case, as dividing -1 by 16 would give row 0. With top 3 and
  // height 16, y 40 is row 2, so item 5.
  const int row = p.y >= 0 ? p.y / std::max(1, s.itemHeight) : -1;
  const int index = s.top + row;
  const bool beyond = row < 0 || index >= s.items.Count();
  if (outside) *outside = beyond;
  // Answers 0 even for an empty list, so callers who must know whether an item was hit have to
  // pass `outside`.
  return std::clamp(index, 0, std::max(0, s.items.Count() - 1));
}

int FullyVisibleItems(HWND hwnd, const ListBoxState& s) {
  // A partly shown row does not count: 100 pixels with height 16 give 6. The minimum of 1 keeps
  // paging and EnsureVisible working in a very low window.
  return std::max(1, ClientHeight(hwnd) / std::max(1, s.itemHeight));
}

int MaxTop(HWND hwnd, const ListBoxState& s) { return std::max(0, s.items.Count() - FullyVisibleItems(hwnd, s)); }

bool SetTop(HWND hwnd, ListBoxState& s, int top) {
  top = std::clamp(top, 0, MaxTop(hwnd, s));
  if (top == s.top) return false;
  s.top = top;
  return true;
}

bool EnsureVisible(HWND hwnd, ListBoxState& s, int index) {
  if (!s.items.Valid(index)) return false;
  if (index < s.top) return SetTop(hwnd, s, index);
  const int visible = FullyVisibleItems(hwnd, s);
  // Makes the item the last full row: with 6 visible, item 10 gets top 5.
  if (index >= s.top + visible) return SetTop(hwnd, s, index - visible + 1);
  return false;
}

void SyncListScrollBar(HWND hwnd, const ListBoxState& s) {
  const DWORD style = ListStyle(hwnd);
  // Tests the remembered flag and not the style, whose bit goes away while the bar is hidden.
  if (!s.verticalBar) return;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((style & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
  // The last index, not the count. With 20 items and a page of 6, the bar then ends at 19 - 6 + 1
  // = 14, the same as MaxTop.
  si.nMax = std::max(0, s.items.Count() - 1);
  si.nPage = static_cast<UINT>(FullyVisibleItems(hwnd, s));
  si.nPos = s.top;
  SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
}

void PaintList(HWND hwnd, const ListBoxState& s, HDC dc) {
  HBRUSH brush = AskColours(hwnd, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, ListTarget(hwnd, s));
  // Comes after the owner's colour choice, so a disabled list is grey whatever colour was chosen.
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush);
  const DcStateSaver saved(dc);
  SelectObject(dc, ControlFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  const COLORREF textColour = GetTextColor(dc);
  const bool ownerDrawn = IsOwnerDrawn(ListStyle(hwnd));
  for (int i = s.top; i < s.items.Count(); ++i) {
    const RECT rect = ItemRect(hwnd, s, i);
    // Stops at the first row wholly below the client area; a partly visible last row is still
    // drawn.
    if (rect.top >= client.bottom) break;
    if (ownerDrawn)
      DrawOwnerItem(hwnd, s, dc, i, rect);
    else
      DrawTextItem(s, dc, i, rect, textColour);
  }
}

}  // namespace win::controls
