/*
 * Implements a tree view control whose messages all pass through Dispatch, which works on one
 * TreeData per window: the item tree, the caret, the first row shown and the look. Screen
 * positions are computed from the list of shown rows, the top row and the item height, and
 * painting, hit testing and scrolling share the same helpers so that they agree. A change to which
 * rows exist goes through Relayout, which clamps the top row, updates the scroll bar and repaints.
 * Expanding, selecting and deleting notify the parent, whose handler may change the tree before it
 * returns, so handles are kept across a notification and looked up again afterwards.
 */
#include "platform/commctrl/TreeView.h"

#include <algorithm>
#include <utility>

#include "platform/commctrl/ItemText.h"
#include "platform/commctrl/Notify.h"
#include "platform/commctrl/TreeItems.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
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

// Virtual-key codes of the numeric keypad's *, + and -; OnKeyDown uses them to expand a whole
// subtree, expand one item and collapse it.
constexpr UINT kVkMultiply = 0x6A;
constexpr UINT kVkAdd = 0x6B;
constexpr UINT kVkSubtract = 0x6D;
constexpr int kDefaultIndent = 19;
// Odd, so that the box has a middle pixel for the sign: 9 / 2 = 4 pixels lie on either side of the
// centre.
constexpr int kButtonSize = 9;
// Rows scrolled for each wheel notch.
constexpr int kWheelLines = 3;

// The caret and dropHilite pointers refer to nodes held in items, so they must be cleared before
// those nodes are removed. The pressed item is kept as a handle instead, because it has to survive
// from one message to another.
struct TreeData {
  TreeItems items;
  // The selected item, or null. SelectNode moves it together with the TVIS_SELECTED bit in the
  // node's state.
  TreeNode* caret = nullptr;
  TreeNode* dropHilite = nullptr;
  int top = 0;  // the first row shown
  int indent = kDefaultIndent;
  int itemHeight = 0;  // 0: from the font and the images
  HIMAGELIST images = nullptr;
  HIMAGELIST stateImages = nullptr;
  // CLR_NONE in the background and text colours stands for the system colour, looked up at each
  // paint; the line colour uses CLR_DEFAULT for the same purpose.
  COLORREF background = CLR_NONE;
  COLORREF textColour = CLR_NONE;
  COLORREF lineColour = CLR_DEFAULT;
  HFONT font = nullptr;
  bool focused = false;
  bool unicodeNotify = true;
  // Set on WM_DESTROY: DeleteNode then neither moves the selection nor lays out rows again.
  bool destroying = false;
  HTREEITEM pressed = nullptr;  // the item under a left press, selected on release
  // True from a left press until its release or until another window takes the capture.
  // OnLButtonUp ignores a release without it.
  bool tracking = false;
};

// A height set by TVM_SETITEMHEIGHT wins; otherwise it is the taller of font and icon plus 2
// pixels, so a 13-pixel font with 16-pixel icons gives 18. FullRows and HitTest divide by the
// result, so it must stay above zero.
int ItemHeight(const TreeData& data) {
  if (data.itemHeight > 0) return data.itemHeight;
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  int cx = 0, cy = 0;
  ImageList_GetIconSize(data.images, &cx, &cy);
  return std::max(measure.Height(), cy) + 2;
}

// Counts whole rows only: a client 100 pixels high with 18-pixel items gives 5. It can be 0 in a
// very low window, which is why the scrolling code raises it to at least 1.
int FullRows(HWND hwnd, const TreeData& data) {
  return std::max(0, static_cast<int>(Client(hwnd).bottom) / ItemHeight(data));
}

// The icon's width plus a gap of 3 pixels, so 16-pixel icons take 19. Without an image list it is
// 0 and the label starts where the icon would.
int ImageWidth(const TreeData& data) {
  int cx = 0, cy = 0;
  return ImageList_GetIconSize(data.images, &cx, &cy) ? cx + 3 : 0;
}

// Where an item's own part (icon, then label) starts: one indent per level, plus the root column.
int ItemLeft(HWND hwnd, const TreeData& data, const TreeNode& node) {
  // The root column leaves room for lines and buttons beside the top-level items. With an indent
  // of 19, an item at level 2 starts at 57 with it and at 38 without.
  const int rootColumn = (Style(hwnd) & TVS_LINESATROOT) ? 1 : 0;
  return (node.Level() + rootColumn) * data.indent;
}

// In client coordinates, so y is negative for a row scrolled off the top. The text is measured
// with the font that Paint selects, and the 4 extra pixels are the 2 on each side that PaintItem
// leaves free.
RECT LabelRect(HWND hwnd, const TreeData& data, const TreeNode& node, int row) {
  const int h = ItemHeight(data);
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  const int left = ItemLeft(hwnd, data, node) + ImageWidth(data);
  const int y = (row - data.top) * h;
  return {left, y, left + measure.Width(node.text) + 4, y + h};
}

// The same record serves both codes, since Describe never supplies text, the one field whose type
// would differ.
UINT Code(const TreeData& data, UINT wide, UINT ansi) { return data.unicodeNotify ? wide : ansi; }

// A null node yields a record with the mask set and no field filled in; SelectNode reports a
// missing old or new item that way.
TVITEMW Describe(const TreeNode* node) {
  TVITEMW item;
  item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  if (!node) return item;
  item.hItem = node->handle;
  item.state = node->state;
  item.stateMask = ~0u;
  item.iImage = node->image;
  item.iSelectedImage = node->selectedImage;
  item.lParam = node->param;
  return item;
}

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// Rows, top row and scroll bar after anything that changes which rows there are.
void Relayout(HWND hwnd, TreeData& data) {
  const int rows = static_cast<int>(data.items.Rows().size());
  const int full = FullRows(hwnd, data);
  // With 30 rows and 10 that fit, the top row can be at most 20. The inner max keeps the upper
  // bound at 0 when everything fits, because std::clamp needs bounds in order.
  data.top = std::clamp(data.top, 0, std::max(0, rows - full));
  if (!(Style(hwnd) & TVS_NOSCROLL)) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // nMax is the last row's index, not the count. With 30 rows and a page of 10, the bar's
    // furthest position is 29 - 10 + 1 = 20, the same limit as the clamp above.
    info.nMax = std::max(0, rows - 1);
    info.nPage = static_cast<UINT>(full);
    info.nPos = data.top;
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
  }
  Repaint(hwnd);
}

