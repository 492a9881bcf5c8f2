/*
 * Handles the mouse, timer and refresh messages of skinned scroll bars and turns presses into
 * scroll messages. BarWndProc dispatches to a BarInput built for each message, so whatever lasts
 * between messages lives in the shared TrackState record or in the host. A press on an arrow or
 * page area scrolls once, then repeats by timer; a press on the thumb starts a drag that MouseMove
 * follows. Both end in EndPress, whether by button-up, lost capture or a repeat tick that finds
 * the button up. InScrollMessageFlag holds back refreshes while most of these scroll messages are
 * being sent.
 */
#include "skin/adapters/ScrollBarInput.h"

#include <algorithm>

#include "classlib/controls/Messages.h"
#include "platform/ScopeGuard.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowTypes.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/ScrollBarHost.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

using InScrollMessage = win::TemporaryChange<bool>;

win::POINT PointOf(win::LPARAM LParam) { return {win::GET_X_LPARAM(LParam), win::GET_Y_LPARAM(LParam)}; }

win::POINT MessagePoint() {
  const win::DWORD pos = win::GetMessagePos();
  // The casts to SHORT keep coordinates negative on a monitor left of or above the primary one.
  return {static_cast<win::SHORT>(win::LOWORD(pos)), static_cast<win::SHORT>(win::HIWORD(pos))};
}

win::RECT ScreenBarRect(const TacScrollBarHost& Host, const TacScrollBar& Bar) {
  win::RECT r{};
  GetBarRect(Host, Bar.BarKind, Host.BarWindow(), r);
  return r;
}

int PartAt(const TacScrollBarHost& Host, const TacScrollBar& Bar, win::POINT P) {
  // HitTestBar takes Y before X.
  return HitTestBar(Bar, ScreenBarRect(Host, Bar), P.y, P.x);
}

// Window coordinates along a bar for a screen coordinate along it.
int AlongInWindow(win::HWND Wnd, const TacScrollBar& Bar, int ScreenAlong) {
  win::RECT w{};
  win::GetWindowRect(Wnd, &w);
  // Dragging is computed in screen coordinates but painted in window ones: screen 131 in a window
  // whose top is 50 becomes 81.
  return ScreenAlong - (Bar.Vertical() ? w.top : w.left);
}

// The bar a non-client hit test code names; nil off the bars.
TacScrollBar* HitBar(const TacScrollBarHost& Host, win::WPARAM Hit) {
  if (Hit == static_cast<win::WPARAM>(win::HTHSCROLL)) return Host.HorzBar.get();
  if (Hit == static_cast<win::WPARAM>(win::HTVSCROLL)) return Host.VertBar.get();
  return nullptr;
}

// Uses both bars without checking them, so BarWndProc builds it only after finding that neither is
// null.
class BarInput {
 public:
  explicit BarInput(TacScrollBarHost& Host) : m_host(Host), m_wnd(Host.BarWindow()) {}

  void NcHitTest(cl::TMessage& M) {
    const win::POINT p = PointOf(M.LParam);
    for (TacScrollBar* bar : {m_host.HorzBar.get(), m_host.VertBar.get()}) {
      if (!bar->BarVisible || !PointInRect(ScreenBarRect(m_host, *bar), p)) continue;
      // An inactive bar answers HTNOWHERE, so the codes HitBar looks for name active bars only.
      M.Result = !IsScrollBarActive(*bar) ? win::HTNOWHERE : bar->Vertical() ? win::HTVSCROLL : win::HTHSCROLL;
      return;
    }
    win::RECT w{};
    win::GetWindowRect(m_wnd, &w);
    // Tried after the bars; a corner that shows no grip is left to the window's own answer.
    const win::RECT corner = CornerBoxIn(m_host, w);
    if (PointInRect(corner, p) && IsGripVisible(m_host, m_wnd, corner)) {
      M.Result = win::HTBOTTOMRIGHT;
      return;
    }
    m_host.PassOn(M);
  }

