/*
 * Runs a list box, either on its own or as the drop-down part of a combo box. Proc fetches the
 * window's ListBoxState and sends WM_NCCREATE to OnNcCreate and other messages to Dispatch, which
 * picks a handler. Handlers change the items, the selection and the top index in that shared
 * state, then mostly finish with ViewChanged so that scroll bar and picture follow. Select changes
 * the selection silently, while UserSelect also notifies the parent. Where s.combo is set, the
 * mouse handlers take a separate path that reports a pick or a cancel to the combo box.
 */
#include "platform/controls/ListBox.h"

#include <algorithm>
#include <cstring>

#include "platform/controls/ComboListLink.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/ListBoxView.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/ScrollCodes.h"
#include "platform/system/CaseFold.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

using State = ListBoxState;

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// A drop-down list stays silent here, since its combo box hears of the outcome through
// ComboListPicked and ComboListCancelled. Other lists notify only when created with LBS_NOTIFY.
void Notify(HWND hwnd, const State& s, WORD code) {
  if (!s.combo && (ListStyle(hwnd) & LBS_NOTIFY)) NotifyParent(hwnd, code);
}

void ViewChanged(HWND hwnd, const State& s) {
  SyncListScrollBar(hwnd, s);
  Redraw(hwnd);
}

// Moves the selection and brings it into view; no notification.
void Select(HWND hwnd, State& s, int index) {
  // An invalid index clears the selection. EnsureVisible ignores -1, so clearing leaves the view
  // where it is.
  s.selected = s.items.Valid(index) ? index : -1;
  EnsureVisible(hwnd, s, s.selected);
  ViewChanged(hwnd, s);
}

// A selection made by the user: notified when it changed.
void UserSelect(HWND hwnd, State& s, int index) {
  // Dropping an unchanged index means that a key pressed at the end of the list, which OnKeyDown
  // clamps to the current item, sends no LBN_SELCHANGE.
  if (!s.items.Valid(index) || index == s.selected) return;
  Select(hwnd, s, index);
  Notify(hwnd, s, LBN_SELCHANGE);
}

int DefaultItemHeight(const State& s) { return std::max(1, TextMeasure(s.font).Height()); }

