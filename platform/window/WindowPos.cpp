/*
 * Moves, sizes, stacks, shows and hides windows, converts coordinates and finds the window under a
 * point. Most changes end in SetWindowPos: it settles the request, lets the window's handlers
 * alter it, stores rectangles, order and visibility, updates the display surface, invalidates what
 * must be painted and then reports the change. ShowWindow reaches it directly or through
 * ChangeState, which first changes the minimized and maximized bits. Handlers run in the middle of
 * these steps and may destroy the window, so the handle is looked up again after a message before
 * the window is used.
 */
#include "platform/window/WindowPos.h"

#include <algorithm>

#include "platform/display/DisplayBackend.h"
#include "platform/window/Activation.h"
#include "platform/window/Hooks.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

RECT Offset(RECT r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Puts the window at its new place among its siblings; true when the order changed.
bool Restack(Window& w, HWND after) {
  Window* parent = Find(w.parent);
  if (!parent) return false;
  auto& kids = parent->children;
  // Kept to put the order back when the sibling is unknown and to tell at the end whether anything
  // moved.
  const auto before = kids;
  std::erase(kids, w.handle);
  // Only the desktop's children are split into a topmost band in front and a normal band behind
  // it.
  const bool band = parent->isDesktop;
  auto isTopmost = [](HWND h) {
    const Window* s = Find(h);
    return s && (s->exStyle & WS_EX_TOPMOST);
  };
  // The bit must change before the insert, since firstOfBand reads it to choose the band.
  if (after == HWND_TOPMOST && band) w.exStyle |= WS_EX_TOPMOST;
  if (after == HWND_NOTOPMOST && band) w.exStyle &= ~WS_EX_TOPMOST;
  auto firstOfBand = [&] {
    if (!band || (w.exStyle & WS_EX_TOPMOST)) return kids.begin();
    return std::find_if(kids.begin(), kids.end(), [&](HWND h) { return !isTopmost(h); });
  };
  // For a topmost window this is the first normal sibling; for a normal one it is the end of the
  // list.
  auto endOfBand = [&] {
    if (!band || !(w.exStyle & WS_EX_TOPMOST)) return kids.end();
    return std::find_if(kids.begin(), kids.end(), [&](HWND h) { return !isTopmost(h); });
  };
  if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    kids.insert(firstOfBand(), w.handle);
  } else if (after == HWND_BOTTOM) {
    // Going to the bottom means leaving the topmost band, otherwise a topmost window would stand
    // behind normal ones.
    if (band && (w.exStyle & WS_EX_TOPMOST)) w.exStyle &= ~WS_EX_TOPMOST;
    kids.push_back(w.handle);
  } else {
    auto at = std::find(kids.begin(), kids.end(), after);
    if (at == kids.end()) {
      kids = before;
      return false;
    }
    // A window cannot leave its band by being placed after a window of the other band.
    auto pos = at + 1;
    // With topmost A and B before normal C and D, placing a normal window after A gives position
    // 1, which is raised to 2: A, B, window, C, D.
    pos = std::clamp(pos, firstOfBand(), endOfBand());
    kids.insert(pos, w.handle);
  }
  return kids != before;
}

// Drops requests that change nothing, so that later steps can take a remaining show or hide flag
// as a real change. Runs before and again after WM_WINDOWPOSCHANGING, whose handler may edit the
// request.
void FixupFlags(const Window& w, WINDOWPOS& pos) {
  if (pos.flags & SWP_HIDEWINDOW && !(w.style & WS_VISIBLE)) pos.flags &= ~SWP_HIDEWINDOW;
  if (pos.flags & SWP_SHOWWINDOW && (w.style & WS_VISIBLE)) pos.flags &= ~SWP_SHOWWINDOW;
  if (pos.cx < 0) pos.cx = 0;
  if (pos.cy < 0) pos.cy = 0;
  if (Width(w.window) == pos.cx && Height(w.window) == pos.cy) pos.flags |= SWP_NOSIZE;
  if (w.window.left == pos.x && w.window.top == pos.y) pos.flags |= SWP_NOMOVE;
  if (pos.hwndInsertAfter == w.handle) pos.flags |= SWP_NOZORDER;
  // An MDI child is the one child window that activation reaches (through WM_CHILDACTIVATE).
  if ((w.style & WS_CHILD) && !(w.exStyle & WS_EX_MDICHILD)) pos.flags |= SWP_NOACTIVATE;
}

