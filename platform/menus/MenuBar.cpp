#include "platform/menus/MenuBar.h"

#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuObject.h"
#include "platform/window/Metrics.h"
#include "platform/window/NonClient.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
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
  for (const MenuItem& item : menu->items) {
    const int width = item.IsSeparator() ? 0 : TextWidth(dc, LabelOf(item)) + 2 * kBarItemPadding;
    rects.push_back({x, top, x + width, top + height});
    x += width;
  }
  DeleteDC(dc);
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
