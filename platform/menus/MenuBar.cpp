#include "platform/menus/MenuBar.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuObject.h"
#include "platform/menus/MenuTracking.h"
#include "platform/system/CaseFold.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/NonClient.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowOwned.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win {
namespace menus {
namespace {

constexpr int kBarItemPadding = 6;  // left and right of a bar item's text

wm::Window* TopLevelWithMenuSlot(HWND hwnd) {
  wm::Window* w = wm::Find(hwnd);
  return w && !w->isDesktop && !(w->style & WS_CHILD) ? w : nullptr;
}

bool IsFrameButton(const MenuItem& item) {
  return (item.type & MFT_BITMAP) && (item.bitmap == HBMMENU_MBAR_RESTORE || item.bitmap == HBMMENU_MBAR_MINIMIZE ||
                                      item.bitmap == HBMMENU_MBAR_CLOSE);
}

bool IsChildIcon(const MenuItem& item) { return (item.type & MFT_BITMAP) && item.bitmap == HBMMENU_SYSTEM; }

UINT CaptionButtonKind(HBITMAP picture) {
  if (picture == HBMMENU_MBAR_CLOSE) return DFCS_CAPTIONCLOSE;
  if (picture == HBMMENU_MBAR_MINIMIZE) return DFCS_CAPTIONMIN;
  return DFCS_CAPTIONRESTORE;
}

// The icon a maximized MDI child shows at the bar's left end: its own small icon, else its big one,
// else its class's, else the system's application icon.
HICON ChildIcon(HWND child) {
  auto icon = reinterpret_cast<HICON>(SendMessageW(child, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(child, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(child, GCLP_HICON));
  return icon ? icon : LoadIconA(nullptr, IDI_APPLICATION);
}

void PaintPicture(HDC dc, const MenuItem& item, const RECT& r) {
  if (IsChildIcon(item)) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    DrawIconEx(dc, r.left + (r.right - r.left - size) / 2, r.top + (r.bottom - r.top - size) / 2,
               ChildIcon(reinterpret_cast<HWND>(item.data)), size, size, 0, nullptr, DI_NORMAL);
  } else if (IsFrameButton(item)) {
    const int height = GetSystemMetrics(SM_CYMENUSIZE) - 2;
    RECT button{r.left + 1, r.top + (r.bottom - r.top - height) / 2, r.right - 1, 0};
    button.bottom = button.top + height;
    DrawFrameControl(dc, &button, DFC_CAPTION, CaptionButtonKind(item.bitmap));
  }
}

int TextWidth(HDC dc, std::u16string_view text) {
  RECT r{0, 0, 0, 0};
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
  return r.right - r.left;
}

int RowHeight() { return GetSystemMetrics(SM_CYMENU) - 1; }

// An owner-drawn item is as wide as the window answers, with the padding of a text item.
int ItemWidth(HWND hwnd, HDC dc, const MenuItem& item) {
  if (IsChildIcon(item)) return GetSystemMetrics(SM_CYMENU);
  if (IsFrameButton(item)) return GetSystemMetrics(SM_CXMENUSIZE);
  if (item.IsSeparator() || (item.type & MFT_BITMAP)) return 0;
  if (!item.IsOwnerDraw()) return TextWidth(dc, LabelOf(item)) + 2 * kBarItemPadding;
  MEASUREITEMSTRUCT mis{ODT_MENU, 0, item.id, 0, static_cast<UINT>(RowHeight()), item.data};
  SendMessageW(hwnd, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  return static_cast<int>(mis.itemWidth) + 2 * kBarItemPadding;
}

// The widths of the bar's items as last measured, kept until the menu, its items or the row height
// change, or the window asks for its bar to be drawn again (its owner may answer differently then),
// so that moving the mouse over the bar does not ask the owner for its sizes again and again.
struct MeasuredBar {
  HMENU menu = nullptr;
  int rowHeight = 0;
  std::vector<MenuItem> items;  // as they were measured
  std::vector<int> widths;
};

bool MeasureAlike(const MenuItem& a, const MenuItem& b) {
  return a.type == b.type && a.id == b.id && a.data == b.data && a.bitmap == b.bitmap && a.text == b.text;
}

std::vector<int> ItemWidths(HWND hwnd, HMENU menu, const std::vector<MenuItem>& items) {
  if (const auto kept = FindWindowOwned<MeasuredBar>(hwnd);
      kept && kept->menu == menu && kept->rowHeight == RowHeight() &&
      std::equal(items.begin(), items.end(), kept->items.begin(), kept->items.end(), MeasureAlike))
    return kept->widths;
  auto measured = std::make_shared<MeasuredBar>(MeasuredBar{menu, RowHeight(), items, {}});
  const HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, MenuFont());
  for (const MenuItem& item : items) measured->widths.push_back(ItemWidth(hwnd, dc, item));
  DeleteDC(dc);
  AttachToWindow(hwnd, measured);
  return measured->widths;
}

// Which item the mouse is over; -1 for none. The item whose popup is open is hilited in the menu.
struct MenuBarState {
  int hot = -1;
  bool cues = false;  // the keyboard cues are shown
};

void DrawOwnerBarItem(HWND hwnd, HDC dc, const MenuItem& item, int index, const RECT& r) {
  const auto bar = FindWindowOwned<MenuBarState>(hwnd);
  UINT state = OwnerDrawState(item) | (bar && bar->cues ? 0 : ODS_NOACCEL);
  if (item.state & MFS_HILITE)
    state |= ODS_SELECTED;
  else if (bar && index == bar->hot)
    state |= ODS_HOTLIGHT;
  DRAWITEMSTRUCT dis{ODT_MENU, 0, item.id,  ODA_DRAWENTIRE, state, reinterpret_cast<HWND>(GetMenu(hwnd)),
                     dc,       r, item.data};
  const DcStateSaver saved(dc);
  SendMessageW(hwnd, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

// An owner-drawn item drawn again on the window, in its state now.
void RedrawBarItem(HWND hwnd, int index) {
  if (index < 0) return;
  const std::vector<RECT> rects = LayoutMenuBar(hwnd);
  const ItemRef ref = FindItem(GetMenu(hwnd), static_cast<UINT>(index), true);
  if (!ref || static_cast<std::size_t>(index) >= rects.size() || !ref.item()->IsOwnerDraw()) return;
  const MenuItem item = *ref.item();
  const HDC dc = GetWindowDC(hwnd);
  DrawOwnerBarItem(hwnd, dc, item, index, rects[static_cast<std::size_t>(index)]);
  ReleaseDC(hwnd, dc);
}

// Marks the bar item that opens a popup as the one whose popup is open; found again by its popup, as
// the menu may change while the popup is shown.
void HiliteBarItem(HMENU menu, HMENU popup, bool on) {
  Menu* m = FindMenu(menu);
  if (!m) return;
  for (MenuItem& item : m->items)
    if (item.subMenu == popup) item.state = on ? item.state | MFS_HILITE : item.state & ~MFS_HILITE;
}

// The position of the bar item under a screen point, or -1; its screen rectangle in `screenRect`.
int ItemAt(HWND hwnd, POINT p, RECT* screenRect) {
  RECT window{0, 0, 0, 0};
  if (!GetMenu(hwnd) || !GetWindowRect(hwnd, &window)) return -1;
  const std::vector<RECT> items = LayoutMenuBar(hwnd);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RECT r{items[i].left + window.left, items[i].top + window.top, items[i].right + window.left,
                 items[i].bottom + window.top};
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
    if (screenRect) *screenRect = r;
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<RECT> LayoutMenuBar(HWND hwnd) {
  const wm::Window* w = TopLevelWithMenuSlot(hwnd);
  return w ? LayoutMenuBar(hwnd, w->window.right - w->window.left) : std::vector<RECT>{};
}

std::vector<RECT> LayoutMenuBar(HWND hwnd, int windowWidth) {
  std::vector<RECT> rects;
  const wm::Window* w = TopLevelWithMenuSlot(hwnd);
  const Menu* menu = w ? FindMenu(reinterpret_cast<HMENU>(w->id)) : nullptr;
  if (!menu) return rects;
  const RECT in = wm::NonClientInsets(w->style, w->exStyle, 0);
  const int height = RowHeight(), right = windowWidth - in.right;
  // The window may change the menu while it measures an item.
  const std::vector<MenuItem> items = menu->items;
  const std::vector<int> widths = ItemWidths(hwnd, reinterpret_cast<HMENU>(w->id), items);
  int x = in.left, top = in.top;
  std::size_t rightFrom = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int width = widths[i];
    if (x > in.left && x + width > right) {
      x = in.left;
      top += height;
    }
    if ((items[i].type & MFT_RIGHTJUSTIFY) && rightFrom == items.size()) rightFrom = rects.size();
    rects.push_back({x, top, x + width, top + height});
    x += width;
  }
  // Right-justified items, from the first of them on, end flush with the right end of their row.
  if (rightFrom < rects.size()) {
    const int shift = right - rects.back().right;
    if (shift > 0)
      for (std::size_t i = rightFrom; i < rects.size(); ++i) {
        if (rects[i].top != rects.back().top) continue;
        rects[i].left += shift;
        rects[i].right += shift;
      }
  }
  return rects;
}

int MenuBarHeight(HWND hwnd, int windowWidth) {
  if (!TopLevelWithMenuSlot(hwnd) || !GetMenu(hwnd)) return 0;
  const std::vector<RECT> items = LayoutMenuBar(hwnd, windowWidth);
  const int rows = items.empty() ? 1 : 1 + (items.back().top - items.front().top) / RowHeight();
  return rows * RowHeight() + 1;
}

void PaintMenuBar(HWND hwnd, HDC dc) {
  const std::vector<RECT> items = LayoutMenuBar(hwnd);
  const wm::Window* w = TopLevelWithMenuSlot(hwnd);
  const Menu* menu = w ? FindMenu(reinterpret_cast<HMENU>(w->id)) : nullptr;
  if (!menu || items.size() != menu->items.size()) return;
  const RECT in = wm::NonClientInsets(w->style, w->exStyle, 0);
  const int width = w->window.right - w->window.left;
  const RECT bar{in.left, in.top, width - in.right, in.top + MenuBarHeight(hwnd, width)};
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  const DcStateSaver saved(dc);
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  const std::vector<MenuItem> shown = menu->items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = shown[i];
    if (item.IsSeparator()) continue;
    if (item.IsOwnerDraw()) {
      DrawOwnerBarItem(hwnd, dc, item, static_cast<int>(i), items[i]);
      continue;
    }
    if (item.type & MFT_BITMAP) {
      PaintPicture(dc, item, items[i]);
      continue;
    }
    const std::u16string_view label = LabelOf(item);
    RECT r = items[i];
    const UINT format = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
    if (!item.IsEnabled()) {  // grey with a light shadow, as disabled popup items
      RECT shadow{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
      SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
      DrawTextW(dc, label.data(), static_cast<int>(label.size()), &shadow, format);
    }
    SetTextColor(dc, GetSysColor(item.IsEnabled() ? COLOR_MENUTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, label.data(), static_cast<int>(label.size()), &r, format);
  }
}

namespace {

// Bar item `index` (its rectangle on the screen) as a press or its accelerator takes it: an item
// with a submenu drops it below itself, lit while it is open; any other enabled item is posted as
// WM_COMMAND.
void TakeBarItem(HWND hwnd, int index, const RECT& screenRect) {
  const ItemRef ref = FindItem(GetMenu(hwnd), static_cast<UINT>(index), true);
  const MenuItem* item = ref.item();
  if (!item || item->IsSeparator() || !item->IsEnabled()) return;
  if (!item->subMenu) {
    PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item->id), 0), 0);
    return;
  }
  const HMENU popup = item->subMenu, menu = ref.handle;
  if (const auto bar = FindWindowOwned<MenuBarState>(hwnd)) bar->hot = -1;
  HiliteBarItem(menu, popup, true);
  RedrawBarItem(hwnd, index);
  TrackPopupMenu(popup, TPM_LEFTBUTTON, screenRect.left, screenRect.bottom, 0, hwnd, nullptr);
  HiliteBarItem(menu, popup, false);
  // The window may be gone with the command.
  if (IsWindow(hwnd)) RedrawBarItem(hwnd, index);
}

// The bar item whose accelerator a typed character is: the platform's own in the item's text,
// else the owner's answer to WM_MENUCHAR (owner-drawn items carry no text); -1 for none.
int BarItemOfKey(HWND hwnd, HMENU menu, char16_t key) {
  const Menu* m = FindMenu(menu);
  if (!m) return -1;
  for (std::size_t i = 0; i < m->items.size(); ++i)
    if (!m->items[i].IsSeparator() && MnemonicOf(m->items[i]) == FoldChar(key)) return static_cast<int>(i);
  const LRESULT answer = SendMessageW(hwnd, WM_MENUCHAR, MAKEWPARAM(key, 0), reinterpret_cast<LPARAM>(menu));
  const WORD action = HIWORD(static_cast<DWORD_PTR>(answer));
  return action == MNC_EXECUTE || action == MNC_SELECT ? LOWORD(static_cast<DWORD_PTR>(answer)) : -1;
}

}  // namespace

void PressMenuBar(HWND hwnd, POINT p) {
  RECT r{};
  const int index = ItemAt(hwnd, p, &r);
  if (index >= 0) TakeBarItem(hwnd, index, r);
}

void TrackMenuBarHot(HWND hwnd, LRESULT hit, POINT p) {
  int index = hit == HTMENU ? ItemAt(hwnd, p, nullptr) : -1;
  if (index >= 0) {
    const ItemRef ref = FindItem(GetMenu(hwnd), static_cast<UINT>(index), true);
    if (!ref || ref.item()->IsSeparator() || !ref.item()->IsEnabled()) index = -1;
  }
  const auto bar = index >= 0 ? FindOrAttachToWindow<MenuBarState>(hwnd) : FindWindowOwned<MenuBarState>(hwnd);
  if (!bar || bar->hot == index) return;
  const int was = std::exchange(bar->hot, index);
  RedrawBarItem(hwnd, was);
  RedrawBarItem(hwnd, index);
  if (index < 0) return;
  TRACKMOUSEEVENT leave{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_NONCLIENT, hwnd, 0};
  TrackMouseEvent(&leave);
}

void EndMenuBarHot(HWND hwnd) { TrackMenuBarHot(hwnd, HTNOWHERE, POINT{0, 0}); }

void KeyMenuBar(HWND hwnd, char16_t key) {
  const HMENU menu = GetMenu(hwnd);
  RECT window{0, 0, 0, 0};
  if (!menu || !GetWindowRect(hwnd, &window)) return;
  const int index = BarItemOfKey(hwnd, menu, key);
  const std::vector<RECT> items = LayoutMenuBar(hwnd);
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  const RECT& r = items[static_cast<std::size_t>(index)];
  // Entered from the keyboard: the cues stay while its menu is open, whatever Alt does meanwhile.
  ShowMenuBarCues(hwnd, true);
  TakeBarItem(hwnd, index,
              RECT{r.left + window.left, r.top + window.top, r.right + window.left, r.bottom + window.top});
  if (IsWindow(hwnd)) ShowMenuBarCues(hwnd, (GetKeyState(VK_MENU) & 0x8000) != 0);
}

void ShowMenuBarCues(HWND hwnd, bool shown) {
  const HMENU menu = GetMenu(hwnd);
  const auto bar = menu ? FindOrAttachToWindow<MenuBarState>(hwnd) : nullptr;
  if (!bar || bar->cues == shown) return;
  bar->cues = shown;
  const Menu* m = FindMenu(menu);
  for (std::size_t i = 0; m && i < m->items.size(); ++i)
    if (m->items[i].IsOwnerDraw()) RedrawBarItem(hwnd, static_cast<int>(i));
}

bool MenuBarCuesShown(HWND hwnd) {
  const auto bar = FindWindowOwned<MenuBarState>(hwnd);
  return bar && bar->cues;
}

}  // namespace menus

HMENU GetMenu(HWND hwnd) {
  const wm::Window* w = menus::TopLevelWithMenuSlot(hwnd);
  return w ? reinterpret_cast<HMENU>(w->id) : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  wm::Window* w = menus::TopLevelWithMenuSlot(hwnd);
  if (!w || (menu && !menus::FindMenu(menu))) return FALSE;
  w->id = reinterpret_cast<UINT_PTR>(menu);
  DetachFromWindow<menus::MeasuredBar>(hwnd);
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!menus::TopLevelWithMenuSlot(hwnd)) return FALSE;
  DetachFromWindow<menus::MeasuredBar>(hwnd);
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace win
