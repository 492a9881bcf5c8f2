/*
 * Runs the list view: rows and columns, selection, scrolling, painting and input. ListViewProc
 * passes each message with the window's ListData to Dispatch, which picks a handler. Handlers that
 * change the rows, columns, view or font end in Relayout, which places the header, corrects the
 * scroll position and repaints; selection and focus change through ChangeState, which asks the
 * parent first. A notification runs the parent's code, which may delete rows or destroy the
 * window, so code that continues after one has to look the window up again before it uses the
 * data. Column widths are held both here and in the header child, and messages in both directions
 * keep them equal.
 */
#include "platform/commctrl/ListView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/commctrl/Header.h"
#include "platform/commctrl/ItemText.h"
#include "platform/commctrl/ListViewLayout.h"
#include "platform/commctrl/Notify.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/system/CaseFold.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::commctrl {
namespace {

using controls::Client;
using controls::Style;
using namespace listview;
using controls::PointFromLParam;

// Pixels added to the widest text when a column is fitted; DrawLabel's margins of 2 at either side
// use 4 of them.
constexpr int kAutoSizePadding = 12;

// ---- scrolling -----------------------------------------------------------------------------

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

void UpdateScrollBars(HWND hwnd, ListData& data) {
  const int lines = LineCount(hwnd, data);
  const int page = LinesPerPage(hwnd, data);
  // Clamped before the style test, so top is in range even for a list without scroll bars. With 30
  // lines and 10 to a page top is at most 20; with 5 lines it is 0.
  data.top = std::clamp(data.top, 0, std::max(0, lines - page));
  if (Style(hwnd) & LVS_NOSCROLL) return;
  // In list view a line is a column of items, so that view scrolls sideways and the others scroll
  // down.
  const bool list = View(hwnd) == LVS_LIST;
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // The range includes its end: 30 lines are 0 to 29, and with a page of 10 the bar stops at 20,
  // just as the clamp above does.
  info.nMax = std::max(0, lines - 1);
  info.nPage = static_cast<UINT>(page);
  info.nPos = data.top;
  SetScrollInfo(hwnd, list ? SB_HORZ : SB_VERT, &info, TRUE);
  // The other bar is written as well, so that a change of view leaves no old range on it.
  SCROLLINFO none;
  none.fMask = SIF_RANGE | SIF_PAGE;
  SetScrollInfo(hwnd, list ? SB_VERT : SB_HORZ, &none, TRUE);
}

void PlaceHeader(HWND hwnd, ListData& data) {
  // There is no header until OnCreate has made it, nor if its creation failed.
  if (!data.header) return;
  const bool shown = View(hwnd) == LVS_REPORT && !(Style(hwnd) & LVS_NOCOLUMNHEADER);
  RECT area = Client(hwnd);
  WINDOWPOS pos;
  HDLAYOUT layout{&area, &pos};
  // The header works out its own place within the client area and returns it in pos. This is asked
  // in each view, and the flags below then show or hide the window.
  SendMessageW(data.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
  SetWindowPos(data.header, nullptr, pos.x, pos.y, pos.cx, pos.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// To be called after a change that affects the number of lines or where they lie, such as rows,
// columns, view, font or window size.
void Relayout(HWND hwnd, ListData& data) {
  PlaceHeader(hwnd, data);
  UpdateScrollBars(hwnd, data);
  Repaint(hwnd);
}

// Takes a top that may be out of range and leaves the clamping to UpdateScrollBars. The comparison
// comes after it: scrolling up from 0 to -3 ends at 0 again and repaints nothing.
void ScrollTo(HWND hwnd, ListData& data, int top) {
  const int old = data.top;
  data.top = top;
  UpdateScrollBars(hwnd, data);
  if (data.top != old) Repaint(hwnd);
}

bool EnsureVisible(HWND hwnd, ListData& data, int i) {
  if (!Valid(data, i)) return false;
  const int line = i / PerLine(hwnd, data);
  const int page = LinesPerPage(hwnd, data);
  if (line < data.top)
    ScrollTo(hwnd, data, line);
  else if (line >= data.top + page)
    ScrollTo(hwnd, data, line - page + 1);
  return true;
}

LRESULT OnScrollMessage(HWND hwnd, ListData& data, WORD code, int bar) {
  // For thumb codes the position is read from the bar, as the message itself has only 16 bits for
  // it. An empty result means the code causes no scrolling.
  const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
  const std::optional<int> top =
      controls::TopAfterScroll(code, data.top, LinesPerPage(hwnd, data), LineCount(hwnd, data),
                               thumb ? controls::ThumbTrackPosition(hwnd, bar) : 0);
  if (top) ScrollTo(hwnd, data, *top);
  return 0;
}

// Pixels become whole lines, rounded away from zero, as a scroll by part of a row still moves one.
LRESULT OnScroll(HWND hwnd, ListData& data, int dx, int dy) {
  const SIZE cell = CellSize(hwnd, data);
  const bool list = View(hwnd) == LVS_LIST;
  const int pixels = list ? dx : dy;
  const int size = std::max<int>(1, list ? cell.cx : cell.cy);
  // With rows 17 high, 20 pixels give (20 + 16) / 17 = 2 lines and -5 pixels give -(21 / 17) = -1.
  // The negative case is computed on the positive amount because integer division cuts towards
  // zero; 0 stays 0.
  const int lines = pixels > 0 ? (pixels + size - 1) / size : -((-pixels + size - 1) / size);
  ScrollTo(hwnd, data, data.top + lines);
  return TRUE;
}

// ---- state changes -------------------------------------------------------------------------

LRESULT NotifyList(HWND hwnd, UINT code, int item, int subItem = 0, UINT newState = 0, UINT oldState = 0,
                   UINT changed = 0, LPARAM param = 0) {
  NMLISTVIEW nm;
  nm.iItem = item;
  nm.iSubItem = subItem;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  nm.lParam = param;
  // The parent's answer goes back to the caller. ChangeState reads nonzero as a refusal, and
  // OnDeleteAll as a wish for no single notices.
  return SendNotify(hwnd, code, nm.hdr);
}

// Asks the parent, changes, tells it; false when refused or nothing changed.
bool ChangeState(HWND hwnd, ListData& data, int i, UINT state, UINT mask) {
  if (!Valid(data, i)) return false;
  const UINT old = data.rows[static_cast<std::size_t>(i)].state;
  // Bits outside the mask are kept. A focused row given LVIS_SELECTED in both state and mask ends
  // up focused and selected.
  const UINT wanted = (old & ~mask) | (state & mask);
  // Asking for what is already so sends nothing, so callers may run over all the rows without
  // flooding the parent.
  if (wanted == old) return false;
  // Copied now, because the row may have moved or gone by the time of the second notice.
  const LPARAM param = data.rows[static_cast<std::size_t>(i)].param;
  if (NotifyList(hwnd, LVN_ITEMCHANGING, i, 0, wanted, old, LVIF_STATE, param)) return false;
  // The window is looked up first: if the parent destroyed it, data no longer exists and Valid
  // must not read it. After that the index is tested again, as rows may have been deleted.
  if (!FindWindowOwned<ListData>(hwnd) || !Valid(data, i)) return false;
  data.rows[static_cast<std::size_t>(i)].state = wanted;
  Repaint(hwnd);
  NotifyList(hwnd, LVN_ITEMCHANGED, i, 0, wanted, old, LVIF_STATE, param);
  return true;
}

// Focus is a bit in the row and not a stored index, so it travels with the row through insertions,
// deletions and sorting. The price is this scan; -1 means no row has it.
int FocusedItem(const ListData& data) {
  for (int i = 0; i < Count(data); ++i)
    if (data.rows[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) return i;
  return -1;
}

// One item alone selected and focused: the others lose their selection first, the old focus next.
void SelectOnly(HWND hwnd, ListData& data, int i) {
  for (int other = 0; other < Count(data); ++other)
    if (other != i && (data.rows[static_cast<std::size_t>(other)].state & LVIS_SELECTED)) {
      // A row that has both bits loses them in one change, so the parent hears of it once and not
      // twice.
      const bool focus = data.rows[static_cast<std::size_t>(other)].state & LVIS_FOCUSED;
      ChangeState(hwnd, data, other, 0, LVIS_SELECTED | (focus ? LVIS_FOCUSED : 0));
    }
  // The focus can also rest on a row that is not selected, for instance after a control-click has
  // switched it off. The loop above passes over such a row.
  const int focus = FocusedItem(data);
  if (focus >= 0 && focus != i) ChangeState(hwnd, data, focus, 0, LVIS_FOCUSED);
  // With i as -1 everything is cleared, and the anchor stays where it was.
  if (Valid(data, i)) {
    ChangeState(hwnd, data, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // A later shift-click extends the selection from here.
    data.anchor = i;
    EnsureVisible(hwnd, data, i);
  }
}

// Message-made changes keep the rules a user's clicks keep: one focus, one selection in single mode.
LRESULT OnSetItemState(HWND hwnd, ListData& data, int i, const LVITEMW* item) {
  if (!item) return FALSE;
  if (i == -1) {
    // Index -1 addresses all rows. Each goes through ChangeState by itself, so the parent can
    // refuse one and allow the next.
    for (int each = 0; each < Count(data); ++each) ChangeState(hwnd, data, each, item->state, item->stateMask);
    return TRUE;
  }
  if (!Valid(data, i)) return FALSE;
  // The old focus is taken away only when the request sets the focus; a request that clears it
  // concerns row i alone.
  if ((item->stateMask & LVIS_FOCUSED) && (item->state & LVIS_FOCUSED)) {
    const int focus = FocusedItem(data);
    if (focus >= 0 && focus != i) ChangeState(hwnd, data, focus, 0, LVIS_FOCUSED);
  }
  if ((Style(hwnd) & LVS_SINGLESEL) && (item->stateMask & LVIS_SELECTED) && (item->state & LVIS_SELECTED))
    for (int other = 0; other < Count(data); ++other)
      if (other != i) ChangeState(hwnd, data, other, 0, LVIS_SELECTED);
  ChangeState(hwnd, data, i, item->state, item->stateMask);
  return TRUE;
}

// ---- items ---------------------------------------------------------------------------------

void SetText(Row& row, int subItem, std::u16string text) {
  if (subItem < 0) return;
  // Cells in between are filled with empty texts: setting cell 3 of a row with one text makes
  // four, with 1 and 2 empty.
  if (static_cast<int>(row.texts.size()) <= subItem) row.texts.resize(static_cast<std::size_t>(subItem) + 1);
  row.texts[static_cast<std::size_t>(subItem)] = std::move(text);
}

// Finds where a text belongs in a sorted list, or -1 if the list has no sort style. It returns the
// first row that must come after the text, ignoring case, so equals go behind the ones already
// there: "pear" added to "apple", "Pear" gets 2. Ascending wins if both styles are set.
int SortedPlace(HWND hwnd, const ListData& data, const std::u16string& text) {
  const DWORD style = Style(hwnd);
  if (!(style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))) return -1;
  const std::u16string key = FoldCase(text);
  const bool ascending = style & LVS_SORTASCENDING;
  for (int i = 0; i < Count(data); ++i) {
    const std::u16string other = FoldCase(TextAt(data.rows[static_cast<std::size_t>(i)], 0));
    if (ascending ? key < other : key > other) return i;
  }
  return Count(data);
}

// Builds the row completely, inserts it and then tells the parent. Only cell 0 can be inserted;
// further cells are set afterwards. The result is the index really used, which in a sorted list
// can differ from the one asked for.
template <typename Char>
LRESULT OnInsertItem(HWND hwnd, ListData& data, const LVITEMT<Char>* item) {
  if (!item || item->iSubItem != 0 || item->iItem < 0) return -1;
  Row row;
  if ((item->mask & LVIF_TEXT) && HasText(item->pszText)) SetText(row, 0, TextOf(item->pszText));
  if (item->mask & LVIF_IMAGE) row.image = item->iImage;
  if (item->mask & LVIF_PARAM) row.param = item->lParam;
  if (item->mask & LVIF_INDENT) row.indent = item->iIndent;
  const UINT state = (item->mask & LVIF_STATE) ? item->state & item->stateMask : 0;
  const int sorted = SortedPlace(hwnd, data, TextAt(row, 0));
  // A sort style overrides the caller's index. Otherwise an index past the end appends: 1000 in a
  // list of 4 becomes 4.
  const int at = sorted >= 0 ? sorted : std::min(item->iItem, Count(data));
  data.rows.insert(data.rows.begin() + at, std::move(row));
  // Keeps the anchor on the same row: with the anchor at 3, an insertion at 3 moves it to 4. An
  // unset anchor of -1 is below each possible place and stays.
  if (data.anchor >= at) ++data.anchor;
  Relayout(hwnd, data);
  NotifyList(hwnd, LVN_INSERTITEM, at);
  // The parent has just been notified and may have destroyed the window or removed the row.
  if (state && FindWindowOwned<ListData>(hwnd) && Valid(data, at)) {
    LVITEMW change;
    change.state = state;
    change.stateMask = state;
    OnSetItemState(hwnd, data, at, &change);
  }
  return at;
}

// For cells other than 0 only the text is taken, since image, parameter, indent and state belong
// to the whole row. A null or callback text leaves the old text in place, unlike in OnSetItemText.
template <typename Char>
LRESULT OnSetItem(HWND hwnd, ListData& data, const LVITEMT<Char>* item) {
  if (!item || !Valid(data, item->iItem) || item->iSubItem < 0) return FALSE;
  Row& row = data.rows[static_cast<std::size_t>(item->iItem)];
  if ((item->mask & LVIF_TEXT) && HasText(item->pszText)) SetText(row, item->iSubItem, TextOf(item->pszText));
  if (item->iSubItem == 0) {
    if (item->mask & LVIF_IMAGE) row.image = item->iImage;
    if (item->mask & LVIF_PARAM) row.param = item->lParam;
    if (item->mask & LVIF_INDENT) row.indent = item->iIndent;
    // Comes last among the fields because it notifies the parent, who may delete rows; the
    // reference row must not be used after this.
    if (item->mask & LVIF_STATE) {
      LVITEMW change;
      change.state = item->state;
      change.stateMask = item->stateMask;
      OnSetItemState(hwnd, data, item->iItem, &change);
    }
  }
  Repaint(hwnd);
  return TRUE;
}

// Fills the fields named in the mask and leaves the others as the caller had them. Text goes into
// the caller's own buffer, cut to cchTextMax, and the state is limited to the bits in stateMask.
template <typename Char>
LRESULT OnGetItem(const ListData& data, LVITEMT<Char>* item) {
  if (!item || !Valid(data, item->iItem)) return FALSE;
  const Row& row = data.rows[static_cast<std::size_t>(item->iItem)];
  if (item->mask & LVIF_TEXT) CopyText(TextAt(row, item->iSubItem), item->pszText, item->cchTextMax);
  if (item->mask & LVIF_IMAGE) item->iImage = row.image;
  if (item->mask & LVIF_PARAM) item->lParam = row.param;
  if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
  if (item->mask & LVIF_INDENT) item->iIndent = row.indent;
  return TRUE;
}

template <typename Char>
LRESULT OnSetItemText(HWND hwnd, ListData& data, int i, const LVITEMT<Char>* item) {
  if (!item || !Valid(data, i) || item->iSubItem < 0) return FALSE;
  // The mask is not looked at, and a null or callback text empties the cell.
  SetText(data.rows[static_cast<std::size_t>(i)], item->iSubItem, TextOf(item->pszText));
  Repaint(hwnd);
  return TRUE;
}

template <typename Char>
LRESULT OnGetItemText(const ListData& data, int i, LVITEMT<Char>* item) {
  if (!item || !Valid(data, i)) return 0;
  return CopyText(TextAt(data.rows[static_cast<std::size_t>(i)], item->iSubItem), item->pszText, item->cchTextMax);
}

LRESULT OnDeleteItem(HWND hwnd, ListData& data, int i) {
  if (!Valid(data, i)) return FALSE;
  // Told while the row is still there, so the parent can query it and release what its parameter
  // stands for. The answer is ignored.
  NotifyList(hwnd, LVN_DELETEITEM, i, 0, 0, 0, 0, data.rows[static_cast<std::size_t>(i)].param);
  if (!FindWindowOwned<ListData>(hwnd) || !Valid(data, i)) return FALSE;
  data.rows.erase(data.rows.begin() + i);
  // Keeps the anchor on its row: with the anchor at 5, deleting row 2 makes it 4, and deleting row
  // 5 itself unsets it.
  if (data.anchor == i)
    data.anchor = -1;
  else if (data.anchor > i)
    --data.anchor;
  Relayout(hwnd, data);
  return TRUE;
}

// The parent may take the whole clearing on itself and be spared the single notices.
LRESULT OnDeleteAll(HWND hwnd, ListData& data) {
  if (data.rows.empty()) return TRUE;
  const bool quiet = NotifyList(hwnd, LVN_DELETEALLITEMS, -1) != 0;
  if (!quiet)
    for (int i = 0; i < Count(data); ++i)
      NotifyList(hwnd, LVN_DELETEITEM, i, 0, 0, 0, 0, data.rows[static_cast<std::size_t>(i)].param);
  // The rows go after the notices, so the indices told to the parent were still good while it
  // handled them.
  data.rows.clear();
  data.top = 0;
  data.anchor = -1;
  Relayout(hwnd, data);
  return TRUE;
}

// Searches in one of two ways. With a direction it steps over the layout from a valid start;
// without one it goes through the indices after start, so that -1 begins at row 0. A row matches
// if it has all the wanted state bits, and with none wanted each row matches.
LRESULT OnGetNextItem(HWND hwnd, const ListData& data, int start, UINT flags) {
  const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED);
  auto matches = [&](int i) { return (data.rows[static_cast<std::size_t>(i)].state & wanted) == wanted; };
  const UINT direction = flags & (LVNI_ABOVE | LVNI_BELOW | LVNI_TOLEFT | LVNI_TORIGHT);
  if (direction) {
    if (!Valid(data, start)) return -1;
    const bool list = View(hwnd) == LVS_LIST;
    const int line = View(hwnd) == LVS_REPORT ? 1 : PerLine(hwnd, data);
    // In list view the items run down first, so a step sideways skips a whole column. With 10
    // items to a column, right adds 10 and down adds 1; in an icon view with 4 to a line, right
    // adds 1 and down adds 4.
    const int across = list ? line : 1, down = list ? 1 : line;
    const int step = direction & LVNI_ABOVE    ? -down
                     : direction & LVNI_BELOW  ? down
                     : direction & LVNI_TOLEFT ? -across
                                               : across;
    for (int i = start + step; Valid(data, i); i += step)
      if (matches(i)) return i;
    return -1;
  }
  for (int i = std::max(start + 1, 0); i < Count(data); ++i)
    if (matches(i)) return i;
  return -1;
}

// Looks for a row by parameter or by the text of cell 0, ignoring case. The parameter takes
// precedence if both are asked for, and a partial search accepts rows whose text begins with the
// key.
template <typename Char>
LRESULT OnFindItem(const ListData& data, int start, const LVFINDINFOT<Char>* find) {
  if (!find) return -1;
  const std::u16string key =
      (find->flags & (LVFI_STRING | LVFI_PARTIAL)) ? FoldCase(TextOf(find->psz)) : std::u16string();
  auto matches = [&](int i) {
    const Row& row = data.rows[static_cast<std::size_t>(i)];
    if (find->flags & LVFI_PARAM) return row.param == find->lParam;
    if (!(find->flags & (LVFI_STRING | LVFI_PARTIAL))) return false;
    const std::u16string text = FoldCase(TextAt(row, 0));
    return (find->flags & LVFI_PARTIAL) ? text.rfind(key, 0) == 0 : text == key;
  };
  const int count = Count(data);
  // Begins after start and visits at most count rows. With 3 rows, start 1 and wrapping, the order
  // is 2, 0, 1, so the start row comes last. An empty list never enters the loop, which keeps the
  // remainder from dividing by zero.
  for (int step = 1; step <= count; ++step) {
    const int i = start + step;
    if (i >= count && !(find->flags & LVFI_WRAP)) break;
    if (matches(i % count)) return i % count;
  }
  return -1;
}

LRESULT OnSortItems(HWND hwnd, ListData& data, LPARAM sortParam, PFNLVCOMPARE compare) {
  if (!compare) return FALSE;
  // The callback gets the two rows' parameters, not their indices. Rows it calls equal keep their
  // order, and state moves along with its row.
  std::stable_sort(data.rows.begin(), data.rows.end(),
                   [&](const Row& a, const Row& b) { return compare(a.param, b.param, sortParam) < 0; });
  // The old anchor index may now name another row, so the anchor is set to the focused one.
  data.anchor = FocusedItem(data);
  Repaint(hwnd);
  return TRUE;
}

LRESULT OnGetItemRect(HWND hwnd, const ListData& data, int i, RECT* r) {
  if (!r || !Valid(data, i)) return FALSE;
  // On entry left holds the code of the wanted part; it has to be read before the rectangle is
  // written over it.
  switch (r->left) {
    case LVIR_ICON: *r = IconRect(hwnd, data, i); break;
    case LVIR_LABEL: *r = LabelRect(hwnd, data, i); break;
    case LVIR_SELECTBOUNDS: {
      const RECT icon = IconRect(hwnd, data, i), label = LabelRect(hwnd, data, i);
      *r = {std::min(icon.left, label.left), std::min(icon.top, label.top), std::max(icon.right, label.right),
            std::max(icon.bottom, label.bottom)};
      break;
    }
    default: *r = Bounds(hwnd, data, i); break;
  }
  return TRUE;
}

LRESULT OnGetSubItemRect(HWND hwnd, const ListData& data, int i, RECT* r) {
  if (!r || !Valid(data, i) || View(hwnd) != LVS_REPORT) return FALSE;
  // On entry top holds the column and left the part. The column is copied because the result
  // overwrites the same record.
  const int column = r->top;
  if (column < 0 || column >= static_cast<int>(data.columns.size())) return FALSE;
  // The bounds of column 0 are those of the whole row; its other parts, and the other columns,
  // give the single cell.
  if (column == 0 && r->left == LVIR_BOUNDS)
    *r = Bounds(hwnd, data, i);
  else
    *r = SubItemRect(hwnd, data, i, column);
  return TRUE;
}

// ---- columns -------------------------------------------------------------------------------

HDITEMW HeaderItemOf(const Column& c) {
  HDITEMW item;
  item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
  // Points into the column's own string, so the record is good only while that column exists
  // unchanged. The callers send it at once. The cast is there because the field also serves for
  // reading texts; the receiver must not write through it.
  item.pszText = const_cast<char16_t*>(c.text.c_str());
  item.cxy = c.width;
  // The alignment bits are passed on as they are, as both controls number left, right and center
  // alike.
  item.fmt = (c.format & LVCFMT_JUSTIFYMASK) | HDF_STRING;
  return item;
}

// Copies the fields named in the mask and keeps the others. Negative widths become 0, and a null
// or callback text leaves the title alone.
template <typename Char>
void ApplyColumn(Column& c, const LVCOLUMNT<Char>& column) {
  if (column.mask & LVCF_FMT) c.format = column.fmt;
  if (column.mask & LVCF_WIDTH) c.width = std::max(0, column.cx);
  if ((column.mask & LVCF_TEXT) && HasText(column.pszText)) c.text = TextOf(column.pszText);
  if (column.mask & LVCF_SUBITEM) c.subItem = column.iSubItem;
  if (column.mask & LVCF_IMAGE) c.image = column.iImage;
}

template <typename Char>
LRESULT OnInsertColumn(HWND hwnd, ListData& data, WPARAM where, const LVCOLUMNT<Char>* column) {
  if (!column) return -1;
  // The index is unsigned, so a caller's -1 arrives as a huge number and appends, like other
  // values past the end.
  const int at = static_cast<int>(std::min<std::size_t>(where, data.columns.size()));
  Column c;
  // Unless the caller names a cell, the column shows the one with its own index. It is set before
  // ApplyColumn, so that LVCF_SUBITEM can override it. Existing columns keep their cells.
  c.subItem = at;
  ApplyColumn(c, *column);
  data.columns.insert(data.columns.begin() + at, c);
  if (data.header) {
    HDITEMW item = HeaderItemOf(c);
    // Inserted at the same index as in data.columns: both sides have to agree on indices, since
    // OnNotify uses the header's directly.
    SendMessageW(data.header, HDM_INSERTITEMW, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
  }
  Relayout(hwnd, data);
  return at;
}

template <typename Char>
LRESULT OnSetColumn(HWND hwnd, ListData& data, WPARAM i, const LVCOLUMNT<Char>* column) {
  if (!column || i >= data.columns.size()) return FALSE;
  ApplyColumn(data.columns[i], *column);
  if (data.header) {
    // Sends title, width and alignment together, whichever of them the caller changed.
    HDITEMW item = HeaderItemOf(data.columns[i]);
    SendMessageW(data.header, HDM_SETITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  Relayout(hwnd, data);
  return TRUE;
}

template <typename Char>
LRESULT OnGetColumn(const ListData& data, WPARAM i, LVCOLUMNT<Char>* column) {
  if (!column || i >= data.columns.size()) return FALSE;
  const Column& c = data.columns[i];
  if (column->mask & LVCF_FMT) column->fmt = c.format;
  if (column->mask & LVCF_WIDTH) column->cx = c.width;
  if (column->mask & LVCF_TEXT) CopyText(c.text, column->pszText, column->cchTextMax);
  if (column->mask & LVCF_SUBITEM) column->iSubItem = c.subItem;
  if (column->mask & LVCF_IMAGE) column->iImage = c.image;
  return TRUE;
}

LRESULT OnDeleteColumn(HWND hwnd, ListData& data, WPARAM i) {
  if (i >= data.columns.size()) return FALSE;
  // The rows keep their texts. The other columns find theirs by subItem, which does not change,
  // and so still show the right cells.
  data.columns.erase(data.columns.begin() + static_cast<std::ptrdiff_t>(i));
  if (data.header) SendMessageW(data.header, HDM_DELETEITEM, i, 0);
  Relayout(hwnd, data);
  return TRUE;
}

LRESULT OnSetColumnWidth(HWND hwnd, ListData& data, WPARAM i, int width) {
  // Columns of a list view all have the cell width, so a single one cannot be set.
  if (View(hwnd) == LVS_LIST) return FALSE;
  if (i >= data.columns.size()) return FALSE;
  Column& c = data.columns[i];
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    const bool useHeader = width == LVSCW_AUTOSIZE_USEHEADER;
    const controls::TextMeasure measure(controls::ControlFont(data.font));
    int widest = useHeader ? measure.Width(c.text) : 0;
    for (const Row& row : data.rows) widest = std::max(widest, measure.Width(TextAt(row, c.subItem)));
    // The first column also holds the small icon: a widest text of 80 and an icon of 16 give 80 +
    // 12 + 16 = 108.
    width = widest + kAutoSizePadding + (i == 0 ? IconSize(data.small).cx : 0);
    // Fitting its header, the last column takes the rest of the window.
    if (useHeader && i + 1 == data.columns.size()) {
      int left = 0;
      for (std::size_t k = 0; k + 1 < data.columns.size(); ++k) left += data.columns[k].width;
      // In a client area 400 wide with 250 taken by the columns before it, the last one gets at
      // least 150.
      width = std::max(width, static_cast<int>(Client(hwnd).right) - left);
    }
  }
  // A negative width other than the two special values ends as 0.
  c.width = std::max(0, width);
  if (data.header) {
    HDITEMW item;
    item.mask = HDI_WIDTH;
    item.cxy = c.width;
    SendMessageW(data.header, HDM_SETITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  Relayout(hwnd, data);
  return TRUE;
}

// The header tells its parent, the list, of clicks and new widths.
LRESULT OnNotify(HWND hwnd, ListData& data, const NMHDR* hdr) {
  // Without a header nothing is accepted, so a null sender cannot pass for a missing header.
  if (!hdr || hdr->hwndFrom != data.header || !data.header) return 0;
  const auto& nm = *reinterpret_cast<const NMHEADER*>(hdr);
  switch (hdr->code) {
    case HDN_ITEMCLICKW:
    // The click is not about a row, so the item is -1 and the column goes into the sub-item.
    case HDN_ITEMCLICKA: NotifyList(hwnd, LVN_COLUMNCLICK, -1, nm.iItem); return 0;
    case HDN_ITEMCHANGEDW:
    case HDN_ITEMCHANGEDA:
      if (nm.pitem && (nm.pitem->mask & HDI_WIDTH) && nm.iItem >= 0 &&
          nm.iItem < static_cast<int>(data.columns.size())) {
        // Only stored, not sent back: the header already has this width.
        data.columns[static_cast<std::size_t>(nm.iItem)].width = nm.pitem->cxy;
        Repaint(hwnd);
      }
      return 0;
  }
  // Everything else the header says goes on to the list's parent.
  if (const HWND parent = GetParent(hwnd))
    return SendMessageW(parent, WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
  return 0;
}

// ---- painting ------------------------------------------------------------------------------

void FillWith(HDC dc, const RECT& r, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

UINT Justify(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

void DrawLabel(HDC dc, const std::u16string& text, RECT r, UINT align) {
  r.left += 2;
  r.right -= 2;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void PaintItem(HWND hwnd, const ListData& data, HDC dc, int i) {
  const Row& row = data.rows[static_cast<std::size_t>(i)];
  const DWORD style = Style(hwnd);
  const bool report = View(hwnd) == LVS_REPORT;
  // A selection has two looks: highlight colours while the list has the focus, and a plain face
  // colour with normal text without it, if LVS_SHOWSELALWAYS is set. Without that style an
  // unfocused list shows no selection.
  const bool selected = (row.state & LVIS_SELECTED) && (data.focused || (style & LVS_SHOWSELALWAYS));
  const bool highlight = selected && data.focused;
  const RECT bounds = Bounds(hwnd, data, i);
  RECT label = LabelRect(hwnd, data, i);
  const bool fullRow = report && (data.exStyle & LVS_EX_FULLROWSELECT);
  // Starts at the label even for a full row, so the first icon is not covered by the mark.
  const RECT marked = fullRow ? RECT{label.left, bounds.top, bounds.right, bounds.bottom} : label;
  if (selected)
    FillWith(dc, marked, GetSysColor(highlight ? COLOR_HIGHLIGHT : COLOR_3DFACE));
  else if (data.textBackground != CLR_NONE && data.textBackground != data.background)
    FillWith(dc, label, data.textBackground);
  HIMAGELIST images = View(hwnd) == LVS_ICON ? data.normal : data.small;
  const RECT icon = IconRect(hwnd, data, i);
  if (images) {
    const SIZE size = IconSize(images);
    // Centred in height: an image 16 high in an icon area from 0 to 20 starts at (0 + 20 - 16) / 2
    // = 2.
    ImageList_Draw(images, row.image, dc, icon.left, (icon.top + icon.bottom - size.cy) / 2, ILD_TRANSPARENT);
  }
  SetBkMode(dc, TRANSPARENT);
  const COLORREF normalText = IsWindowEnabled(hwnd) ? data.text : GetSysColor(COLOR_GRAYTEXT);
  SetTextColor(dc, highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normalText);
  const UINT firstAlign = report && !data.columns.empty() ? Justify(data.columns.front().format)
                          : View(hwnd) == LVS_ICON        ? DT_CENTER
                                                          : DT_LEFT;
  DrawLabel(dc, TextAt(row, 0), label, firstAlign);
  if (report) {
    // The other cells take the highlight's text colour only if the mark lies behind them too.
    SetTextColor(dc, highlight && fullRow ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normalText);
    // Column 0 is done already, as the label. The rest find their text by subItem, not by
    // position.
    for (std::size_t c = 1; c < data.columns.size(); ++c)
      DrawLabel(dc, TextAt(row, data.columns[c].subItem), SubItemRect(hwnd, data, i, static_cast<int>(c)),
                Justify(data.columns[c].format));
  }
  if ((row.state & LVIS_FOCUSED) && data.focused) DrawFocusRect(dc, &marked);
}

void PaintGrid(HWND hwnd, const ListData& data, HDC dc) {
  const RECT client = Client(hwnd);
  const HBRUSH grid = GetSysColorBrush(COLOR_3DFACE);
  for (const RECT& c : ColumnRects(data)) {
    // The last pixel inside the column, drawn to the bottom of the window and not just to the last
    // row.
    const RECT line{c.right - 1, HeaderHeight(hwnd, data), c.right, client.bottom};
    FillRect(dc, &line, grid);
  }
  const int h = CellSize(hwnd, data).cy;
  // With a header 20 high and rows of 16 the lines lie at 35, 51 and so on, the last pixel of each
  // row.
  for (int y = HeaderHeight(hwnd, data) + h - 1; y < client.bottom; y += h) {
    const RECT line{0, y, client.right, y + 1};
    FillRect(dc, &line, grid);
  }
}

void Paint(HWND hwnd, ListData& data, HDC dc) {
  const RECT client = Client(hwnd);
  // CLR_NONE leaves what is already in the DC.
  if (data.background != CLR_NONE) FillWith(dc, client, data.background);
  const ObjectSelector selectedFont(dc, controls::ControlFont(data.font));
  // Declared after the font selector so that it is undone first: the clipping set below goes, and
  // then the old font comes back.
  const DcStateSaver saved(dc);
  // Keeps rows and grid out of the header's strip.
  IntersectClipRect(dc, 0, HeaderHeight(hwnd, data), client.right, client.bottom);
  if (View(hwnd) == LVS_REPORT && (data.exStyle & LVS_EX_GRIDLINES)) PaintGrid(hwnd, data, dc);
  const int per = PerLine(hwnd, data);
  const int first = data.top * per;
  // One line more than fits, for the one cut off at the edge: with top 5, 10 lines to a page and 1
  // item to a line, rows 5 to 15 are drawn.
  const int last = std::min(Count(data), (data.top + LinesPerPage(hwnd, data) + 1) * per);
  for (int i = first; i < last; ++i) PaintItem(hwnd, data, dc, i);
}

// ---- input ---------------------------------------------------------------------------------

LRESULT NotifyActivate(HWND hwnd, UINT code, int item, int subItem, POINT at) {
  NMITEMACTIVATE nm;
  nm.iItem = item;
  nm.iSubItem = subItem;
  nm.ptAction = at;
  return SendNotify(hwnd, code, nm.hdr);
}

// Selects the rows between the two, in either order, and deselects the others. The focus goes to
// the far end and the anchor is not touched, so with the anchor at 3 a shift-click on 7 selects 3
// to 7, and a following one on 1 selects 1 to 3.
void SelectRange(HWND hwnd, ListData& data, int from, int to) {
  const int low = std::min(from, to), high = std::max(from, to);
  for (int i = 0; i < Count(data); ++i) {
    const bool inside = i >= low && i <= high;
    ChangeState(hwnd, data, i, inside ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
  const int focus = FocusedItem(data);
  if (focus >= 0 && focus != to) ChangeState(hwnd, data, focus, 0, LVIS_FOCUSED);
  ChangeState(hwnd, data, to, LVIS_FOCUSED, LVIS_FOCUSED);
}

// Selection follows the press at once; the click itself is told at the release.
LRESULT OnButtonDown(HWND hwnd, ListData& data, LPARAM lp, bool left) {
  SetFocus(hwnd);
  // Taking the focus runs focus handlers and notifies the parent, who may have destroyed the
  // window.
  if (!FindWindowOwned<ListData>(hwnd)) return 0;
  UINT flags = 0;
  const int i = HitItem(hwnd, data, PointFromLParam(lp), flags);
  const bool multi = !(Style(hwnd) & LVS_SINGLESEL);
  const bool control = controls::KeyIsDown(VK_CONTROL), shift = controls::KeyIsDown(VK_SHIFT);
  if (i < 0) {
    // A press on empty space clears the selection, unless control is held.
    if (!control) SelectOnly(hwnd, data, -1);
  } else if (multi && left && control) {
    // Control switches this one row and leaves the others selected. Focus and anchor move here
    // even when the row has just been switched off.
    const bool on = data.rows[static_cast<std::size_t>(i)].state & LVIS_SELECTED;
    ChangeState(hwnd, data, i, on ? 0 : LVIS_SELECTED, LVIS_SELECTED);
    const int focus = FocusedItem(data);
    if (focus >= 0 && focus != i) ChangeState(hwnd, data, focus, 0, LVIS_FOCUSED);
    ChangeState(hwnd, data, i, LVIS_FOCUSED, LVIS_FOCUSED);
    data.anchor = i;
  } else if (multi && left && shift && Valid(data, data.anchor)) {
    SelectRange(hwnd, data, data.anchor, i);
  } else if (!(data.rows[static_cast<std::size_t>(i)].state & LVIS_SELECTED) || left) {
    // A right press gets here only for an unselected row. On a selected one it changes nothing, so
    // a context menu can act on the whole selection.
    SelectOnly(hwnd, data, i);
  }
  if (left) {
    data.pressed = true;
    // With the capture the release arrives here even if the pointer has left the window by then.
    SetCapture(hwnd);
  }
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, ListData& data, LPARAM lp) {
  // No click without a press in this list; losing the capture in between also clears the flag.
  if (!data.pressed) return 0;
  // Cleared before the capture is released, as that sends WM_CAPTURECHANGED to this window while
  // we are still here.
  data.pressed = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  UINT flags = 0;
  int column = 0;
  const POINT p = PointFromLParam(lp);
  const int i = HitItem(hwnd, data, p, flags, &column);
  // Sent for empty space too, with item -1.
  NotifyActivate(hwnd, NM_CLICK, i, column, p);
  return 0;
}

LRESULT OnLButtonDblClk(HWND hwnd, ListData& data, LPARAM lp) {
  UINT flags = 0;
  int column = 0;
  const POINT p = PointFromLParam(lp);
  const int i = HitItem(hwnd, data, p, flags, &column);
  NotifyActivate(hwnd, NM_DBLCLK, i, column, p);
  // Activation needs a row, and a window that has survived the notice before it.
  if (i >= 0 && FindWindowOwned<ListData>(hwnd)) NotifyActivate(hwnd, LVN_ITEMACTIVATE, i, column, p);
  return 0;
}

LRESULT OnRButtonUp(HWND hwnd, ListData& data, LPARAM lp) {
  UINT flags = 0;
  int column = 0;
  POINT p = PointFromLParam(lp);
  const int i = HitItem(hwnd, data, p, flags, &column);
  // A nonzero answer means the parent has dealt with the click, and no context menu message
  // follows.
  if (NotifyActivate(hwnd, NM_RCLICK, i, column, p)) return 0;
  // Converted only now: the notice above carries client coordinates, the context menu message
  // screen coordinates.
  ClientToScreen(hwnd, &p);
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ListData& data, WPARAM key) {
  NMLVKEYDOWN nm;
  nm.wVKey = static_cast<WORD>(key);
  // Sent for each key and also for an empty list, before the list acts on the key.
  SendNotify(hwnd, LVN_KEYDOWN, nm.hdr);
  if (!FindWindowOwned<ListData>(hwnd) || data.rows.empty()) return 0;
  const int focus = FocusedItem(data);
  const DWORD view = View(hwnd);
  const int per = PerLine(hwnd, data);
  const int across = view == LVS_LIST ? per : 1;
  const int down = view == LVS_REPORT ? 1 : view == LVS_LIST ? 1 : per;
  // One line less than a page, so a line of the old view stays in sight, but at least one. A
  // report with 10 lines moves by 9; an icon view with 3 lines of 4 moves by (3 - 1) * 4 = 8.
  const int page = std::max(1, LinesPerPage(hwnd, data) - 1) * (view == LVS_LIST ? per : down);
  int target = -1;
  switch (key) {
    // Stepping off either end gives an index that is not valid, and the focus then stays where it
    // is.
    case VK_UP: target = focus - down; break;
    case VK_DOWN: target = focus + down; break;
    case VK_LEFT: target = view == LVS_REPORT ? -1 : focus - across; break;
    case VK_RIGHT: target = view == LVS_REPORT ? -1 : focus + across; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count(data) - 1; break;
    case VK_PRIOR: target = std::max(0, focus - page); break;
    case VK_NEXT: target = std::min(Count(data) - 1, focus + page); break;
    case VK_RETURN: {
      NMHDR hdr;
      SendNotify(hwnd, NM_RETURN, hdr);
      if (focus >= 0 && FindWindowOwned<ListData>(hwnd)) NotifyActivate(hwnd, LVN_ITEMACTIVATE, focus, 0, {0, 0});
      return 0;
    }
    default: return 0;
  }
  // With nothing focused, a movement key of whatever kind goes to the first row.
  if (focus < 0) target = 0;
  if (Valid(data, target)) SelectOnly(hwnd, data, target);
  return 0;
}

LRESULT OnFocus(HWND hwnd, ListData& data, bool focused) {
  // Set before the repaint, as it decides the selection's colours. The parent is told last, and
  // data is not used after that.
  data.focused = focused;
  Repaint(hwnd);
  NotifyFocus(hwnd, focused);
  return 0;
}

// ---- views and colours -----------------------------------------------------------------------

LRESULT OnSetView(HWND hwnd, ListData& data, WPARAM view) {
  // Indexed by the LV_VIEW number, so the order of the entries matters; OnGetView is the reverse
  // of this table.
  static const DWORD kStyles[] = {LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST};
  if (view > LV_VIEW_LIST) return -1;
  // The view is kept in the window's style bits and nowhere else, so View and a program reading
  // the style agree.
  SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>((Style(hwnd) & ~LVS_TYPEMASK) | kStyles[view]));
  // Lines hold different numbers of items in each view, so the old scroll position would mean
  // nothing.
  data.top = 0;
  Relayout(hwnd, data);
  return 1;
}

LRESULT OnGetView(HWND hwnd) {
  switch (View(hwnd)) {
    case LVS_REPORT: return LV_VIEW_DETAILS;
    case LVS_SMALLICON: return LV_VIEW_SMALLICON;
    case LVS_LIST: return LV_VIEW_LIST;
    default: return LV_VIEW_ICON;
  }
}

LRESULT SetColour(HWND hwnd, COLORREF& field, LPARAM value) {
  field = static_cast<COLORREF>(value);
  Repaint(hwnd);
  return TRUE;
}

LRESULT OnSetImageList(HWND hwnd, ListData& data, WPARAM which, HIMAGELIST list) {
  HIMAGELIST& field = which == LVSIL_SMALL ? data.small : which == LVSIL_STATE ? data.state : data.normal;
  // The replaced handle goes back to the caller; nothing is destroyed here.
  const HIMAGELIST old = std::exchange(field, list);
  Relayout(hwnd, data);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnCreate(HWND hwnd, ListData& data) {
  const DWORD headerStyle = WS_CHILD | HDS_HORZ | ((Style(hwnd) & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS);
  // Created without a size and hidden. Relayout then places it and shows it if the view has a
  // header.
  data.header = CreateWindowExW(0, u"SysHeader32", u"", headerStyle, 0, 0, 0, 0, hwnd, nullptr, nullptr, nullptr);
  Relayout(hwnd, data);
  return 0;
}

LRESULT OnHitTest(HWND hwnd, const ListData& data, LVHITTESTINFO* info, bool subItems) {
  if (!info) return -1;
  int column = 0;
  info->iItem = HitItem(hwnd, data, info->pt, info->flags, subItems ? &column : nullptr);
  // Only the sub-item form writes this field; the plain one leaves it as the caller had it.
  if (subItems) info->iSubItem = info->iItem >= 0 ? column : 0;
  return info->iItem;
}

// Unpacks the parameters and picks the handler. ANSI and wide messages share one template and
// differ in the record type they cast to. What is not listed goes to DefWindowProcW.
LRESULT Dispatch(HWND hwnd, ListData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, data);
    // The parent is told of the rows here too, so it can release what it keeps for them.
    case WM_DESTROY: OnDeleteAll(hwnd, data); return 0;
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    // Claims the erasing as done, as Paint fills the background itself.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
    case WM_STYLECHANGED: Relayout(hwnd, data); return 0;
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_SETFOCUS: return OnFocus(hwnd, data, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, data, false);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      data.font = reinterpret_cast<HFONT>(wp);
      // The header gets the font before Relayout asks it for its place.
      if (data.header) SendMessageW(data.header, WM_SETFONT, wp, lp);
      Relayout(hwnd, data);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case WM_NOTIFY: return OnNotify(hwnd, data, reinterpret_cast<const NMHDR*>(lp));
    case WM_LBUTTONDOWN: return OnButtonDown(hwnd, data, lp, true);
    case WM_RBUTTONDOWN: return OnButtonDown(hwnd, data, lp, false);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data, lp);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd, data, lp);
    case WM_RBUTTONUP: return OnRButtonUp(hwnd, data, lp);
    case WM_CAPTURECHANGED:
      // lp is the window that gains the capture. If it is another one, the press is given up and
      // the release tells no click.
      if (reinterpret_cast<HWND>(lp) != hwnd) data.pressed = false;
      return 0;
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, wp);
    case WM_VSCROLL: return OnScrollMessage(hwnd, data, LOWORD(wp), SB_VERT);
    case WM_HSCROLL: return OnScrollMessage(hwnd, data, LOWORD(wp), SB_HORZ);
    // Three lines per notch, and turning forward scrolls up: 240 gives 240 / 120 * 3 = 6 lines
    // less. ScrollTo handles the ends.
    case WM_MOUSEWHEEL: ScrollTo(hwnd, data, data.top - static_cast<SHORT>(HIWORD(wp)) / WHEEL_DELTA * 3); return 0;
    case LVM_GETBKCOLOR: return static_cast<LRESULT>(data.background);
    case LVM_SETBKCOLOR: return SetColour(hwnd, data.background, lp);
    case LVM_GETTEXTCOLOR: return static_cast<LRESULT>(data.text);
    case LVM_SETTEXTCOLOR: return SetColour(hwnd, data.text, lp);
    case LVM_GETTEXTBKCOLOR: return static_cast<LRESULT>(data.textBackground);
    case LVM_SETTEXTBKCOLOR: return SetColour(hwnd, data.textBackground, lp);
    case LVM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(wp == LVSIL_SMALL ? data.small : wp == LVSIL_STATE ? data.state : data.normal);
    case LVM_SETIMAGELIST: return OnSetImageList(hwnd, data, wp, reinterpret_cast<HIMAGELIST>(lp));
    case LVM_GETITEMCOUNT: return Count(data);
    // Only reserves memory; the number of rows does not change.
    case LVM_SETITEMCOUNT: data.rows.reserve(wp); return TRUE;
    case LVM_INSERTITEMW: return OnInsertItem(hwnd, data, reinterpret_cast<const LVITEMW*>(lp));
    case LVM_INSERTITEMA: return OnInsertItem(hwnd, data, reinterpret_cast<const LVITEMA*>(lp));
    case LVM_SETITEMW: return OnSetItem(hwnd, data, reinterpret_cast<const LVITEMW*>(lp));
    case LVM_SETITEMA: return OnSetItem(hwnd, data, reinterpret_cast<const LVITEMA*>(lp));
    case LVM_GETITEMW: return OnGetItem(data, reinterpret_cast<LVITEMW*>(lp));
    case LVM_GETITEMA: return OnGetItem(data, reinterpret_cast<LVITEMA*>(lp));
    case LVM_SETITEMTEXTW: return OnSetItemText(hwnd, data, static_cast<int>(wp), reinterpret_cast<const LVITEMW*>(lp));
    case LVM_SETITEMTEXTA: return OnSetItemText(hwnd, data, static_cast<int>(wp), reinterpret_cast<const LVITEMA*>(lp));
    case LVM_GETITEMTEXTW: return OnGetItemText(data, static_cast<int>(wp), reinterpret_cast<LVITEMW*>(lp));
    case LVM_GETITEMTEXTA: return OnGetItemText(data, static_cast<int>(wp), reinterpret_cast<LVITEMA*>(lp));
    case LVM_DELETEITEM: return OnDeleteItem(hwnd, data, static_cast<int>(wp));
    case LVM_DELETEALLITEMS: return OnDeleteAll(hwnd, data);
    case LVM_GETNEXTITEM: return OnGetNextItem(hwnd, data, static_cast<int>(static_cast<INT_PTR>(wp)), LOWORD(lp));
    case LVM_FINDITEMW:
      return OnFindItem(data, static_cast<int>(static_cast<INT_PTR>(wp)), reinterpret_cast<const LVFINDINFOW*>(lp));
    case LVM_FINDITEMA:
      return OnFindItem(data, static_cast<int>(static_cast<INT_PTR>(wp)), reinterpret_cast<const LVFINDINFOA*>(lp));
    case LVM_GETITEMRECT: return OnGetItemRect(hwnd, data, static_cast<int>(wp), reinterpret_cast<RECT*>(lp));
    case LVM_GETSUBITEMRECT: return OnGetSubItemRect(hwnd, data, static_cast<int>(wp), reinterpret_cast<RECT*>(lp));
    case LVM_GETSTRINGWIDTHW:
      return controls::TextMeasure(controls::ControlFont(data.font))
          .Width(TextOf(reinterpret_cast<const char16_t*>(lp)));
    case LVM_GETSTRINGWIDTHA:
      return controls::TextMeasure(controls::ControlFont(data.font)).Width(TextOf(reinterpret_cast<const char*>(lp)));
    case LVM_HITTEST: return OnHitTest(hwnd, data, reinterpret_cast<LVHITTESTINFO*>(lp), false);
    case LVM_SUBITEMHITTEST: return OnHitTest(hwnd, data, reinterpret_cast<LVHITTESTINFO*>(lp), true);
    case LVM_ENSUREVISIBLE: return EnsureVisible(hwnd, data, static_cast<int>(wp));
    case LVM_SCROLL: return OnScroll(hwnd, data, static_cast<int>(static_cast<INT_PTR>(wp)), static_cast<int>(lp));
    case LVM_REDRAWITEMS:
    case LVM_UPDATE: Repaint(hwnd); return TRUE;
    case LVM_ARRANGE: Relayout(hwnd, data); return TRUE;
    case LVM_GETCOLUMNW: return OnGetColumn(data, wp, reinterpret_cast<LVCOLUMNW*>(lp));
    case LVM_GETCOLUMNA: return OnGetColumn(data, wp, reinterpret_cast<LVCOLUMNA*>(lp));
    case LVM_SETCOLUMNW: return OnSetColumn(hwnd, data, wp, reinterpret_cast<const LVCOLUMNW*>(lp));
    case LVM_SETCOLUMNA: return OnSetColumn(hwnd, data, wp, reinterpret_cast<const LVCOLUMNA*>(lp));
    case LVM_INSERTCOLUMNW: return OnInsertColumn(hwnd, data, wp, reinterpret_cast<const LVCOLUMNW*>(lp));
    case LVM_INSERTCOLUMNA: return OnInsertColumn(hwnd, data, wp, reinterpret_cast<const LVCOLUMNA*>(lp));
    case LVM_DELETECOLUMN: return OnDeleteColumn(hwnd, data, wp);
    case LVM_GETCOLUMNWIDTH:
      if (View(hwnd) == LVS_LIST) return CellSize(hwnd, data).cx;
      return wp < data.columns.size() ? data.columns[wp].width : 0;
    // The width is in the low word and is read as signed, so the negative autosize values survive.
    case LVM_SETCOLUMNWIDTH: return OnSetColumnWidth(hwnd, data, wp, static_cast<SHORT>(LOWORD(lp)));
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(data.header);
    case LVM_GETTOPINDEX:
      return View(hwnd) == LVS_REPORT || View(hwnd) == LVS_LIST ? data.top * PerLine(hwnd, data) : 0;
    case LVM_GETCOUNTPERPAGE:
      if (View(hwnd) == LVS_REPORT || View(hwnd) == LVS_LIST) return LinesPerPage(hwnd, data) * PerLine(hwnd, data);
      return Count(data);
    case LVM_GETORIGIN:
      if (lp) *reinterpret_cast<POINT*>(lp) = {0, 0};
      return View(hwnd) == LVS_ICON || View(hwnd) == LVS_SMALLICON;
    case LVM_SETITEMSTATE:
      return OnSetItemState(hwnd, data, static_cast<int>(static_cast<INT_PTR>(wp)),
                            reinterpret_cast<const LVITEMW*>(lp));
    case LVM_GETITEMSTATE: return Valid(data, static_cast<int>(wp)) ? data.rows[wp].state & static_cast<UINT>(lp) : 0;
    case LVM_SORTITEMS: return OnSortItems(hwnd, data, static_cast<LPARAM>(wp), reinterpret_cast<PFNLVCOMPARE>(lp));
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(data.rows.begin(), data.rows.end(), [](const Row& r) { return r.state & LVIS_SELECTED; });
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      // A mask of 0 means all bits, so lp replaces the whole style. Otherwise bits outside the
      // mask are kept, and the style before the change is returned.
      const DWORD mask = wp ? static_cast<DWORD>(wp) : ~0u;
      const DWORD old = std::exchange(data.exStyle, (data.exStyle & ~mask) | (static_cast<DWORD>(lp) & mask));
      Repaint(hwnd);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return data.exStyle;
    // The display order is kept by the header alone, so both order messages go straight to it.
    case LVM_SETCOLUMNORDERARRAY: return data.header ? SendMessageW(data.header, HDM_SETORDERARRAY, wp, lp) : FALSE;
    case LVM_GETCOLUMNORDERARRAY: return data.header ? SendMessageW(data.header, HDM_GETORDERARRAY, wp, lp) : FALSE;
    case LVM_SETVIEW: return OnSetView(hwnd, data, wp);
    case LVM_GETVIEW: return OnGetView(hwnd);
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

// The state belongs to the window and reaches the handlers as an argument, so lists do not share
// data.
LRESULT ListViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<ListData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