// The part of a window that its siblings above it cover, in screen coordinates.
Region CoveredBySiblingsAbove(const Window& w) {
  // Children are listed front to back, so the loop stops at the window itself. The union is cut to
  // the window's own rectangle.
  Region covered;
  const Window* parent = Find(w.parent);
  if (!parent) return covered;
  for (HWND h : parent->children) {
    if (h == w.handle) break;
    const Window* s = Find(h);
    if (s && (s->style & WS_VISIBLE)) covered.Unite(Region(ScreenWindowRect(*s)));
  }
  return covered.Intersected(Region(ScreenWindowRect(w)));
}

void PlaceSurface(const Window& w) {
  if (!w.hasSurface) return;
  CurrentDisplay().PlaceSurface(w.handle, w.window);
}

}  // namespace

void CreateSurfaceFor(Window& w) {
  // The surface is shown last, once its shape is in place.
  CurrentDisplay().CreateSurface(w.handle, ScreenWindowRect(w), w.style, w.exStyle);
  if (w.shape) CurrentDisplay().SetShape(w.handle, &*w.shape);
  CurrentDisplay().ShowSurface(w.handle, (w.style & WS_VISIBLE) != 0);
}

void RestackSurfaces() {
  std::vector<HWND> stack;
  for (HWND h : Desktop().children)
    if (const Window* w = Find(h); w && w->hasSurface) stack.push_back(h);
  CurrentDisplay().Restack(stack);
}

MINMAXINFO DefaultMinMaxInfo() {
  MINMAXINFO info;
  const int frame = GetSystemMetrics(SM_CXFRAME);
  // A maximized window has its frame just off the screen: with a 4 pixel frame and a 1920 by 1080
  // screen it is 1928 by 1088 at (-4, -4).
  info.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN) + 2 * frame, GetSystemMetrics(SM_CYSCREEN) + 2 * frame};
  info.ptMaxPosition = {-frame, -frame};
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  return info;
}

void SendSizeAndMove(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  w->sizeSent = true;
  const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                 : SIZE_RESTORED;
  Send(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(Width(w->client)), static_cast<WORD>(Height(w->client))));
  if (!(w = Find(hwnd))) return;
  // The casts keep the low 16 bits, so a left edge of -4 travels as 0xFFFC and the receiver has to
  // read it as signed.
  Send(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
}

void HideForDestroy(HWND hwnd) {
  SetWindowPos(
      hwnd, nullptr, 0, 0, 0, 0,
      SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (GetActiveWindow() == hwnd ? 0 : SWP_NOACTIVATE));
}

// Walks down from the desktop, taking at each level the frontmost child under the point. The last
// window reached is the answer; null means no top-level window was hit.
HWND WindowAt(POINT screen, HWND skip) {
  HWND found = nullptr;
  const Window* level = &Desktop();
  while (level) {
    const Window* next = nullptr;
    // Outside the client area no child can be hit, so the window itself, already in found, is the
    // answer.
    if (!level->isDesktop && !Contains(ScreenClientRect(*level), screen)) break;
    for (HWND h : level->children) {
      const Window* c = Find(h);
      if (!c || h == skip || c->messageOnly || !(c->style & WS_VISIBLE) || IsClickThroughStyle(c->exStyle)) continue;
      const RECT r = ScreenWindowRect(*c);
      if (!Contains(r, screen)) continue;
      if (c->shape && !c->shape->Contains(screen.x - r.left, screen.y - r.top)) continue;
      // A disabled child ends the search at its parent, instead of letting a sibling behind it be
      // hit.
      if ((c->style & WS_CHILD) && (c->style & WS_DISABLED)) break;
      next = c;
      break;
    }
    if (!next) break;
    found = next->handle;
    level = next;
  }
  return found;
}

}  // namespace wm