  void NcMouseMove(cl::TMessage& M) {
    ScrollTrackState& t = TrackState();
    t.HoverWindow = m_wnd;
    // Only entering a bar sets up the hover; further moves along it leave the rectangle and timer
    // alone.
    if (TacScrollBar* bar = HitBar(m_host, M.WParam); bar && t.HoverBar != bar->BarKind) {
      t.LastHoverPart = t.HoverPart = PartNone;
      t.HoverRect = ScreenBarRect(m_host, *bar);
      t.HoverBar = bar->BarKind;
      // Leaving the bar may bring this window no further mouse message, so HoverTick polls the
      // cursor and ends the hover.
      t.HoverTimer = win::SetTimer(m_wnd, HoverTimerId, HoverInterval, nullptr);
      PaintScrollBars(m_host, m_wnd, nullptr, -1);
    }
    m_host.PassOn(M);
  }

  void NcLButtonDown(cl::TMessage& M) {
    ScrollTrackState& t = TrackState();
    t.HoverWindow = m_wnd;
    TacScrollBar* bar = HitBar(m_host, M.WParam);
    if (!bar) {
      t.PressedPart = PartNone;
      m_host.PassOn(M);
      return;
    }
    // The thumb's place depends on the scroll state, so a fresh copy is needed before the hit
    // test.
    bar->ReadScrollInfo(m_wnd);
    const win::POINT p = PointOf(M.LParam);
    const win::RECT r = ScreenBarRect(m_host, *bar);
    t.ScrollMessage = bar->Vertical() ? win::WM_VSCROLL : win::WM_HSCROLL;
    t.TrackedBar = bar->BarKind;
    t.PressedPart = HitTestBar(*bar, r, p.y, p.x);
    if (t.PressedPart == PartNone) {
      m_host.PassOn(M);
      return;
    }
    M.Result = 0;
    if (!IsScrollBarActive(*bar)) {
      // A greyed bar takes no press: no scroll message, no capture, no drag.
      ForgetPress();
      return;
    }
    if (t.PressedPart == PartThumb) {
      CalcThumbSizePos(*bar, r, t.ThumbSize, t.ThumbPos);
      t.TrackRect = r;
      m_host.ThumbTracking = true;
      bar->ScrollInfo.nTrackPos = bar->ScrollInfo.nPos;
      // Keeps the thumb from jumping to the cursor: grabbed at 158 with its start at 150, the
      // offset is 8, and a cursor at 170 later puts the start at 162.
      t.ThumbMouseOffset = (bar->Vertical() ? p.y : p.x) - t.ThumbPos;
      t.LastPosition = bar->ScrollInfo.nPos;
      PaintDraggedBar(*bar, AlongInWindow(m_wnd, *bar, t.ThumbPos), t.ThumbSize);
    } else {
      t.ShownPressedPart = t.PressedPart;
      RepaintScrollBar(*bar, t.ShownPressedPart);
      // The first step goes out at once; the timer then waits FirstDelay before the faster repeats
      // take over in ScrollTimer.
      SendScrollMessage(m_wnd, t.ScrollMessage, static_cast<win::WORD>(t.PressedPart), 0);
      t.ScrollTimer = win::SetTimer(m_wnd, FirstDelayTimerId, FirstDelay, nullptr);
    }
    // With the capture, moves and the button-up arrive here as client messages even when the
    // cursor is off the bar or the window.
    win::SetCapture(m_wnd);
  }

  void MouseMove(cl::TMessage& M) {
    ScrollTrackState& t = TrackState();
    if (m_host.ThumbTracking) {
      // WM_MOUSEMOVE carries client coordinates, while the track and bar rectangles are in screen
      // ones, hence MessagePoint.
      if (TacScrollBar* bar = m_host.Bar(t.TrackedBar)) TrackThumb(*bar, MessagePoint());
      M.Result = 0;
      return;
    }
    if (t.PressedPart == PartNone || !m_host.Bar(t.TrackedBar)) {
      m_host.PassOn(M);
      return;
    }
    FollowCursor();
    M.Result = 0;
  }