// Asks the owner for the item height once, at creation. OnCreate must have set the default height
// first, because it is offered as the starting value.
void MeasureOwnerItems(HWND hwnd, State& s) {
  MEASUREITEMSTRUCT mi;
  mi.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
  mi.CtlID = static_cast<UINT>(GetDlgCtrlID(s.combo ? s.combo : hwnd));
  RECT client;
  GetClientRect(hwnd, &client);
  mi.itemWidth = static_cast<UINT>(client.right);
  // An owner that leaves the structure alone, or answers 0, keeps this height.
  mi.itemHeight = static_cast<UINT>(s.itemHeight);
  SendMessageW(ListTarget(hwnd, s), WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  if (mi.itemHeight > 0) s.itemHeight = static_cast<int>(mi.itemHeight);
  // Set whatever the owner answered, so a later WM_SETFONT does not replace the height of an
  // owner-drawn list.
  s.heightChosen = true;
}

// With strings, lp points to a text that is copied into the item. Without them, lp itself is kept
// as the item's data.
ListItem ItemFrom(HWND hwnd, LPARAM lp) {
  ListItem item;
  if (HasStrings(ListStyle(hwnd)))
    item.text = lp ? reinterpret_cast<const char16_t*>(lp) : u"";
  else
    item.data = static_cast<ULONG_PTR>(lp);
  return item;
}

// Serves LB_ADDSTRING (index -1, sortable) and LB_INSERTSTRING (the caller's index, never sorted).
// The sorted place must be found before the item is moved into the list.
LRESULT AddItem(HWND hwnd, State& s, int index, LPARAM lp, bool sortable) {
  ListItem item = ItemFrom(hwnd, lp);
  const DWORD style = ListStyle(hwnd);
  if (sortable && (style & LBS_SORT) && HasStrings(style)) index = s.items.SortedPlace(item.text);
  const int at = s.items.Insert(index, std::move(item));
  // Keeps the same item selected when it is pushed down: with item 2 selected, an insertion at 2
  // makes it 3. A selection of -1 stays, as `at` is never negative.
  if (s.selected >= at) ++s.selected;
  ViewChanged(hwnd, s);
  return at;
}

LRESULT OnDeleteString(HWND hwnd, State& s, WPARAM wp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  if (!s.items.Valid(index)) return LB_ERR;
  s.items.Erase(index);
  // Deleting the selected item leaves nothing selected. Deleting one above it shifts the index, so
  // with 4 selected, removing 2 gives 3.
  if (s.selected == index)
    s.selected = -1;
  else if (s.selected > index)
    --s.selected;
  // Fewer items lower the highest allowed top, so the old one is clamped again: 10 items with 4
  // visible allow top 6, but 9 items allow only 5.
  SetTop(hwnd, s, s.top);
  ViewChanged(hwnd, s);
  return s.items.Count();
}

LRESULT OnResetContent(HWND hwnd, State& s) {
  s.items.Clear();
  s.selected = -1;
  s.top = 0;
  ViewChanged(hwnd, s);
  return LB_OKAY;
}

// Index -1 is the usual way to clear the selection, and it answers LB_ERR like any other invalid
// index. No notification is sent, as the change comes from the program.
LRESULT OnSetCurSel(HWND hwnd, State& s, WPARAM wp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  if (!s.items.Valid(index)) {
    if (s.selected != -1) Select(hwnd, s, -1);
    return LB_ERR;
  }
  Select(hwnd, s, index);
  return index;
}

LRESULT OnGetSel(const State& s, WPARAM wp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  if (!s.items.Valid(index)) return LB_ERR;
  return index == s.selected ? 1 : 0;
}

// The caller's buffer must hold the text and its terminator, one character more than LB_GETTEXTLEN
// answers. A list without strings writes the item's data value instead and answers its size in
// bytes.
LRESULT OnGetText(HWND hwnd, const State& s, WPARAM wp, LPARAM lp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  if (!s.items.Valid(index) || !lp) return LB_ERR;
  if (!HasStrings(ListStyle(hwnd))) {
    const ULONG_PTR data = s.items.At(index).data;
    std::memcpy(reinterpret_cast<void*>(lp), &data, sizeof(data));
    return sizeof(data);
  }
  const std::u16string& text = s.items.At(index).text;
  auto* out = reinterpret_cast<char16_t*>(lp);
  std::copy(text.begin(), text.end(), out);
  out[text.size()] = 0;
  return static_cast<LRESULT>(text.size());
}

LRESULT OnGetTextLen(HWND hwnd, const State& s, WPARAM wp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  if (!s.items.Valid(index)) return LB_ERR;
  if (!HasStrings(ListStyle(hwnd))) return sizeof(ULONG_PTR);
  return static_cast<LRESULT>(s.items.At(index).text.size());
}

// wp is the item to search after, with -1 for the whole list from the top. Without strings, lp is
// compared as a value with the item data and `exact` has no effect.
LRESULT OnFind(HWND hwnd, const State& s, WPARAM wp, LPARAM lp, bool exact) {
  const int start = static_cast<int>(static_cast<INT>(wp));
  if (!HasStrings(ListStyle(hwnd))) return s.items.FindData(start, static_cast<ULONG_PTR>(lp));
  const auto* text = reinterpret_cast<const char16_t*>(lp);
  return s.items.Find(start, text ? std::u16string_view(text) : std::u16string_view(), exact);
}

// Searches by prefix and selects without notifying. When nothing matches, the selection stays as
// it was.
LRESULT OnSelectString(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  const LRESULT found = OnFind(hwnd, s, wp, lp, false);
  if (found >= 0) Select(hwnd, s, static_cast<int>(found));
  return found;
}

LRESULT OnSetTopIndex(HWND hwnd, State& s, WPARAM wp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  // Index 0 is accepted on an empty list, so that resetting the view to the top does not fail
  // there.
  if (!s.items.Valid(index) && !(index == 0 && s.items.Count() == 0)) return LB_ERR;
  if (SetTop(hwnd, s, index)) ViewChanged(hwnd, s);
  return LB_OKAY;
}

LRESULT OnGetItemRect(HWND hwnd, const State& s, WPARAM wp, LPARAM lp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  // On an empty list, index 0 gives the rectangle a first item would have.
  if (!lp || (!s.items.Valid(index) && !(index == 0 && s.items.Count() == 0))) return LB_ERR;
  *reinterpret_cast<RECT*>(lp) = ItemRect(hwnd, s, index);
  return 1;
}

// Accepts heights from 1 to 255 and applies them to every item; wp is not used.
LRESULT OnSetItemHeight(HWND hwnd, State& s, LPARAM lp) {
  const int height = static_cast<int>(LOWORD(static_cast<DWORD_PTR>(lp)));
  if (height <= 0 || height > 255) return LB_ERR;
  s.itemHeight = height;
  s.heightChosen = true;
  // Lower rows let more items fit, which reduces the highest allowed top.
  SetTop(hwnd, s, s.top);
  ViewChanged(hwnd, s);
  return LB_OKAY;
}

// The low word is the nearest item and the high word is 1 when the point is above or below the
// items. With 3 items, a point under the last one gives 2 and 1.
LRESULT OnItemFromPoint(const State& s, LPARAM lp) {
  bool outside = false;
  const int index = ItemAtPoint(s, PointFromLParam(lp), &outside);
  return MAKELRESULT(static_cast<WORD>(index), outside ? 1 : 0);
}

LRESULT OnItemData(State& s, UINT msg, WPARAM wp, LPARAM lp) {
  const int index = static_cast<int>(static_cast<INT>(wp));
  if (!s.items.Valid(index)) return LB_ERR;
  if (msg == LB_GETITEMDATA) return static_cast<LRESULT>(s.items.At(index).data);
  s.items.At(index).data = static_cast<ULONG_PTR>(lp);
  return LB_OKAY;
}

// Works out a target from the selection and lets the clamp settle the ends. With nothing selected,
// Up and Down both go to item 0. An empty list must leave early, because the clamp needs an upper
// bound of at least 0.
LRESULT OnKeyDown(HWND hwnd, State& s, WPARAM key) {
  const int count = s.items.Count();
  if (count == 0) return 0;
  // A page is one item short of the visible rows, so one item stays in view as context: 8 rows
  // make a page of 7.
  const int page = std::max(1, FullyVisibleItems(hwnd, s) - 1);
  const int at = s.selected;
  int to = at;
  switch (key) {
    case VK_UP: to = at < 0 ? 0 : at - 1; break;
    case VK_DOWN: to = at + 1; break;
    case VK_PRIOR: to = at - page; break;
    case VK_NEXT: to = at + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    default: return 0;
  }
  UserSelect(hwnd, s, std::clamp(to, 0, count - 1));
  return 0;
}

// Jumps to the next item starting with the typed character. The search begins after the selection
// and wraps round, so repeating a letter steps through its items. Control characters below a space
// are ignored.
LRESULT OnChar(HWND hwnd, State& s, WPARAM wp) {
  if (wp < 0x20 || !HasStrings(ListStyle(hwnd))) return 0;
  const char16_t typed[2] = {static_cast<char16_t>(wp), 0};
  const int found = s.items.Find(s.selected, typed, false);
  if (found >= 0) UserSelect(hwnd, s, found);
  return 0;
}

// The drop-down list of a combo box: presses outside the list give the drop-down up, presses on
// its frame (scroll bar) go to the non-client handling, a release over an item picks it.
LRESULT OnComboPress(HWND hwnd, State& s, LPARAM lp) {
  const POINT p = PointFromLParam(lp);
  RECT client;
  GetClientRect(hwnd, &client);
  if (PointIn(client, p)) {
    bool outside = false;
    const int index = ItemAtPoint(s, p, &outside);
    // A press only moves the selection. The pick is made by OnComboRelease, so the user can still
    // drag to another item.
    if (!outside && index != s.selected) Select(hwnd, s, index);
    return 0;
  }
  POINT screen = p;
  ClientToScreen(hwnd, &screen);
  RECT window;
  GetWindowRect(hwnd, &window);
  if (PointIn(window, screen)) {
    // The list holds the capture while tracking, so a press on its scroll bar arrives as a client
    // message. It is hit-tested and sent again as a non-client press, both of which take screen
    // coordinates.
    const LPARAM at = LParamFromPoint(screen);
    const LRESULT hit = SendMessageW(hwnd, WM_NCHITTEST, 0, at);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), at);
    return 0;
  }
  ComboListCancelled(s.combo);
  return 0;
}

