/*
 * Runs a pair of arrow buttons that move a number through a range, kept in one UpDownData per
 * window. Mouse presses, timer ticks and arrow keys all end in Step, which takes in the buddy's
 * text, asks the parent, then stores, shows and reports the new position. When UDS_SETBUDDYINT is
 * set the buddy's text counts as the current value, so code that needs the position calls
 * ReadBuddy first. A mouse press lasts from OnLButtonDown to EndPress, which is reached by button
 * release or by loss of the capture. Messages sent on the way can re-enter this code or destroy
 * the window.
 */
#include "platform/commctrl/UpDown.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/commctrl/Notify.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/ScrollBarPainter.h"
#include "platform/controls/ScrollCodes.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::commctrl {
namespace {

using controls::Style;

using controls::PointFromLParam;

// The press uses a single timer id, so setting it again changes the interval instead of adding a
// second timer.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeat = 500;  // ms before a held arrow repeats
constexpr UINT kRepeat = 100;

enum class Half { None, First, Second };  // first: up or left

struct UpDownData {
  // The lower end may be the larger number. Code must take the minimum and maximum of both before
  // comparing a position with them.
  int lower = 100;  // the default range runs from 100 down to 0
  int upper = 0;
  int pos = 0;
  int base = 10;
  HWND buddy = nullptr;
  Half pressed = Half::None;
};

bool Horizontal(HWND hwnd) { return Style(hwnd) & UDS_HORZ; }

// An odd size gives both halves the middle line.
RECT HalfRect(HWND hwnd, Half half) {
  RECT c;
  GetClientRect(hwnd, &c);
  const int w = c.right, h = c.bottom;
  // For a width of 17 the first half spans 0 to 9 and the second 8 to 17, sharing column 8.
  // Together they cover the whole client area, which the painting relies on.
  if (Horizontal(hwnd)) return half == Half::First ? RECT{0, 0, w / 2 + w % 2, h} : RECT{w / 2, 0, w, h};
  return half == Half::First ? RECT{0, 0, w, h / 2 + h % 2} : RECT{0, h / 2, w, h};
}

// The first half is tested first, so a point on the shared middle line belongs to it.
Half HalfAt(HWND hwnd, POINT p) {
  if (controls::PointIn(HalfRect(hwnd, Half::First), p)) return Half::First;
  if (controls::PointIn(HalfRect(hwnd, Half::Second), p)) return Half::Second;
  return Half::None;
}

// std::clamp requires its low bound not to exceed its high one, hence the ordering. With the
// default range of 100 down to 0, a position of 120 becomes 100.
int Clamp(const UpDownData& data, int pos) {
  return std::clamp(pos, std::min(data.lower, data.upper), std::max(data.lower, data.upper));
}

std::u16string Format(HWND hwnd, const UpDownData& data) {
  if (data.base == 16) {
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string digits;
    // The unsigned cast prints a negative position as its 32-bit pattern, so -1 becomes
    // 0xFFFFFFFF.
    auto v = static_cast<unsigned>(data.pos);
    // A do loop, so that zero still yields one digit and prints as 0x0.
    do {
      digits.insert(digits.begin(), kDigits[v % 16]);
      v /= 16;
    } while (v);
    return u"0x" + digits;
  }
  // Widened before the sign is dropped, because negating the smallest int would overflow. Keeping
  // the sign out of the digits also keeps it out of the grouping: -123 must not become "-,123".
  const std::string plain = std::to_string(data.pos < 0 ? -static_cast<long long>(data.pos) : data.pos);
  std::u16string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that
    // is at i = 1 (six left) and i = 4 (three left), giving 1,234,567.
    if (i > 0 && (plain.size() - i) % 3 == 0 && !(Style(hwnd) & UDS_NOTHOUSANDS)) out += u',';
    out += static_cast<char16_t>(plain[i]);
  }
  return data.pos < 0 ? u"-" + out : out;
}

