/*
 * Runs a header control: a row of columns that can be resized by their dividers, pressed like
 * buttons, reordered and painted. Dispatch routes each message to a handler that works on the
 * window's HeaderData, where a column keeps its index and a separate order vector gives its place
 * from left to right. A mouse press goes through HitTest and captures the mouse; a divider drag
 * finishes in EndTrack, also when the capture is lost. Changes to existing items are offered to
 * the parent first, which can refuse them, and reported once stored.
 */
#include "platform/commctrl/Header.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/commctrl/ItemText.h"
#include "platform/commctrl/Notify.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::commctrl {
namespace {

using controls::Client;
using controls::Style;

using controls::PointFromLParam;

constexpr int kDividerReach = 3;  // pixels either side of a divider that grab it

// width is never negative, because both places that write it clamp at 0.
struct Column {
  int width = 0;
  std::u16string text;
  int format = HDF_LEFT | HDF_STRING;
  LPARAM param = 0;
  int image = 0;
};

// order holds each index from 0 to columns.size() - 1 exactly once, so whatever adds or removes a
// column must renumber it as well. pressed and tracked are column indexes, with -1 for none. The
// image list and font are borrowed handles that this code never destroys.
struct HeaderData {
  std::vector<Column> columns;
  std::vector<int> order;  // column indexes in display order
  HIMAGELIST images = nullptr;
  HFONT font = nullptr;
  bool unicodeNotify = true;
  int pressed = -1;
  bool pressedInside = false;
  int tracked = -1;  // column whose divider is being dragged
  int trackStartX = 0;
  int trackStartWidth = 0;
  int trackWidth = 0;
};

// Only the code depends on the parent's character set. The item records sent along are HDITEMW
// either way, and none of them has HDI_TEXT set.
UINT Code(const HeaderData& data, UINT wide, UINT ansi) { return data.unicodeNotify ? wide : ansi; }

// Adds up widths in display order until it meets the column, so no positions need updating after a
// move or resize. With widths 50, 30, 20 and order {2, 0, 1}, column 0 spans x from 20 to 70. An
// index that isn't in the order gives an empty rectangle.
RECT ItemRect(HWND hwnd, const HeaderData& data, int index) {
  int x = 0;
  for (const int i : data.order) {
    const int w = data.columns[static_cast<std::size_t>(i)].width;
    if (i == index) return {x, 0, x + w, Client(hwnd).bottom};
    x += w;
  }
  return {0, 0, 0, 0};
}

// Points above, below or left of the client are settled first, and these flags can combine, as for
// a point both above and to the left. The right edge is tested last, so a column that reaches past
// it can still be hit there.
void HitTest(HWND hwnd, const HeaderData& data, HDHITTESTINFO& info) {
  const RECT client = Client(hwnd);
  const POINT p = info.pt;
  info.iItem = -1;
  info.flags = 0;
  if (p.y < 0) info.flags |= HHT_ABOVE;
  if (p.y >= client.bottom) info.flags |= HHT_BELOW;
  if (p.x < 0) info.flags |= HHT_TOLEFT;
  if (info.flags) return;
  // Dividers first, from the last column back, so that a zero-width column's stays reachable.
  for (auto it = data.order.rbegin(); it != data.order.rend(); ++it) {
    const RECT r = ItemRect(hwnd, data, *it);
    // A divider at x = 100 answers for 98 to 102. A zero-width column there takes only 100 to 102
    // and leaves 98 and 99 to the divider of the column before it, so both can be dragged.
    if (std::abs(p.x - r.right) < kDividerReach && (r.right > r.left || p.x >= r.right)) {
      info.iItem = *it;
      info.flags = r.right > r.left ? HHT_ONDIVIDER : HHT_ONDIVOPEN;
      return;
    }
  }
  for (const int i : data.order)
    if (controls::PointIn(ItemRect(hwnd, data, i), p)) {
      info.iItem = i;
      info.flags = HHT_ONHEADER;
      return;
    }
  info.flags = p.x >= client.right ? HHT_TORIGHT : HHT_NOWHERE;
}

// Returns the parent's answer; callers take nonzero as a refusal for the codes that ask first.
// item points at the caller's own record, so the parent can write into it.
LRESULT NotifyItem(HWND hwnd, UINT code, int index, HDITEMW* item = nullptr) {
  NMHEADER nm;
  nm.iItem = index;
  nm.pitem = item;
  return SendNotify(hwnd, code, nm.hdr);
}

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// A width change is asked of the parent and then told to it.
bool ChangeWidth(HWND hwnd, HeaderData& data, int index, int width) {
  HDITEMW item;
  item.mask = HDI_WIDTH;
  item.cxy = width;
  if (NotifyItem(hwnd, Code(data, HDN_ITEMCHANGINGW, HDN_ITEMCHANGINGA), index, &item)) return false;
  // The parent's handler may have deleted columns while it was being asked, so the index is
  // checked again.
  if (index >= static_cast<int>(data.columns.size())) return false;
  // Reads the record rather than the width argument: a value the parent wrote into it is the one
  // stored.
  data.columns[static_cast<std::size_t>(index)].width = std::max(0, item.cxy);
  Repaint(hwnd);
  NotifyItem(hwnd, Code(data, HDN_ITEMCHANGEDW, HDN_ITEMCHANGEDA), index, &item);
  return true;
}

// ---- painting ------------------------------------------------------------------------------

void PaintSortArrow(HDC dc, int x, int centreY, bool up) {
  // Four rows: widest at the bottom for an upward arrow.
  for (int row = 0; row < 4; ++row) {
    // half runs 0, 1, 2, 3 for an upward arrow and back down for the other. Each row is 2 * half +
    // 1 pixels wide, so the rows measure 1, 3, 5 and 7, centred on x + 3.
    const int half = up ? row : 3 - row;
    const RECT line{x + 3 - half, centreY - 2 + row, x + 4 + half, centreY - 1 + row};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DSHADOW));
  }
}