  void LButtonUp(cl::TMessage& M) {
    if (TrackState().PressedPart == PartNone) {
      m_host.PassOn(M);
      return;
    }
    const bool keep = m_host.KeepsCaptureOnRelease();
    EndPress(!keep);
    // When the capture is kept, the button-up stops here and the window's own procedure never sees
    // it.
    if (keep)
      M.Result = 0;
    else
      m_host.PassOn(M);
  }

  // The press lost its button-up: the capture went elsewhere or a mode was cancelled.
  void PressLost(cl::TMessage& M) {
    // The track record is shared between windows, so a window that loses the capture may only end
    // a press of its own.
    if (OwnsPress()) EndPress(false);
    m_host.PassOn(M);
  }

  void ScrollTimer(cl::TMessage& M) {
    ScrollTrackState& t = TrackState();
    // With neither bar timer running, the tick belongs to someone else.
    if (!t.ScrollTimer && !t.HoverTimer) {
      m_host.PassOn(M);
      return;
    }
    switch (M.WParam) {
      case HoverTimerId: HoverTick(); break;
      case FirstDelayTimerId:
        win::KillTimer(m_wnd, t.ScrollTimer);
        // The single long delay gives way to the repeating timer, and ScrollTimer now names that
        // one for EndPress to kill.
        t.ScrollTimer = win::SetTimer(m_wnd, RepeatTimerId, RepeatInterval, nullptr);
        break;
      case RepeatTimerId: RepeatTick(); break;
      default: m_host.PassOn(M); return;
    }
    M.Result = 0;
  }

 private:
  bool OwnsPress() const {
    const ScrollTrackState& t = TrackState();
    return t.PressedPart != PartNone && t.HoverWindow == m_wnd;
  }

  // Clears the record but kills no timer and sends nothing; EndPress does both from a copy taken
  // beforehand.
  static void ForgetPress() {
    ScrollTrackState& t = TrackState();
    t.PressedPart = t.ShownPressedPart = PartNone;
    t.ScrollTimer = 0;
    t.ScrollMessage = 0;
    t.TrackedBar = -1;
  }

  // The pressed part is shown pressed only while the cursor is on it.
  void FollowCursor() {
    ScrollTrackState& t = TrackState();
    TacScrollBar* bar = m_host.Bar(t.TrackedBar);
    if (!bar) return;
    const int part = PartAt(m_host, *bar, MessagePoint());
    t.ShownPressedPart = part == t.PressedPart ? t.PressedPart : PartNone;
    RepaintScrollBar(*bar, t.ShownPressedPart);
  }

  void TrackThumb(TacScrollBar& Bar, win::POINT P) {
    ScrollTrackState& t = TrackState();
    const int a = GetScrollMetric(Bar, false, nullptr);
    const bool v = Bar.Vertical();
    const int lo = (v ? t.TrackRect.top : t.TrackRect.left) + a;
    const int hi = (v ? t.TrackRect.bottom : t.TrackRect.right) - a;
    // With a track from 117 to 217 and a thumb of 20, the start is held between 117 and 197. A
    // start of 157 is 40 of 80 free pixels, which in a range of 0 to 99 with page 20 is position
    // 40. If the thumb outgrows the track, the near end wins.
    const int start = std::max(lo, std::min((v ? P.y : P.x) - t.ThumbMouseOffset, hi - t.ThumbSize));
    PaintDraggedBar(Bar, AlongInWindow(m_wnd, Bar, start), t.ThumbSize);
    const int pos = ThumbTrackPosition(Bar, start - lo, hi - lo - t.ThumbSize);
    // Mouse moves too small to change the position repaint the thumb but send nothing.
    if (pos != t.LastPosition) {
      Bar.ScrollInfo.nTrackPos = pos;
      const InScrollMessage sending(m_host.InScrollMessageFlag(), true);
      // The message has room for 16 bits of the position; nTrackPos keeps it whole.
      SendScrollMessage(m_wnd, t.ScrollMessage, win::SB_THUMBTRACK, static_cast<win::WORD>(pos));
    }
    t.LastPosition = pos;
  }