// Does not check the range itself: Relayout clamps the new top. An unchanged top returns early and
// so costs no repaint.
void ScrollTo(HWND hwnd, TreeData& data, int top) {
  if (top == data.top) return;
  data.top = top;
  Relayout(hwnd, data);
}

// Scrolls the fewest rows that bring `row` fully into view.
bool ShowRow(HWND hwnd, TreeData& data, int row) {
  // A negative row means that the item is not shown, for instance because an ancestor is
  // collapsed.
  if (row < 0) return false;
  // At least one row is assumed, so a window lower than one row still puts the wanted row at the
  // top. With top 5 and 10 full rows, row 17 gives 17 - 10 + 1 = 8, and rows 8 to 17 are shown.
  const int full = std::max(1, FullRows(hwnd, data));
  const int before = data.top;
  if (row < data.top)
    ScrollTo(hwnd, data, row);
  else if (row >= data.top + full)
    ScrollTo(hwnd, data, row - full + 1);
  return data.top != before;
}

// Declared ahead because the functions call each other: ExpandNode selects, SelectNode expands
// ancestors through RevealNode, and a collapse with reset deletes. With mayRefuse false the parent
// is still asked, but its refusal is ignored.
bool SelectNode(HWND hwnd, TreeData& data, TreeNode* node, UINT action, bool mayRefuse = true);
bool DeleteNode(HWND hwnd, TreeData& data, TreeNode* node);

// A collapse with reset drops the children, so that the next expansion notifies and refills.
void ResetChildren(HWND hwnd, TreeData& data, HTREEITEM handle) {
  // The handle must belong to a live item here; ExpandNode checks that just before the call. The
  // children are copied as handles first, because DeleteNode changes the list being walked and
  // lets the parent run.
  TreeNode* node = data.items.FindItem(handle);
  std::vector<HTREEITEM> children;
  for (const auto& child : node->children) children.push_back(child->handle);
  for (const HTREEITEM child : children) DeleteNode(hwnd, data, data.items.FindItem(child));
  if ((node = data.items.FindItem(handle))) node->state &= ~TVIS_EXPANDEDONCE;
}

// Expands, collapses or toggles. TVM_EXPAND notifies only until the item was first expanded;
// the user's own clicks and keys always notify.
bool ExpandNode(HWND hwnd, TreeData& data, TreeNode* node, UINT code, bool byUser) {
  // The root is an internal node without a row, so it cannot be expanded or collapsed.
  if (!node || node == &data.items.Root()) return false;
  const UINT action = code & TVE_ACTIONMASK;
  const bool expand = action == TVE_EXPAND || (action == TVE_TOGGLE && !node->Expanded());
  if (action == 0) return false;
  if (!node->HasChildren()) return false;
  // Nothing to do when the item is already in the wanted state: the result is true for an item
  // already open and false for one already closed, and no notification goes out.
  if (expand == node->Expanded()) return expand;
  // Kept because node may no longer be valid after a notification, whereas the handle can be
  // looked up again.
  const HTREEITEM handle = node->handle;
  const bool notify = byUser || !(node->state & TVIS_EXPANDEDONCE);
  NMTREEVIEW nm;
  nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
  if (notify) {
    nm.itemNew = Describe(node);
    // A nonzero answer refuses the change. The item's state in the record is still the old one,
    // and nm.action tells which way it is about to go. The handler may also add or delete items,
    // hence the fresh lookup.
    if (SendNotify(hwnd, Code(data, TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDINGA), nm.hdr)) return false;
    node = data.items.FindItem(handle);
    if (!node) return false;
  }
  if (expand) {
    // An ordinary collapse leaves TVIS_EXPANDEDONCE set, so later TVM_EXPAND messages stay silent
    // until ResetChildren clears it.
    node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  } else {
    // Cleared before the selection moves. SelectNode opens only the ancestors of its target, so
    // selecting this item does not open it again.
    node->state &= ~TVIS_EXPANDED;
    // The selection may not hide: it moves up to the collapsed item.
    if (data.caret && data.caret != node && node->Contains(data.caret))
      SelectNode(hwnd, data, node, TVC_UNKNOWN, false);
    // Both the selection change and the reset notify the parent, so the item is looked up after
    // each. If it has gone, the collapse still counts as done.
    node = data.items.FindItem(handle);
    if (!node) return true;
    if (code & TVE_COLLAPSERESET) ResetChildren(hwnd, data, handle);
    node = data.items.FindItem(handle);
    if (!node) return true;
  }
  // The rows are brought up to date before the second notification, so a handler that asks for
  // positions gets the new layout.
  Relayout(hwnd, data);
  if (notify) {
    // Described again so that the record carries the new state.
    nm.itemNew = Describe(node);
    SendNotify(hwnd, Code(data, TVN_ITEMEXPANDEDW, TVN_ITEMEXPANDEDA), nm.hdr);
  }
  return true;
}

// Expands every collapsed ancestor so that the node gets a row.
void RevealNode(HWND hwnd, TreeData& data, TreeNode* node) {
  // The walk goes upwards and collects the innermost ancestor first; the reverse loop then opens
  // the outermost first. Each first expansion may notify the parent, hence handles. If the parent
  // refuses one, that ancestor stays closed and the node may still have no row.
  std::vector<HTREEITEM> closed;
  for (TreeNode* n = node->parent; n && n != &data.items.Root(); n = n->parent)
    if (!n->Expanded()) closed.push_back(n->handle);
  for (auto it = closed.rbegin(); it != closed.rend(); ++it)
    ExpandNode(hwnd, data, data.items.FindItem(*it), TVE_EXPAND, false);
}

