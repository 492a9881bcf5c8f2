/*
 * Follows one mouse press on a scroll bar from BeginScrollTracking to its end or cancellation,
 * keeping it in a single shared Track. Arrows and page areas send their code at once and then from
 * a timer; the thumb sends positions as the mouse moves. For window bars a message hook feeds in
 * the moves and the release, while for controls they must come through calls to TrackScrollMouse
 * and EndScrollTracking. Sent messages can end the press, so the record is updated before sending.
 */
#include "platform/controls/ScrollTracker.h"

#include "platform/controls/ScrollBarPlace.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/window/Activation.h"
#include "platform/window/Hooks.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"

namespace win::controls {
namespace {

constexpr UINT_PTR kRepeatTimer = 0xFFF0;

struct Track {
  HWND hwnd = nullptr;
  int bar = -1;
  int part = kNoPart;
  int shown = kNoPart;  // the pressed part while the cursor is on it
  bool vertical = false;
  bool repeating = false;
  int grab = 0;         // cursor minus thumb start along the bar, at the press
  int thumbOffset = 0;  // thumb start minus bar start during a drag
  // Position last reported in a drag, starting from the current one; it filters repeats and
  // becomes the final SB_THUMBPOSITION.
  int lastPos = 0;
  HHOOK filter = nullptr;
};

Track& Current() {
  static Track track;
  return track;
}

int Along(const RECT& r, bool vertical) { return vertical ? r.top : r.left; }
int Along(POINT p, bool vertical) { return vertical ? p.y : p.x; }

void SendScroll(HWND hwnd, int bar, bool vertical, WORD code, int pos) {
  const UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
  // The message has 16 bits for the position, so 70000 arrives as 4464; the full value stays
  // readable as nTrackPos during a drag.
  const WPARAM wp = MAKEWPARAM(code, static_cast<WORD>(pos));
  if (bar == SB_CTL)
    SendMessageW(GetParent(hwnd), msg, wp, reinterpret_cast<LPARAM>(hwnd));
  else
    SendMessageW(hwnd, msg, wp, 0);
}

bool ArrowDisabled(const ScrollBarState& state, int part) {
  return (part == kLineUp && (state.disabledArrows & ESB_DISABLE_LTUP)) ||
         (part == kLineDown && (state.disabledArrows & ESB_DISABLE_RTDN));
}

// Ends the press in the record first, so that anything the messages below cause sees no press.
Track Finish(HWND hwnd) {
  Track done = Current();
  Current() = Track{};
  KillTimer(hwnd, kRepeatTimer);
  if (done.filter) UnhookWindowsHookEx(done.filter);
  // Capture that has already moved to another window is left there.
  if (GetCapture() == hwnd) ReleaseCapture();
  return done;
}

// Window scroll bars: the window's own procedure never sees the mouse while its bar is pressed.
LRESULT FilterMouse(int code, WPARAM wp, LPARAM lp) {
  auto* msg = reinterpret_cast<MSG*>(lp);
  const Track& t = Current();
  const HHOOK self = t.filter;  // the press may end below; the chain goes on from our place
  // Acting on removed messages alone keeps a message that is first peeked from being handled
  // twice. Lost capture ends the press, because the release may go elsewhere.
  if (code == HC_ACTION && wp == PM_REMOVE && msg && t.hwnd && GetCapture() != t.hwnd) {
    CancelScrollTracking(t.hwnd);
  } else if (code == HC_ACTION && wp == PM_REMOVE && msg && t.hwnd && msg->hwnd == t.hwnd) {
    switch (msg->message) {
      case WM_MOUSEMOVE:
      case WM_NCMOUSEMOVE:
        msg->message = WM_NULL;
        TrackScrollMouse(t.hwnd, msg->pt);
        break;
      case WM_LBUTTONUP:
      case WM_NCLBUTTONUP:
        msg->message = WM_NULL;
        EndScrollTracking(t.hwnd, msg->pt);
        break;
    }
  }
  return CallNextHookEx(self, code, wp, lp);
}

void UpdateShownPart(Track& t, POINT screen) {
  const auto place = PlaceScrollBar(t.hwnd, t.bar);
  const int under = place ? HitTestScrollBar(LayoutPlacedBar(t.hwnd, t.bar, *place, true), screen) : kNoPart;
  const int shown = under == t.part ? t.part : kNoPart;
  if (shown == t.shown) return;
  t.shown = shown;
  RepaintScrollBar(t.hwnd, t.bar);
}

void OnRepeat(HWND hwnd, UINT, UINT_PTR, DWORD) {
  Track& t = Current();
  if (t.hwnd != hwnd || t.part == kThumb) {
    KillTimer(hwnd, kRepeatTimer);
    return;
  }
  if (GetCapture() != hwnd) return CancelScrollTracking(hwnd);
  // The first tick swaps the initial delay for the repeat delay by setting the same timer id
  // again.
  if (!t.repeating) {
    t.repeating = true;
    SetTimer(hwnd, kRepeatTimer, kScrollRepeatDelay, OnRepeat);
  }
  // The cursor is tested afresh on each tick, since paging can move the thumb: once it reaches a
  // resting cursor, the page area is no longer hit and the messages pause.
  UpdateShownPart(t, wm::CursorPosition());
  if (t.shown != kNoPart) SendScroll(hwnd, t.bar, t.vertical, static_cast<WORD>(t.part), 0);
}

}  // namespace

void SendScrollRequest(HWND hwnd, int bar, WORD code, int pos) {
  if (const auto place = PlaceScrollBar(hwnd, bar)) SendScroll(hwnd, bar, place->vertical, code, pos);
}

bool BeginScrollTracking(HWND hwnd, int bar, POINT screen) {
  const auto place = PlaceScrollBar(hwnd, bar);
  ScrollBarState* state = FindScrollBarState(hwnd, bar, true);
  if (!place || !state || !place->enabled) return false;
  const ScrollBarLayout layout = LayoutPlacedBar(hwnd, bar, *place, true);
  const int part = HitTestScrollBar(layout, screen);
  if (part == kNoPart || ArrowDisabled(*state, part)) return false;
  // One record serves the process, so an open press is closed first; overwriting it would lose its
  // hook handle.
  if (Current().hwnd) CancelScrollTracking(Current().hwnd);

  Track& t = Current();
  t = Track{hwnd, bar, part, part, place->vertical};
  SetCapture(hwnd);
  if (bar != SB_CTL) t.filter = SetWindowsHookExW(WH_GETMESSAGE, FilterMouse, nullptr, 0);
  RepaintScrollBar(hwnd, bar);
  if (part == kThumb) {
    // Pressed at 70 on a thumb starting at 58, grab is 12, so a cursor at 100 later puts the thumb
    // at 88 and it does not jump at the press.
    t.grab = Along(screen, t.vertical) - layout.thumbStart;
    t.thumbOffset = layout.thumbStart - Along(place->screen, t.vertical);
    t.lastPos = state->pos;
    state->trackPos = state->pos;
    return true;
  }
  // Started before the send, because a handler may end the press; a timer set afterwards would
  // outlive it.
  SetTimer(hwnd, kRepeatTimer, kScrollFirstDelay, OnRepeat);
  SendScroll(hwnd, bar, t.vertical, static_cast<WORD>(part), 0);
  return true;
}

bool IsScrollTracking(HWND hwnd) { return hwnd && Current().hwnd == hwnd; }

void TrackScrollMouse(HWND hwnd, POINT screen) {
  Track& t = Current();
  if (!hwnd || t.hwnd != hwnd) return;
  if (t.part != kThumb) {
    UpdateShownPart(t, screen);
    return;
  }
  const auto place = PlaceScrollBar(hwnd, t.bar);
  ScrollBarState* state = FindScrollBarState(hwnd, t.bar, false);
  if (!place || !state) return CancelScrollTracking(hwnd);
  // Laid out from the current state on each move, so a handler that changes range or page during
  // the drag also changes the thumb.
  const ScrollBarLayout moved =
      MoveThumb(LayoutScrollBar(place->screen, t.vertical, *state, place->enabled), Along(screen, t.vertical) - t.grab);
  const int offset = moved.thumbStart - Along(place->screen, t.vertical);
  if (offset != t.thumbOffset) {
    t.thumbOffset = offset;
    RepaintScrollBar(hwnd, t.bar);
  }
  const int pos = PositionAtThumb(moved, *state);
  if (pos == t.lastPos) return;
  t.lastPos = pos;
  // Stored before the send so that the handler can read it through GetScrollInfo. The position
  // itself is left to the handler: unless it sets one, the thumb returns to the old place on
  // release.
  state->trackPos = pos;
  SendScroll(hwnd, t.bar, t.vertical, SB_THUMBTRACK, pos);
}

void EndScrollTracking(HWND hwnd, POINT) {
  if (!hwnd || Current().hwnd != hwnd) return;
  const Track done = Finish(hwnd);
  // The release point is not used; the position from the last move counts.
  if (done.part == kThumb) SendScroll(hwnd, done.bar, done.vertical, SB_THUMBPOSITION, done.lastPos);
  SendScroll(hwnd, done.bar, done.vertical, SB_ENDSCROLL, 0);
  RepaintScrollBar(hwnd, done.bar);
}

// A cancelled drag sends no SB_THUMBPOSITION, and without `notify` no scroll message or repaint
// follows.
void CancelScrollTracking(HWND hwnd, bool notify) {
  if (!hwnd || Current().hwnd != hwnd) return;
  const Track done = Finish(hwnd);
  if (!notify) return;
  SendScroll(hwnd, done.bar, done.vertical, SB_ENDSCROLL, 0);
  RepaintScrollBar(hwnd, done.bar);
}

int PressedScrollPart(HWND hwnd, int bar) {
  const Track& t = Current();
  // Gives `shown`, so a button looks released while the cursor is off it.
  return hwnd && t.hwnd == hwnd && t.bar == bar ? t.shown : kNoPart;
}

std::optional<int> DraggedThumbOffset(HWND hwnd, int bar) {
  const Track& t = Current();
  if (!hwnd || t.hwnd != hwnd || t.bar != bar || t.part != kThumb) return std::nullopt;
  return t.thumbOffset;
}

}  // namespace win::controls