void ShowInBuddy(HWND hwnd, const UpDownData& data) {
  if (data.buddy && (Style(hwnd) & UDS_SETBUDDYINT)) SetWindowTextW(data.buddy, Format(hwnd, data).c_str());
}

// The buddy's text as a number: false when it holds none.
bool ReadBuddy(HWND hwnd, UpDownData& data) {
  // With no buddy text to consult, the stored position is already the answer, so this counts as
  // success.
  if (!data.buddy || !(Style(hwnd) & UDS_SETBUDDYINT)) return true;
  char16_t text[64] = {};
  GetWindowTextW(data.buddy, text, 64);
  std::string digits;
  for (const char16_t* c = text; *c; ++c)
    if (*c != u',') digits += static_cast<char>(*c);
  // The prefix is stripped by hand because std::from_chars does not accept "0x", even in base 16.
  const bool hex = data.base == 16 && digits.rfind("0x", 0) == 0;
  const char* first = digits.data() + (hex ? 2 : 0);
  const char* last = digits.data() + digits.size();
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value, data.base == 16 ? 16 : 10);
  // The whole text has to be one number. An empty text, a bare "0x", trailing characters as in
  // "12a" and a value too big for int all fail and leave the old position in place.
  if (first == last || error != std::errc() || end != last) return false;
  data.pos = Clamp(data, value);
  return true;
}