void PaintColumn(HWND hwnd, const HeaderData& data, HDC dc, int index, const RECT& r) {
  const Column& c = data.columns[static_cast<std::size_t>(index)];
  const bool pressed = index == data.pressed && data.pressedInside;
  RECT edge = r;
  if (pressed)
    FrameRect(dc, &edge, GetSysColorBrush(COLOR_3DSHADOW));
  else
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  // A pressed column moves its picture, text and arrow one pixel right and down.
  const int shift = pressed ? 1 : 0;
  RECT text{r.left + 6 + shift, r.top + shift, r.right - 6 + shift, r.bottom + shift};
  int cx = 0, cy = 0;
  // If the icon size can't be had, no picture is drawn and the text keeps the full width.
  if ((c.format & HDF_IMAGE) && ImageList_GetIconSize(data.images, &cx, &cy)) {
    ImageList_Draw(data.images, c.image, dc, text.left, (r.top + r.bottom - cy) / 2 + shift, ILD_TRANSPARENT);
    text.left += cx + 4;
  }
  const bool arrow = c.format & (HDF_SORTUP | HDF_SORTDOWN);
  // The 12 pixels hold a 4-pixel gap and the 7-pixel arrow. A column too narrow to leave any text
  // space gets no arrow at all.
  if (arrow) text.right -= 12;
  UINT format = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
  switch (c.format & HDF_JUSTIFYMASK) {
    case HDF_RIGHT: format |= DT_RIGHT; break;
    case HDF_CENTER: format |= DT_CENTER; break;
    default: format |= DT_LEFT; break;
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextW(dc, c.text.c_str(), static_cast<int>(c.text.size()), &text, format);
  if (arrow && text.right > text.left)
    PaintSortArrow(dc, text.right + 4, (r.top + r.bottom) / 2, c.format & HDF_SORTUP);
}

void Paint(HWND hwnd, HeaderData& data, HDC dc) {
  const RECT client = Client(hwnd);
  // Covers the whole client area, which must happen here because WM_ERASEBKGND is answered without
  // painting anything.
  FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
  const ObjectSelector selectedFont(dc, controls::ControlFont(data.font));
  int right = 0;
  for (const int i : data.order) {
    const RECT r = ItemRect(hwnd, data, i);
    if (r.right > r.left) PaintColumn(hwnd, data, dc, i, r);
    right = std::max(right, static_cast<int>(r.right));
  }
  // The space beyond the last column looks like an empty one.
  if (right < client.right) {
    RECT filler{right, 0, client.right, client.bottom};
    DrawEdge(dc, &filler, EDGE_RAISED, BF_RECT);
  }
}

// ---- mouse ---------------------------------------------------------------------------------

LRESULT OnLButtonDown(HWND hwnd, HeaderData& data, LPARAM lp) {
  HDHITTESTINFO hit;
  hit.pt = PointFromLParam(lp);
  HitTest(hwnd, data, hit);
  if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
    // Asked before anything is stored or captured, so a refusal leaves nothing to undo.
    if (NotifyItem(hwnd, Code(data, HDN_BEGINTRACKW, HDN_BEGINTRACKA), hit.iItem)) return 0;
    data.tracked = hit.iItem;
    data.trackStartX = hit.pt.x;
    data.trackStartWidth = data.trackWidth = data.columns[static_cast<std::size_t>(hit.iItem)].width;
    SetCapture(hwnd);
  } else if ((hit.flags & HHT_ONHEADER) && (Style(hwnd) & HDS_BUTTONS)) {
    // Reached only with HDS_BUTTONS. Since a click is reported only for a pressed column, a header
    // without that style never sends one.
    data.pressed = hit.iItem;
    data.pressedInside = true;
    SetCapture(hwnd);
    Repaint(hwnd);
  }
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, HeaderData& data, LPARAM lp) {
  const POINT p = PointFromLParam(lp);
  if (data.tracked >= 0) {
    // Computed from the fixed starting values, not from the last step, so clamping at 0 causes no
    // drift. A column 80 wide grabbed at x = 100 becomes 110 at x = 130 and 0 at x = 10, and is 80
    // again when the pointer returns.
    data.trackWidth = std::max(0, data.trackStartWidth + p.x - data.trackStartX);
    if (Style(hwnd) & HDS_FULLDRAG) {
      // Full dragging resizes the column at every move, with the parent asked each time. Without
      // it the column keeps its width until EndTrack, and the parent is only told how far the drag
      // has got.
      ChangeWidth(hwnd, data, data.tracked, data.trackWidth);
    } else {
      HDITEMW item;
      item.mask = HDI_WIDTH;
      item.cxy = data.trackWidth;
      // The parent may end the drag; the width it had reached then stands.
      if (NotifyItem(hwnd, Code(data, HDN_TRACKW, HDN_TRACKA), data.tracked, &item) && GetCapture() == hwnd)
        ReleaseCapture();
    }
    return 0;
  }
  if (data.pressed >= 0) {
    HDHITTESTINFO hit;
    hit.pt = p;
    HitTest(hwnd, data, hit);
    // The divider zone counts as outside, since HitTest reports it with another flag. Repainting
    // happens only when the pointer crosses in or out.
    const bool inside = hit.iItem == data.pressed && (hit.flags & HHT_ONHEADER);
    if (inside != data.pressedInside) {
      data.pressedInside = inside;
      Repaint(hwnd);
    }
  }
  return 0;
}