LRESULT OnComboRelease(HWND hwnd, State& s, LPARAM lp) {
  const POINT p = PointFromLParam(lp);
  RECT client;
  GetClientRect(hwnd, &client);
  // Starts as true so that a release outside the client area counts as no pick. ItemAtPoint looks
  // only at the vertical place and could not tell a point beside the list.
  bool outside = true;
  if (PointIn(client, p)) ItemAtPoint(s, p, &outside);
  if (!outside) ComboListPicked(s.combo);
  return 0;
}

// Selects at once but leaves LBN_SELCHANGE to OnLButtonUp, so a drag over several items sends one
// notification. A press below the last item starts no drag.
LRESULT OnLButtonDown(HWND hwnd, State& s, LPARAM lp) {
  if (s.combo) return OnComboPress(hwnd, s, lp);
  if (GetFocus() != hwnd) SetFocus(hwnd);
  bool outside = false;
  const int index = ItemAtPoint(s, PointFromLParam(lp), &outside);
  if (outside) return 0;
  if (index != s.selected) Select(hwnd, s, index);
  s.dragging = true;
  SetCapture(hwnd);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, State& s, LPARAM lp) {
  const POINT p = PointFromLParam(lp);
  if (s.combo) {
    RECT client;
    GetClientRect(hwnd, &client);
    bool outside = true;
    const int index = PointIn(client, p) ? ItemAtPoint(s, p, &outside) : -1;
    // In a drop-down list the item under the pointer is selected without a button held, but only
    // while the combo box has tracking on.
    if (s.tracking && !outside && index != s.selected) Select(hwnd, s, index);
    return 0;
  }
  if (!s.dragging) return 0;
  // The pointer may be outside the window here. With top 5, a point just above the client area
  // gives item 4, and Select scrolls it into view, which makes dragging scroll the list.
  const int index = ItemAtPoint(s, p);
  if (index != s.selected) Select(hwnd, s, index);
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, State& s, LPARAM lp) {
  if (s.combo) return OnComboRelease(hwnd, s, lp);
  if (!s.dragging) return 0;
  s.dragging = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  // Sent after any drag that began on an item, even if it ended on the item selected before.
  if (s.items.Count() > 0) Notify(hwnd, s, LBN_SELCHANGE);
  return 0;
}

