/*
 * Paints a popup from the layout already stored in its ShownPopup, whose rectangles are matched to
 * the menu's items by index. PaintPopupItems skips the items outside the area, then either hands
 * an item to its owner or draws it with DrawPlainItem. Plain items are built up in order:
 * background, check mark or small bitmap, submenu arrow, then text, with the symbol font giving
 * way to the text font on the way. PaintPopupFrame works separately, in window coordinates.
 */
#include "platform/menus/PopupPainter.h"

#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuObject.h"
#include "platform/menus/ShownPopup.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"

namespace win::menus {
namespace {

// Right and bottom edges are exclusive: a row from 0 to 17 does not meet an area that starts at
// 17.
bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// For menus the window field of DRAWITEMSTRUCT carries the menu handle, hence the cast.
void DrawOwnerItem(HDC dc, const ShownPopup& popup, const MenuItem& item, const RECT& r, bool selected) {
  DRAWITEMSTRUCT dis{ODT_MENU,
                     0,
                     item.id,
                     ODA_DRAWENTIRE,
                     OwnerDrawState(item) | (selected ? ODS_SELECTED : 0),
                     reinterpret_cast<HWND>(popup.menu),
                     dc,
                     r,
                     item.data};
  // The owner may leave its pens, brushes and fonts behind.
  const DcStateSaver saved(dc);
  SendMessageW(popup.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

// The rectangle is taken by value because DrawTextW wants one it may write to. DT_VCENTER works
// only together with DT_SINGLELINE.
void Text(HDC dc, std::u16string_view text, RECT r, UINT format, COLORREF colour) {
  SetTextColor(dc, colour);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, format | DT_SINGLELINE | DT_VCENTER);
}

// Grey text of a disabled item, with its white shadow where the background shows.
void Label(HDC dc, std::u16string_view text, const RECT& r, UINT format, COLORREF colour, bool embossed) {
  // The shadow goes first, one pixel down and right, so that the text itself covers it where they
  // overlap.
  if (embossed)
    Text(dc, text, RECT{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}, format, GetSysColor(COLOR_3DHILIGHT));
  Text(dc, text, r, format, colour);
}

void Bitmap(HDC dc, HBITMAP bitmap, int x, const RECT& row) {
  BITMAP info;
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return;
  const HDC source = CreateCompatibleDC(dc);
  {
    // The inner block makes the selector's destructor run while the source DC still exists.
    const ObjectSelector selected(source, bitmap);
    // Centred vertically at its own size, without scaling: a 13-pixel bitmap in a 17-pixel row
    // starts 2 pixels down.
    BitBlt(dc, x, row.top + (row.bottom - row.top - info.bmHeight) / 2, info.bmWidth, info.bmHeight, source, 0, 0,
           SRCCOPY);
  }
  DeleteDC(source);
}

void DrawSeparator(HDC dc, const RECT& r) {
  FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));
  // A row from 0 to 9 gives y = 3: the dark line takes pixel row 3 and the light one row 4.
  const int y = r.top + (r.bottom - r.top) / 2 - 1;
  RECT shadow{r.left + 1, y, r.right - 1, y + 1};
  RECT light{r.left + 1, y + 1, r.right - 1, y + 2};
  FillRect(dc, &shadow, GetSysColorBrush(COLOR_3DSHADOW));
  FillRect(dc, &light, GetSysColorBrush(COLOR_3DHILIGHT));
}

void DrawPlainItem(HDC dc, const MenuItem& item, const RECT& r, bool selected) {
  if (item.IsSeparator()) {
    DrawSeparator(dc, r);
    return;
  }
  const bool enabled = item.IsEnabled();
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  // Disabled is tested before selected, so a greyed item under the selection keeps grey text on
  // the highlight, and without the white shadow.
  const COLORREF colour = GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  const bool embossed = !enabled && !selected;
  SetBkMode(dc, TRANSPARENT);

  const ObjectSelector symbolFont(dc, MenuSymbolFont());
  const RECT checkColumn{r.left, r.top, r.left + kCheckColumn, r.bottom};
  // One mark at most fits the check column, and the first match wins: the checked state, then the
  // unchecked bitmap, then the item's own bitmap. A checked item therefore hides its own bitmap.
  // An MFT_BITMAP item shows its bitmap in place of the label instead.
  if (item.state & MFS_CHECKED) {
    const HBITMAP custom = item.checkedBitmap;
    if (custom)
      Bitmap(dc, custom, r.left + 2, r);
    else
      Label(dc, (item.type & MFT_RADIOCHECK) ? u"n" : u"a", checkColumn, DT_CENTER | DT_NOPREFIX, colour, embossed);
  } else if (item.uncheckedBitmap) {
    Bitmap(dc, item.uncheckedBitmap, r.left + 2, r);
  } else if (item.bitmap && !(item.type & MFT_BITMAP)) {
    Bitmap(dc, item.bitmap, r.left + 2, r);
  }
  if (item.subMenu) {
    const RECT arrow{r.right - kArrowColumn, r.top, r.right, r.bottom};
    Label(dc, u"4", arrow, DT_CENTER | DT_NOPREFIX, colour, embossed);
  }

  // Marks and arrows have to be drawn before this point, since their letters only become symbols
  // in the symbol font.
  SelectObject(dc, (item.state & MFS_DEFAULT) ? MenuBoldFont() : MenuFont());
  if (item.type & MFT_BITMAP) {
    Bitmap(dc, item.bitmap, r.left + kCheckColumn, r);
  } else {
    // Label and accelerator share one rectangle, aligned to opposite sides; the layout reserved
    // room for both plus a gap.
    const RECT text{r.left + kCheckColumn, r.top, r.right - kArrowColumn, r.bottom};
    Label(dc, LabelOf(item), text, DT_LEFT, colour, embossed);
    Label(dc, AcceleratorOf(item), text, DT_RIGHT, colour, embossed);
  }
}

}  // namespace