  void EndPress(bool ReleaseMouse) {
    // The copy outlives ForgetPress, which must come before the capture is released and the
    // closing messages go out, so that anything arriving meanwhile finds no press to end twice.
    const ScrollTrackState press = TrackState();
    ForgetPress();
    if (press.ScrollTimer) win::KillTimer(m_wnd, press.ScrollTimer);
    // Our own release comes back as WM_CAPTURECHANGED; the press is already over by then.
    if (ReleaseMouse) win::ReleaseCapture();
    const bool dragged = std::exchange(m_host.ThumbTracking, false);
    {
      const InScrollMessage sending(m_host.InScrollMessageFlag(), true);
      // A drag reports its final position first; SB_ENDSCROLL then closes every kind of press,
      // with position 0 unless the thumb was held.
      if (dragged) SendScrollMessage(m_wnd, press.ScrollMessage, win::SB_THUMBPOSITION, Word(press.LastPosition));
      const int endPos = press.PressedPart == PartThumb ? press.LastPosition : 0;
      SendScrollMessage(m_wnd, press.ScrollMessage, win::SB_ENDSCROLL, Word(endPos));
    }
    // Looked up only now, because handling those messages may have dropped the bars.
    if (TacScrollBar* bar = m_host.Bar(press.TrackedBar)) RepaintScrollBar(*bar, PartNone);
  }

  void HoverTick() {
    ScrollTrackState& t = TrackState();
    // The timer keeps running during a drag but changes nothing until the thumb is let go.
    if (m_host.ThumbTracking) return;
    win::POINT p{};
    win::GetCursorPos(&p);
    if (!PointInRect(t.HoverRect, p)) {
      win::KillTimer(m_wnd, t.HoverTimer);
      t.HoverTimer = 0;
      t.HoverBar = t.LastHoverPart = t.HoverPart = -1;
      PaintScrollBars(m_host, m_wnd, nullptr, -1);
      return;
    }
    TacScrollBar* bar = m_host.Bar(t.HoverBar);
    if (!bar) return;
    t.HoverPart = HitTestBar(*bar, t.HoverRect, p.y, p.x);
    // Repainting only when the part changes spares the bar a redraw on each tick.
    if (t.HoverPart != t.LastHoverPart) RepaintScrollBar(*bar, PartNone);
    t.LastHoverPart = t.HoverPart;
  }

  void RepeatTick() {
    // A button-up that never reached us (a modal box took it) ends the press here.
    if (win::GetAsyncKeyState(win::VK_LBUTTON) >= 0) {
      // The capture is released only if this window still has it, so another window's is left
      // alone.
      if (OwnsPress()) EndPress(win::GetCapture() == m_wnd);
      return;
    }
    // Brings ShownPressedPart up to date first: repeating pauses while the cursor is off the
    // pressed part and resumes when it returns.
    FollowCursor();
    ScrollTrackState& t = TrackState();
    if (t.ShownPressedPart == PartNone) return;
    const InScrollMessage sending(m_host.InScrollMessageFlag(), true);
    SendScrollMessage(m_wnd, t.ScrollMessage, static_cast<win::WORD>(t.ShownPressedPart), 0);
  }

  static win::WORD Word(int Value) { return static_cast<win::WORD>(Value); }

  TacScrollBarHost& m_host;
  win::HWND m_wnd;
};

}  // namespace

// Wraps the scroll message in two skin commands, both carrying the code in the low word and the
// message in the high one. An answer of 1 to the first puts the position into LParam as well as
// WParam; otherwise LParam is 0.
void SendScrollMessage(win::HWND Wnd, win::UINT Msg, win::WORD Code, win::WORD Pos) {
  const auto request = static_cast<win::LPARAM>(win::MAKELONG(Code, static_cast<win::WORD>(Msg)));
  if (SendSkinCommand(Wnd, CmdBeforeScroll, request) == 1) {
    win::SendMessageA(Wnd, Msg, win::MAKEWPARAM(Code, Pos), Pos);
  } else {
    if (Code == win::SB_THUMBTRACK) {
      win::SCROLLINFO info;
      info.fMask = win::SIF_POS;
      info.nPos = Pos;
      win::SetScrollInfo(Wnd, Msg == win::WM_HSCROLL ? win::SB_HORZ : win::SB_VERT, &info, win::FALSE);
    }
    win::SendMessageA(Wnd, Msg, win::MAKEWPARAM(Code, Pos), 0);
  }
  SendSkinCommand(Wnd, CmdAfterScroll, request);
}