void EndTrack(HWND hwnd, HeaderData& data) {
  // Cleared before the parent is told, so a capture change during its handler can't end the same
  // drag a second time.
  const int index = std::exchange(data.tracked, -1);
  HDITEMW item;
  item.mask = HDI_WIDTH;
  item.cxy = data.trackWidth;
  NotifyItem(hwnd, Code(data, HDN_ENDTRACKW, HDN_ENDTRACKA), index, &item);
  // With full dragging the width is already in place. Otherwise this is where the column first
  // changes, provided its index still exists after the notification.
  if (!(Style(hwnd) & HDS_FULLDRAG) && index < static_cast<int>(data.columns.size()))
    ChangeWidth(hwnd, data, index, data.trackWidth);
}

// The release point counts, whether or not a move reported it first.
LRESULT OnLButtonUp(HWND hwnd, HeaderData& data, LPARAM lp) {
  const POINT p = PointFromLParam(lp);
  if (data.tracked >= 0) {
    const int width = std::max(0, data.trackStartWidth + p.x - data.trackStartX);
    // trackWidth still holds the width of the last move here, so one more change is made only if
    // the release point differs from it.
    if ((Style(hwnd) & HDS_FULLDRAG) && width != data.trackWidth) ChangeWidth(hwnd, data, data.tracked, width);
    data.trackWidth = width;
    // Releasing the capture brings WM_CAPTURECHANGED, which calls EndTrack, so trackWidth must be
    // final by now. The direct call serves a drag whose capture is already gone.
    if (GetCapture() == hwnd)
      ReleaseCapture();
    else
      EndTrack(hwnd, data);
    return 0;
  }
  if (data.pressed < 0) return 0;
  HDHITTESTINFO hit;
  hit.pt = p;
  HitTest(hwnd, data, hit);
  // Cleared before the capture is released, so that OnCaptureChanged finds no press to cancel.
  const int index = std::exchange(data.pressed, -1);
  const bool inside = hit.iItem == index && (hit.flags & HHT_ONHEADER);
  if (GetCapture() == hwnd) ReleaseCapture();
  Repaint(hwnd);
  // Sent last, when the press is fully wound up, because the parent may change the header in
  // reply.
  if (inside) NotifyItem(hwnd, Code(data, HDN_ITEMCLICKW, HDN_ITEMCLICKA), index);
  return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, HeaderData& data, LPARAM lp) {
  // lp names the window that gains the capture; if it is this one, nothing was lost. Otherwise a
  // divider drag ends at the width it had reached, while a press is dropped without a click.
  if (reinterpret_cast<HWND>(lp) == hwnd) return 0;
  if (data.tracked >= 0) EndTrack(hwnd, data);
  if (data.pressed >= 0) {
    data.pressed = -1;
    Repaint(hwnd);
  }
  return 0;
}