// The second press also starts a drag, so its release sends another LBN_SELCHANGE after this
// LBN_DBLCLK.
LRESULT OnLButtonDblClk(HWND hwnd, State& s, LPARAM lp) {
  if (s.combo) return OnComboPress(hwnd, s, lp);
  OnLButtonDown(hwnd, s, lp);
  Notify(hwnd, s, LBN_DBLCLK);
  return 0;
}

// A dropped list keeps the mouse: a plain release (the end of a press on its scroll bar, say) is
// undone at once; another window taking the mouse gives the drop-down up.
LRESULT OnCaptureChanged(HWND hwnd, State& s, LPARAM lp) {
  s.dragging = false;
  const HWND taker = reinterpret_cast<HWND>(lp);
  if (!s.combo || !s.tracking || taker == hwnd) return 0;
  if (!taker) {
    SetCapture(hwnd);
    return 0;
  }
  // Tracking goes off before the combo box is told, so a capture change during that call is not
  // answered by taking the mouse back.
  s.tracking = false;
  ComboListCancelled(s.combo);
  return 0;
}

LRESULT OnCancelMode(HWND hwnd, State& s) {
  if (s.combo && s.tracking) ComboListCancelled(s.combo);
  s.dragging = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  return 0;
}

// From here until LBCB_ENDTRACK the capture brings presses outside the list to OnComboPress, which
// is how they close it.
LRESULT OnStartTrack(HWND hwnd, State& s) {
  s.tracking = true;
  SetCapture(hwnd);
  return 0;
}