void UpdateScrollBars(TacScrollBarHost& Host, bool Repaint) {
  if (!Host.HorzBar || !Host.VertBar) return;
  Host.HorzBar->ReadScrollInfo(Host.BarWindow());
  // The state is read even when painting is held back, so later hit tests and paints start from
  // current values.
  Host.VertBar->ReadScrollInfo(Host.BarWindow());
  if (Repaint && !SkinChangeAnimating()) PaintScrollBars(Host, Host.BarWindow(), nullptr, -1);
}

// A case that returns has finished the message; one that breaks goes on to PassOn. Without both
// bars everything is passed on.
void TacScrollBarHost::BarWndProc(cl::TMessage& M) {
  if (!HorzBar || !VertBar) {
    PassOn(M);
    return;
  }
  BarInput input(*this);
  const win::HWND wnd = BarWindow();
  switch (M.Msg) {
    case win::WM_STYLECHANGED:
      // These are the changes HandleNcCalcSize makes around its own call, not real ones.
      if (IgnoreStyleChange) {
        M.Result = 0;
        return;
      }
      if (static_cast<int>(M.WParam) == win::GWL_EXSTYLE)
        LeftScrollBar = (reinterpret_cast<const win::STYLESTRUCT*>(M.LParam)->styleNew & win::WS_EX_LEFTSCROLLBAR) != 0;
      break;
    case win::WM_NCCALCSIZE: M.Result = HandleNcCalcSize(*this, wnd, M.WParam, M.LParam); return;
    case win::WM_NCHITTEST: input.NcHitTest(M); return;
    case win::WM_NCPAINT:
      if (win::IsWindowVisible(wnd)) {
        const TsCommonData* data = BarSkinData();
        // Painting is skipped during a skin update or a scroll message, but the message is passed
        // on either way.
        if (!(data && data->Updating()) && !InScrollMessageFlag()) PaintScrollBars(*this, wnd, nullptr, -1);
      }
      break;
    case win::WM_NCMOUSEMOVE: input.NcMouseMove(M); return;
    case win::WM_NCLBUTTONDOWN:
    case win::WM_NCLBUTTONDBLCLK:
      if (!HitBar(*this, M.WParam)) break;
      input.NcLButtonDown(M);
      return;
    case win::WM_NCRBUTTONDOWN:
    case win::WM_NCRBUTTONUP:
    case win::WM_NCMBUTTONDOWN:
    case win::WM_NCMBUTTONUP:
      if (!HitBar(*this, M.WParam)) break;
      // Right and middle buttons do nothing over a bar, and the window's own procedure does not
      // get them.
      M.Result = 0;
      return;
    case win::WM_SYSCOMMAND:
      if (win::LOWORD(M.WParam) != 0xF077) break;
      return;
    case win::WM_TIMER:
      input.ScrollTimer(M);
      // Any timer may have scrolled the window, so the bars are refreshed after it, except in
      // mid-drag, when the thumb follows the cursor and not the window's position.
      if (!InScrollMessageFlag() && !ThumbTracking) UpdateScrollBars(*this, true);
      return;
    case win::WM_MOUSEMOVE: input.MouseMove(M); return;
    case win::WM_LBUTTONUP: input.LButtonUp(M); return;
    case win::WM_CAPTURECHANGED:
    case win::WM_CANCELMODE: input.PressLost(M); return;
    default: break;
  }
  // The window scrolls or changes focus while handling the message, so reading its state any
  // earlier would show the old position.
  PassOn(M);
  if (M.Msg == win::WM_MOUSEWHEEL || M.Msg == cl::CM_MOUSEWHEEL) {
    if (!InScrollMessageFlag()) UpdateScrollBars(*this, true);
  } else if (M.Msg == cl::CM_FOCUSCHANGED) {
    UpdateScrollBars(*this, true);
  }
}

}  // namespace skin
