/*
 * Runs a combo box as a front for two other windows: a list that owns the items and the current
 * selection, and an edit that owns the text when the kind has one. ComboBoxProc hands each message
 * with the window's state to Dispatch, which answers it or passes it on. The state's
 * shownSelection is the item the field shows; while dropped, the list may point elsewhere until
 * CloseWithPick accepts that item or CloseWithCancel restores the old one. Keys typed in the edit
 * pass through EditSubclass first, and the list reports back through ComboListPicked and
 * ComboListCancelled.
 */
#include "platform/controls/ComboBox.h"

#include <algorithm>
#include <string>

#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/ComboBoxView.h"
#include "platform/controls/ComboListLink.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

using State = ComboBoxState;

constexpr int kListId = 1000;
constexpr int kEditId = 1001;

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

int CurrentSelection(const State& s) { return static_cast<int>(SendMessageW(s.list, LB_GETCURSEL, 0, 0)); }

// Asks for the length first and gives the buffer one more unit, as LB_GETTEXT also writes a
// terminator: 5 characters need 6. The resize then drops it. A negative length, the answer for a
// bad index, gives an empty text.
std::u16string ItemText(const State& s, int index) {
  const LRESULT length = SendMessageW(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  SendMessageW(s.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void SetEditText(State& s, const std::u16string& text) {
  // While this is set, OnEditCommand swallows EN_CHANGE and EN_UPDATE, so text put in by the combo
  // box is not reported to the parent as typing.
  s.settingEditText = true;
  SetWindowTextW(s.edit, text.c_str());
  s.settingEditText = false;
  SendMessageW(s.edit, EM_SETSEL, 0, -1);
}

// The selection field shows the list's current item.
void ShowSelection(HWND hwnd, State& s) {
  const int index = CurrentSelection(s);
  s.shownSelection = index;
  // Without a current item (-1) the edit keeps its text, so what the user typed is not wiped.
  if (s.edit && index >= 0) SetEditText(s, ItemText(s, index));
  Redraw(hwnd);
}

// Silent towards the parent; callers acting for the user send CBN_SELCHANGE themselves.
void SetSelection(HWND hwnd, State& s, int index) {
  SendMessageW(s.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowSelection(hwnd, s);
}

// A selection the user made with the keyboard: shown and notified at once.
void StepSelection(HWND hwnd, State& s, int to) {
  const int count = static_cast<int>(SendMessageW(s.list, LB_GETCOUNT, 0, 0));
  // An empty list must leave here, since std::clamp with an upper bound of -1 is undefined.
  if (count == 0) return;
  // Callers may overshoot: in a list of 5, Page Down from item 2 asks for 10 and gets 4. At either
  // end the next test then finds no change and nothing is notified.
  to = std::clamp(to, 0, count - 1);
  if (to == CurrentSelection(s)) return;
  // This also updates shownSelection, so closing the list afterwards with the same item sends no
  // second CBN_SELCHANGE.
  SetSelection(hwnd, s, to);
  NotifyParent(hwnd, CBN_SELCHANGE);
}

void Drop(HWND hwnd, State& s) {
  if (s.dropped || ComboKind(hwnd) == CBS_SIMPLE) return;
  // Sent before the list opens, so the parent can still fill it. The handler may also destroy the
  // combo box, hence the IsWindow test before anything else is touched.
  NotifyParent(hwnd, CBN_DROPDOWN);
  if (!IsWindow(hwnd)) return;
  const RECT r = DroppedListRect(hwnd, s);
  s.dropped = true;
  SetWindowPos(s.list, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Opens the list at the item in the field, wherever its selection was left.
  SendMessageW(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.shownSelection), 0);
  Redraw(hwnd);
  SendMessageW(s.list, LBCB_STARTTRACK, 0, 0);
}

void Hide(HWND hwnd, State& s) {
  // Cleared first, so that a close request arriving during the calls below finds nothing dropped
  // and returns. The parent hears CBN_CLOSEUP last, when the list is already hidden.
  s.dropped = false;
  SendMessageW(s.list, LBCB_ENDTRACK, 0, 0);
  ShowWindow(s.list, SW_HIDE);
  Redraw(hwnd);
  NotifyParent(hwnd, CBN_CLOSEUP);
}

// Closing with the list's current item: the field takes it, the parent hears CBN_SELENDOK, the
// list goes, and CBN_SELCHANGE follows when the item differs from the one the field showed.
void CloseWithPick(HWND hwnd, State& s) {
  if (!s.dropped) return;
  const int picked = CurrentSelection(s);
  // Must be worked out before ShowSelection overwrites shownSelection. With item 1 shown and item
  // 3 picked it is true; picking item 1 again closes the list without CBN_SELCHANGE.
  const bool changed = picked != s.shownSelection;
  ShowSelection(hwnd, s);
  NotifyParent(hwnd, CBN_SELENDOK);
  Hide(hwnd, s);
  if (changed) NotifyParent(hwnd, CBN_SELCHANGE);
}

// Giving the drop-down up: the list points at the item the field shows again.
void CloseWithCancel(HWND hwnd, State& s) {
  if (!s.dropped) return;
  SendMessageW(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.shownSelection), 0);
  NotifyParent(hwnd, CBN_SELENDCANCEL);
  Hide(hwnd, s);
}

// Closing by toggle counts as a pick, not as a cancel.
void ToggleDrop(HWND hwnd, State& s) {
  if (s.dropped)
    CloseWithPick(hwnd, s);
  else
    Drop(hwnd, s);
}

// Keys of the combo box and of its edit; true when the key was the combo's.
bool HandleKey(HWND hwnd, State& s, WPARAM key, bool alt) {
  const bool listStyle = ComboKind(hwnd) == CBS_DROPDOWNLIST;
  const int at = CurrentSelection(s);
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    // Alt+Up can close the list but not open it; with the list closed the key is still consumed.
    if (key == VK_UP)
      CloseWithPick(hwnd, s);
    else
      ToggleDrop(hwnd, s);
    return true;
  }
  if (alt) return false;
  const int page = 8;
  switch (key) {
    // Without a selection at is -1, and both arrows land on item 0: Up by the explicit test, Down
    // by -1 + 1.
    case VK_UP: StepSelection(hwnd, s, at < 0 ? 0 : at - 1); return true;
    case VK_DOWN: StepSelection(hwnd, s, at + 1); return true;
    case VK_RETURN:
      // With the list closed, Return and Escape are left to the edit or the default handling.
      if (!s.dropped) return false;
      CloseWithPick(hwnd, s);
      return true;
    case VK_ESCAPE:
      if (!s.dropped) return false;
      CloseWithCancel(hwnd, s);
      return true;
  }
  // In a closed combo box with an edit, the paging keys and Home and End belong to the edit, where
  // they move the caret. They move the selection in a drop-down list or while the list is open.
  if (!listStyle && !s.dropped) return false;
  switch (key) {
    case VK_PRIOR: StepSelection(hwnd, s, at - page); return true;
    case VK_NEXT: StepSelection(hwnd, s, at + page); return true;
    case VK_HOME: StepSelection(hwnd, s, 0); return true;
    case VK_END: StepSelection(hwnd, s, static_cast<int>(SendMessageW(s.list, LB_GETCOUNT, 0, 0)) - 1); return true;
  }
  return false;
}

// Stands in front of the edit's own procedure. Keys that HandleKey takes stop here, with
// WM_SYSKEYDOWN standing for a held Alt; the rest goes on to the procedure saved in editProc.
// Without the combo box's state that procedure is unknown, so the default one answers.
LRESULT EditSubclass(HWND edit, UINT msg, WPARAM wp, LPARAM lp) {
  const HWND combo = GetParent(edit);
  const auto s = FindWindowOwned<State>(combo);
  if (!s) return DefWindowProcW(edit, msg, wp, lp);
  if ((msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && HandleKey(combo, *s, wp, msg == WM_SYSKEYDOWN)) return 0;
  if (msg == WM_CHAR && s->dropped && (wp == u'\r' || wp == 27)) return 0;
  return CallWindowProcW(s->editProc, edit, msg, wp, lp);
}

int HeightOfItems(const State& s) { return std::max(1, TextMeasure(s.font).Height()); }

// An owner-drawn combo box asks its parent how high the selection field is (item -1).
int MeasureField(HWND hwnd, int height) {
  MEASUREITEMSTRUCT mi;
  mi.CtlType = ODT_COMBOBOX;
  mi.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  mi.itemID = static_cast<UINT>(-1);
  // Filled in with the default height, so a parent that ignores the message changes nothing; an
  // answer of zero falls back to the default as well.
  mi.itemHeight = static_cast<UINT>(height);
  SendMessageW(GetParent(hwnd), WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  return mi.itemHeight > 0 ? static_cast<int>(mi.itemHeight) : height;
}

void Layout(HWND hwnd, State& s) {
  if (s.edit) {
    const RECT r = EditRect(hwnd, s);
    MoveWindow(s.edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  }
  // Here the list is a child filling the space below the field, down to zero height when the
  // window is too short. A drop-down list is placed by Drop when it opens.
  if (ComboKind(hwnd) == CBS_SIMPLE) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int top = FrameHeight(s);
    MoveWindow(s.list, 0, top, client.right, std::max(0, static_cast<int>(client.bottom) - top), TRUE);
  }
}

// A drop-down combo box is as high as its field; the height asked for is the dropped height.
void FitHeight(HWND hwnd, State& s) {
  if (ComboKind(hwnd) == CBS_SIMPLE) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  // This asks for exactly FrameHeight, so OnWindowPosChanging sees no difference and droppedHeight
  // survives.
  SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, FrameHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Translates bit by bit because the two classes number their styles differently: CBS_SORT is
// 0x0100, which a list box would read as LBS_NOINTEGRALHEIGHT.
DWORD ListStyleFor(DWORD comboStyle) {
  DWORD style = 0;
  if (comboStyle & CBS_SORT) style |= LBS_SORT;
  if (comboStyle & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
  if (comboStyle & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
  if (comboStyle & CBS_NOINTEGRALHEIGHT) style |= LBS_NOINTEGRALHEIGHT;
  if (comboStyle & CBS_DISABLENOSCROLL) style |= LBS_DISABLENOSCROLL;
  return style | LBS_COMBOBOX;
}

LRESULT OnCreate(HWND hwnd, State& s, LPARAM lp) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
  const DWORD style = ComboStyle(hwnd);
  // Must be saved before FitHeight shrinks the window to its field, after which the height asked
  // for is gone.
  s.droppedHeight = cs ? cs->cy : 0;
  s.itemHeight = HeightOfItems(s);
  s.fieldHeight = s.itemHeight + 2;
  if (style & CBS_OWNERDRAWFIXED) s.fieldHeight = MeasureField(hwnd, s.fieldHeight);
  const bool simple = ComboKind(hwnd) == CBS_SIMPLE;
  // A drop-down list has to reach beyond the combo box, where a child would be clipped, so it is a
  // popup. For the same reason the menu argument below carries an id just for the child list; for
  // a popup it would mean a menu handle.
  const DWORD listStyle = ListStyleFor(style) | WS_BORDER | WS_VSCROLL | (simple ? WS_CHILD | WS_VISIBLE : WS_POPUP);
  s.list =
      CreateWindowExW(simple ? 0 : WS_EX_TOOLWINDOW | WS_EX_TOPMOST, u"ComboLBox", nullptr, listStyle, 0, 0, 10, 10,
                      hwnd, simple ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)) : nullptr, nullptr, hwnd);
  // Returning -1 from WM_CREATE makes the creation of the combo box fail.
  if (!s.list) return -1;
  if (ComboKind(hwnd) != CBS_DROPDOWNLIST) {
    const DWORD editStyle = WS_CHILD | WS_VISIBLE | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                            ((style & CBS_UPPERCASE) ? ES_UPPERCASE : 0) | ((style & CBS_LOWERCASE) ? ES_LOWERCASE : 0);
    s.edit = CreateWindowExW(0, u"Edit", cs ? cs->lpszName : nullptr, editStyle, 0, 0, 10, 10, hwnd,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), nullptr, nullptr);
    if (!s.edit) return -1;
    s.editProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(s.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditSubclass)));
  }
  // Comes after both windows exist, because the resize can bring WM_SIZE and with it Layout, which
  // moves them.
  FitHeight(hwnd, s);
  Layout(hwnd, s);
  return 0;
}

LRESULT OnWindowPosChanging(HWND hwnd, State& s, LPARAM lp) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
  // A field height of zero means WM_CREATE has not measured it yet, so the size passes unchanged
  // and OnCreate can read it.
  if (!pos || (pos->flags & SWP_NOSIZE) || ComboKind(hwnd) == CBS_SIMPLE || s.fieldHeight == 0) return 0;
  if (pos->cy != FrameHeight(s)) {
    // Resizing a drop-down combo box sets its dropped height: with a frame height of 24, a request
    // for 200 stores 200 and the window stays 24 high.
    s.droppedHeight = pos->cy;
    pos->cy = FrameHeight(s);
  }
  return 0;
}

