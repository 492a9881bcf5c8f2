/*
 * Runs a popup menu as a modal loop inside the call that shows it, turning mouse, keyboard and
 * timer messages into a selection, open submenus and finally a chosen command id. The open popups
 * form a stack, root first and deepest submenu last, which the input handlers grow and shrink.
 * Ending the menu only sets a flag that the loop tests on its next pass. A process-wide pointer to
 * the running tracker lets window code and EndMenu reach it. Notifications are sent synchronously,
 * so the owner's handlers may change menus or destroy windows in the middle of a step.
 */
#include "platform/menus/MenuTracking.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayBackend.h"
#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuObject.h"
#include "platform/menus/Menus.h"
#include "platform/menus/PopupPlacement.h"
#include "platform/menus/PopupWindow.h"
#include "platform/menus/ShownPopup.h"
#include "platform/system/CaseFold.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace win {
namespace menus {
namespace {

constexpr UINT_PTR kSubmenuTimer = 0xFFF1;
constexpr UINT kSubmenuDelay = 400;  // ms of hovering before a submenu opens

// Both ranges stop at the middle-button double click, so wheel messages are not treated as menu
// input and are dispatched normally.
bool IsMouseMessage(UINT msg) {
  return (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}

// The range also takes in key releases and dead characters, which OnKey then swallows instead of
// letting them reach a window.
bool IsKeyMessage(UINT msg) { return msg >= WM_KEYDOWN && msg <= WM_SYSDEADCHAR; }

// The popup window around its laid-out items.
SIZE WindowSizeOf(const PopupLayout& layout) {
  return {layout.client.cx + 2 * kPopupFrame, layout.client.cy + 2 * kPopupFrame};
}

// The client message of a mouse message (non-client ones are 0x160 lower).
UINT ClientMouseMessage(UINT msg) { return msg >= WM_MOUSEMOVE ? msg : msg + (WM_MOUSEMOVE - WM_NCMOUSEMOVE); }

// State of one menu while it is shown. It lives on the stack of TrackPopupMenuEx, and Run is
// called once on it.
class Tracker {
 public:
  Tracker(HMENU menu, UINT flags, HWND owner)
      : m_root(menu), m_flags(flags), m_owner(owner), m_notify(!(flags & TPM_NONOTIFY)) {
    const Menu* m = FindMenu(menu);
    m_system = m && m->systemOwner;
  }

  // An exception out of a window procedure leaves the loop early: no popup window outlives it.
  ~Tracker() {
    // After a normal Run the stack is already empty, because CloseFrom(0) destroyed the windows,
    // and this loop does nothing.
    for (const auto& popup : m_levels)
      if (popup->window) DestroyWindow(popup->window);
  }
  Tracker(const Tracker&) = delete;
  Tracker& operator=(const Tracker&) = delete;

  BOOL Run(POINT at, const TPMPARAMS* params);
  // Sets only the flag, so it may be called from inside a notification: popups are closed later by
  // Run, not under the caller's feet.
  void Cancel() { m_done = true; }

  const ShownPopup* PopupOfWindow(HWND window) const {
    for (const auto& p : m_levels)
      if (p->window == window) return p.get();
    return nullptr;
  }
  const ShownPopup* PopupOfMenu(HMENU menu) const {
    for (const auto& p : m_levels)
      if (p->menu == menu) return p.get();
    return nullptr;
  }
  // Ties a new window to its record while CreateWindowExW is still running. The parameter is only
  // compared with known records and never dereferenced, so a foreign pointer simply matches
  // nothing.
  void Attach(const void* param, HWND window) {
    for (auto& p : m_levels)
      if (p.get() == param && !p->window) p->window = window;
  }

 private:
  void Notify(UINT msg, WPARAM wp, LPARAM lp) {
    if (m_notify) SendMessageW(m_owner, msg, wp, lp);
  }
  bool Open(HMENU menu, int positionInParent, POINT at, const RECT* exclude);
  void CloseFrom(std::size_t level);
  // Popups whose menus changed since they were laid out are laid out again where they are.
  void FollowChangedMenus();
  void Select(std::size_t level, int index, bool byMouse);
  void OpenSubmenu(std::size_t level, bool selectFirst);
  bool SubmenuOpenFrom(std::size_t level) const;
  void Choose(const MenuItem& item);
  void Activate(std::size_t level, int index);
  int NextSelectable(std::size_t level, int from, int step) const;
  std::optional<MenuItem> ItemAt(std::size_t level, int index) const;
  RECT ScreenItemRect(std::size_t level, int index) const;
  // The deepest popup under a screen point and the item there (-1 on the frame or a separator).
  std::pair<int, int> HitTest(POINT screen) const;

  void OnMouse(const MSG& msg);
  void OnKey(const MSG& msg);
  void OnCharacter(char16_t ch);
  void StartSubmenuTimer(std::size_t level);
  void StopSubmenuTimer();

  HMENU m_root;
  UINT m_flags;
  HWND m_owner;
  bool m_notify;
  bool m_system = false;
  // Index 0 is the root popup and the last entry the deepest submenu. Records are held by pointer,
  // so their addresses survive growth of the vector.
  std::vector<std::unique_ptr<ShownPopup>> m_levels;
  bool m_done = false;
  // Stays empty when the menu is dismissed, which keeps that case apart from a chosen item with id
  // 0.
  std::optional<UINT> m_choice;
  // Window the hover timer runs on, or null when no timer is pending.
  HWND m_timerWindow = nullptr;
};

// Returns a reference so that TrackPopupMenuEx can set and clear the pointer. It is null while no
// menu is shown.
Tracker*& Active() {
  static Tracker* active = nullptr;
  return active;
}

// Hands out a copy, so callers can go on using the item after a notification has changed or
// destroyed the menu. A bad level, a negative index or a dead menu gives an empty result.
std::optional<MenuItem> Tracker::ItemAt(std::size_t level, int index) const {
  if (level >= m_levels.size() || index < 0) return std::nullopt;
  const Menu* menu = FindMenu(m_levels[level]->menu);
  if (!menu || static_cast<std::size_t>(index) >= menu->items.size()) return std::nullopt;
  return menu->items[static_cast<std::size_t>(index)];
}

// Layout rectangles are in client coordinates. With the client origin at (300, 200), an item at
// {0, 20, 100, 40} becomes {300, 220, 400, 240}. An index outside the layout gives an empty
// rectangle.
RECT Tracker::ScreenItemRect(std::size_t level, int index) const {
  const ShownPopup& p = *m_levels[level];
  if (index < 0 || static_cast<std::size_t>(index) >= p.layout.items.size()) return {};
  RECT r = p.layout.items[static_cast<std::size_t>(index)];
  POINT origin{0, 0};
  ClientToScreen(p.window, &origin);
  return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

// Adds a popup to the end of the stack. A root menu passes -1 as positionInParent and may have a
// null exclude; a submenu passes its item's position and must supply exclude, which is
// dereferenced for it.
bool Tracker::Open(HMENU menu, int positionInParent, POINT at, const RECT* exclude) {
  // Sent before the items are counted, so the owner can fill the menu in its handler. The root's
  // -1 is sent as position 0.
  Notify(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
         MAKELPARAM(static_cast<WORD>(std::max(positionInParent, 0)), m_system ? 1 : 0));
  // The handler may have destroyed the owner or the menu. A dead menu counts as -1 and an empty
  // one as 0, and neither is shown.
  if (!IsWindow(m_owner) || GetMenuItemCount(menu) <= 0) return false;
  auto popup = std::make_unique<ShownPopup>();
  popup->menu = menu;
  popup->owner = m_owner;
  popup->system = m_system;
  ShownPopup* raw = popup.get();
  // The record must be on the stack before the window is created, since Attach searches the stack
  // during creation.
  m_levels.push_back(std::move(popup));
  const HWND window = CreateWindowExW(kPopupMenuExStyle, kPopupMenuClass, nullptr, kPopupMenuStyle, 0, 0, 0, 0, m_owner,
                                      nullptr, nullptr, raw);
  // A window that did not attach itself to this record cannot be used as its popup, so both are
  // discarded.
  if (!window || raw->window != window) {
    if (window) DestroyWindow(window);
    m_levels.pop_back();
    return false;
  }
  raw->layout = LayoutPopup(menu, m_owner);
  if (const Menu* m = FindMenu(menu)) raw->revision = m->revision;
  const SIZE size = WindowSizeOf(raw->layout);
  const POINT p = positionInParent >= 0 ? PlaceSubmenu(size, at, *exclude) : PlacePopup(size, at, m_flags, exclude);
  // The window was created with no size and gets its real one here, once the layout is known. It
  // is shown without activation, so the owner keeps its active state.
  SetWindowPos(window, HWND_TOPMOST, p.x, p.y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  UpdateWindow(window);
  // Showing and painting run window procedures, which may have destroyed the popup meanwhile.
  return IsWindow(window) != FALSE;
}

void Tracker::FollowChangedMenus() {
  for (const auto& p : m_levels) {
    const Menu* menu = FindMenu(p->menu);
    if (!menu || menu->revision == p->revision || !p->window) continue;
    // Recorded before the layout is computed, so a change made during the layout still shows as a
    // difference on the next pass.
    p->revision = menu->revision;
    p->layout = LayoutPopup(p->menu, m_owner);
    // The selection is a position, so it is dropped when the menu shrinks below it: with position
    // 4 selected and 4 items left, 4 >= 4 resets it to -1.
    if (p->selected >= static_cast<int>(p->layout.items.size())) p->selected = -1;
    const SIZE size = WindowSizeOf(p->layout);
    SetWindowPos(p->window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(p->window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
}

// Leaves exactly the first `level` popups open: 0 closes the whole menu, and a level at or past
// the stack's size only stops the hover timer.
void Tracker::CloseFrom(std::size_t level) {
  StopSubmenuTimer();
  while (m_levels.size() > level) {
    // The record leaves the stack before the owner is notified, so lookups made from its handler
    // no longer find this popup. The local pointer keeps the record alive until its window is
    // gone.
    std::unique_ptr<ShownPopup> popup = std::move(m_levels.back());
    m_levels.pop_back();
    if (Menu* menu = FindMenu(popup->menu))
      for (MenuItem& item : menu->items) item.state &= ~MFS_HILITE;
    Notify(WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(popup->menu), MAKELPARAM(0, m_system ? MF_SYSMENU : 0));
    if (popup->window) DestroyWindow(popup->window);
  }
}

// True when the next popup on the stack belongs to the item selected here. The deepest level has
// no next popup, so it gives false.
bool Tracker::SubmenuOpenFrom(std::size_t level) const {
  if (level + 1 >= m_levels.size()) return false;
  const auto item = ItemAt(level, m_levels[level]->selected);
  return item && item->subMenu == m_levels[level + 1]->menu;
}

void Tracker::Select(std::size_t level, int index, bool byMouse) {
  if (level >= m_levels.size()) return;
  ShownPopup& p = *m_levels[level];
  // Selecting the same item again neither repaints nor sends a second WM_MENUSELECT.
  if (p.selected == index) return;
  const int old = p.selected;
  p.selected = index;
  // The highlight is also kept in the menu's item states, and clearing the others leaves at most
  // one item highlighted.
  if (Menu* menu = FindMenu(p.menu)) {
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
      if (static_cast<int>(i) == index)
        menu->items[i].state |= MFS_HILITE;
      else
        menu->items[i].state &= ~MFS_HILITE;
    }
  }
  // Only the row that lost the highlight and the one that gained it are repainted; -1 stands for
  // no row.
  for (int i : {old, index}) {
    if (i < 0 || static_cast<std::size_t>(i) >= p.layout.items.size()) continue;
    InvalidateRect(p.window, &p.layout.items[static_cast<std::size_t>(i)], FALSE);
  }
  UpdateWindow(p.window);
  const auto item = ItemAt(level, index);
  if (!item) return;
  const UINT flags = ItemFlags(*item) | MF_HILITE | (byMouse ? MF_MOUSESELECT : 0) | (m_system ? MF_SYSMENU : 0);
  // A submenu is reported by position, a command by the low 16 bits of its id: 0x12345 is sent as
  // 0x2345.
  const WORD which = item->subMenu ? static_cast<WORD>(index) : static_cast<WORD>(item->id);
  Notify(WM_MENUSELECT, MAKEWPARAM(which, static_cast<WORD>(flags)), reinterpret_cast<LPARAM>(p.menu));
}

// Steps with wrap-around past separators; disabled items can still be selected. With 4 items, 3
// and step 1 give (3 + 1 + 4) % 4 = 0, and 0 and step -1 give 3. From -1 the search starts at the
// first or last item by direction. The result is -1 when there are only separators.
int Tracker::NextSelectable(std::size_t level, int from, int step) const {
  const Menu* menu = FindMenu(m_levels[level]->menu);
  if (!menu || menu->items.empty()) return -1;
  const int count = static_cast<int>(menu->items.size());
  int i = from;
  for (int tries = 0; tries < count; ++tries) {
    i = i < 0 ? (step > 0 ? 0 : count - 1) : (i + step + count) % count;
    if (!menu->items[static_cast<std::size_t>(i)].IsSeparator()) return i;
  }
  return -1;
}

void Tracker::OpenSubmenu(std::size_t level, bool selectFirst) {
  StopSubmenuTimer();
  if (level >= m_levels.size()) return;
  const int index = m_levels[level]->selected;
  const auto item = ItemAt(level, index);
  if (!item || !item->subMenu || !item->IsEnabled()) return;
  // A submenu that is already open is kept, so a second request can only move the selection into
  // it.
  if (!SubmenuOpenFrom(level)) {
    CloseFrom(level + 1);
    RECT parent;
    GetWindowRect(m_levels[level]->window, &parent);
    const RECT row = ScreenItemRect(level, index);
    // Overlaps the parent by one frame width and starts one frame above the row, so the submenu's
    // client area is level with the row that opened it.
    if (!Open(item->subMenu, index, POINT{parent.right - kPopupFrame, row.top - kPopupFrame}, &parent)) return;
  }
  if (selectFirst && level + 1 < m_levels.size()) Select(level + 1, NextSelectable(level + 1, -1, 1), false);
}

// Only records the choice. Run reports it after the popups are closed.
void Tracker::Choose(const MenuItem& item) {
  m_choice = item.id;
  m_done = true;
}

// Enter on an item, a click on it or its mnemonic: a submenu opens, a command is chosen.
void Tracker::Activate(std::size_t level, int index) {
  const auto item = ItemAt(level, index);
  if (!item || item->IsSeparator()) return;
  // Must come before OpenSubmenu, which works on the selected item. A disabled command is thus
  // highlighted but leaves the menu open.
  Select(level, index, false);
  if (item->subMenu)
    OpenSubmenu(level, true);
  else if (item->IsEnabled())
    Choose(*item);
}

std::pair<int, int> Tracker::HitTest(POINT screen) const {
  // Searched deepest first, because a submenu overlaps its parent and must win where both contain
  // the point.
  for (std::size_t l = m_levels.size(); l-- > 0;) {
    RECT window;
    if (!GetWindowRect(m_levels[l]->window, &window)) continue;
    if (screen.x < window.left || screen.x >= window.right || screen.y < window.top || screen.y >= window.bottom)
      continue;
    POINT client = screen;
    ScreenToClient(m_levels[l]->window, &client);
    const auto& items = m_levels[l]->layout.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const RECT& r = items[i];
      if (client.x < r.left || client.x >= r.right || client.y < r.top || client.y >= r.bottom) continue;
      const auto item = ItemAt(l, static_cast<int>(i));
      return {static_cast<int>(l), item && !item->IsSeparator() ? static_cast<int>(i) : -1};
    }
    return {static_cast<int>(l), -1};
  }
  return {-1, -1};
}

void Tracker::StartSubmenuTimer(std::size_t level) {
  StopSubmenuTimer();
  // Remembers the window rather than the level, and Run finds the level again when the timer
  // fires.
  m_timerWindow = m_levels[level]->window;
  SetTimer(m_timerWindow, kSubmenuTimer, kSubmenuDelay, nullptr);
}

void Tracker::StopSubmenuTimer() {
  if (m_timerWindow) KillTimer(m_timerWindow, kSubmenuTimer);
  // With this cleared, a WM_TIMER still in the queue no longer matches in Run and opens nothing.
  m_timerWindow = nullptr;
}

void Tracker::OnMouse(const MSG& msg) {
  const UINT kind = ClientMouseMessage(msg.message);
  // Uses the screen position of the message, since the captured window receives input that lies
  // over other popups.
  const auto [level, index] = HitTest(msg.pt);
  switch (kind) {
    case WM_MOUSEMOVE: {
      if (level < 0) {
        // Off the menu: the highlight stays only on an item whose submenu is open.
        const std::size_t deepest = m_levels.size() - 1;
        if (!SubmenuOpenFrom(deepest)) Select(deepest, -1, true);
        return;
      }
      const auto l = static_cast<std::size_t>(level);
      // A selected item whose submenu is not yet open passes this test, so each further move over
      // it restarts the 400 ms delay.
      if (m_levels[l]->selected == index && (index < 0 || SubmenuOpenFrom(l))) return;
      // Submenus of the previously selected item close before the new selection is made.
      if (m_levels[l]->selected != index) CloseFrom(l + 1);
      Select(l, index, true);
      const auto item = ItemAt(l, index);
      if (item && item->subMenu && item->IsEnabled())
        StartSubmenuTimer(l);
      else
        StopSubmenuTimer();
      return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      // A press outside the popups dismisses the menu.
      if (level < 0) {
        Cancel();
        return;
      }
      if (index >= 0) {
        const auto l = static_cast<std::size_t>(level);
        if (m_levels[l]->selected != index) CloseFrom(l + 1);
        Select(l, index, true);
        // A press opens a submenu at once without selecting in it; a command waits for the
        // button's release.
        if (const auto item = ItemAt(l, index); item && item->subMenu) OpenSubmenu(l, false);
      }
      return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (kind == WM_RBUTTONUP && !(m_flags & TPM_RIGHTBUTTON)) return;
      // A release outside the popups, on a submenu item or on a disabled item does nothing, and
      // the menu stays open.
      const auto item = level >= 0 ? ItemAt(static_cast<std::size_t>(level), index) : std::nullopt;
      if (item && !item->subMenu && !item->IsSeparator() && item->IsEnabled()) Choose(*item);
      return;
    }
  }
}

void Tracker::OnKey(const MSG& msg) {
  if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
    OnCharacter(static_cast<char16_t>(msg.wParam));
    return;
  }
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
  // Keys act on the deepest popup. Run leaves its loop when the stack is empty, so the subtraction
  // cannot wrap.
  const std::size_t deepest = m_levels.size() - 1;
  const int selected = m_levels[deepest]->selected;
  switch (msg.wParam) {
    case VK_DOWN: Select(deepest, NextSelectable(deepest, selected, 1), false); return;
    case VK_UP: Select(deepest, NextSelectable(deepest, selected, -1), false); return;
    case VK_HOME: Select(deepest, NextSelectable(deepest, -1, 1), false); return;
    case VK_END: Select(deepest, NextSelectable(deepest, -1, -1), false); return;
    case VK_RIGHT: OpenSubmenu(deepest, true); return;
    case VK_LEFT:
      if (deepest > 0) CloseFrom(deepest);
      return;
    case VK_RETURN: Activate(deepest, selected); return;
    case VK_ESCAPE:
      if (deepest > 0)
        CloseFrom(deepest);
      else
        Cancel();
      return;
    case VK_MENU:
    case VK_F10: Cancel(); return;
  }
  // Keys not handled above become WM_CHAR or WM_SYSCHAR, which return through the loop to
  // OnCharacter as mnemonics.
  TranslateMessage(&msg);
}

void Tracker::OnCharacter(char16_t ch) {
  const std::size_t deepest = m_levels.size() - 1;
  const Menu* menu = FindMenu(m_levels[deepest]->menu);
  if (!menu) return;
  const char16_t key = FoldChar(ch);
  std::vector<int> matches;
  for (std::size_t i = 0; i < menu->items.size(); ++i)
    if (!menu->items[i].IsSeparator() && MnemonicOf(menu->items[i]) == key) matches.push_back(static_cast<int>(i));
  if (matches.size() == 1) {
    Activate(deepest, matches.front());
    return;
  }
  if (matches.size() > 1) {
    // Several items share the letter: each press moves on to the next one.
    const int selected = m_levels[deepest]->selected;
    // With matches at 1, 4 and 6, selected 4 moves to 6, and from 6 nothing is greater, so it
    // wraps to 1.
    const auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > selected; });
    Select(deepest, next == matches.end() ? matches.front() : *next, false);
    return;
  }
  if (!m_notify) return;
  const LRESULT answer = SendMessageW(m_owner, WM_MENUCHAR, MAKEWPARAM(ch, MF_POPUP | (m_system ? MF_SYSMENU : 0)),
                                      reinterpret_cast<LPARAM>(m_levels[deepest]->menu));
  // The low word of the answer is an item position and the high word the action: 0x00030002
  // selects position 2. Other actions leave the menu as it is.
  const int index = LOWORD(static_cast<DWORD_PTR>(answer));
  switch (HIWORD(static_cast<DWORD_PTR>(answer))) {
    case MNC_EXECUTE: Activate(deepest, index); break;
    case MNC_SELECT: Select(deepest, index, false); break;
    case MNC_CLOSE: Cancel(); break;
  }
}

BOOL Tracker::Run(POINT at, const TPMPARAMS* params) {
  Notify(WM_ENTERMENULOOP, TRUE, 0);
  Notify(WM_INITMENU, reinterpret_cast<WPARAM>(m_root), 0);
  const bool shown = Open(m_root, -1, at, params ? &params->rcExclude : nullptr);
  if (shown) {
    // Capture brings in mouse input from outside the popup too, which is how a click elsewhere
    // reaches OnMouse.
    SetCapture(m_levels.front()->window);
    CurrentDisplay().GrabInput(m_levels.front()->window, true);
  }
  bool idleSent = false;
  while (shown && !m_done) {
    // Checked on every pass, because handlers run by the previous one may have destroyed the
    // owner, the menu or the root popup.
    if (!IsWindow(m_owner) || !IsMenu(m_root) || m_levels.empty() || !IsWindow(m_levels.front()->window)) break;
    FollowChangedMenus();
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!idleSent) {
        idleSent = true;
        Notify(WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(m_levels.front()->window));
        // Looks at the queue again before waiting, as the idle handler may have posted something.
        // The flag limits this to one WM_ENTERIDLE until another message arrives.
        continue;
      }
      // Nothing can ever arrive (a script that ran out): the menu is dismissed rather than hang.
      if (!wm::WaitForInputOrTimer()) break;
      continue;
    }
    idleSent = false;
    if (msg.message == WM_QUIT) {
      // The quit message was removed from the queue, so it is posted again for the outer message
      // loop to end as well.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsMouseMessage(msg.message))
      OnMouse(msg);
    else if (IsKeyMessage(msg.message))
      OnKey(msg);
    else if (msg.message == WM_TIMER && msg.wParam == kSubmenuTimer && msg.hwnd == m_timerWindow) {
      // Copied first, because OpenSubmenu stops the timer and clears the member.
      const HWND window = m_timerWindow;
      for (std::size_t l = 0; l < m_levels.size(); ++l)
        if (m_levels[l]->window == window) OpenSubmenu(l, false);
    } else {
      DispatchMessageW(&msg);
    }
  }
  // Taken before CloseFrom empties the stack, as the handle is still needed to release the
  // capture.
  const HWND captured = m_levels.empty() ? nullptr : m_levels.front()->window;
  if (shown) CurrentDisplay().GrabInput(captured, false);
  CloseFrom(0);
  if (captured && GetCapture() == captured) ReleaseCapture();
  Notify(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  Notify(WM_EXITMENULOOP, TRUE, 0);
  // A menu that could not be opened still gets its closing notifications, so they pair with the
  // opening ones.
  if (!shown) return FALSE;
  // A dismissed menu returns 0, the same value as a chosen item with id 0.
  if (m_flags & TPM_RETURNCMD) return m_choice ? static_cast<BOOL>(*m_choice) : 0;
  // The command is posted, not sent, so it is handled after this call has finished. TPM_NONOTIFY
  // holds it back too.
  if (m_choice && m_notify && IsWindow(m_owner)) {
    if (m_system)
      PostMessageW(m_owner, WM_SYSCOMMAND, *m_choice, 0);
    else
      PostMessageW(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(*m_choice), 0), 0);
  }
  return TRUE;
}

}  // namespace

const ShownPopup* FindShownPopup(HWND window) { return Active() ? Active()->PopupOfWindow(window) : nullptr; }
const ShownPopup* FindShownMenu(HMENU menu) { return Active() ? Active()->PopupOfMenu(menu) : nullptr; }

void AttachPopupWindow(const void* createParam, HWND window) {
  if (Active() && createParam) Active()->Attach(createParam, window);
}

}  // namespace menus

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
  // One menu is shown at a time.
  if (!IsMenu(menu) || !IsWindow(owner) || menus::Active()) return FALSE;
  menus::Tracker tracker(menu, flags, owner);
  // Declared after the tracker and therefore destroyed first, also on an exception: the global
  // pointer is cleared before the tracker goes away.
  struct Showing {
    explicit Showing(menus::Tracker& t) { menus::Active() = &t; }
    ~Showing() { menus::Active() = nullptr; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;
  } showing(tracker);
  return tracker.Run(POINT{x, y}, params);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  if (!menus::Active()) return FALSE;
  // The popups are still open when this returns; the loop closes them on its next pass.
  menus::Active()->Cancel();
  return TRUE;
}

}  // namespace win