// Moves the control beside its buddy and narrows the buddy to make room.
void AttachToBuddy(HWND hwnd, const UpDownData& data) {
  const DWORD style = Style(hwnd);
  if (!data.buddy || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  RECT buddy, own;
  GetWindowRect(data.buddy, &buddy);
  GetWindowRect(hwnd, &own);
  // GetWindowRect answers in screen coordinates, while MoveWindow places a child in its parent's
  // client coordinates.
  POINT corner{buddy.left, buddy.top};
  ScreenToClient(GetParent(hwnd), &corner);
  const int width = own.right - own.left;
  const int height = buddy.bottom - buddy.top;
  // A buddy 100 wide beside a control 16 wide shrinks to 84; with right alignment the control then
  // starts 84 from the buddy's left edge. The floor of 0 covers a buddy narrower than the control.
  const int buddyWidth = std::max(0, static_cast<int>(buddy.right - buddy.left) - width);
  // Right alignment wins when both style bits are set.
  if (style & UDS_ALIGNRIGHT) {
    MoveWindow(data.buddy, corner.x, corner.y, buddyWidth, height, TRUE);
    MoveWindow(hwnd, corner.x + buddyWidth, corner.y, width, height, TRUE);
  } else {
    MoveWindow(hwnd, corner.x, corner.y, width, height, TRUE);
    MoveWindow(data.buddy, corner.x + width, corner.y, buddyWidth, height, TRUE);
  }
}

// Sends the parent a scroll message with the code in the low word and the position in the high
// word. Only 16 bits of the position fit, so 70000 arrives as 4464; UDM_GETPOS32 gives the full
// value.
void Report(HWND hwnd, WORD code, int pos) {
  const HWND parent = GetParent(hwnd);
  if (parent)
    SendMessageW(parent, Horizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
                 reinterpret_cast<LPARAM>(hwnd));
}

// One step towards the upper end (first half of a vertical control, second of a horizontal one)
// or the lower end; the parent may refuse or change it.
void Step(HWND hwnd, UpDownData& data, Half half) {
  // Text typed since the last step becomes the starting point; otherwise the step would overwrite
  // it.
  ReadBuddy(hwnd, data);
  // True for the first half of a vertical control and the second half of a horizontal one.
  const bool towardsUpper = (half == Half::First) != Horizontal(hwnd);
  // With the default range of 100 down to 0 the direction is -1, so the up arrow takes 5 to 4,
  // towards the upper end at 0.
  const int direction = data.upper >= data.lower ? 1 : -1;
  NMUPDOWN nm;
  nm.iPos = data.pos;
  nm.iDelta = towardsUpper ? direction : -direction;
  // A nonzero answer refuses the step. The parent may also rewrite iDelta in the record, which is
  // why the sum below uses nm.iDelta and not the value computed above.
  if (SendNotify(hwnd, UDN_DELTAPOS, nm.hdr)) return;
  // The parent may have destroyed this window while handling the notification, so the state is
  // looked up again before data is used.
  const auto held = FindWindowOwned<UpDownData>(hwnd);
  if (!held) return;
  const int low = std::min(data.lower, data.upper), high = std::max(data.lower, data.upper);
  int next = data.pos + nm.iDelta;
  // Wrapping lands on the opposite end and drops the excess: in 0 to 100, 98 plus 5 gives 0.
  // Without UDS_WRAP the same step stops at 100.
  if (next < low || next > high) next = (Style(hwnd) & UDS_WRAP) ? (next < low ? high : low) : Clamp(data, next);
  // A step that changes nothing, such as one against the end of the range, neither rewrites the
  // buddy nor reports.
  if (next == data.pos) return;
  data.pos = next;
  ShowInBuddy(hwnd, data);
  Report(hwnd, SB_THUMBPOSITION, data.pos);
}

void Paint(HWND hwnd, const UpDownData& data, HDC dc) {
  const bool disabled = !IsWindowEnabled(hwnd);
  const bool horizontal = Horizontal(hwnd);
  using controls::ArrowDirection;
  controls::PaintArrowButton(dc, HalfRect(hwnd, Half::First), horizontal ? ArrowDirection::Left : ArrowDirection::Up,
                             data.pressed == Half::First, disabled);
  controls::PaintArrowButton(dc, HalfRect(hwnd, Half::Second),
                             horizontal ? ArrowDirection::Right : ArrowDirection::Down, data.pressed == Half::Second,
                             disabled);
}

LRESULT OnLButtonDown(HWND hwnd, UpDownData& data, LPARAM lp) {
  const Half half = HalfAt(hwnd, PointFromLParam(lp));
  if (half == Half::None || !IsWindowEnabled(hwnd)) return 0;
  data.pressed = half;
  // The capture brings the button release here even when the cursor has left the control.
  SetCapture(hwnd);
  controls::Repaint(hwnd);
  // The first step comes at once; the timer covers only the repeats.
  Step(hwnd, data, half);
  SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
  return 0;
}

void EndPress(HWND hwnd, UpDownData& data) {
  if (data.pressed == Half::None) return;
  // Cleared before the calls below, so a nested call finds no press and SB_ENDSCROLL goes out once
  // per press.
  data.pressed = Half::None;
  KillTimer(hwnd, kRepeatTimer);
  controls::Repaint(hwnd);
  Report(hwnd, SB_ENDSCROLL, data.pos);
}

LRESULT OnLButtonUp(HWND hwnd, UpDownData& data) {
  // Remembered first because EndPress clears the field. Releasing the capture afterwards brings
  // WM_CAPTURECHANGED, which then finds the press already ended.
  const bool held = data.pressed != Half::None;
  EndPress(hwnd, data);
  if (held && GetCapture() == hwnd) ReleaseCapture();
  return 0;
}

// A held arrow repeats while the cursor stays on it.
LRESULT OnTimer(HWND hwnd, UpDownData& data, WPARAM id) {
  if (id != kRepeatTimer || data.pressed == Half::None) return 0;
  // Replaces the 500 ms first delay with the 100 ms repeat rate.
  SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(hwnd, &cursor);
  // Leaving the arrow only pauses the stepping. The timer runs on, so moving back resumes it while
  // the button is held.
  if (HalfAt(hwnd, cursor) == data.pressed) Step(hwnd, data, data.pressed);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, UpDownData& data, WPARAM key) {
  const bool horizontal = Horizontal(hwnd);
  if (key == (horizontal ? VK_LEFT : VK_UP))
    Step(hwnd, data, Half::First);
  else if (key == (horizontal ? VK_RIGHT : VK_DOWN))
    Step(hwnd, data, Half::Second);
  return 0;
}

LRESULT SetPos(HWND hwnd, UpDownData& data, int pos) {
  // Makes the returned old position the one the buddy shows, including text typed by the user.
  ReadBuddy(hwnd, data);
  const int old = data.pos;
  data.pos = Clamp(data, pos);
  ShowInBuddy(hwnd, data);
  return old;
}

LRESULT SetRange(HWND hwnd, UpDownData& data, int lower, int upper) {
  data.lower = lower;
  data.upper = upper;
  // A narrower range pulls the stored position in at once: 80 becomes 50 when the range turns into
  // 0 to 50.
  data.pos = Clamp(data, data.pos);
  controls::Repaint(hwnd);
  return 0;
}

LRESULT SetBuddy(HWND hwnd, UpDownData& data, HWND buddy) {
  const HWND old = data.buddy;
  data.buddy = buddy;
  AttachToBuddy(hwnd, data);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnCreate(HWND hwnd, UpDownData& data) {
  // The previous sibling in z-order becomes the buddy; with no such sibling it is null and
  // AttachToBuddy does nothing.
  if (Style(hwnd) & UDS_AUTOBUDDY) SetBuddy(hwnd, data, GetWindow(hwnd, GW_HWNDPREV));
  return 0;
}

LRESULT Dispatch(HWND hwnd, UpDownData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, data);
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    // Reports the background as erased: the two arrow halves cover the client area, and erasing
    // first would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: controls::Repaint(hwnd); return 0;
    case WM_LBUTTONDOWN:
    // A quick second click arrives as a double click; handled as a press, it steps like the first.
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, data, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data);
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lp) != hwnd) EndPress(hwnd, data);
      return 0;
    case WM_TIMER: return OnTimer(hwnd, data, wp);
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, wp);
    // The lower end sits in the high word and the upper end in the low word. The SHORT casts keep
    // the sign, so 0xFFFF means -1 and not 65535.
    case UDM_SETRANGE: return SetRange(hwnd, data, static_cast<SHORT>(HIWORD(lp)), static_cast<SHORT>(LOWORD(lp)));
    case UDM_GETRANGE: return MAKELONG(static_cast<WORD>(data.upper), static_cast<WORD>(data.lower));
    case UDM_SETRANGE32: return SetRange(hwnd, data, static_cast<int>(wp), static_cast<int>(lp));
    case UDM_GETRANGE32:
      if (wp) *reinterpret_cast<int*>(wp) = data.lower;
      if (lp) *reinterpret_cast<int*>(lp) = data.upper;
      return 0;
    case UDM_SETPOS: return SetPos(hwnd, data, static_cast<SHORT>(LOWORD(lp)));
    // The high word is 1 when the buddy's text is not a number; the low word then holds the last
    // good position.
    case UDM_GETPOS: {
      const bool ok = ReadBuddy(hwnd, data);
      return MAKELONG(static_cast<WORD>(data.pos), ok ? 0 : 1);
    }
    case UDM_SETPOS32: return SetPos(hwnd, data, static_cast<int>(lp));
    case UDM_GETPOS32: {
      const bool ok = ReadBuddy(hwnd, data);
      if (lp) *reinterpret_cast<BOOL*>(lp) = ok ? FALSE : TRUE;
      return data.pos;
    }
    case UDM_SETBUDDY: return SetBuddy(hwnd, data, reinterpret_cast<HWND>(wp));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(data.buddy);
    case UDM_SETBASE: {
      // Only decimal and hexadecimal are accepted. Other bases return 0, which cannot be mistaken
      // for an old base.
      if (wp != 10 && wp != 16) return 0;
      const int old = data.base;
      data.base = static_cast<int>(wp);
      ShowInBuddy(hwnd, data);
      return old;
    }
    case UDM_GETBASE: return data.base;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT UpDownProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<UpDownData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
