/*
 * Fits skinned bars into a window's non-client area and finds their rectangles again later.
 * HandleNcCalcSize lets the window's own procedure compute its client area, stores what that took
 * in Host.Borders, then cuts the bars from the rest and sets BarVisible. BarRectIn rebuilds the
 * bars from those borders and visibility flags, so its answers are only as current as the last
 * WM_NCCALCSIZE. The corner box and the screen rectangles derive from it.
 */
#include "skin/adapters/ScrollBarGeometry.h"

#include "classlib/controls/Messages.h"
#include "platform/ScopeGuard.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowTypes.h"
#include "skin/adapters/ScrollBarHost.h"

namespace skin {

namespace {

// A bar's thickness while it is shown, else 0.
int ShownWidth(const TacScrollBar* Bar) { return Bar && Bar->BarVisible ? GetScrollMetric(*Bar, true, nullptr) : 0; }

// The bar is shown when the style holds it and the room left for the client area takes its thickness.
bool ReserveBar(TacScrollBar& Bar, bool InStyle, int Room) {
  Bar.BarFlags = InStyle ? BarInStyle : 0;
  // A bar as thick as the whole room still shows and leaves 0 pixels; one pixel less and it is
  // hidden, although BarFlags still records the style.
  Bar.BarVisible = InStyle && GetScrollMetric(Bar, true, nullptr) <= Room;
  return Bar.BarVisible;
}

}  // namespace

win::LRESULT HandleNcCalcSize(TacScrollBarHost& Host, win::HWND Wnd, win::WPARAM WParam, win::LPARAM LParam) {
  cl::TMessage m{win::WM_NCCALCSIZE, WParam, LParam, 0};
  if (!LParam || !Host.HorzBar || !Host.VertBar) {
    Host.PassOn(m);
    return m.Result;
  }
  win::RECT& r =
      WParam ? reinterpret_cast<win::NCCALCSIZE_PARAMS*>(LParam)->rgrc[0] : *reinterpret_cast<win::RECT*>(LParam);
  const win::RECT r0 = r;
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(Wnd, win::GWL_STYLE));
  const win::DWORD bars = style & (win::WS_HSCROLL | win::WS_VSCROLL);
  // SetWindowLongA sends WM_STYLECHANGED at once, which BarWndProc swallows while the flag is set.
  // The guard restoring the style is declared after the flag's, so it runs first and that second
  // change is swallowed too.
  if (bars) {
    // The window's own procedure must not keep room for the system's bars: the skinned ones take it.
    const win::TemporaryChange<bool> ignoring(Host.IgnoreStyleChange, true);
    win::SetWindowLongA(Wnd, win::GWL_STYLE, static_cast<win::LONG>(style & ~bars));
    const win::ScopeGuard restore([&] { win::SetWindowLongA(Wnd, win::GWL_STYLE, static_cast<win::LONG>(style)); });
    Host.PassOn(m);
  } else {
    Host.PassOn(m);
  }
  // Must come before the bars are cut off, since BarRectIn adds their thickness itself. With edges
  // of 2 and bars of 17, a 200 by 100 window goes from a client area of 196 by 96 to 179 by 79.
  Host.Borders = {r.left - r0.left, r0.right - r.right, r.top - r0.top, r0.bottom - r.bottom};
  if (ReserveBar(*Host.HorzBar, (style & win::WS_HSCROLL) != 0, r.bottom - r.top))
    r.bottom -= GetScrollMetric(*Host.HorzBar, true, nullptr);
  if (ReserveBar(*Host.VertBar, (style & win::WS_VSCROLL) != 0, r.right - r.left)) {
    const int vw = GetScrollMetric(*Host.VertBar, true, nullptr);
    if (Host.LeftScrollBar)
      r.left += vw;
    else
      r.right -= vw;
  }
  return m.Result;
}

// For W from (100, 50) to (300, 150), borders of 2 and two bars of 17, the horizontal bar spans
// 102 to 281 by 131 to 148 and the vertical one 281 to 298 by 52 to 131. The 17 by 17 square left
// over is the corner box.
win::RECT BarRectIn(const TacScrollBarHost& Host, int Kind, const win::RECT& W) {
  const BarBorders& b = Host.Borders;
  const int hw = ShownWidth(Host.HorzBar.get()), vw = ShownWidth(Host.VertBar.get());
  win::RECT r{};
  if (Kind == BarHorz) {
    r.bottom = W.bottom - b.Bottom;
    r.top = r.bottom - hw;
    r.left = W.left + b.Left + (Host.LeftScrollBar ? vw : 0);
    r.right = W.right - b.Right - (Host.LeftScrollBar ? 0 : vw);
  } else {
    r.top = W.top + b.Top;
    r.bottom = W.bottom - b.Bottom - hw;
    r.left = Host.LeftScrollBar ? W.left + b.Left : W.right - b.Right - vw;
    r.right = r.left + vw;
  }
  return r;
}

// With either bar hidden the box has no width or no height.
win::RECT CornerBoxIn(const TacScrollBarHost& Host, const win::RECT& W) {
  const win::RECT horz = BarRectIn(Host, BarHorz, W), vert = BarRectIn(Host, BarVert, W);
  return {vert.left, horz.top, vert.right, horz.bottom};
}

win::RECT GetHorzScrollRect(const TacScrollBarHost& Host, win::HWND Wnd) {
  win::RECT w{};
  win::GetWindowRect(Wnd, &w);
  return BarRectIn(Host, BarHorz, w);
}

win::RECT GetVertScrollRect(const TacScrollBarHost& Host, win::HWND Wnd) {
  win::RECT w{};
  win::GetWindowRect(Wnd, &w);
  return BarRectIn(Host, BarVert, w);
}

bool GetBarRect(const TacScrollBarHost& Host, int Kind, win::HWND Wnd, win::RECT& R) {
  if (Kind != BarHorz && Kind != BarVert) return false;
  R = Kind == BarHorz ? GetHorzScrollRect(Host, Wnd) : GetVertScrollRect(Host, Wnd);
  return true;
}

bool IsGripVisible(const TacScrollBarHost& Host, win::HWND Wnd, const win::RECT& CornerRect) {
  // Parents are the windows a child lies in; the owner of a top-level window does not count.
  auto isChild = [](win::HWND w) { return (win::GetWindowLongA(w, win::GWL_STYLE) & win::WS_CHILD) != 0; };
  const win::HWND parent = isChild(Wnd) ? win::GetParent(Wnd) : nullptr;
  if (!parent) return true;
  if (isChild(parent)) return false;
  win::RECT cr{};
  win::GetClientRect(parent, &cr);
  // A null target window means screen coordinates, the ones CornerRect is in; the rectangle is
  // mapped as two points.
  win::MapWindowPoints(parent, nullptr, reinterpret_cast<win::POINT*>(&cr), 2);
  const BarBorders& b = Host.Borders;
  // The bars stop short of the window's edge by the border, so it is added back before comparing
  // with the parent's edge.
  const bool bottom = CornerRect.bottom + b.Bottom == cr.bottom;
  return Host.LeftScrollBar ? bottom && CornerRect.left - b.Left == cr.left
                            : bottom && CornerRect.right + b.Right == cr.right;
}

}  // namespace skin