LRESULT OnLButtonDown(HWND hwnd, State& s, LPARAM lp) {
  const HWND target = s.edit ? s.edit : hwnd;
  if (GetFocus() != target) SetFocus(target);
  const bool onButton = PointIn(ButtonRect(hwnd), PointFromLParam(lp));
  // A drop-down list opens on a click anywhere, a combo box with an edit just on its button. Drop
  // itself refuses the simple kind.
  if (ComboKind(hwnd) == CBS_DROPDOWNLIST || onButton) ToggleDrop(hwnd, s);
  return 0;
}

LRESULT OnSetFocus(HWND hwnd, State& s) {
  if (s.edit) {
    // The focus moves on to the edit, whose EN_SETFOCUS then sets focused and notifies the parent.
    SetFocus(s.edit);
    return 0;
  }
  s.focused = true;
  Redraw(hwnd);
  NotifyParent(hwnd, CBN_SETFOCUS);
  return 0;
}

void FocusLeft(HWND hwnd, State& s) {
  // Pairs the notifications: CBN_KILLFOCUS goes out just when a CBN_SETFOCUS came before it.
  if (!s.focused) return;
  s.focused = false;
  CloseWithCancel(hwnd, s);
  Redraw(hwnd);
  NotifyParent(hwnd, CBN_KILLFOCUS);
}

