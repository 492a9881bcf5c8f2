/*
 * Implements the window procedure of the MDI client, which creates, activates, arranges, scrolls
 * and removes the document windows. Everything hangs on a ClientState attached in WM_CREATE: the
 * children in list order, the active child, the menus and the scroll flags. Changes of activation
 * go through SwitchActive, and departures through ChildGoing, which picks a successor and
 * renumbers the rest. Moves and size changes don't compute the scroll bars at once but post
 * WM_MDICALCCHILDSCROLL, which RecalcScroll answers. List order sets command ids and icon places,
 * while stacking order decides succession, cycling and arrangement.
 */
#include "platform/mdi/MdiClient.h"

#include <algorithm>
#include <utility>

#include "platform/controls/ScrollInfo.h"
#include "platform/mdi/Mdi.h"
#include "platform/mdi/MdiArrange.h"
#include "platform/menus/MenuBar.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowOwned.h"
#include "platform/window/WindowPos.h"

namespace win::mdi {
namespace {

constexpr int kLineScroll = 16;  // pixels per scroll-bar arrow step
constexpr DWORD kStandardChildStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                                      WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr UINT kKeepZOrder = SWP_NOZORDER | SWP_NOACTIVATE;

// The guard for handles that arrive in messages: the window must exist, be a direct child of this
// client and carry the MDI child style.
bool IsMdiChildOf(HWND client, HWND child) {
  return child && IsWindow(child) && GetParent(child) == client &&
         (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_MDICHILD);
}

RECT ClientArea(HWND client) {
  RECT r{0, 0, 0, 0};
  GetClientRect(client, &r);
  return r;
}

// A child's window rectangle in the client's coordinates.
RECT PlaceInClient(HWND client, HWND child) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(child, &r);
  // A RECT has the layout of two POINTs, so both corners are converted in one call.
  MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool Arrangeable(HWND child, bool skipDisabled) {
  return IsWindowVisible(child) && !IsIconic(child) && !(skipDisabled && !IsWindowEnabled(child));
}

// Follows the list, not the stacking order, so icons keep their slots when activation changes.
std::vector<HWND> Minimized(const ClientState& st) {
  std::vector<HWND> icons;
  for (HWND c : st.children)
    if (IsWindow(c) && IsIconic(c)) icons.push_back(c);
  return icons;
}

// Keeps ids contiguous: with first id 100 and three children, removing the second turns 102 into
// 101. OnMdiCreate relies on this when it takes first id plus count as the next free id.
void RenumberChildren(HWND client, const ClientState& st) {
  for (std::size_t i = 0; i < st.children.size(); ++i)
    SetWindowLongPtrW(st.children[i], GWLP_ID, static_cast<LONG_PTR>(st.firstChildId + i));
  RefreshWindowList(client);
}

// The child that takes over when `leaving` goes or is minimized: the topmost other visible one
// that is not minimized, else any other visible one.
HWND Successor(HWND client, HWND leaving) {
  HWND fallback = nullptr;
  for (HWND c : ChildrenInZOrder(client)) {
    if (c == leaving || !IsWindowVisible(c)) continue;
    if (!IsIconic(c)) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

// Switches the active child. The maximized state moves with the activation, and a child that is
// going keeps its state.
void SwitchActive(HWND client, HWND child, bool oldGoing) {
  const auto st = StateOf(client);
  // Returning when the child is already active also ends any recursion set off by the messages
  // below. The shared pointer keeps the state alive while those messages run other code.
  if (!st || st->active == child) return;
  const HWND old = st->active && IsWindow(st->active) ? st->active : nullptr;
  // Read before any message goes out, since the handlers may change either window's state.
  const bool carryMaximized = old && child && IsZoomed(old) && !IsZoomed(child);
  // Stored before the messages are sent, so a handler that asks for the active child already gets
  // the new one.
  st->active = child;
  if (old) {
    SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
    // Both children receive the same pair, the one losing and the one gaining activation, and tell
    // their role by comparing with their own handle.
    SendMessageW(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
  }
  // The old child's handlers may have destroyed the new one, so it is checked again.
  if (child && IsWindow(child)) {
    if (carryMaximized) {
      ShowWindow(child, SW_SHOWMAXIMIZED);
      if (!oldGoing && IsWindow(old)) ShowWindow(old, SW_RESTORE);
    }
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(child, WM_NCACTIVATE, TRUE, 0);
    SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    // Focus moves only while the frame is the active window; otherwise a switch made in the
    // background would pull the focus over.
    if (GetActiveWindow() == st->frame) SetFocus(child);
  } else if (GetFocus() && IsChild(client, GetFocus())) {
    // With no child left to activate, focus that was inside the client goes to the client itself.
    SetFocus(client);
  }
  RefreshWindowList(client);
  RefreshFrameButtons(client);
}

// A child leaves the client (WM_MDIDESTROY, or destroyed directly): the next one becomes active,
// the others move up in the list.
void ChildGoing(HWND client, HWND child) {
  const auto st = StateOf(client);
  if (!st) return;
  const auto it = std::find(st->children.begin(), st->children.end(), child);
  // This makes a second call harmless: OnMdiDestroy calls here first, and the destruction it then
  // starts can report the same child again through WM_PARENTNOTIFY.
  if (it == st->children.end()) return;
  st->children.erase(it);
  // The child is off the list by now but still stored as active, so SwitchActive can tell it that
  // it is losing activation.
  if (st->active == child) SwitchActive(client, Successor(client, child), true);
  if (st->buttonsChild == child) RefreshFrameButtons(client);
  RenumberChildren(client, *st);
  PostScrollRecalc(client);
}

LRESULT OnCreate(HWND client, LPARAM lp) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
  const auto* ccs = cs ? static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr;
  auto st = std::make_shared<ClientState>();
  st->frame = GetParent(client);
  if (ccs) {
    st->windowMenu = ccs->hWindowMenu;
    st->firstChildId = ccs->idFirstChild;
  }
  AttachToWindow(client, st);
  return 0;
}

// A default place for a new child: the next cascade step.
void PlaceDefault(HWND client, const ClientState& st, MDICREATESTRUCTW& cs) {
  const RECT area = ClientArea(client);
  // Asking for one rectangle more than there are children makes the last one the new child's slot:
  // with two children it is the third step.
  const std::vector<RECT> steps = CascadeRects(area, static_cast<int>(st.children.size()) + 1);
  const RECT& slot = steps.back();
  // Position and size default separately, and each pair follows its first member: a default x
  // replaces y as well, whatever y holds.
  if (cs.x == CW_USEDEFAULT) {
    cs.x = slot.left;
    cs.y = slot.top;
  }
  if (cs.cx == CW_USEDEFAULT) {
    cs.cx = slot.right - slot.left;
    cs.cy = slot.bottom - slot.top;
  }
}

LRESULT OnMdiCreate(HWND client, LPARAM lp) {
  const auto st = StateOf(client);
  if (!st || !lp) return 0;
  // A copy, because the defaults are filled in and the caller's structure must stay as it was.
  MDICREATESTRUCTW cs = *reinterpret_cast<const MDICREATESTRUCTW*>(lp);
  PlaceDefault(client, *st, cs);
  const DWORD given = cs.style;
  // Without MDIS_ALLCHILDSTYLES the caller's style adds only scroll bars and the disabled state to
  // the standard set.
  const bool allStyles = (GetWindowLongW(client, GWL_STYLE) & MDIS_ALLCHILDSTYLES) != 0;
  const DWORD style =
      allStyles ? given | WS_CHILD : kStandardChildStyle | (given & (WS_HSCROLL | WS_VSCROLL | WS_DISABLED));
  // A child asked for without WS_VISIBLE stays hidden and inactive until its creator shows it.
  const bool visible = !allStyles || (given & WS_VISIBLE);
  // A new child also opens maximized when the active one is. This is read before the creation and
  // activation below can change that state.
  const bool maximize = (given & WS_MAXIMIZE) || (st->active && IsZoomed(st->active));
  const auto id = static_cast<UINT_PTR>(st->firstChildId + st->children.size());
  // The window is created hidden and in its normal state; ShowWindow applies visibility and the
  // minimized or maximized state afterwards. The create parameter points at the local copy, so it
  // is valid only during this call.
  const HWND child =
      CreateWindowExW(WS_EX_MDICHILD, cs.szClass, cs.szTitle, style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE), cs.x,
                      cs.y, cs.cx, cs.cy, client, reinterpret_cast<HMENU>(id), static_cast<HINSTANCE>(cs.hOwner), &cs);
  if (!child) return 0;
  // Creation may already have listed the child through WM_PARENTNOTIFY, and a second entry would
  // upset the numbering.
  if (std::find(st->children.begin(), st->children.end(), child) == st->children.end()) st->children.push_back(child);
  if (visible) {
    // Minimized wins over maximized when both are asked for. Neither non-maximized form activates
    // the window, as SwitchActive does that next.
    ShowWindow(child, (given & WS_MINIMIZE) ? SW_SHOWMINNOACTIVE : maximize ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
    if (IsWindow(child)) SwitchActive(client, child, false);
  }
  RefreshWindowList(client);
  return reinterpret_cast<LRESULT>(child);
}

LRESULT OnMdiDestroy(HWND client, HWND child) {
  if (!IsMdiChildOf(client, child)) return 0;
  // The successor takes over while the leaving window still exists and can receive its
  // deactivation messages.
  ChildGoing(client, child);
  DestroyWindow(child);
  return 0;
}

LRESULT OnMdiNext(HWND client, HWND from, bool previous) {
  const auto st = StateOf(client);
  if (!st) return 0;
  if (!from) from = st->active;
  std::vector<HWND> order;
  for (HWND c : ChildrenInZOrder(client))
    if (IsWindowVisible(c) && IsWindowEnabled(c)) order.push_back(c);
  if (order.size() < 2 || !from) return 0;
  // Previous is the bottom window, because going forward sends each window left behind there. From
  // A, B, C, next gives B, C, A; previous then brings A back to the top.
  if (previous) {
    ActivateChild(client, order.back());
    return 0;
  }
  const auto at = std::find(order.begin(), order.end(), from);
  const std::size_t i = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
  ActivateChild(client, order[(i + 1) % order.size()]);
  // The window left goes to the bottom, so that going on visits every child in turn.
  SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return 0;
}

LRESULT OnGetActive(HWND client, LPARAM lp) {
  const auto st = StateOf(client);
  const HWND active = st && IsWindow(st->active) ? st->active : nullptr;
  if (lp) *reinterpret_cast<BOOL*>(lp) = active && IsZoomed(active) ? TRUE : FALSE;
  return reinterpret_cast<LRESULT>(active);
}

void RestoreMaximized(HWND client) {
  const auto st = StateOf(client);
  if (st && st->active && IsZoomed(st->active)) ShowWindow(st->active, SW_RESTORE);
}

LRESULT ArrangeIcons(HWND client) {
  const auto st = StateOf(client);
  if (!st) return 0;
  const std::vector<HWND> icons = Minimized(*st);
  const RECT area = ClientArea(client);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // Slots are handed out without gaps, so restoring one minimized child moves the later icons
    // up.
    const RECT slot = IconSlot(area, static_cast<int>(i));
    SetWindowPos(icons[i], nullptr, slot.left, slot.top, 0, 0, SWP_NOSIZE | kKeepZOrder);
  }
  return static_cast<LRESULT>(icons.size());
}

// Cascade and tile: the windows that take part, with the active child at the place that shows most.
std::vector<HWND> ArrangedChildren(HWND client, WPARAM flags) {
  std::vector<HWND> kids;
  for (HWND c : ChildrenInZOrder(client))
    if (Arrangeable(c, (flags & MDITILE_SKIPDISABLED) != 0)) kids.push_back(c);
  return kids;
}

RECT FreeArea(HWND client) {
  const auto st = StateOf(client);
  return AreaAboveIcons(ClientArea(client), st ? static_cast<int>(Minimized(*st).size()) : 0);
}

// Moves each child to its rectangle, keeping the stacking, then lines up the icons; answers how many moved.
LRESULT PlaceChildren(HWND client, const std::vector<HWND>& kids, const std::vector<RECT>& rects) {
  // Needs a rectangle for each child, in the same order; both callers build the list from this
  // very count.
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const RECT& r = rects[i];
    SetWindowPos(kids[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, kKeepZOrder);
  }
  ArrangeIcons(client);
  PostScrollRecalc(client);
  return static_cast<LRESULT>(kids.size());
}

LRESULT OnCascade(HWND client, WPARAM flags) {
  // Restoring comes first, so that the formerly maximized child takes its place among the others.
  RestoreMaximized(client);
  std::vector<HWND> kids = ArrangedChildren(client, flags);
  // The bottom window goes furthest up and left, the top one (the active child) last.
  std::reverse(kids.begin(), kids.end());
  const std::vector<RECT> rects = CascadeRects(FreeArea(client), static_cast<int>(kids.size()));
  return PlaceChildren(client, kids, rects);
}

LRESULT OnTile(HWND client, WPARAM flags) {
  RestoreMaximized(client);
  const std::vector<HWND> kids = ArrangedChildren(client, flags);
  const std::vector<RECT> rects =
      TileRects(FreeArea(client), static_cast<int>(kids.size()), !(flags & MDITILE_HORIZONTAL));
  return PlaceChildren(client, kids, rects);
}

LRESULT OnSetMenu(HWND client, WPARAM frameMenu, LPARAM windowMenu) {
  const auto st = StateOf(client);
  if (!st) return 0;
  // The old menu is fetched first, since it is the answer. The additions then come out while the
  // state still refers to the menus they were put in, and go into the new ones once those are set.
  const HMENU old = GetMenu(st->frame);
  RemoveMenuAdditions(client);
  if (frameMenu) SetMenu(st->frame, reinterpret_cast<HMENU>(frameMenu));
  if (windowMenu) st->windowMenu = reinterpret_cast<HMENU>(windowMenu);
  RefreshWindowList(client);
  RefreshFrameButtons(client);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnRefreshMenu(HWND client) {
  const auto st = StateOf(client);
  if (!st) return 0;
  RefreshWindowList(client);
  RefreshFrameButtons(client);
  DrawMenuBar(st->frame);
  return reinterpret_cast<LRESULT>(GetMenu(st->frame));
}

// Children outside the client area give it scroll bars whose range covers them all; the position
// is always 0 in that range's terms, since scrolling moves the children themselves.
LRESULT RecalcScroll(HWND client) {
  const auto st = StateOf(client);
  if (!st) return 0;
  // Cleared before the early return below, or no later change could post another recalculation.
  st->scrollRecalcPosted = false;
  // A drag holds the mouse on the client; a track message without one blocks nothing.
  if (st->thumbTracking && GetCapture() == client) return 0;
  const bool maximized = st->active && IsWindow(st->active) && IsZoomed(st->active);
  // Showing one bar narrows the client area and may call for the other: two rounds settle it.
  for (int round = 0; round < 2; ++round) {
    const RECT area = ClientArea(client);
    RECT all = area;
    // With a maximized child the range stays equal to the client area, so neither bar is needed,
    // whatever the covered children do.
    if (!maximized)
      for (HWND c : st->children) {
        if (!IsWindow(c) || !IsWindowVisible(c)) continue;
        const RECT r = PlaceInClient(client, c);
        all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
               std::max(all.bottom, r.bottom)};
      }
    // Example: in a client 400 wide, a child reaching left to -50 gives the range -50 to 399 with
    // page 400 and position 0. The range is 450 long, more than a page, so the bar appears and can
    // scroll 50 to the left.
    SCROLLINFO horz{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    all.left,
                    all.right - 1,
                    static_cast<UINT>(area.right),
                    0,
                    0};
    SCROLLINFO vert{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    all.top,
                    all.bottom - 1,
                    static_cast<UINT>(area.bottom),
                    0,
                    0};
    SetScrollInfo(client, SB_HORZ, &horz, TRUE);
    SetScrollInfo(client, SB_VERT, &vert, TRUE);
  }
  return 0;
}

// Answers the position a scroll code asks for, which may lie outside the range; OnScroll clamps
// it.
int ScrolledPosition(HWND client, int bar, WPARAM code) {
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL};
  GetScrollInfo(client, bar, &si);
  const int page = static_cast<int>(std::max<UINT>(si.nPage, 1));
  switch (LOWORD(code)) {
    case SB_LINEUP: return si.nPos - kLineScroll;
    case SB_LINEDOWN: return si.nPos + kLineScroll;
    case SB_PAGEUP: return si.nPos - page;
    case SB_PAGEDOWN: return si.nPos + page;
    case SB_THUMBTRACK:
    // The position arrives as 16 bits and must be read as signed, because the range starts below 0
    // when children lie left of or above the client: 0xFFCE is -50.
    case SB_THUMBPOSITION: return static_cast<SHORT>(HIWORD(code));
    case SB_TOP: return si.nMin;
    case SB_BOTTOM: return si.nMax;
    default: return si.nPos;
  }
}

// Scrolling moves every child by the distance scrolled, then the range follows the new places. While
// the thumb is dragged the range stays and the position follows the thumb, so that each track message
// moves the children by what the thumb moved since the last one.
LRESULT OnScroll(HWND client, int bar, WPARAM code) {
  const auto st = StateOf(client);
  if (!st) return 0;
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL};
  GetScrollInfo(client, bar, &si);
  // The last position that still shows a full page: range end 399 with page 400 gives 0.
  const int maxPos = si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0);
  // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  const int target = std::clamp(ScrolledPosition(client, bar, code), si.nMin, std::max(si.nMin, maxPos));
  const int delta = target - si.nPos;
  if (delta != 0)
    for (HWND c : st->children) {
      if (!IsWindow(c)) continue;
      const RECT r = PlaceInClient(client, c);
      // Children move against the scroll: one line up from 0 gives delta -16, so a child at -50
      // goes to -34. RecalcScroll then sets the range start to -34 and the position back to 0.
      const int x = bar == SB_HORZ ? r.left - delta : r.left, y = bar == SB_VERT ? r.top - delta : r.top;
      SetWindowPos(c, nullptr, x, y, 0, 0, SWP_NOSIZE | kKeepZOrder);
    }
  const bool dragging = LOWORD(code) == SB_THUMBTRACK;
  // The exchange stores the new flag and answers the old one, so dragEnds is true for the first
  // message after a drag, even if nothing moved. It runs before RecalcScroll, which skips its work
  // while the flag is set and the client has the mouse capture.
  const bool dragEnds = std::exchange(st->thumbTracking, dragging) && !dragging;
  if (dragging)
    SetScrollPos(client, bar, target, FALSE);
  else if (delta != 0 || si.nPos != 0 || dragEnds)
    RecalcScroll(client);
  return 0;
}