LRESULT OnLButtonDblClk(HWND hwnd, HeaderData& data, LPARAM lp) {
  HDHITTESTINFO hit;
  hit.pt = PointFromLParam(lp);
  HitTest(hwnd, data, hit);
  // Away from the dividers the second press of a quick pair is treated as an ordinary one, so fast
  // clicking still presses the column each time.
  if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN))
    NotifyItem(hwnd, Code(data, HDN_DIVIDERDBLCLICKW, HDN_DIVIDERDBLCLICKA), hit.iItem);
  else
    return OnLButtonDown(hwnd, data, lp);
  return 0;
}

// ---- items ---------------------------------------------------------------------------------

template <typename Char>
void Apply(Column& c, const HDITEMT<Char>& item) {
  // Only fields named in the mask are taken; the others keep their values, which for a new column
  // are the defaults of Column. HDI_ORDER is left to the callers because it concerns the order
  // vector.
  if (item.mask & HDI_WIDTH) c.width = std::max(0, item.cxy);
  if ((item.mask & HDI_TEXT) && HasText(item.pszText)) c.text = TextOf(item.pszText);
  if (item.mask & HDI_FORMAT) c.format = item.fmt;
  if (item.mask & HDI_LPARAM) c.param = item.lParam;
  if (item.mask & HDI_IMAGE) c.image = item.iImage;
}

// position counts places after the column has been taken out: moving column 0 to 2 in {0, 1, 2}
// gives {1, 2, 0}. Positions out of range go to the nearer end. index must already be in the
// order, since erasing at end() is undefined.
void MoveInOrder(HeaderData& data, int index, int position) {
  auto& order = data.order;
  order.erase(std::find(order.begin(), order.end(), index));
  position = std::clamp(position, 0, static_cast<int>(order.size()));
  order.insert(order.begin() + position, index);
}

