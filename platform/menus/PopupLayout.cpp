/*
 * Works out where each item of a popup menu goes, in two passes. The first measures the items one
 * by one, asking the owner window about owner-drawn ones; the second cuts the list into columns,
 * gives each column the width of its widest item and stacks the rows. An owner can alter or
 * destroy the menu while it answers, so the menu is found again by handle around each measurement
 * and once more before the second pass. The string height found here is also the least height of
 * bitmap items and the suggested height of owner-drawn ones.
 */
#include "platform/menus/PopupLayout.h"

#include <algorithm>

#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/text/Text.h"
#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuObject.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"

namespace win::menus {
namespace {

// A memory DC with the menu font, for measuring.
class MeasuringDc {
 public:
  MeasuringDc() : m_dc(CreateCompatibleDC(nullptr)) { SelectObject(m_dc, MenuFont()); }
  ~MeasuringDc() { DeleteDC(m_dc); }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;

  // DT_CALCRECT only measures. Without DT_NOPREFIX a "&" prefix adds no width, which matches how
  // labels are drawn.
  int Width(std::u16string_view text, HFONT font) const {
    if (text.empty()) return 0;
    const ObjectSelector selected(m_dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(m_dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    return r.right - r.left;
  }
  int TextHeight() const {
    TEXTMETRICW tm;
    return GetTextMetricsW(m_dc, &tm) ? tm.tmHeight : 13;
  }

 private:
  HDC m_dc;
};

// An item fills either fixedWidth or the label and accelerator pair; a separator leaves all three
// at 0 and so never widens its column.
struct Measured {
  int height = 0;
  int fixedWidth = 0;  // owner-drawn and bitmap items: their whole width
  int label = 0;       // string items: label and accelerator widths
  int accelerator = 0;
};

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info;
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

Measured Measure(const MenuItem& item, HWND owner, const MeasuringDc& dc) {
  Measured m;
  if (item.IsOwnerDraw()) {
    // The height starts as that of a string item, so an owner that leaves it alone still gets a
    // normal row.
    MEASUREITEMSTRUCT mis{ODT_MENU, 0, item.id, 0, static_cast<UINT>(StringItemHeight()), item.data};
    if (owner) SendMessageW(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    // From here only mis is read: item refers into the menu, which the owner may just have
    // changed.
    m.height = static_cast<int>(mis.itemHeight);
    m.fixedWidth = static_cast<int>(mis.itemWidth) + kOwnerDrawExtra;
    return m;
  }
  if (item.IsSeparator()) {
    m.height = kSeparatorHeight;
    return m;
  }
  if (item.type & MFT_BITMAP) {
    const SIZE size = BitmapSize(item.bitmap);
    m.height = std::max<int>(size.cy, StringItemHeight());
    m.fixedWidth = kCheckColumn + size.cx + kArrowColumn;
    return m;
  }
  const HFONT font = (item.state & MFS_DEFAULT) ? MenuBoldFont() : MenuFont();
  m.label = dc.Width(LabelOf(item), font);
  m.accelerator = dc.Width(AcceleratorOf(item), font);
  // Without a bitmap the second value is 2 and the string height wins; a 20-pixel bitmap asks for
  // 22.
  m.height = std::max<int>(StringItemHeight(), BitmapSize(item.bitmap).cy + 2);
  return m;
}

}  // namespace

int StringItemHeight() {
  // Measured on the first call and kept for the life of the process.
  static const int height = [] {
    const MeasuringDc dc;
    return std::max(dc.TextHeight() + 4, GetSystemMetrics(SM_CYMENUCHECK) + 4);
  }();
  return height;
}

PopupLayout LayoutPopup(HMENU handle, HWND owner) {
  PopupLayout layout;
  const Menu* menu = FindMenu(handle);
  if (!menu) return layout;
  const MeasuringDc dc;
  std::vector<Measured> measured;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    // The owner may change the menu while it measures; the layout follows what is left.
    if (!(menu = FindMenu(handle)) || i >= menu->items.size()) break;
    measured.push_back(Measure(menu->items[i], owner, dc));
  }
  if (!(menu = FindMenu(handle))) return layout;
  // Items may have been removed after they were measured; cutting the list keeps every index below
  // valid for menu->items.
  if (measured.size() > menu->items.size()) measured.resize(menu->items.size());
  layout.items.resize(measured.size());

  int x = 0, height = 0;
  std::size_t start = 0;
  while (start < measured.size()) {
    // Starting at start + 1 puts at least one item in each column, so a break on the very first
    // item opens no empty column.
    std::size_t end = start + 1;
    while (end < measured.size() && !menu->items[end].StartsColumn()) ++end;
    int label = 0, accelerator = 0, fixed = 0;
    for (std::size_t i = start; i < end; ++i) {
      label = std::max(label, measured[i].label);
      accelerator = std::max(accelerator, measured[i].accelerator);
      fixed = std::max(fixed, measured[i].fixedWidth);
    }
    // The widest label and the widest accelerator may belong to different items: 60 and 30 reserve
    // 90 pixels plus the gap, so that accelerators line up clear of all labels.
    const int strings = kCheckColumn + label + (accelerator ? kAcceleratorGap + accelerator : 0) + kArrowColumn;
    const int width = std::max(strings, fixed);
    int y = 0;
    for (std::size_t i = start; i < end; ++i) {
      // Heights 17, 9 and 17 give tops 0, 17 and 26 and a column height of 43.
      layout.items[i] = {x, y, x + width, y + measured[i].height};
      y += measured[i].height;
    }
    height = std::max(height, y);
    // The gap goes only between columns, so x ends as the exact client width.
    x += width + (end < measured.size() ? kColumnGap : 0);
    start = end;
  }
  layout.client = {x, height};
  return layout;
}

}  // namespace win::menus