bool SelectNode(HWND hwnd, TreeData& data, TreeNode* node, UINT action, bool mayRefuse) {
  // Selecting the current caret again sends no notification and does not scroll to it.
  if (node == data.caret) return true;
  const HTREEITEM oldHandle = data.caret ? data.caret->handle : nullptr;
  const HTREEITEM newHandle = node ? node->handle : nullptr;
  NMTREEVIEW nm;
  nm.action = action;
  nm.itemOld = Describe(data.caret);
  nm.itemNew = Describe(node);
  // The notification stands first in the condition so that it is sent even when the answer does
  // not count.
  if (SendNotify(hwnd, Code(data, TVN_SELCHANGINGW, TVN_SELCHANGINGA), nm.hdr) && mayRefuse) return false;
  // The parent may have deleted either item meanwhile.
  TreeNode* old = oldHandle ? data.items.FindItem(oldHandle) : nullptr;
  node = newHandle ? data.items.FindItem(newHandle) : nullptr;
  // The wanted item was deleted during the notification; the caret stays as it is.
  if (newHandle && !node) return false;
  if (old) old->state &= ~TVIS_SELECTED;
  // The caret and the selected bit change before RevealNode, whose expansions may notify the
  // parent; a handler running then already sees the new selection.
  data.caret = node;
  if (node) {
    node->state |= TVIS_SELECTED;
    RevealNode(hwnd, data, node);
    // Expanding the ancestors may have let the parent delete the item, so it is looked up once
    // more before its row is used.
    node = data.items.FindItem(newHandle);
    if (node) ShowRow(hwnd, data, data.items.RowOf(node));
  }
  Repaint(hwnd);
  nm.itemOld = Describe(old);
  nm.itemNew = Describe(node);
  SendNotify(hwnd, Code(data, TVN_SELCHANGEDW, TVN_SELCHANGEDA), nm.hdr);
  return true;
}

// Deletes the item and everything below it (the root: every item). A selection inside moves to the
// next sibling, else the previous one, else the parent, so that the tree keeps a selected item.
bool DeleteNode(HWND hwnd, TreeData& data, TreeNode* node) {
  if (!node) return false;
  TreeNode& root = data.items.Root();
  if (data.caret && node->Contains(data.caret)) {
    TreeNode* next = nullptr;
    // Deleting the root takes every item, so no successor is sought and the selection becomes
    // empty. The hidden root is never chosen as a successor either.
    if (node != &root && !data.destroying) {
      next = data.items.NextSibling(*node);
      if (!next) next = data.items.PreviousSibling(*node);
      if (!next && node->parent != &root) next = node->parent;
    }
    // While the window is being destroyed the caret is simply dropped, without selection
    // notifications.
    if (data.destroying)
      data.caret = nullptr;
    else
      SelectNode(hwnd, data, next, TVC_UNKNOWN, false);
  }
  const HTREEITEM handle = node->handle;
  // The handles are listed in advance, children before their parents, and all items are still in
  // the tree while they are announced. A handler may delete further items meanwhile, so each
  // handle is looked up and skipped if it has gone.
  for (const HTREEITEM gone : data.items.PostOrder(*node)) {
    TreeNode* item = data.items.FindItem(gone);
    if (!item) continue;
    NMTREEVIEW nm;
    // Handle and param are what a parent needs to let go of the data it attached to the item.
    nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
    nm.itemOld.hItem = gone;
    nm.itemOld.lParam = item->param;
    SendNotify(hwnd, Code(data, TVN_DELETEITEMW, TVN_DELETEITEMA), nm.hdr);
  }
  // Looked up again because the notifications above may already have removed the whole subtree,
  // which then counts as success.
  node = data.items.Find(handle);
  if (!node) return true;
  // A handler may have selected something inside the subtree again. Every reference into it has to
  // go before Remove, or painting and key handling would later follow a pointer to a removed node.
  if (data.caret && node->Contains(data.caret)) data.caret = nullptr;
  if (data.dropHilite && node->Contains(data.dropHilite)) data.dropHilite = nullptr;
  if (data.pressed && node != &root && node->Contains(data.items.FindItem(data.pressed))) data.pressed = nullptr;
  if (node == &root) data.pressed = nullptr;
  data.items.Remove(*node);
  if (!data.destroying) Relayout(hwnd, data);
  return true;
}

// ---- item records --------------------------------------------------------------------------

template <typename Char>
void ApplyItem(TreeNode& node, const TVITEMT<Char>& item) {
  // Only the fields named in the mask are touched, so one function both fills a new node and edits
  // an existing one. Where HasText says no, the old label stays.
  if ((item.mask & TVIF_TEXT) && HasText(item.pszText)) AssignText(node.text, item.pszText);
  if (item.mask & TVIF_IMAGE) node.image = item.iImage;
  if (item.mask & TVIF_SELECTEDIMAGE) node.selectedImage = item.iSelectedImage;
  if (item.mask & TVIF_PARAM) node.param = item.lParam;
  if (item.mask & TVIF_CHILDREN) node.childrenFlag = item.cChildren;
  // Selection belongs to the caret; TVM_SELECTITEM moves it.
  if (item.mask & TVIF_STATE) {
    // The caller's mask loses the selected bit, so that bit cannot drift from the caret. With
    // stateMask TVIS_EXPANDED | TVIS_SELECTED and a state of 0, an open, selected item closes but
    // stays selected.
    const UINT mask = item.stateMask & ~TVIS_SELECTED;
    node.state = (node.state & ~mask) | (item.state & mask);
  }
}

template <typename Char>
LRESULT OnInsertItem(HWND hwnd, TreeData& data, const TVINSERTSTRUCTT<Char>* insert) {
  if (!insert) return 0;
  // The parent is checked before a node is made, so an unknown parent handle creates nothing and
  // returns 0.
  TreeNode* parent = data.items.Find(insert->hParent);
  if (!parent) return 0;
  TreeNode& node = data.items.NewNode();
  ApplyItem(node, insert->item);
  const bool parentShown = parent == &data.items.Root() || data.items.IsShown(*parent);
  TreeNode& added = data.items.Insert(*parent, insert->hInsertAfter, node);
  // Only a new row changes the layout; under a collapsed item only a first child shows, as the
  // parent's button.
  if (parentShown && parent->Expanded())
    Relayout(hwnd, data);
  else if (parentShown && parent->children.size() == 1)
    Repaint(hwnd);
  return reinterpret_cast<LRESULT>(added.handle);
}

