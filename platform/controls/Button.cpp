/*
 * Implements push buttons, check boxes, radio buttons and group boxes as one window class whose
 * kind is read from the style on each use. Dispatch routes messages to small handlers that share a
 * ButtonData per window. Mouse and space-bar presses both set BST_PUSHED through BM_SETSTATE, and
 * a release while still pushed goes to Click, which updates automatic check marks and then tells
 * the parent. Handlers change the look by sending the control its own BM_ messages. Such messages
 * and notifications can run outside code, so several paths check that the window still exists.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <vector>

#include "platform/controls/ButtonPainter.h"
#include "platform/controls/ControlCaption.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

struct ButtonData {
  UINT state = 0;  // BST_* bits
  HFONT font = nullptr;
  HANDLE image = nullptr;
  // There is one image slot, and this tells which kind of handle is in it.
  WPARAM imageType = IMAGE_BITMAP;
  bool mousePress = false;  // the left button went down here and the capture is ours
  // Kept apart from mousePress because the two presses end differently: this one with the key
  // release or loss of focus, the other with the button release or loss of the capture.
  bool spacePress = false;
};

// The type is a number held in the low style bits, not a set of flags, so it has to be compared as
// a whole after masking.
DWORD Type(HWND hwnd) { return Style(hwnd) & BS_TYPEMASK; }

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool IsCheckable(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE || IsRadio(type);
}
bool IsThreeState(DWORD type) { return type == BS_3STATE || type == BS_AUTO3STATE; }

bool InClient(HWND hwnd, LPARAM lp) {
  RECT client;
  GetClientRect(hwnd, &client);
  return PointIn(client, PointFromLParam(lp));
}

// The radio buttons that share a group with `hwnd`: from the nearest sibling at or before it that
// starts a group (WS_GROUP) up to the next one that does.
std::vector<HWND> GroupOf(HWND hwnd) {
  std::vector<HWND> siblings;
  // Collects children of every kind, not just buttons, in z-order, because any of them may carry
  // the WS_GROUP that bounds the group.
  for (HWND h = GetWindow(GetParent(hwnd), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) siblings.push_back(h);
  const auto self = std::find(siblings.begin(), siblings.end(), hwnd);
  // A window not found among its parent's children forms a group of its own.
  if (self == siblings.end()) return {hwnd};
  // With siblings A, B, C, D and WS_GROUP on A and D, starting from C walks back to A. If no
  // sibling has the style, the walk stops at the first child.
  auto first = self;
  while (first != siblings.begin() && !(GetWindowLongW(*first, GWL_STYLE) & WS_GROUP)) --first;
  // Starts after the button itself, so its own WS_GROUP does not end the group at once. In the
  // example above it stops at D, giving A, B and C.
  auto last = self + 1;
  while (last != siblings.end() && !(GetWindowLongW(*last, GWL_STYLE) & WS_GROUP)) ++last;
  return {first, last};
}

void Click(HWND hwnd, const ButtonData& data) {
  // Taken before any message is sent, since BM_SETCHECK changes the state it is read from.
  const UINT check = data.state & (BST_CHECKED | BST_INDETERMINATE);
  switch (Type(hwnd)) {
    case BS_AUTOCHECKBOX: SendMessageW(hwnd, BM_SETCHECK, check ? BST_UNCHECKED : BST_CHECKED, 0); break;
    case BS_AUTO3STATE:
      // Cycles unchecked, checked, indeterminate and back to unchecked.
      SendMessageW(hwnd, BM_SETCHECK,
                   check == BST_UNCHECKED ? BST_CHECKED
                   : check == BST_CHECKED ? BST_INDETERMINATE
                                          : BST_UNCHECKED,
                   0);
      break;
    case BS_AUTORADIOBUTTON:
      SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      for (HWND other : GroupOf(hwnd))
        if (other != hwnd && (GetWindowLongW(other, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
          SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
      break;
  }
  // The check messages above can lead to the window's destruction, and a dead window must not
  // notify. Manual check and radio types reach this point with their mark unchanged: the parent
  // sets it.
  if (IsWindow(hwnd)) NotifyParent(hwnd, BN_CLICKED);
}

// Translates the button's own BST_ bits into the ODS_ bits that an owner-draw parent expects.
void OwnerDraw(HWND hwnd, HDC dc, const ButtonData& data) {
  UINT state = 0;
  if (data.state & BST_PUSHED) state |= ODS_SELECTED;
  if (data.state & BST_FOCUS) state |= ODS_FOCUS;
  if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
  DrawByOwner(hwnd, dc, ODT_BUTTON, WM_CTLCOLORBTN, state);
}

void Paint(HWND hwnd, const ButtonData& data, HDC dc) {
  if (!dc) return;
  const DWORD style = Style(hwnd), type = style & BS_TYPEMASK;
  if (type == BS_OWNERDRAW) return OwnerDraw(hwnd, dc, data);
  ButtonLook look{style, data.state, IsWindowEnabled(hwnd) != FALSE, CaptionOf(hwnd), {}};
  GetClientRect(hwnd, &look.client);
  // Check boxes, radio buttons and group boxes ask for their colours as static text does, and the
  // rest as buttons, so a parent can treat the two sets differently.
  const bool pushLike = !IsCheckable(type) && type != BS_GROUPBOX;
  const HBRUSH background = AskColours(hwnd, dc, pushLike ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, COLOR_3DFACE);
  const ObjectSelector selectedFont(dc, ControlFont(data.font));
  if (pushLike)
    PaintPushButton(dc, look, background);
  else if (type == BS_GROUPBOX)
    PaintGroupBox(dc, look, background);
  else
    PaintCheckButton(dc, look, background);
}

LRESULT OnSetFocus(HWND hwnd, ButtonData& data) {
  data.state |= BST_FOCUS;
  Repaint(hwnd);
  if (Style(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
  return 0;
}

LRESULT OnKillFocus(HWND hwnd, ButtonData& data) {
  data.state &= ~BST_FOCUS;
  // A press held by the keyboard does not survive the focus.
  if (data.spacePress) {
    data.spacePress = false;
    // Only lifts the button. Click is not called, so tabbing away with the space bar down triggers
    // nothing.
    SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
  }
  Repaint(hwnd);
  if (Style(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
  return 0;
}

LRESULT OnLButtonDown(HWND hwnd, ButtonData& data) {
  if (Type(hwnd) == BS_GROUPBOX) return 0;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return 0;  // the focus change may have destroyed it
  // Set only after the focus change has been survived. The move, release and capture handlers
  // ignore their messages until this is true.
  data.mousePress = true;
  SetCapture(hwnd);
  SendMessageW(hwnd, BM_SETSTATE, TRUE, 0);
  return 0;
}

LRESULT OnLButtonDblClk(HWND hwnd, ButtonData& data) {
  const DWORD style = Style(hwnd), type = style & BS_TYPEMASK;
  // These kinds report the double click to the parent and start no new press. The others treat it
  // as another press, so two fast clicks on a check box toggle it twice.
  if ((style & BS_NOTIFY) || IsRadio(type) || type == BS_OWNERDRAW || type == BS_USERBUTTON) {
    NotifyParent(hwnd, BN_DOUBLECLICKED);
    return 0;
  }
  return OnLButtonDown(hwnd, data);
}

LRESULT OnMouseMove(HWND hwnd, const ButtonData& data, LPARAM lp) {
  if (!data.mousePress) return 0;
  const bool inside = InClient(hwnd, lp);
  // Dragging off the button lifts it and dragging back pushes it again. A message goes out only
  // when the two differ, not on every move.
  if (inside != ((data.state & BST_PUSHED) != 0)) SendMessageW(hwnd, BM_SETSTATE, inside, 0);
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, ButtonData& data, LPARAM lp) {
  if (!data.mousePress) return 0;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; OnCaptureChanged then
  // sees no press and stays out of the way.
  data.mousePress = false;
  // Read before BM_SETSTATE below clears the bit; it decides whether this release is a click.
  const bool pushed = (data.state & BST_PUSHED) != 0;
  ReleaseCapture();
  SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
  if (pushed && InClient(hwnd, lp)) Click(hwnd, data);
  return 0;
}

// Losing the capture to another window cancels the press without a click.
LRESULT OnCaptureChanged(HWND hwnd, ButtonData& data, LPARAM lp) {
  if (!data.mousePress || reinterpret_cast<HWND>(lp) == hwnd) return 0;
  data.mousePress = false;
  SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ButtonData& data, WPARAM key, LPARAM lp) {
  // Bit 30 of lParam says the key was already down, which marks an auto-repeat. Holding the space
  // bar therefore starts one press, not many.
  const bool repeat = (lp & 0x40000000) != 0;
  if (key != VK_SPACE || repeat || Type(hwnd) == BS_GROUPBOX) return 0;
  data.spacePress = true;
  SendMessageW(hwnd, BM_SETSTATE, TRUE, 0);
  return 0;
}

LRESULT OnKeyUp(HWND hwnd, ButtonData& data, WPARAM key) {
  // A release counts only if the press began here; the key may have gone down while another window
  // had the focus.
  if (key != VK_SPACE || !data.spacePress) return 0;
  data.spacePress = false;
  const bool pushed = (data.state & BST_PUSHED) != 0;
  SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
  if (pushed) Click(hwnd, data);
  return 0;
}

// Tells the dialog manager what kind of button this is, so that it can move the default-button
// role between push buttons and handle radio buttons as a group. Check boxes fall through to plain
// DLGC_BUTTON.
LRESULT OnGetDlgCode(HWND hwnd) {
  switch (Type(hwnd)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
    case BS_OWNERDRAW:
    case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
  }
  return DLGC_BUTTON;
}

LRESULT OnGetCheck(HWND hwnd, const ButtonData& data) {
  return IsCheckable(Type(hwnd)) ? data.state & (BST_CHECKED | BST_INDETERMINATE) : BST_UNCHECKED;
}

LRESULT OnSetCheck(HWND hwnd, ButtonData& data, WPARAM wp) {
  const DWORD type = Type(hwnd);
  if (!IsCheckable(type)) return 0;
  // Other bits of wParam are dropped, so a caller cannot alter the pushed or focus state through
  // this message.
  UINT check = static_cast<UINT>(wp) & (BST_CHECKED | BST_INDETERMINATE);
  if (check == BST_INDETERMINATE && !IsThreeState(type)) check = BST_CHECKED;
  if (check == BST_INDETERMINATE + BST_CHECKED) check = BST_INDETERMINATE;
  // A checked radio button is where the tab key lands in its group.
  if (IsRadio(type)) {
    // Done before the early return for an unchanged mark, so setting the same mark again still
    // corrects the tab stop. Changing the style sends messages to the window, hence the check
    // afterwards that it still exists.
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG wanted = check ? (style | static_cast<LONG>(WS_TABSTOP)) : (style & ~static_cast<LONG>(WS_TABSTOP));
    if (wanted != style) SetWindowLongW(hwnd, GWL_STYLE, wanted);
    if (!IsWindow(hwnd)) return 0;
  }
  if ((data.state & (BST_CHECKED | BST_INDETERMINATE)) == check) return 0;
  data.state = (data.state & ~(BST_CHECKED | BST_INDETERMINATE)) | check;
  Repaint(hwnd);
  return 0;
}

LRESULT OnSetState(HWND hwnd, ButtonData& data, WPARAM wp) {
  const UINT state = wp ? (data.state | BST_PUSHED) : (data.state & ~BST_PUSHED);
  // An unchanged state returns early, so repeated BM_SETSTATE messages cause no extra painting.
  if (state == data.state) return 0;
  data.state = state;
  Repaint(hwnd);
  return 0;
}

LRESULT OnSetStyle(HWND hwnd, WPARAM wp, LPARAM lp) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  // Replaces the type number alone; the other style bits, such as BS_NOTIFY or WS_GROUP, stay as
  // they were.
  SetWindowLongW(hwnd, GWL_STYLE, (style & ~static_cast<LONG>(BS_TYPEMASK)) | static_cast<LONG>(wp & BS_TYPEMASK));
  if (lp) Repaint(hwnd);
  return 0;
}

LRESULT OnClick(HWND hwnd) {
  if (!IsWindowEnabled(hwnd)) return 0;
  // A simulated click takes the same path as a real one, with its focus change, capture and
  // notification. The zero lParam is the client point 0,0, the button's top left corner. A group
  // box ignores the press, and therefore the release too.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
  return 0;
}

LRESULT OnSetImage(HWND hwnd, ButtonData& data, WPARAM type, LPARAM lp) {
  if (type != IMAGE_BITMAP && type != IMAGE_ICON) return 0;
  // The old handle is returned only if it is of the kind being set. Setting an icon where a bitmap
  // was replaces the bitmap and returns null.
  const HANDLE old = data.imageType == type ? data.image : nullptr;
  data.image = reinterpret_cast<HANDLE>(lp);
  data.imageType = type;
  Repaint(hwnd);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnGetImage(const ButtonData& data, WPARAM type) {
  return data.imageType == type ? reinterpret_cast<LRESULT>(data.image) : 0;
}

LRESULT Dispatch(HWND hwnd, ButtonData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: return PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    // Painting uses the background brush itself, so a separate erase would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_SETTEXT: return SetTextAndRepaint(hwnd, wp, lp);
    case WM_SETFONT: return SetFontAndRepaint(hwnd, data.font, wp, lp);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case WM_SETFOCUS: return OnSetFocus(hwnd, data);
    case WM_KILLFOCUS: return OnKillFocus(hwnd, data);
    case WM_NCHITTEST:
      // Lets the mouse reach the controls that a group box surrounds; otherwise the frame could
      // take their clicks.
      if (Type(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, data);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd, data);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, data, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data, lp);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, data, lp);
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, wp, lp);
    case WM_KEYUP: return OnKeyUp(hwnd, data, wp);
    case WM_GETDLGCODE: return OnGetDlgCode(hwnd);
    case BM_GETCHECK: return OnGetCheck(hwnd, data);
    case BM_SETCHECK: return OnSetCheck(hwnd, data, wp);
    // Returns the whole state, so the pushed and focus bits come along with the check mark;
    // BM_GETCHECK gives the mark alone.
    case BM_GETSTATE: return data.state;
    case BM_SETSTATE: return OnSetState(hwnd, data, wp);
    case BM_SETSTYLE: return OnSetStyle(hwnd, wp, lp);
    case BM_CLICK: return OnClick(hwnd);
    case BM_SETIMAGE: return OnSetImage(hwnd, data, wp, lp);
    case BM_GETIMAGE: return OnGetImage(data, wp);
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return RunWithState<ButtonData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::controls
