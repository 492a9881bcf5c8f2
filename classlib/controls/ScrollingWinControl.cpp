/*
 * Scrolls a window by moving its unaligned children and keeps the system's scroll bars in
 * agreement with them. A bar message goes through OnScroll to SetBarPosition, which limits the new
 * position, stores it and has ScrollBy shift the children the opposite way. Changes of size,
 * alignment, range or visibility end in UpdateScrollBars, which measures the contents if
 * AutoScroll is on and then sets both bars. m_updating is shared by both paths and stops the moves
 * and resizes they cause from starting another update.
 */
#include "classlib/controls/ScrollingWinControl.h"

#include <algorithm>

#include "platform/ScopeGuard.h"
#include "platform/controls/ScrollCodes.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace cl {

void TControlScrollBar::SetRange(int Value) {
  m_range = std::max(Value, 0);
  // With AutoScroll on and a window present, this update measures the contents again and replaces
  // the value just stored.
  m_control.UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int Value) { m_control.SetBarPosition(*this, Value); }

void TControlScrollBar::SetVisible(bool Value) {
  m_visible = Value;
  m_control.UpdateScrollBars();
}

bool TControlScrollBar::IsScrollBarVisible() const { return m_visible && m_range > m_control.ClientExtent(m_kind); }

void TScrollingWinControl::SetAutoScroll(bool Value) {
  if (m_autoScroll == Value) return;
  m_autoScroll = Value;
  if (!Value) {
    // With both ranges at 0 the only position allowed is 0, so the next two calls bring the
    // children back to where they lay unscrolled.
    m_horz.m_range = m_vert.m_range = 0;
    SetBarPosition(m_horz, 0);
    SetBarPosition(m_vert, 0);
  }
  UpdateScrollBars();
}

int TScrollingWinControl::ContentExtent(TScrollBarKind Kind) const {
  const int position = Kind == sbHorizontal ? m_horz.m_position : m_vert.m_position;
  int extent = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible() || c->Align() != alNone) continue;
    extent = std::max(extent, Kind == sbHorizontal ? c->Left() + c->Width() : c->Top() + c->Height());
  }
  // Children are stored at their scrolled places, so the position is added back. A child at Left
  // 150 and 100 wide, with the bar at 50, gives 250 + 50 = 300, the same as before scrolling.
  return extent + position;
}

int TScrollingWinControl::ClientExtent(TScrollBarKind Kind) {
  if (!HandleAllocated()) return Kind == sbHorizontal ? Width() : Height();
  win::RECT client{};
  win::GetClientRect(Handle(), &client);
  // The other bar's room counts as client area: a bar does not show only because the other one does.
  const win::DWORD style = static_cast<win::DWORD>(win::GetWindowLongA(Handle(), win::GWL_STYLE));
  if (Kind == sbHorizontal)
    return client.right + ((style & win::WS_VSCROLL) ? win::GetSystemMetrics(win::SM_CXVSCROLL) : 0);
  return client.bottom + ((style & win::WS_HSCROLL) ? win::GetSystemMetrics(win::SM_CYHSCROLL) : 0);
}

void TScrollingWinControl::UpdateScrollBars() {
  // Showing or hiding a bar resizes the client area, and the WM_SIZE from that comes back here
  // while the bars are half set. Without a window there are no bars to set.
  if (m_updating || !HandleAllocated()) return;
  const win::TemporaryChange updating(m_updating, true);
  if (m_autoScroll) {
    m_horz.m_range = ContentExtent(sbHorizontal);
    m_vert.m_range = ContentExtent(sbVertical);
  }
  // Showing one bar takes room from the other axis: twice settles both.
  for (int pass = 0; pass < 2; ++pass) {
    for (TControlScrollBar* bar : {&m_horz, &m_vert}) {
      const int which = bar->m_kind == sbHorizontal ? win::SB_HORZ : win::SB_VERT;
      win::RECT client{};
      win::GetClientRect(Handle(), &client);
      const int page = bar->m_kind == sbHorizontal ? client.right : client.bottom;
      const bool shows = bar->m_visible && bar->m_range > page;
      if (!shows && bar->m_position != 0) SetBarPosition(*bar, 0);
      win::SCROLLINFO si;
      si.fMask = win::SIF_ALL;
      si.nMin = 0;
      // The system counts the last unit as part of the range and stops the thumb at nMax - nPage +
      // 1. For range 500 and page 200 that is 499 - 200 + 1 = 300, the same limit SetBarPosition
      // uses.
      si.nMax = shows ? bar->m_range - 1 : 0;
      si.nPage = shows ? static_cast<unsigned>(page) : 0;
      si.nPos = bar->m_position;
      win::SetScrollInfo(Handle(), which, &si, win::TRUE);
      win::ShowScrollBar(Handle(), which, shows ? win::TRUE : win::FALSE);
    }
  }
}