template <typename Char>
LRESULT OnGetItem(TreeData& data, TVITEMT<Char>* item) {
  if (!item) return FALSE;
  const TreeNode* node = data.items.FindItem(item->hItem);
  if (!node) return FALSE;
  if (item->mask & TVIF_TEXT) CopyText(node->text, item->pszText, item->cchTextMax);
  if (item->mask & TVIF_IMAGE) item->iImage = node->image;
  if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = node->selectedImage;
  if (item->mask & TVIF_PARAM) item->lParam = node->param;
  // Only the bits the caller asked for in stateMask are returned.
  if (item->mask & TVIF_STATE) item->state = node->state & item->stateMask;
  // Reports whether the item counts as having children, as 1 or 0, not the raw value stored by
  // TVIF_CHILDREN.
  if (item->mask & TVIF_CHILDREN) item->cChildren = node->HasChildren() ? 1 : 0;
  return TRUE;
}

template <typename Char>
LRESULT OnSetItem(HWND hwnd, TreeData& data, const TVITEMT<Char>* item) {
  if (!item) return FALSE;
  TreeNode* node = data.items.FindItem(item->hItem);
  if (!node) return FALSE;
  // TVIF_STATE can open or close an item directly, without the expand notifications. That alone
  // changes the set of rows; everything else needs just a repaint.
  const bool wasExpanded = node->Expanded();
  ApplyItem(*node, *item);
  if (wasExpanded != node->Expanded())
    Relayout(hwnd, data);
  else
    Repaint(hwnd);
  return TRUE;
}

// ---- navigation ----------------------------------------------------------------------------

TreeNode* NextVisible(TreeData& data, TreeNode* node, int step) {
  // Steps through the shown rows, so an item under a collapsed ancestor has no neighbour here. The
  // index is signed: a step of -1 from row 0 gives -1 and fails the range test instead of wrapping
  // round.
  const auto rows = data.items.Rows();
  const auto found = std::find(rows.begin(), rows.end(), node);
  if (found == rows.end()) return nullptr;
  const auto index = (found - rows.begin()) + step;
  return index >= 0 && index < static_cast<std::ptrdiff_t>(rows.size()) ? rows[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

LRESULT OnGetNextItem(TreeData& data, UINT code, HTREEITEM handle) {
  TreeNode* node = data.items.FindItem(handle);
  TreeNode* out = nullptr;
  TreeNode& root = data.items.Root();
  switch (code) {
    case TVGN_ROOT: out = root.children.empty() ? nullptr : root.children.front(); break;
    case TVGN_NEXT: out = node ? data.items.NextSibling(*node) : nullptr; break;
    case TVGN_PREVIOUS: out = node ? data.items.PreviousSibling(*node) : nullptr; break;
    // A top-level item reports no parent, so the internal root never reaches the caller.
    case TVGN_PARENT: out = node && node->parent != &root ? node->parent : nullptr; break;
    case TVGN_CHILD: {
      // A null handle asks for the first top-level item, but a nonzero handle that is not found
      // must give nothing, so the handle is tested and not the node.
      TreeNode* from = handle ? node : &root;
      out = from && !from->children.empty() ? from->children.front() : nullptr;
      break;
    }
    case TVGN_FIRSTVISIBLE: {
      const auto rows = data.items.Rows();
      // In an empty tree the top row is 0 although there is no row 0, hence the range test.
      out = data.top < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(data.top)] : nullptr;
      break;
    }
    case TVGN_NEXTVISIBLE: out = node ? NextVisible(data, node, 1) : nullptr; break;
    case TVGN_PREVIOUSVISIBLE: out = node ? NextVisible(data, node, -1) : nullptr; break;
    // The last row of the expanded tree, wherever the view is scrolled, not the last one on the
    // page.
    case TVGN_LASTVISIBLE: {
      const auto rows = data.items.Rows();
      out = rows.empty() ? nullptr : rows.back();
      break;
    }
    case TVGN_DROPHILITE: out = data.dropHilite; break;
    case TVGN_CARET: out = data.caret; break;
  }
  return reinterpret_cast<LRESULT>(out ? out->handle : nullptr);
}

LRESULT OnSelectItem(HWND hwnd, TreeData& data, UINT code, HTREEITEM handle) {
  // A null handle is valid and clears the selection or the drop highlight; a nonzero one that is
  // not found fails.
  TreeNode* node = handle ? data.items.FindItem(handle) : nullptr;
  if (handle && !node) return FALSE;
  switch (code) {
    case TVGN_CARET: return SelectNode(hwnd, data, node, TVC_UNKNOWN);
    case TVGN_DROPHILITE:
      // The bit moves from the old item to the new one along with the pointer, and no notification
      // is sent.
      if (data.dropHilite) data.dropHilite->state &= ~TVIS_DROPHILITED;
      data.dropHilite = node;
      if (node) node->state |= TVIS_DROPHILITED;
      Repaint(hwnd);
      return TRUE;
    case TVGN_FIRSTVISIBLE: {
      if (!node) return FALSE;
      RevealNode(hwnd, data, node);
      node = data.items.FindItem(handle);
      ScrollTo(hwnd, data, data.items.RowOf(node));
      Relayout(hwnd, data);  // the top row is clamped to the last full page
      return TRUE;
    }
  }
  return FALSE;
}

LRESULT OnEnsureVisible(HWND hwnd, TreeData& data, HTREEITEM handle) {
  TreeNode* node = data.items.FindItem(handle);
  if (!node) return FALSE;
  RevealNode(hwnd, data, node);
  node = data.items.FindItem(handle);
  // True only if the view scrolled; expanding ancestors alone does not count.
  return node && ShowRow(hwnd, data, data.items.RowOf(node));
}

LRESULT OnGetItemRect(HWND hwnd, TreeData& data, bool textOnly, RECT* r) {
  if (!r) return FALSE;
  HTREEITEM handle;
  // The message passes the item's handle in the first bytes of the rectangle that receives the
  // answer. It is copied out bytewise before the rectangle is overwritten, which avoids reading a
  // RECT through a pointer to another type.
  std::copy_n(reinterpret_cast<const unsigned char*>(r), sizeof handle, reinterpret_cast<unsigned char*>(&handle));
  const TreeNode* node = data.items.FindItem(handle);
  const int row = data.items.RowOf(node);
  // An item without a row has no rectangle, and the caller's buffer stays as it was. One merely
  // scrolled out of view does get one, which lies outside the client area.
  if (row < 0) return FALSE;
  if (textOnly) {
    *r = LabelRect(hwnd, data, *node, row);
  } else {
    const int h = ItemHeight(data);
    *r = {0, (row - data.top) * h, Client(hwnd).right, (row - data.top + 1) * h};
  }
  return TRUE;
}

TreeNode* HitTest(HWND hwnd, TreeData& data, POINT p, UINT& flags) {
  const RECT client = Client(hwnd);
  // Outside the client area the flags can combine, such as above and to the left, and no item is
  // returned.
  flags = 0;
  if (p.y < 0) flags |= TVHT_ABOVE;
  if (p.y >= client.bottom) flags |= TVHT_BELOW;
  if (p.x < 0) flags |= TVHT_TOLEFT;
  if (p.x >= client.right) flags |= TVHT_TORIGHT;
  if (flags) return nullptr;
  // p.y is not negative here, so the division rounds down: with top row 5 and 18-pixel items, y =
  // 40 hits row 5 + 2 = 7. A partly visible last row can be hit too.
  const int row = data.top + p.y / ItemHeight(data);
  const auto rows = data.items.Rows();
  if (row >= static_cast<int>(rows.size())) {
    flags = TVHT_NOWHERE;
    return nullptr;
  }
  TreeNode* node = rows[static_cast<std::size_t>(row)];
  const int left = ItemLeft(hwnd, data, *node);
  const RECT label = LabelRect(hwnd, data, *node, row);
  const bool buttons = Style(hwnd) & TVS_HASBUTTONS;
  // Zones from left to right. For an item starting at 38 with an indent of 19 and 16-pixel icons,
  // x below 19 is indent, 19 to 37 the button column, 38 to 56 the icon, and the label starts at
  // 57. Without images the icon zone is empty. The node is returned for every zone, so callers
  // must look at the flags.
  if (p.x < left - data.indent)
    flags = TVHT_ONITEMINDENT;
  else if (p.x < left)
    flags = buttons && node->HasChildren() ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
  else if (p.x < label.left)
    flags = TVHT_ONITEMICON;
  else if (p.x < label.right)
    flags = TVHT_ONITEMLABEL;
  else
    flags = TVHT_ONITEMRIGHT;
  return node;
}

LRESULT OnHitTest(HWND hwnd, TreeData& data, TVHITTESTINFO* info) {
  if (!info) return 0;
  TreeNode* node = HitTest(hwnd, data, info->pt, info->flags);
  info->hItem = node ? node->handle : nullptr;
  return reinterpret_cast<LRESULT>(info->hItem);
}

// ---- painting ------------------------------------------------------------------------------

COLORREF Resolved(COLORREF chosen, int systemIndex) { return chosen == CLR_NONE ? GetSysColor(systemIndex) : chosen; }

// Both ends are included. A line from (8, 9) to (18, 9) sets x = 9, 11, 13, 15 and 17, where x + y
// is even.
void DottedLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  // Every other pixel, on even coordinates, so that joined lines keep one rhythm.
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      if (((x + y) & 1) == 0) SetPixelV(dc, x, y, colour);
}