// The raised edge takes the outer two pixels and the inner frame the third, so the client area
// starts at 3.
void PaintPopupFrame(HDC dc, SIZE size) {
  RECT r{0, 0, size.cx, size.cy};
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  const RECT inner{2, 2, size.cx - 2, size.cy - 2};
  FrameRect(dc, &inner, GetSysColorBrush(COLOR_MENU));
}

void PaintPopupItems(HDC dc, const ShownPopup& popup, const RECT& area) {
  for (std::size_t i = 0; i < popup.layout.items.size(); ++i) {
    const RECT r = popup.layout.items[i];
    if (!Meets(r, area)) continue;
    // Any WM_DRAWITEM may change the menu: the item is looked up afresh each time.
    const Menu* menu = FindMenu(popup.menu);
    // Indexes only grow, so once one is past the end the rest would be too.
    if (!menu || i >= menu->items.size()) return;
    // A copy, because item.subMenu is read after the owner has handled WM_DRAWITEM and may have
    // changed the list.
    const MenuItem item = menu->items[i];
    // A selected value of -1 matches no index.
    const bool selected = popup.selected == static_cast<int>(i);
    if (item.IsOwnerDraw()) {
      DrawOwnerItem(dc, popup, item, r, selected);
      // The owner draws its item; the arrow of a submenu is still the menu's.
      if (item.subMenu) {
        const DcStateSaver saved(dc);
        SetBkMode(dc, TRANSPARENT);
        const ObjectSelector symbolFont(dc, MenuSymbolFont());
        Text(dc, u"4", RECT{r.right - kArrowColumn, r.top, r.right, r.bottom}, DT_CENTER | DT_NOPREFIX,
             GetSysColor(COLOR_MENUTEXT));
      }
    } else
      DrawPlainItem(dc, item, r, selected);
  }
}

}  // namespace win::menus