void TScrollingWinControl::SetBarPosition(TControlScrollBar& Bar, int Value) {
  int page = Bar.m_kind == sbHorizontal ? Width() : Height();
  if (HandleAllocated()) {
    win::RECT client{};
    win::GetClientRect(Handle(), &client);
    page = Bar.m_kind == sbHorizontal ? client.right : client.bottom;
  }
  // The inner maximum keeps the upper limit from going below 0 when the contents are smaller than
  // the page. With range 500, page 200 and position 250, a Value of 400 becomes 300, and the
  // children move by -50.
  const int clamped = std::clamp(Value, 0, std::max(Bar.m_range - page, 0));
  const int delta = clamped - Bar.m_position;
  if (delta == 0) return;
  Bar.m_position = clamped;
  if (Bar.m_kind == sbHorizontal)
    ScrollBy(-delta, 0);
  else
    ScrollBy(0, -delta);
  if (HandleAllocated())
    win::SetScrollPos(Handle(), Bar.m_kind == sbHorizontal ? win::SB_HORZ : win::SB_VERT, clamped, win::TRUE);
}

void TScrollingWinControl::ScrollBy(int DeltaX, int DeltaY) {
  // Keeps the ranges from being measured while some children have moved and others have not.
  const win::TemporaryChange updating(m_updating, true);
  // Aligned controls keep to their edges.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c->Align() == alNone) c->SetBounds(c->Left() + DeltaX, c->Top() + DeltaY, c->Width(), c->Height());
  }
  if (HandleAllocated()) win::InvalidateRect(Handle(), nullptr, win::TRUE);
}

void TScrollingWinControl::OnScroll(TControlScrollBar& Bar, win::WORD Code, int TrackPos) {
  win::RECT client{};
  win::GetClientRect(Handle(), &client);
  const int page = Bar.m_kind == sbHorizontal ? client.right : client.bottom;
  int pos = Bar.m_position;
  switch (Code) {
    case win::SB_LINEUP: pos -= Bar.m_increment; break;
    case win::SB_LINEDOWN: pos += Bar.m_increment; break;
    case win::SB_PAGEUP: pos -= page; break;
    case win::SB_PAGEDOWN: pos += page; break;
    case win::SB_THUMBTRACK:
    case win::SB_THUMBPOSITION: pos = TrackPos; break;
    case win::SB_TOP: pos = 0; break;
    // Past the end on purpose: SetBarPosition brings it back to range less page.
    case win::SB_BOTTOM: pos = Bar.m_range; break;
    default: return;
  }
  SetBarPosition(Bar, pos);
}

void TScrollingWinControl::WndProc(TMessage& message) {
  // The window's own bars send no control handle; a scroll bar control's message goes to it.
  if ((message.Msg == win::WM_HSCROLL || message.Msg == win::WM_VSCROLL) && message.LParam == 0) {
    TControlScrollBar& bar = message.Msg == win::WM_HSCROLL ? m_horz : m_vert;
    OnScroll(bar, win::LOWORD(message.WParam), win::HIWORD(message.WParam));
    message.Result = 0;
    return;
  }
  TWinControl::WndProc(message);
  // After the base class, which has taken over the new size and realigned. Realign does nothing
  // while an alignment is already running, so the bars are brought up to date here as well.
  if (message.Msg == win::WM_SIZE) UpdateScrollBars();
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  // Children are placed first because the measuring in UpdateScrollBars reads their bounds.
  TWinControl::AlignControls(control, rect);
  UpdateScrollBars();
}

}  // namespace cl