void PaintLinesAndButton(HWND hwnd, const TreeData& data, TreeItems& items, HDC dc, const TreeNode& node, int y,
                         int h) {
  const DWORD style = Style(hwnd);
  const int left = ItemLeft(hwnd, data, node);
  if (left < data.indent) return;  // a root item without the root column has neither
  // The middle of the column just left of the item: for a start of 38 and an indent of 19 it is 19
  // + 9 = 28.
  const int centreX = left - data.indent + data.indent / 2;
  const int centreY = y + h / 2;
  if (style & TVS_HASLINES) {
    const COLORREF colour = data.lineColour == CLR_DEFAULT ? GetSysColor(COLOR_GRAYTEXT) : data.lineColour;
    DottedLine(dc, centreX, centreY, left - 1, centreY, colour);
    // The vertical line comes from above unless this is the first top-level item, since a first
    // child still connects to its parent. It runs on below only if a sibling follows; otherwise it
    // ends at the centre.
    const bool above = items.PreviousSibling(node) || node.parent != &items.Root();
    const bool below = items.NextSibling(node) != nullptr;
    DottedLine(dc, centreX, above ? y : centreY, centreX, below ? y + h - 1 : centreY, colour);
    // An ancestor's vertical line passes through this row only while a later sibling of that
    // ancestor is still to come. Without the root column a top-level ancestor's line would fall at
    // a negative x, and the ax test drops it.
    for (const TreeNode* a = node.parent; a && a != &items.Root(); a = a->parent) {
      const int ax = ItemLeft(hwnd, data, *a) - data.indent + data.indent / 2;
      if (ax >= 0 && items.NextSibling(*a)) DottedLine(dc, ax, y, ax, y + h - 1, colour);
    }
  }
  if ((style & TVS_HASBUTTONS) && node.HasChildren()) {
    // Drawn after the lines so that its fill covers them. The right and bottom edges are
    // exclusive, so a centre of 28 gives 24 to 33, nine pixels.
    RECT box{centreX - kButtonSize / 2, centreY - kButtonSize / 2, centreX + kButtonSize / 2 + 1,
             centreY + kButtonSize / 2 + 1};
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
    const COLORREF sign = GetSysColor(COLOR_WINDOWTEXT);
    // The horizontal stroke alone is a minus for an open item; the vertical one added below turns
    // it into a plus.
    for (int x = centreX - 2; x <= centreX + 2; ++x) SetPixelV(dc, x, centreY, sign);
    if (!node.Expanded())
      for (int yy = centreY - 2; yy <= centreY + 2; ++yy) SetPixelV(dc, centreX, yy, sign);
  }
}