LRESULT OnSize(HWND client, WPARAM wp, LPARAM lp) {
  const auto st = StateOf(client);
  if (st && st->active && IsWindow(st->active) && IsZoomed(st->active)) {
    // A maximized child has to follow the client's size, since its rectangle is derived from the
    // client area.
    const RECT r = MaximizedChildRect(client, st->active);
    SetWindowPos(st->active, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, kKeepZOrder);
  }
  ArrangeIcons(client);
  PostScrollRecalc(client);
  return DefWindowProcW(client, WM_SIZE, wp, lp);
}

LRESULT OnParentNotify(HWND client, WPARAM wp, LPARAM lp) {
  const auto child = reinterpret_cast<HWND>(lp);
  const auto st = StateOf(client);
  if (!st || !IsMdiChildOf(client, child)) return 0;
  // A child made or destroyed without the client's messages is listed or left out all the same.
  if (LOWORD(wp) == WM_CREATE && std::find(st->children.begin(), st->children.end(), child) == st->children.end()) {
    st->children.push_back(child);
    RefreshWindowList(client);
  } else if (LOWORD(wp) == WM_DESTROY) {
    ChildGoing(client, child);
  }
  return 0;
}

LRESULT OnSetFocus(HWND client) {
  const auto st = StateOf(client);
  // The client passes focus on to the active child and keeps it when that child is minimized or
  // there is none.
  if (st && st->active && IsWindow(st->active) && !IsIconic(st->active)) SetFocus(st->active);
  return 0;
}

}  // namespace