LRESULT OnKillFocus(HWND hwnd, State& s, WPARAM wp) {
  if (reinterpret_cast<HWND>(wp) != s.edit) FocusLeft(hwnd, s);
  return 0;
}

// While dropped, the list points at the first item that starts with what was typed.
void ShowMatchInList(const State& s) {
  const LRESULT length = SendMessageW(s.edit, WM_GETTEXTLENGTH, 0, 0);
  std::u16string typed(static_cast<std::size_t>(length) + 1, u'\0');
  SendMessageW(s.edit, WM_GETTEXT, typed.size(), reinterpret_cast<LPARAM>(typed.data()));
  // Starting at -1 searches from the first item. A match moves the list alone; shownSelection and
  // the typed text stay until the list is closed with a pick.
  const LRESULT found =
      SendMessageW(s.list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(typed.c_str()));
  if (found >= 0) SendMessageW(s.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

LRESULT OnEditCommand(HWND hwnd, State& s, WORD code) {
  switch (code) {
    case EN_SETFOCUS:
      if (s.focused) break;
      s.focused = true;
      SendMessageW(s.edit, EM_SETSEL, 0, -1);
      NotifyParent(hwnd, CBN_SETFOCUS);
      break;
    case EN_KILLFOCUS:
      // Focus passing from the edit to the combo box itself is no loss, as OnSetFocus sends it
      // straight back.
      if (GetFocus() != hwnd) FocusLeft(hwnd, s);
      break;
    case EN_CHANGE:
      if (s.settingEditText) break;
      if (s.dropped) ShowMatchInList(s);
      NotifyParent(hwnd, CBN_EDITCHANGE);
      break;
    case EN_UPDATE:
      if (!s.settingEditText) NotifyParent(hwnd, CBN_EDITUPDATE);
      break;
  }
  return 0;
}

LRESULT OnCommand(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  if (s.edit && reinterpret_cast<HWND>(lp) == s.edit) return OnEditCommand(hwnd, s, HIWORD(wp));
  return 0;
}

LRESULT OnChar(HWND hwnd, State& s, WPARAM wp) {
  if (ComboKind(hwnd) != CBS_DROPDOWNLIST || wp < 0x20) return 0;
  const char16_t typed[2] = {static_cast<char16_t>(wp), 0};
  // The search begins after the current item and wraps around, so typing the same letter again
  // steps through the items that start with it.
  const LRESULT found =
      SendMessageW(s.list, LB_FINDSTRING, static_cast<WPARAM>(CurrentSelection(s)), reinterpret_cast<LPARAM>(typed));
  if (found >= 0) StepSelection(hwnd, s, static_cast<int>(found));
  return 0;
}

LRESULT OnSetText(HWND hwnd, State& s, LPARAM lp) {
  const auto* text = reinterpret_cast<const char16_t*>(lp);
  if (s.edit) {
    SetEditText(s, text ? text : u"");
    return TRUE;
  }
  // Without an edit there is no free text: setting the text selects the item that equals it, or
  // fails with CB_ERR.
  const LRESULT found = SendMessageW(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lp);
  if (found < 0) return CB_ERR;
  SetSelection(hwnd, s, static_cast<int>(found));
  return TRUE;
}

LRESULT OnGetText(const State& s, WPARAM wp, LPARAM lp) {
  if (s.edit) return SendMessageW(s.edit, WM_GETTEXT, wp, lp);
  if (!lp || wp == 0) return 0;
  const int index = CurrentSelection(s);
  const std::u16string text = index >= 0 ? ItemText(s, index) : std::u16string();
  return static_cast<LRESULT>(CopyToBuffer(text, reinterpret_cast<char16_t*>(lp), wp));
}

LRESULT OnGetTextLength(const State& s) {
  if (s.edit) return SendMessageW(s.edit, WM_GETTEXTLENGTH, 0, 0);
  const int index = CurrentSelection(s);
  return index >= 0 ? SendMessageW(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) : 0;
}

LRESULT OnSetFont(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  s.font = reinterpret_cast<HFONT>(wp);
  // The heights follow the new font and must be set before FitHeight and Layout, which read them.
  s.itemHeight = HeightOfItems(s);
  s.fieldHeight = s.itemHeight + 2;
  if (s.edit) SendMessageW(s.edit, WM_SETFONT, wp, lp);
  SendMessageW(s.list, WM_SETFONT, wp, lp);
  FitHeight(hwnd, s);
  Layout(hwnd, s);
  if (lp) Redraw(hwnd);
  return 0;
}

// Item messages go to the list; a change of the current item shows in the field.
LRESULT ToList(HWND hwnd, State& s, UINT listMsg, WPARAM wp, LPARAM lp) {
  // Adding or deleting an item can change the current index, so it is compared before and after.
  // The parent gets no CBN_SELCHANGE, as the change came from the program.
  const int before = CurrentSelection(s);
  const LRESULT result = SendMessageW(s.list, listMsg, wp, lp);
  if (CurrentSelection(s) != before) ShowSelection(hwnd, s);
  return result;
}

LRESULT OnSetCurSel(HWND hwnd, State& s, WPARAM wp) {
  SetSelection(hwnd, s, static_cast<int>(static_cast<INT>(wp)));
  const int now = CurrentSelection(s);
  // Reads the selection back to learn whether the list accepted the index; one out of range gives
  // CB_ERR. Clearing with -1 returns -1 too, the same value as CB_ERR.
  return now == static_cast<int>(static_cast<INT>(wp)) ? now : CB_ERR;
}

LRESULT OnSelectString(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  const LRESULT found = SendMessageW(s.list, LB_FINDSTRING, wp, lp);
  if (found >= 0) SetSelection(hwnd, s, static_cast<int>(found));
  return found;
}

LRESULT OnResetContent(HWND hwnd, State& s) {
  SendMessageW(s.list, LB_RESETCONTENT, 0, 0);
  if (s.edit) SetEditText(s, u"");
  Redraw(hwnd);
  return CB_OKAY;
}

LRESULT OnShowDropDown(HWND hwnd, State& s, WPARAM wp) {
  if (wp)
    Drop(hwnd, s);
  else
    CloseWithCancel(hwnd, s);
  return TRUE;
}

LRESULT OnGetDroppedControlRect(HWND hwnd, const State& s, LPARAM lp) {
  if (!lp) return CB_ERR;
  RECT r;
  GetWindowRect(hwnd, &r);
  // Measured from the top of the combo box, and at least as high as the field: at top 100 with a
  // dropped height of 200 the bottom is 300.
  r.bottom = r.top + std::max(s.droppedHeight, FrameHeight(s));
  *reinterpret_cast<RECT*>(lp) = r;
  return TRUE;
}

LRESULT OnSetItemHeight(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  const int height = static_cast<int>(static_cast<INT>(lp));
  if (height <= 0 || height > 255) return CB_ERR;
  // Index -1 means the selection field, handled below; other values set the row height of the
  // list, whatever item they name.
  if (static_cast<INT>(wp) != -1) return SendMessageW(s.list, LB_SETITEMHEIGHT, 0, lp);
  s.fieldHeight = height;
  FitHeight(hwnd, s);
  Layout(hwnd, s);
  Redraw(hwnd);
  return CB_OKAY;
}

LRESULT OnGetItemHeight(const State& s, WPARAM wp) {
  if (static_cast<INT>(wp) == -1) return s.fieldHeight;
  return SendMessageW(s.list, LB_GETITEMHEIGHT, 0, 0);
}

LRESULT OnGetComboBoxInfo(HWND hwnd, const State& s, LPARAM lp) {
  auto* info = reinterpret_cast<COMBOBOXINFO*>(lp);
  // The caller must set cbSize beforehand; a different size is refused before anything is written.
  if (!info || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
  info->rcItem = s.edit ? EditRect(hwnd, s) : FieldRect(hwnd, s);
  info->rcButton = ButtonRect(hwnd);
  info->stateButton = ComboKind(hwnd) == CBS_SIMPLE ? STATE_SYSTEM_INVISIBLE : (s.dropped ? STATE_SYSTEM_PRESSED : 0);
  info->hwndCombo = hwnd;
  info->hwndItem = s.edit;
  info->hwndList = s.list;
  return TRUE;
}

LRESULT OnSetEditSel(const State& s, LPARAM lp) {
  if (!s.edit) return CB_ERR;
  // The casts to SHORT keep the sign: a high word of 0xFFFF becomes -1, which EM_SETSEL reads as
  // the end of the text, rather than 65535.
  const auto start = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp)));
  const auto end = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lp)));
  SendMessageW(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<INT>(start)), end);
  return TRUE;
}