void PaintItem(HWND hwnd, TreeData& data, HDC dc, TreeNode& node, int row, bool askEach) {
  const int h = ItemHeight(data);
  const int y = (row - data.top) * h;
  const DWORD style = Style(hwnd);
  // The caret is shown in the highlight colours with focus, in the button face colour without
  // focus if TVS_SHOWSELALWAYS is set, and otherwise like any other item. A drop target is
  // highlighted regardless of focus.
  const bool selected = &node == data.caret && (data.focused || (style & TVS_SHOWSELALWAYS));
  const bool highlighted = (&node == data.caret && data.focused) || &node == data.dropHilite;
  NMTVCUSTOMDRAW cd;
  cd.clrText = highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : Resolved(data.textColour, COLOR_WINDOWTEXT);
  cd.clrTextBk = highlighted ? GetSysColor(COLOR_HIGHLIGHT)
                 : selected  ? GetSysColor(COLOR_3DFACE)
                             : Resolved(data.background, COLOR_WINDOW);
  // Asked only if the parent requested it in its answer to the paint-wide notification. The
  // colours are filled in beforehand because the handler may replace them, and the code below
  // draws with whatever cd then holds.
  if (askEach) {
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = {0, y, Client(hwnd).right, y + h};
    cd.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(node.handle);
    cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (&node == data.caret && data.focused ? CDIS_FOCUS : 0);
    cd.nmcd.lItemlParam = node.param;
    cd.iLevel = node.Level();
    if (SendNotify(hwnd, NM_CUSTOMDRAW, cd.nmcd.hdr) & CDRF_SKIPDEFAULT) return;
  }
  PaintLinesAndButton(hwnd, data, data.items, dc, node, y, h);
  int cx = 0, cy = 0;
  if (ImageList_GetIconSize(data.images, &cx, &cy)) {
    // The caret item uses its selected image even when the control lacks focus.
    const int image = &node == data.caret ? node.selectedImage : node.image;
    ImageList_Draw(data.images, image, dc, ItemLeft(hwnd, data, node), y + (h - cy) / 2, ILD_TRANSPARENT);
  }
  RECT label = LabelRect(hwnd, data, node, row);
  // Paint has already filled the background, so the label is filled only where its colour differs,
  // including one chosen by the parent.
  if (selected || highlighted || cd.clrTextBk != Resolved(data.background, COLOR_WINDOW)) {
    const HBRUSH brush = CreateSolidBrush(cd.clrTextBk);
    FillRect(dc, &label, brush);
    DeleteObject(brush);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, cd.clrText);
  RECT text = label;
  text.left += 2;
  text.right -= 2;
  DrawTextW(dc, node.text.c_str(), static_cast<int>(node.text.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (&node == data.caret && data.focused) DrawFocusRect(dc, &label);
}

void Paint(HWND hwnd, TreeData& data, HDC dc) {
  const RECT client = Client(hwnd);
  const HBRUSH background = data.background == CLR_NONE ? nullptr : CreateSolidBrush(data.background);
  // The whole client area is filled here because WM_ERASEBKGND paints nothing. A system colour
  // brush must not be deleted, so only the brush created above is.
  FillRect(dc, &client, background ? background : GetSysColorBrush(COLOR_WINDOW));
  if (background) DeleteObject(background);
  NMCUSTOMDRAW cd;
  cd.dwDrawStage = CDDS_PREPAINT;
  cd.hdc = dc;
  cd.rc = client;
  const LRESULT answer = SendNotify(hwnd, NM_CUSTOMDRAW, cd.hdr);
  if (answer & CDRF_SKIPDEFAULT) return;
  const ObjectSelector selectedFont(dc, controls::ControlFont(data.font));
  const auto rows = data.items.Rows();
  const int h = ItemHeight(data);
  // The test uses the row's upper edge, so a row cut off at the bottom is still painted.
  for (int row = data.top; row < static_cast<int>(rows.size()) && (row - data.top) * h < client.bottom; ++row)
    PaintItem(hwnd, data, dc, *rows[static_cast<std::size_t>(row)], row, answer & CDRF_NOTIFYITEMDRAW);
}

// ---- input ---------------------------------------------------------------------------------

void MoveCaret(HWND hwnd, TreeData& data, TreeNode* target) {
  if (target) SelectNode(hwnd, data, target, TVC_BYKEYBOARD);
}

void ExpandAll(HWND hwnd, TreeData& data, HTREEITEM handle) {
  // The item is expanded first, because the parent may add its children during the notification;
  // only then are they listed. Handles are used since each expansion can change the tree, and a
  // child that has gone simply ends its branch.
  ExpandNode(hwnd, data, data.items.FindItem(handle), TVE_EXPAND, true);
  TreeNode* node = data.items.FindItem(handle);
  if (!node) return;
  std::vector<HTREEITEM> children;
  for (const auto& child : node->children) children.push_back(child->handle);
  for (const HTREEITEM child : children) ExpandAll(hwnd, data, child);
}

LRESULT OnKeyDown(HWND hwnd, TreeData& data, UINT key) {
  NMTVKEYDOWN nm;
  nm.wVKey = static_cast<WORD>(key);
  SendNotify(hwnd, TVN_KEYDOWN, nm.hdr);
  // Read after the notification, whose handler may have changed the tree.
  const auto rows = data.items.Rows();
  if (rows.empty()) return 0;
  TreeNode* caret = data.caret;
  const int row = data.items.RowOf(caret);
  const int count = static_cast<int>(rows.size());
  // One row less than fits, so that a row of the old page stays in view: 10 full rows move the
  // caret by 9.
  const int page = std::max(1, FullRows(hwnd, data) - 1);
  // Moves past either end stop at the first or last row: with 30 rows, Page Down from row 28 lands
  // on 29. The list is known not to be empty here.
  auto at = [&rows, count](int i) { return rows[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
  // With no caret in view, a navigation key selects the first item and other keys do nothing.
  if (!caret || row < 0) {
    if (key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT)
      MoveCaret(hwnd, data, rows.front());
    return 0;
  }
  switch (key) {
    case VK_UP: MoveCaret(hwnd, data, at(row - 1)); break;
    case VK_DOWN: MoveCaret(hwnd, data, at(row + 1)); break;
    case VK_HOME: MoveCaret(hwnd, data, at(0)); break;
    case VK_END: MoveCaret(hwnd, data, at(count - 1)); break;
    case VK_PRIOR: MoveCaret(hwnd, data, at(row - page)); break;
    case VK_NEXT: MoveCaret(hwnd, data, at(row + page)); break;
    case VK_LEFT:
      // Left closes an open item first; on a closed item or a leaf it goes to the parent, but
      // never to the hidden root.
      if (caret->Expanded() && caret->HasChildren())
        ExpandNode(hwnd, data, caret, TVE_COLLAPSE, true);
      else if (caret->parent != &data.items.Root())
        MoveCaret(hwnd, data, caret->parent);
      break;
    case VK_BACK:
      if (caret->parent != &data.items.Root()) MoveCaret(hwnd, data, caret->parent);
      break;
    case VK_RIGHT:
      // An item may count as having children while its list is still empty, so the list is tested
      // again before its front is taken.
      if (!caret->HasChildren()) break;
      if (!caret->Expanded())
        ExpandNode(hwnd, data, caret, TVE_EXPAND, true);
      else if (!caret->children.empty())
        MoveCaret(hwnd, data, caret->children.front());
      break;
    case kVkAdd: ExpandNode(hwnd, data, caret, TVE_EXPAND, true); break;
    case kVkSubtract: ExpandNode(hwnd, data, caret, TVE_COLLAPSE, true); break;
    case kVkMultiply: ExpandAll(hwnd, data, caret->handle); break;
    case VK_RETURN: {
      NMHDR hdr;
      SendNotify(hwnd, NM_RETURN, hdr);
      break;
    }
  }
  return 0;
}

bool SelectsWholeRow(HWND hwnd) { return Style(hwnd) & TVS_FULLROWSELECT; }

LRESULT OnLButtonDown(HWND hwnd, TreeData& data, LPARAM lp) {
  // Focus messages are sent before SetFocus returns, so handlers may even destroy this window; the
  // lookup that follows stops before data is used again.
  SetFocus(hwnd);
  const auto state = FindWindowOwned<TreeData>(hwnd);  // focus handlers may have run
  if (!state) return 0;
  UINT flags = 0;
  TreeNode* node = HitTest(hwnd, data, PointFromLParam(lp), flags);
  data.pressed = nullptr;
  // A press on the button toggles at once and leaves pressed null, so the release does not select
  // the item as well.
  if (node && (flags & TVHT_ONITEMBUTTON)) {
    ExpandNode(hwnd, data, node, TVE_TOGGLE, true);
  } else if (node && ((flags & TVHT_ONITEM) || SelectsWholeRow(hwnd))) {
    // Remembered as a handle and compared on release, since the item may be deleted in between.
    data.pressed = node->handle;
  }
  // The capture brings the release here even if the mouse has left the window.
  data.tracking = true;
  SetCapture(hwnd);
  return 0;
}

// The click goes to the parent first and the selection follows, as a press that ended without a drag.
LRESULT OnLButtonUp(HWND hwnd, TreeData& data, LPARAM lp) {
  if (!data.tracking) return 0;
  // The press is cleared before the capture is released and the parent is told, because both can
  // bring further messages to this control.
  data.tracking = false;
  const HTREEITEM pressed = std::exchange(data.pressed, nullptr);
  if (GetCapture() == hwnd) ReleaseCapture();
  NMHDR hdr;
  if (SendNotify(hwnd, NM_CLICK, hdr)) return 0;
  UINT flags = 0;
  // Tested after NM_CLICK so that it reflects the tree as the handler left it. Releasing over a
  // different row selects nothing.
  TreeNode* node = HitTest(hwnd, data, PointFromLParam(lp), flags);
  if (node && node->handle == pressed) SelectNode(hwnd, data, node, TVC_BYMOUSE);
  return 0;
}

LRESULT OnLButtonDblClk(HWND hwnd, TreeData& data, LPARAM lp) {
  NMHDR hdr;
  if (SendNotify(hwnd, NM_DBLCLK, hdr)) return 0;
  UINT flags = 0;
  TreeNode* node = HitTest(hwnd, data, PointFromLParam(lp), flags);
  // The second press of a quick pair arrives as a double click and not as a button press, so the
  // button is included here; otherwise fast clicks on it would lose every other toggle.
  if (node && (flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON))) ExpandNode(hwnd, data, node, TVE_TOGGLE, true);
  return 0;
}

LRESULT OnRButtonUp(HWND hwnd, LPARAM lp) {
  NMHDR hdr;
  if (SendNotify(hwnd, NM_RCLICK, hdr)) return 0;
  POINT p = PointFromLParam(lp);
  ClientToScreen(hwnd, &p);
  // The menu message takes screen coordinates packed into two words. The low 16 bits keep the sign
  // of negative values, which occur on a monitor left of or above the primary one.
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
  return 0;
}

LRESULT OnVScroll(HWND hwnd, TreeData& data, WORD code) {
  const int full = std::max(1, FullRows(hwnd, data));
  // The largest useful top row, 20 for 30 rows with 10 shown. It is negative when everything fits,
  // hence the max in the clamp below.
  const int last = static_cast<int>(data.items.Rows().size()) - full;
  const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
  const std::optional<int> top =
      controls::TopAfterScroll(code, data.top, full, last, thumb ? controls::ThumbTrackPosition(hwnd, SB_VERT) : 0);
  if (top) ScrollTo(hwnd, data, std::clamp(*top, 0, std::max(0, last)));
  return 0;
}

LRESULT OnMouseWheel(HWND hwnd, TreeData& data, WPARAM wp) {
  // The cast to SHORT keeps the sign; a positive value means turning away from the user and
  // scrolls up. A delta of 240 is 2 notches, taking top row 10 to 4.
  const int notches = static_cast<SHORT>(HIWORD(wp)) / WHEEL_DELTA;
  const int last = static_cast<int>(data.items.Rows().size()) - std::max(1, FullRows(hwnd, data));
  ScrollTo(hwnd, data, std::clamp(data.top - notches * kWheelLines, 0, std::max(0, last)));
  return 0;
}

LRESULT OnFocus(HWND hwnd, TreeData& data, bool focused) {
  data.focused = focused;
  // The look of the caret item depends on the focus.
  Repaint(hwnd);
  NotifyFocus(hwnd, focused);
  return 0;
}

LRESULT OnCreate(HWND hwnd, TreeData& data) {
  data.unicodeNotify = ParentWantsUnicode(hwnd);
  Relayout(hwnd, data);
  return 0;
}

LRESULT Exchange(HWND hwnd, COLORREF& field, LPARAM value) {
  const COLORREF old = std::exchange(field, static_cast<COLORREF>(value));
  Repaint(hwnd);
  // The cast through a signed 32-bit value makes CLR_NONE come back as -1 in a 64-bit result,
  // which is what callers compare with.
  return static_cast<LRESULT>(static_cast<std::int32_t>(old));
}

LRESULT OnSetImageList(HWND hwnd, TreeData& data, WPARAM which, HIMAGELIST list) {
  HIMAGELIST& field = which == TVSIL_STATE ? data.stateImages : data.images;
  // The old list goes back to the caller and is not destroyed here. The layout is redone because
  // icon height can change the row height.
  const HIMAGELIST old = std::exchange(field, list);
  Relayout(hwnd, data);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT Dispatch(HWND hwnd, TreeData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, data);
    case WM_DESTROY:
      // Must be set before DeleteNode, which then still announces each item but leaves the
      // selection and layout alone.
      data.destroying = true;
      DeleteNode(hwnd, data, &data.items.Root());
      return 0;
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    // Reports the background as erased; Paint fills the whole client area itself, which avoids
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: Relayout(hwnd, data); return 0;
    case WM_STYLECHANGED: Relayout(hwnd, data); return 0;
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_SETFOCUS: return OnFocus(hwnd, data, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, data, false);
    // Keeps a dialog from taking the arrow keys for moving between its controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      data.font = reinterpret_cast<HFONT>(wp);
      Relayout(hwnd, data);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case WM_NOTIFYFORMAT:
      if (lp == 4) data.unicodeNotify = ParentWantsUnicode(hwnd);  // NF_REQUERY
      return data.unicodeNotify ? NFR_UNICODE : NFR_ANSI;
    case WM_KEYDOWN: return OnKeyDown(hwnd, data, static_cast<UINT>(wp));
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, data, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, data, lp);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd, data, lp);
    case WM_RBUTTONUP: return OnRButtonUp(hwnd, lp);
    case WM_CAPTURECHANGED:
      // Another window took the capture, so the release that follows is not a click. The next
      // press resets the remembered item.
      if (reinterpret_cast<HWND>(lp) != hwnd) data.tracking = false;
      return 0;
    case WM_VSCROLL: return OnVScroll(hwnd, data, LOWORD(wp));
    case WM_MOUSEWHEEL: return OnMouseWheel(hwnd, data, wp);
    case TVM_INSERTITEMW: return OnInsertItem(hwnd, data, reinterpret_cast<const TVINSERTSTRUCTW*>(lp));
    case TVM_INSERTITEMA: return OnInsertItem(hwnd, data, reinterpret_cast<const TVINSERTSTRUCTA*>(lp));
    case TVM_DELETEITEM: return DeleteNode(hwnd, data, data.items.Find(reinterpret_cast<HTREEITEM>(lp)));
    case TVM_EXPAND:
      return ExpandNode(hwnd, data, data.items.FindItem(reinterpret_cast<HTREEITEM>(lp)), static_cast<UINT>(wp), false);
    case TVM_GETITEMRECT: return OnGetItemRect(hwnd, data, wp != 0, reinterpret_cast<RECT*>(lp));
    case TVM_GETCOUNT: return static_cast<LRESULT>(data.items.Count());
    case TVM_GETINDENT: return data.indent;
    case TVM_SETINDENT:
      data.indent = std::max(static_cast<int>(wp), 0);
      // The indent only shifts items sideways, so the rows and the scroll bar stay valid.
      Repaint(hwnd);
      return 0;
    case TVM_GETIMAGELIST: return reinterpret_cast<LRESULT>(wp == TVSIL_STATE ? data.stateImages : data.images);
    case TVM_SETIMAGELIST: return OnSetImageList(hwnd, data, wp, reinterpret_cast<HIMAGELIST>(lp));
    case TVM_GETNEXTITEM: return OnGetNextItem(data, static_cast<UINT>(wp), reinterpret_cast<HTREEITEM>(lp));
    case TVM_SELECTITEM: return OnSelectItem(hwnd, data, static_cast<UINT>(wp), reinterpret_cast<HTREEITEM>(lp));
    case TVM_GETITEMW: return OnGetItem(data, reinterpret_cast<TVITEMW*>(lp));
    case TVM_GETITEMA: return OnGetItem(data, reinterpret_cast<TVITEMA*>(lp));
    case TVM_SETITEMW: return OnSetItem(hwnd, data, reinterpret_cast<const TVITEMW*>(lp));
    case TVM_SETITEMA: return OnSetItem(hwnd, data, reinterpret_cast<const TVITEMA*>(lp));
    case TVM_GETVISIBLECOUNT: return FullRows(hwnd, data);
    case TVM_HITTEST: return OnHitTest(hwnd, data, reinterpret_cast<TVHITTESTINFO*>(lp));
    case TVM_ENSUREVISIBLE: return OnEnsureVisible(hwnd, data, reinterpret_cast<HTREEITEM>(lp));
    case TVM_SETITEMHEIGHT: {
      // The height in effect is returned, even if it came from the font and images. A new value of
      // zero or less, such as -1, goes back to that automatic height.
      const int old = ItemHeight(data);
      data.itemHeight = static_cast<int>(static_cast<INT_PTR>(wp)) > 0 ? static_cast<int>(wp) : 0;
      Relayout(hwnd, data);
      return old;
    }
    case TVM_GETITEMHEIGHT: return ItemHeight(data);
    case TVM_SETBKCOLOR: return Exchange(hwnd, data.background, lp);
    case TVM_GETBKCOLOR: return static_cast<std::int32_t>(data.background);
    case TVM_SETTEXTCOLOR: return Exchange(hwnd, data.textColour, lp);
    case TVM_GETTEXTCOLOR: return static_cast<std::int32_t>(data.textColour);
    case TVM_SETLINECOLOR: return Exchange(hwnd, data.lineColour, lp);
    case TVM_GETLINECOLOR: return static_cast<std::int32_t>(data.lineColour);
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT TreeViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<TreeData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