// Empty when the window has no state, for example before WM_CREATE is handled, so callers check
// it. Holding the result keeps the state alive even if the window is destroyed meanwhile.
std::shared_ptr<ClientState> StateOf(HWND client) { return FindWindowOwned<ClientState>(client); }

// Topmost first; windows without the MDI child style are passed over.
std::vector<HWND> ChildrenInZOrder(HWND client) {
  std::vector<HWND> kids;
  for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetWindowLongW(c, GWL_EXSTYLE) & WS_EX_MDICHILD) kids.push_back(c);
  return kids;
}

void ActivateChild(HWND client, HWND child) {
  if (!IsMdiChildOf(client, child)) return;
  const auto st = StateOf(client);
  if (st && st->active == child) {
    // Activating the active child again only repairs the focus, and leaves it alone when it is
    // already in the child or one of its controls.
    if (GetActiveWindow() == st->frame && GetFocus() != child && !IsChild(child, GetFocus())) SetFocus(child);
    return;
  }
  SwitchActive(client, child, false);
}

void ChildStateChanged(HWND client, HWND child, WPARAM sizeKind) {
  const auto st = StateOf(client);
  if (!st) return;
  if (sizeKind == SIZE_MINIMIZED) {
    ArrangeIcons(client);
    if (st->active == child) {
      const HWND next = Successor(client, child);
      // Activation moves on only to a child that is not minimized. When all the others are icons,
      // the minimized child stays active.
      if (next && !IsIconic(next)) SwitchActive(client, next, false);
    }
  }
  RefreshFrameButtons(client);
  PostScrollRecalc(client);
}

