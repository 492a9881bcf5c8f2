#include "platform/menus/MenuBar.h"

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
#include "platform/window/NonClient.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"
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

}  // namespace

std::vector<RECT> LayoutMenuBar(HWND hwnd) {
  std::vector<RECT> rects;
  const wm::Window* w = TopLevelWithMenuSlot(hwnd);
  const Menu* menu = w ? FindMenu(reinterpret_cast<HMENU>(w->id)) : nullptr;
  if (!menu) return rects;
  const RECT in = wm::NonClientInsets(w->style, w->exStyle, false);
  const int top = in.top, height = GetSystemMetrics(SM_CYMENU);
  const HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, MenuFont());
  int x = in.left;
  std::size_t rightFrom = menu->items.size();
  for (const MenuItem& item : menu->items) {
    int width = 0;
    if (IsChildIcon(item))
      width = height;
    else if (IsFrameButton(item))
      width = GetSystemMetrics(SM_CXMENUSIZE);
    else if (!item.IsSeparator() && !(item.type & MFT_BITMAP))
      width = TextWidth(dc, LabelOf(item)) + 2 * kBarItemPadding;
    if ((item.type & MFT_RIGHTJUSTIFY) && rightFrom == menu->items.size()) rightFrom = rects.size();
    rects.push_back({x, top, x + width, top + height});
    x += width;
  }
  DeleteDC(dc);
  // Right-justified items, from the first of them on, end flush with the bar's right edge.
  if (rightFrom < rects.size()) {
    const int shift = (w->window.right - w->window.left - in.right) - rects.back().right;
    if (shift > 0)
      for (std::size_t i = rightFrom; i < rects.size(); ++i) {
        rects[i].left += shift;
        rects[i].right += shift;
      }
  }
  return rects;
}

void PaintMenuBar(HWND hwnd, HDC dc) {
  const std::vector<RECT> items = LayoutMenuBar(hwnd);
  const wm::Window* w = TopLevelWithMenuSlot(hwnd);
  const Menu* menu = w ? FindMenu(reinterpret_cast<HMENU>(w->id)) : nullptr;
  if (!menu || items.size() != menu->items.size()) return;
  const RECT in = wm::NonClientInsets(w->style, w->exStyle, false);
  const int width = w->window.right - w->window.left;
  const RECT bar{in.left, in.top, width - in.right, in.top + GetSystemMetrics(SM_CYMENU)};
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  const DcStateSaver saved(dc);
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.IsSeparator()) continue;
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
// with a submenu drops it below itself, any other enabled item is posted as WM_COMMAND.
void TakeBarItem(HWND hwnd, HMENU menu, std::size_t index, const RECT& screenRect) {
  const ItemRef ref = FindItem(menu, static_cast<UINT>(index), true);
  const MenuItem* item = ref.item();
  if (!item || item->IsSeparator() || !item->IsEnabled()) return;
  if (item->subMenu)
    TrackPopupMenu(item->subMenu, TPM_LEFTBUTTON, screenRect.left, screenRect.bottom, 0, hwnd, nullptr);
  else
    PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item->id), 0), 0);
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
  const HMENU menu = GetMenu(hwnd);
  const std::vector<RECT> items = LayoutMenuBar(hwnd);
  RECT window{0, 0, 0, 0};
  if (!menu || !GetWindowRect(hwnd, &window)) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RECT r{items[i].left + window.left, items[i].top + window.top, items[i].right + window.left,
                 items[i].bottom + window.top};
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
    TakeBarItem(hwnd, menu, i, r);
    return;
  }
}

void KeyMenuBar(HWND hwnd, char16_t key) {
  const HMENU menu = GetMenu(hwnd);
  RECT window{0, 0, 0, 0};
  if (!menu || !GetWindowRect(hwnd, &window)) return;
  const int index = BarItemOfKey(hwnd, menu, key);
  const std::vector<RECT> items = LayoutMenuBar(hwnd);
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  const RECT& r = items[static_cast<std::size_t>(index)];
  TakeBarItem(hwnd, menu, static_cast<std::size_t>(index),
              RECT{r.left + window.left, r.top + window.top, r.right + window.left, r.bottom + window.top});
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
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!menus::TopLevelWithMenuSlot(hwnd)) return FALSE;
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace win