template <typename Char>
LRESULT OnInsertItem(HWND hwnd, HeaderData& data, WPARAM where, const HDITEMT<Char>* item) {
  if (!item) return -1;
  // A position past the last column means append, so a caller can pass any large number.
  const int index = static_cast<int>(std::min<std::size_t>(where, data.columns.size()));
  Column c;
  Apply(c, *item);
  data.columns.insert(data.columns.begin() + index, std::move(c));
  // Columns from the new index on have moved up by one, so their entries follow before the new one
  // joins. Inserting at 1 into order {1, 0} gives {2, 0}, then {2, 0, 1}, and without HDI_ORDER
  // the column ends up at place 1: {2, 1, 0}.
  for (int& i : data.order)
    if (i >= index) ++i;
  data.order.push_back(index);
  MoveInOrder(data, index, (item->mask & HDI_ORDER) ? item->iOrder : index);
  Repaint(hwnd);
  return index;
}

LRESULT OnDeleteItem(HWND hwnd, HeaderData& data, WPARAM index) {
  if (index >= data.columns.size()) return FALSE;
  data.columns.erase(data.columns.begin() + static_cast<std::ptrdiff_t>(index));
  // The entry must go before the renumbering: deleting column 1 from {2, 1, 0} gives {2, 0} and
  // then {1, 0}. The other way round, two entries would be 1 for a moment and the wrong one could
  // be erased.
  data.order.erase(std::find(data.order.begin(), data.order.end(), static_cast<int>(index)));
  for (int& i : data.order)
    if (i > static_cast<int>(index)) --i;
  Repaint(hwnd);
  return TRUE;
}

template <typename Char>
LRESULT OnGetItem(const HeaderData& data, WPARAM index, HDITEMT<Char>* item) {
  if (!item || index >= data.columns.size()) return FALSE;
  const Column& c = data.columns[index];
  if (item->mask & HDI_WIDTH) item->cxy = c.width;
  if (item->mask & HDI_TEXT) CopyText(c.text, item->pszText, item->cchTextMax);
  if (item->mask & HDI_FORMAT) item->fmt = c.format;
  if (item->mask & HDI_LPARAM) item->lParam = c.param;
  if (item->mask & HDI_IMAGE) item->iImage = c.image;
  // A column doesn't store its display place, so it is looked up in the order.
  if (item->mask & HDI_ORDER)
    item->iOrder =
        static_cast<int>(std::find(data.order.begin(), data.order.end(), static_cast<int>(index)) - data.order.begin());
  return TRUE;
}

template <typename Char>
LRESULT OnSetItem(HWND hwnd, HeaderData& data, WPARAM index, const HDITEMT<Char>* item) {
  if (!item || index >= data.columns.size()) return FALSE;
  // The parent sees a copy without the text, because the caller's item may be ANSI while this
  // record is wide.
  HDITEMW told;
  told.mask = item->mask & ~HDI_TEXT;
  told.cxy = item->cxy;
  told.fmt = item->fmt;
  told.lParam = item->lParam;
  told.iImage = item->iImage;
  told.iOrder = item->iOrder;
  if (NotifyItem(hwnd, Code(data, HDN_ITEMCHANGINGW, HDN_ITEMCHANGINGA), static_cast<int>(index), &told)) return FALSE;
  if (index >= data.columns.size()) return FALSE;
  // Takes the caller's item, not the copy, so what the parent writes into its record has no effect
  // here, unlike in ChangeWidth.
  Apply(data.columns[index], *item);
  if (item->mask & HDI_ORDER) MoveInOrder(data, static_cast<int>(index), item->iOrder);
  Repaint(hwnd);
  NotifyItem(hwnd, Code(data, HDN_ITEMCHANGEDW, HDN_ITEMCHANGEDA), static_cast<int>(index), &told);
  return TRUE;
}

int Height(const HeaderData& data) {
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  return measure.Height() + 7;
}

// Moves no window: it fills in the position for the caller to apply and cuts the header's strip
// off the caller's rectangle. For an area of 200 by 100 at the origin and a height of 20, the
// header gets 200 by 20 and the area then starts at y = 20. A hidden header takes nothing.
LRESULT OnLayout(HWND hwnd, const HeaderData& data, HDLAYOUT* layout) {
  if (!layout || !layout->prc || !layout->pwpos) return FALSE;
  RECT& area = *layout->prc;
  const int height = (Style(hwnd) & HDS_HIDDEN) ? 0 : Height(data);
  *layout->pwpos = WINDOWPOS{};
  layout->pwpos->hwnd = hwnd;
  layout->pwpos->x = area.left;
  layout->pwpos->y = area.top;
  layout->pwpos->cx = area.right - area.left;
  layout->pwpos->cy = height;
  layout->pwpos->flags = SWP_NOZORDER | SWP_NOACTIVATE;
  area.top += height;
  return TRUE;
}