void PostScrollRecalc(HWND client) {
  const auto st = StateOf(client);
  if (!st || st->scrollRecalcPosted) return;
  // The flag merges a burst of changes into one message. It is set only if posting worked, so a
  // failed post can be tried again by the next change.
  st->scrollRecalcPosted = PostMessageW(client, WM_MDICALCCHILDSCROLL, 0, 0) != FALSE;
}

RECT MaximizedChildRect(HWND client, HWND child) {
  RECT r = ClientArea(client);
  const DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)) & ~(WS_MAXIMIZE | WS_MINIMIZE);
  // Grows the client area by the child's frame, so that the child's own client area fills it and
  // its borders and caption fall outside.
  AdjustWindowRectEx(&r, style, FALSE, static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE)));
  return r;
}

LRESULT MdiClientProc(HWND client, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: return OnCreate(client, lp);
    case WM_MDICREATE: return OnMdiCreate(client, lp);
    case WM_MDIDESTROY: return OnMdiDestroy(client, reinterpret_cast<HWND>(wp));
    case WM_MDIACTIVATE: ActivateChild(client, reinterpret_cast<HWND>(wp)); return 0;
    case WM_MDINEXT: return OnMdiNext(client, reinterpret_cast<HWND>(wp), lp != 0);
    case WM_MDIMAXIMIZE:
      if (IsMdiChildOf(client, reinterpret_cast<HWND>(wp))) ShowWindow(reinterpret_cast<HWND>(wp), SW_SHOWMAXIMIZED);
      return 0;
    case WM_MDIRESTORE:
      if (IsMdiChildOf(client, reinterpret_cast<HWND>(wp))) ShowWindow(reinterpret_cast<HWND>(wp), SW_RESTORE);
      return 0;
    case WM_MDITILE: return OnTile(client, wp);
    case WM_MDICASCADE: return OnCascade(client, wp);
    case WM_MDIICONARRANGE: return ArrangeIcons(client);
    case WM_MDIGETACTIVE: return OnGetActive(client, lp);
    case WM_MDISETMENU: return OnSetMenu(client, wp, lp);
    case WM_MDIREFRESHMENU: return OnRefreshMenu(client);
    case WM_MDICALCCHILDSCROLL: return RecalcScroll(client);
    case WM_HSCROLL: return OnScroll(client, SB_HORZ, wp);
    case WM_VSCROLL: return OnScroll(client, SB_VERT, wp);
    case WM_SIZE: return OnSize(client, wp, lp);
    case WM_PARENTNOTIFY: return OnParentNotify(client, wp, lp);
    case WM_SETFOCUS: return OnSetFocus(client);
    // This is the last message a window receives, so what the client put into the menus is taken
    // out here.
    case WM_NCDESTROY: RemoveMenuAdditions(client); return DefWindowProcW(client, msg, wp, lp);
    default: return DefWindowProcW(client, msg, wp, lp);
  }
}

}  // namespace win::mdi