LRESULT OnEnable(HWND hwnd, State& s, WPARAM wp) {
  // A disabled combo box cannot stay open; its edit is switched along with it, or it would still
  // take typing.
  if (!wp) CloseWithCancel(hwnd, s);
  if (s.edit) EnableWindow(s.edit, static_cast<BOOL>(wp));
  Redraw(hwnd);
  return 0;
}

// Scroll-bar styles given to a combo box are meant for its list; the box itself has none.
LRESULT OnNcCreate(HWND hwnd, WPARAM wp, LPARAM lp) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  if (style & (WS_VSCROLL | WS_HSCROLL)) SetWindowLongPtrW(hwnd, GWL_STYLE, style & ~(WS_VSCROLL | WS_HSCROLL));
  return DefWindowProcW(hwnd, WM_NCCREATE, wp, lp);
}

LRESULT OnDestroy(HWND hwnd, State& s) {
  // The popup list is no child of the combo box and is destroyed here; the edit and the list of a
  // simple combo box go with their parent.
  if (ComboKind(hwnd) != CBS_SIMPLE) DestroyWindow(s.list);
  return 0;
}

LRESULT Dispatch(HWND hwnd, State& s, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCCREATE: return OnNcCreate(hwnd, wp, lp);
    case WM_CREATE: return OnCreate(hwnd, s, lp);
    case WM_DESTROY: return OnDestroy(hwnd, s);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(hwnd, s, lp);
    case WM_SIZE:
      Layout(hwnd, s);
      Redraw(hwnd);
      return 0;
    case WM_SETTEXT: return OnSetText(hwnd, s, lp);
    case WM_GETTEXT: return OnGetText(s, wp, lp);
    case WM_GETTEXTLENGTH: return OnGetTextLength(s);
    case WM_SETFONT: return OnSetFont(hwnd, s, wp, lp);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_PAINT: return PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { PaintCombo(hwnd, s, dc); });
    case WM_PRINTCLIENT: PaintCombo(hwnd, s, reinterpret_cast<HDC>(wp)); return 0;
    // Claims the background as erased, so no separate erase runs before PaintCombo.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: return OnEnable(hwnd, s, wp);
    case WM_SHOWWINDOW:
      if (!wp) CloseWithCancel(hwnd, s);
      return 0;
    case WM_CANCELMODE: CloseWithCancel(hwnd, s); return 0;
    case WM_SETFOCUS: return OnSetFocus(hwnd, s);
    case WM_KILLFOCUS: return OnKillFocus(hwnd, s, wp);
    // Keeps a dialog from using arrow keys and characters for its own navigation.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_COMMAND: return OnCommand(hwnd, s, wp, lp);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_MEASUREITEM:
    // The edit and the list address these to the combo box, their parent or owner, but the answers
    // belong to the application, so they are passed one level up.
    case WM_DRAWITEM: return SendMessageW(GetParent(hwnd), msg, wp, lp);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (HandleKey(hwnd, s, wp, msg == WM_SYSKEYDOWN)) return 0;
      break;
    case WM_CHAR: return OnChar(hwnd, s, wp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, s, lp);
    case CB_ADDSTRING: return ToList(hwnd, s, LB_ADDSTRING, wp, lp);
    case CB_INSERTSTRING: return ToList(hwnd, s, LB_INSERTSTRING, wp, lp);
    case CB_DELETESTRING: return ToList(hwnd, s, LB_DELETESTRING, wp, lp);
    case CB_RESETCONTENT: return OnResetContent(hwnd, s);
    case CB_GETCOUNT: return SendMessageW(s.list, LB_GETCOUNT, 0, 0);
    case CB_SETCURSEL: return OnSetCurSel(hwnd, s, wp);
    case CB_GETCURSEL: return CurrentSelection(s);
    // Queries like this go straight to the list without ToList, because they leave the selection
    // alone.
    case CB_GETLBTEXT: return SendMessageW(s.list, LB_GETTEXT, wp, lp);
    case CB_GETLBTEXTLEN: return SendMessageW(s.list, LB_GETTEXTLEN, wp, lp);
    case CB_FINDSTRING: return SendMessageW(s.list, LB_FINDSTRING, wp, lp);
    case CB_FINDSTRINGEXACT: return SendMessageW(s.list, LB_FINDSTRINGEXACT, wp, lp);
    case CB_SELECTSTRING: return OnSelectString(hwnd, s, wp, lp);
    case CB_GETITEMDATA: return SendMessageW(s.list, LB_GETITEMDATA, wp, lp);
    case CB_SETITEMDATA: return SendMessageW(s.list, LB_SETITEMDATA, wp, lp);
    case CB_SHOWDROPDOWN: return OnShowDropDown(hwnd, s, wp);
    case CB_GETDROPPEDSTATE: return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: return OnGetDroppedControlRect(hwnd, s, lp);
    case CB_SETITEMHEIGHT: return OnSetItemHeight(hwnd, s, wp, lp);
    case CB_GETITEMHEIGHT: return OnGetItemHeight(s, wp);
    case CB_GETCOMBOBOXINFO: return OnGetComboBoxInfo(hwnd, s, lp);
    case CB_SETEDITSEL: return OnSetEditSel(s, lp);
    case CB_GETEDITSEL: return s.edit ? SendMessageW(s.edit, EM_GETSEL, wp, lp) : CB_ERR;
    case CB_LIMITTEXT:
      if (s.edit) SendMessageW(s.edit, EM_LIMITTEXT, wp, 0);
      return TRUE;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

void ComboListPicked(HWND combo) {
  const auto s = FindWindowOwned<State>(combo);
  if (!s) return;
  if (ComboKind(combo) != CBS_SIMPLE) return CloseWithPick(combo, *s);
  // The list of a simple combo box is always there: a click in it picks at once.
  if (s->edit && GetFocus() != s->edit) SetFocus(s->edit);
  // Compared before ShowSelection updates shownSelection, so a click on the item already shown
  // stays silent.
  const int picked = CurrentSelection(*s);
  if (picked == s->shownSelection) return;
  ShowSelection(combo, *s);
  NotifyParent(combo, CBN_SELCHANGE);
}

void ComboListCancelled(HWND combo) {
  if (const auto s = FindWindowOwned<State>(combo)) CloseWithCancel(combo, *s);
}

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return RunWithState<State>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::controls