LRESULT OnEndTrack(HWND hwnd, State& s) {
  // Must come before the release: OnCaptureChanged takes the capture back when it is lost to no
  // window while tracking is still on.
  s.tracking = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  return 0;
}

LRESULT OnScroll(HWND hwnd, State& s, WPARAM wp) {
  const int page = std::max(1, FullyVisibleItems(hwnd, s) - 1);
  // An empty result means the request moves nothing. Otherwise SetTop clamps the wanted top, and
  // the list is redrawn only if it really changed.
  const std::optional<int> top = TopAfterScroll(LOWORD(wp), s.top, page, s.items.Count(), HIWORD(wp));
  if (top && SetTop(hwnd, s, *top)) ViewChanged(hwnd, s);
  return 0;
}

LRESULT OnMouseWheel(HWND hwnd, State& s, WPARAM wp) {
  // The high word is signed, and turning the wheel towards the user is negative. A value of -240
  // is -2 notches and moves the view down 6 items. Less than a full notch rounds to 0.
  const int notches = static_cast<SHORT>(HIWORD(wp)) / WHEEL_DELTA;
  if (notches && SetTop(hwnd, s, s.top - 3 * notches)) ViewChanged(hwnd, s);
  return 0;
}

LRESULT OnSetFocus(HWND hwnd, State& s, bool focused) {
  s.focused = focused;
  // The focus rectangle and the owner-draw focus state depend on s.focused.
  Redraw(hwnd);
  Notify(hwnd, s, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
  return 0;
}

// The font sets the item height only while no explicit height was chosen. The scroll bar follows
// because its page size depends on that height.
LRESULT OnSetFont(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  s.font = reinterpret_cast<HFONT>(wp);
  if (!s.heightChosen) s.itemHeight = DefaultItemHeight(s);
  SyncListScrollBar(hwnd, s);
  if (lp) Redraw(hwnd);
  return 0;
}

LRESULT OnCreate(HWND hwnd, State& s) {
  s.itemHeight = DefaultItemHeight(s);
  if (ListStyle(hwnd) & LBS_OWNERDRAWFIXED) MeasureOwnerItems(hwnd, s);
  SyncListScrollBar(hwnd, s);
  return 0;
}

LRESULT Dispatch(HWND hwnd, State& s, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, s);
    case WM_SIZE:
      // A taller window shows more items, so the old top may now leave empty rows at the end.
      SetTop(hwnd, s, s.top);
      ViewChanged(hwnd, s);
      return 0;
    case WM_SETFONT: return OnSetFont(hwnd, s, wp, lp);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_PAINT: return PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { PaintList(hwnd, s, dc); });
    case WM_PRINTCLIENT: PaintList(hwnd, s, reinterpret_cast<HDC>(wp)); return 0;
    // PaintList fills the whole client area, so erasing first would only cause flicker.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETFOCUS: return OnSetFocus(hwnd, s, true);
    case WM_KILLFOCUS: return OnSetFocus(hwnd, s, false);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEACTIVATE:
      // Clicking the drop-down list must not take the activation from the window that holds the
      // combo box.
      if (s.combo) return MA_NOACTIVATE;
      break;
    case WM_KEYDOWN: return OnKeyDown(hwnd, s, wp);
    case WM_CHAR: return OnChar(hwnd, s, wp);
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, s, lp);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd, s, lp);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, s, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, s, lp);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, s, lp);
    case WM_CANCELMODE: return OnCancelMode(hwnd, s);
    case WM_VSCROLL: return OnScroll(hwnd, s, wp);
    case WM_MOUSEWHEEL: return OnMouseWheel(hwnd, s, wp);
    case LB_ADDSTRING: return AddItem(hwnd, s, -1, lp, true);
    case LB_INSERTSTRING: return AddItem(hwnd, s, static_cast<int>(static_cast<INT>(wp)), lp, false);
    case LB_DELETESTRING: return OnDeleteString(hwnd, s, wp);
    case LB_RESETCONTENT: return OnResetContent(hwnd, s);
    case LB_GETCOUNT: return s.items.Count();
    case LB_GETTEXT: return OnGetText(hwnd, s, wp, lp);
    case LB_GETTEXTLEN: return OnGetTextLen(hwnd, s, wp);
    case LB_SETCURSEL: return OnSetCurSel(hwnd, s, wp);
    case LB_GETCURSEL: return s.selected;
    case LB_GETSEL: return OnGetSel(s, wp);
    case LB_GETSELCOUNT: return LB_ERR;
    // There is no caret apart from the selection; item 0 stands in when nothing is selected.
    case LB_GETCARETINDEX: return s.selected < 0 ? 0 : s.selected;
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX: return OnSetTopIndex(hwnd, s, wp);
    case LB_GETITEMRECT: return OnGetItemRect(hwnd, s, wp, lp);
    case LB_GETITEMHEIGHT: return s.itemHeight;
    case LB_SETITEMHEIGHT: return OnSetItemHeight(hwnd, s, lp);
    case LB_ITEMFROMPOINT: return OnItemFromPoint(s, lp);
    case LB_FINDSTRING: return OnFind(hwnd, s, wp, lp, false);
    case LB_FINDSTRINGEXACT: return OnFind(hwnd, s, wp, lp, true);
    case LB_SELECTSTRING: return OnSelectString(hwnd, s, wp, lp);
    case LB_GETITEMDATA:
    case LB_SETITEMDATA: return OnItemData(s, msg, wp, lp);
    case LBCB_STARTTRACK: return OnStartTrack(hwnd, s);
    case LBCB_ENDTRACK: return OnEndTrack(hwnd, s);
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// The list of a combo box learns its combo box from the creation parameters.
LRESULT OnNcCreate(HWND hwnd, State& s, WPARAM wp, LPARAM lp, bool comboList) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
  // Has to be known before WM_CREATE, where MeasureOwnerItems sends its question to the combo box.
  if (comboList && cs) s.combo = static_cast<HWND>(cs->lpCreateParams);
  s.verticalBar = cs && (cs->style & WS_VSCROLL);
  return DefWindowProcW(hwnd, WM_NCCREATE, wp, lp);
}

// comboList matters only during WM_NCCREATE; later handlers test s.combo instead.
LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool comboList) {
  return RunWithState<State>(hwnd, msg, wp, lp, [comboList](HWND h, State& s, UINT m, WPARAM w, LPARAM l) {
    return m == WM_NCCREATE ? OnNcCreate(h, s, w, l, comboList) : Dispatch(h, s, m, w, l);
  });
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return Proc(hwnd, msg, wp, lp, false); }

LRESULT ComboListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return Proc(hwnd, msg, wp, lp, true); }

}  // namespace win::controls