using wm::Find;
using wm::Window;

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  const Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = wm::ScreenWindowRect(*w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  const Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, wm::Width(w->client), wm::Height(w->client)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  const Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = wm::ClientOrigin(*w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  const Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = wm::ClientOrigin(*w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  const Window* a = from ? Find(from) : &wm::Desktop();
  const Window* b = to ? Find(to) : &wm::Desktop();
  if (!a || !b) return 0;
  const POINT oa = wm::ClientOrigin(*a), ob = wm::ClientOrigin(*b);
  // From an origin of (100, 50) to one of (30, 20) the shift is (70, 30), so (5, 5) becomes (75,
  // 35). The shift is returned even when points is null; a result of 0 means no shift or a dead
  // handle.
  const int dx = oa.x - ob.x, dy = oa.y - ob.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = wm::FindLive(hwnd);
  if (!w || w->isDesktop) return FALSE;
  // The two client flags report what happened, so a caller's setting is cleared and they are
  // worked out below.
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags & ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE)};
  // Ignored coordinates are filled with the current ones, so the steps below can use the fields
  // whatever the flags say.
  if (pos.flags & SWP_NOMOVE) pos.x = w->window.left, pos.y = w->window.top;
  if (pos.flags & SWP_NOSIZE) pos.cx = wm::Width(w->window), pos.cy = wm::Height(w->window);
  wm::FixupFlags(*w, pos);

  if (!(pos.flags & SWP_NOSENDCHANGING)) {
    wm::Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = Find(hwnd))) return FALSE;
    pos.hwnd = hwnd;
    wm::FixupFlags(*w, pos);
  }

  // Read after the message, because its handler may have moved the window already.
  const RECT oldWindow = w->window, oldClient = w->client;
  const RECT oldScreen = wm::ScreenWindowRect(*w);
  const bool wasVisible = wm::IsVisibleChain(*w);
  RECT newWindow = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  // A plain move carries the client area along: window left 10 to 30 turns client left 14 into 34.
  RECT newClient = wm::Offset(oldClient, newWindow.left - oldWindow.left, newWindow.top - oldWindow.top);
  // Skipped only when the size stays and no frame change is asked for. The first rectangle goes in
  // as the new window and comes back as the new client area.
  if ((pos.flags & (SWP_NOSIZE | SWP_FRAMECHANGED)) != SWP_NOSIZE) {
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = newWindow;
    params.rgrc[1] = oldWindow;
    params.rgrc[2] = oldClient;
    params.lppos = &pos;
    wm::Send(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!(w = Find(hwnd))) return FALSE;
    newClient = params.rgrc[0];
  }
  if (wm::Width(newClient) == wm::Width(oldClient) && wm::Height(newClient) == wm::Height(oldClient))
    pos.flags |= SWP_NOCLIENTSIZE;
  if (newClient.left == oldClient.left && newClient.top == oldClient.top) pos.flags |= SWP_NOCLIENTMOVE;

  // The move itself.
  const Region coveredBefore = wm::CoveredBySiblingsAbove(*w);
  // The covered region is taken before this point because the writes below change both the
  // rectangle and the order it depends on.
  w->window = newWindow;
  w->client = newClient;
  bool restacked = false;
  if (!(pos.flags & SWP_NOZORDER)) restacked = wm::Restack(*w, pos.hwndInsertAfter);
  if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) w->frozen = false;
  wm::PlaceSurface(*w);
  if (w->hasSurface) {
    if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) CurrentDisplay().ShowSurface(hwnd, (w->style & WS_VISIBLE) != 0);
    if (restacked) wm::RestackSurfaces();
  }

  // What must be painted again.
  const bool nowVisible = wm::IsVisibleChain(*w);
  const RECT newScreen = wm::ScreenWindowRect(*w);
  const bool redraw = !(pos.flags & SWP_NOREDRAW);
  const UINT everything = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
  // A window moved from columns 0-100 to 50-150 uncovers 0-50; one that is now hidden uncovers its
  // whole old rectangle.
  if (wasVisible && (!nowVisible || !(oldScreen == newScreen)) && redraw) {
    Region uncovered(oldScreen);
    if (nowVisible) uncovered.Subtract(Region(newScreen));
    wm::ExposeScreen(uncovered, hwnd);
  }
  // A surface that was off the screen holds nothing current, whatever SWP_NOREDRAW says.
  const bool freshSurface = w->hasSurface && !wasVisible && nowVisible;
  if (nowVisible && (redraw || freshSurface)) {
    // A frame change that moves or resizes the client area moves the children and the client's pixels too.
    const bool clientReshaped = !(pos.flags & SWP_NOCLIENTSIZE) ||
                                newClient.left - newWindow.left != oldClient.left - oldWindow.left ||
                                newClient.top - newWindow.top != oldClient.top - oldWindow.top;
    const bool resized = !(pos.flags & SWP_NOSIZE) || !wasVisible || clientReshaped;
    // A child without a surface has no pixels of its own to take along, so a move means painting
    // it again.
    const bool childMoved = !(pos.flags & SWP_NOMOVE) && !w->hasSurface;
    if (resized || childMoved) {
      wm::InvalidateWindow(hwnd, nullptr, everything);
    } else {
      if (pos.flags & SWP_FRAMECHANGED)
        wm::InvalidateWindow(hwnd, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
      if (restacked) {
        Window* again = Find(hwnd);
        if (again) {
          // What was covered before and is free now; the shift turns screen coordinates into ones
          // relative to the window's corner.
          Region revealed = coveredBefore.Subtracted(wm::CoveredBySiblingsAbove(*again));
          revealed.Offset(-newScreen.left, -newScreen.top);
          if (!revealed.IsEmpty()) wm::InvalidateWindow(hwnd, &revealed, everything);
        }
      }
    }
  } else if (nowVisible && (pos.flags & SWP_FRAMECHANGED)) {
    // Reached when SWP_NOREDRAW forbids painting: the frame change is noted without invalidating
    // here.
    wm::MarkFrameChanged(hwnd);
  }

  wm::Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  // Still a success if the handler destroyed the window, as the change had been made.
  if (!(w = Find(hwnd))) return TRUE;
  if (pos.flags & SWP_HIDEWINDOW) {
    wm::WindowHidden(hwnd);
  } else if (!(pos.flags & SWP_NOACTIVATE)) {
    // FixupFlags bars other child windows from activation, so this concerns MDI children.
    if (w->style & WS_CHILD)
      wm::Send(hwnd, WM_CHILDACTIVATE, 0, 0);
    else if (w->style & WS_VISIBLE)
      SetActiveWindow(hwnd);
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

namespace wm {
namespace {

void ShowOwned(HWND owner, bool show) {
  // A copy, because the messages and SetWindowPos below may change the desktop's list.
  const auto tops = Desktop().children;
  for (HWND h : tops) {
    Window* o = Find(h);
    if (!o || o->owner != owner) continue;
    if (!show && (o->style & WS_VISIBLE)) {
      Send(h, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
      if ((o = Find(h)) && (o->style & WS_VISIBLE)) {
        // Marks windows hidden along with their owner, so that restoring it does not show one the
        // program had hidden itself.
        o->hiddenByOwner = true;
        SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
    } else if (show && o->hiddenByOwner) {
      o->hiddenByOwner = false;
      Send(h, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
      SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

// Minimize, maximize and restore: the state bits change first, then one SetWindowPos moves the
// window, so the default procedure's WM_SIZE carries the new state.
BOOL ChangeState(HWND hwnd, DWORD newState, bool show, bool activate) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const DWORD oldState = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
  if (oldState == newState) {
    // These commands do not lead back here, so the two functions cannot call each other endlessly.
    ShowWindow(hwnd, activate ? SW_SHOW : SW_SHOWNA);
    return wasVisible;
  }
  // A nonzero hook answer stops the change while nothing has been altered.
  if (HasHooks(WH_CBT) && CallHooks(WH_CBT, HCBT_MINMAX, reinterpret_cast<WPARAM>(hwnd),
                                    newState & WS_MINIMIZE   ? SW_MINIMIZE
                                    : newState & WS_MAXIMIZE ? SW_MAXIMIZE
                                                             : SW_RESTORE) != 0)
    return wasVisible;
  if (!(w = Find(hwnd))) return FALSE;
  // Saved only from the normal state: going from maximized to minimized keeps the earlier normal
  // rectangle.
  if (!oldState) w->restoreRect = w->window;
  if (newState & WS_MINIMIZE) w->wasMaximized = (oldState & WS_MAXIMIZE) != 0;
  RECT target = w->restoreRect;
  if (newState & WS_MINIMIZE) {
    target = {-32000, -32000, -32000 + GetSystemMetrics(SM_CXMINIMIZED), -32000 + GetSystemMetrics(SM_CYMINIMIZED)};
  } else if (newState & WS_MAXIMIZE) {
    MINMAXINFO info = DefaultMinMaxInfo();
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    target = {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
              info.ptMaxPosition.y + info.ptMaxSize.y};
  }
  if (!(w = Find(hwnd))) return FALSE;
  if ((newState & WS_MINIMIZE) && !(oldState & WS_MINIMIZE)) ShowOwned(hwnd, false);
  if (!(w = Find(hwnd))) return FALSE;
  if (show && !wasVisible) Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
  if (!(w = Find(hwnd))) return FALSE;
  w->style = (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | newState;
  if (w->hasSurface && ((oldState ^ newState) & WS_MINIMIZE))
    CurrentDisplay().SetMinimized(hwnd, (newState & WS_MINIMIZE) != 0);
  if (!(w = Find(hwnd))) return FALSE;
  // Asked before the move, which may change the active window; the ActivateNext test needs the
  // earlier answer.
  const bool wasActive = GetActiveWindow() == hwnd;
  SetWindowPos(hwnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
               SWP_NOZORDER | SWP_FRAMECHANGED | SWP_STATECHANGED | (show ? SWP_SHOWWINDOW : 0) |
                   (activate ? 0 : SWP_NOACTIVATE));
  if ((oldState & WS_MINIMIZE) && !(newState & WS_MINIMIZE)) ShowOwned(hwnd, true);
  if ((newState & WS_MINIMIZE) && wasActive && !activate) ActivateNext(hwnd);
  return wasVisible;
}

}  // namespace
}  // namespace wm

BOOL ShowWindow(HWND hwnd, int cmd) {
  Window* w = Find(hwnd);
  if (!w || w->isDesktop) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool topLevel = !(w->style & WS_CHILD);
  // Of the child windows only an MDI child is activated, when it is shown: its WM_CHILDACTIVATE
  // makes it the client's active child.
  const bool activates = topLevel || (!wasVisible && (w->exStyle & WS_EX_MDICHILD));
  switch (cmd) {
    case SW_HIDE:
      if (!wasVisible) return FALSE;
      wm::Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
      // SetWindowPos looks the handle up itself, so if WM_SHOWWINDOW destroyed the window it just
      // returns FALSE.
      SetWindowPos(
          hwnd, nullptr, 0, 0, 0, 0,
          SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (GetActiveWindow() == hwnd ? 0 : SWP_NOACTIVATE));
      return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE: return wm::ChangeState(hwnd, WS_MINIMIZE, true, false);
    case SW_SHOWMINIMIZED: return wm::ChangeState(hwnd, WS_MINIMIZE, true, topLevel);
    case SW_SHOWMAXIMIZED: return wm::ChangeState(hwnd, WS_MAXIMIZE, true, activates);
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        // A window minimized while maximized returns to maximized with SW_RESTORE, but to normal
        // size with SW_SHOWNORMAL.
        const DWORD back = (cmd == SW_RESTORE && (w->style & WS_MINIMIZE) && w->wasMaximized) ? WS_MAXIMIZE : 0;
        return wm::ChangeState(hwnd, back, true, activates);
      }
      break;
    default: break;
  }
  // An already visible window gets no WM_SHOWWINDOW; at most it is activated.
  if (wasVisible) {
    if (topLevel && (cmd == SW_SHOW || cmd == SW_SHOWNORMAL || cmd == SW_SHOWDEFAULT || cmd == SW_RESTORE))
      SetActiveWindow(hwnd);
    return TRUE;
  }
  wm::Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
  if (!(w = Find(hwnd))) return FALSE;
  const bool activate = activates && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (activate ? 0 : SWP_NOACTIVATE));
  // Tells that the window was hidden before, not that showing it failed.
  return FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && wm::IsVisibleChain(*w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL OpenIcon(HWND hwnd) { return IsIconic(hwnd) ? (ShowWindow(hwnd, SW_RESTORE), TRUE) : FALSE; }
BOOL CloseWindow(HWND hwnd) { return IsWindow(hwnd) ? (ShowWindow(hwnd, SW_MINIMIZE), TRUE) : FALSE; }

HWND WindowFromPoint(POINT point) { return wm::WindowAt(point); }

HWND ChildWindowFromPoint(HWND parent, POINT point) {
  const Window* p = Find(parent);
  if (!p) return nullptr;
  // The point and the children's rectangles share the parent's client origin. One level is
  // searched, and hidden children count too, unlike in WindowAt.
  const RECT client = {0, 0, wm::Width(p->client), wm::Height(p->client)};
  if (!wm::Contains(client, point)) return nullptr;
  for (HWND h : p->children) {
    const Window* c = Find(h);
    if (!c) continue;
    if (wm::Contains(c->window, point)) return h;
  }
  return parent;
}

}  // namespace win