LRESULT OnGetOrderArray(const HeaderData& data, WPARAM count, int* out) {
  // The count must match exactly, being all that is known about the size of the caller's array.
  if (!out || count != data.order.size()) return FALSE;
  std::copy(data.order.begin(), data.order.end(), out);
  return TRUE;
}

// Accepted only as a permutation of the columns.
LRESULT OnSetOrderArray(HWND hwnd, HeaderData& data, WPARAM count, const int* in) {
  if (!in || count != data.columns.size()) return FALSE;
  std::vector<int> order(in, in + count);
  // Sorted, a valid order reads 0, 1, 2 and so on, which rules out duplicates and foreign indexes
  // together: {2, 0, 2} sorts to {0, 2, 2} and is refused. ItemRect relies on this when it indexes
  // columns without a check.
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(count);
  std::iota(expected.begin(), expected.end(), 0);
  if (sorted != expected) return FALSE;
  data.order = std::move(order);
  Repaint(hwnd);
  return TRUE;
}

LRESULT Dispatch(HWND hwnd, HeaderData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: data.unicodeNotify = ParentWantsUnicode(hwnd); return 0;
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: Repaint(hwnd); return 0;
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, data, lp);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd, data, lp);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, data, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data, lp);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, data, lp);
    case WM_SETFONT:
      data.font = reinterpret_cast<HFONT>(wp);
      // A nonzero lp asks for an immediate redraw with the new font.
      if (lp) Repaint(hwnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(data.columns.size());
    case HDM_INSERTITEMW: return OnInsertItem(hwnd, data, wp, reinterpret_cast<const HDITEMW*>(lp));
    case HDM_INSERTITEMA: return OnInsertItem(hwnd, data, wp, reinterpret_cast<const HDITEMA*>(lp));
    case HDM_DELETEITEM: return OnDeleteItem(hwnd, data, wp);
    case HDM_GETITEMW: return OnGetItem(data, wp, reinterpret_cast<HDITEMW*>(lp));
    case HDM_GETITEMA: return OnGetItem(data, wp, reinterpret_cast<HDITEMA*>(lp));
    case HDM_SETITEMW: return OnSetItem(hwnd, data, wp, reinterpret_cast<const HDITEMW*>(lp));
    case HDM_SETITEMA: return OnSetItem(hwnd, data, wp, reinterpret_cast<const HDITEMA*>(lp));
    case HDM_LAYOUT: return OnLayout(hwnd, data, reinterpret_cast<HDLAYOUT*>(lp));
    case HDM_HITTEST: {
      auto* info = reinterpret_cast<HDHITTESTINFO*>(lp);
      if (!info) return -1;
      HitTest(hwnd, data, *info);
      return info->iItem;
    }
    case HDM_GETITEMRECT: {
      if (!lp || wp >= data.columns.size()) return FALSE;
      *reinterpret_cast<RECT*>(lp) = ItemRect(hwnd, data, static_cast<int>(wp));
      return TRUE;
    }
    case HDM_SETIMAGELIST: {
      const HIMAGELIST old = std::exchange(data.images, reinterpret_cast<HIMAGELIST>(lp));
      Repaint(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(data.images);
    // A position past the end comes back unchanged.
    case HDM_ORDERTOINDEX: return wp < data.order.size() ? data.order[wp] : static_cast<LRESULT>(wp);
    case HDM_GETORDERARRAY: return OnGetOrderArray(data, wp, reinterpret_cast<int*>(lp));
    case HDM_SETORDERARRAY: return OnSetOrderArray(hwnd, data, wp, reinterpret_cast<const int*>(lp));
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT HeaderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<HeaderData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
