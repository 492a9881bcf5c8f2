/*
 * Holds a tree of node objects and mirrors it into a native tree window. Each parent owns its
 * children and TTreeNodes owns the roots; a node keeps its window item in m_item, and the item
 * keeps the node's address, so notifications lead back to the object. The nodes outlive the
 * window: DestroyWnd saves the selection and forgets the items, and CreateWnd inserts all nodes
 * again. While m_refilling is set, notifications raise no events, so rebuilding the window looks
 * like no change to the program.
 */
#include "classlib/comctrls/TreeView.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/commctrl/TreeView.h"

namespace cl {
namespace {

using win::HTREEITEM;

// ShowNode stores the node's address as the item's lParam; this turns it back. An lParam of 0, as
// in a notification without an item, gives null.
TTreeNode* NodeOf(win::LPARAM lParam) { return reinterpret_cast<TTreeNode*>(lParam); }

[[noreturn]] void IndexError(int index) { throw EListError(Format(SListIndexError, {index})); }

}  // namespace

// ---- TTreeNode

TTreeNode::TTreeNode(TTreeNodes* owner) : m_owner(owner) {}

TTreeNode::~TTreeNode() = default;

TTreeView* TTreeNode::TreeView() const { return m_owner->Owner(); }

void TTreeNode::SetText(const String& text) {
  m_text = text;
  // Without a window the stored text is enough, because ShowNode sends it when the node is
  // inserted.
  if (!m_item || !TreeView()->HandleAllocated()) return;
  win::TVITEMA item;
  item.mask = win::TVIF_TEXT;
  item.hItem = m_item;
  item.pszText = m_text.data();
  win::SendMessageA(TreeView()->Handle(), win::TVM_SETITEMA, 0, reinterpret_cast<win::LPARAM>(&item));
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return m_children[static_cast<std::size_t>(index)].get();
}

const std::vector<std::unique_ptr<TTreeNode>>& TTreeNode::Siblings() const {
  // A node without a parent is a root, and its siblings are in the list held by TTreeNodes.
  return m_parent ? m_parent->m_children : m_owner->m_roots;
}

int TTreeNode::Index() const {
  const auto& siblings = Siblings();
  const auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  return static_cast<int>(at - siblings.begin());
}

TTreeNode* TTreeNode::getNextSibling() const {
  const auto index = static_cast<std::size_t>(Index()) + 1;
  return index < Siblings().size() ? Siblings()[index].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
  const int index = Index();
  return index > 0 ? Siblings()[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

int TTreeNode::AbsoluteIndex() const {
  // Reverses TTreeNodes::Item by trying each position in turn, so the two share the same order. A
  // node not yet in the tree gives -1.
  for (int i = 0, n = m_owner->Count(); i < n; ++i)
    if (m_owner->Item(i) == this) return i;
  return -1;
}

int TTreeNode::Level() const {
  int level = 0;
  // Counts the ancestors: a root has level 0, its child 1.
  for (const TTreeNode* p = m_parent; p; p = p->m_parent) ++level;
  return level;
}

bool TTreeNode::Selected() const { return TreeView()->Selected() == this; }

void TTreeNode::SetSelected(bool value) {
  if (value)
    TreeView()->SetSelected(this);
  else if (Selected())
    TreeView()->SetSelected(nullptr);
}

bool TTreeNode::Expanded() const {
  // The expanded state is kept by the window alone, so a node without an item counts as collapsed.
  if (!m_item || !TreeView()->HandleAllocated()) return false;
  win::TVITEMA item;
  item.mask = win::TVIF_STATE;
  item.hItem = m_item;
  item.stateMask = win::TVIS_EXPANDED;
  win::SendMessageA(TreeView()->Handle(), win::TVM_GETITEMA, 0, reinterpret_cast<win::LPARAM>(&item));
  return (item.state & win::TVIS_EXPANDED) != 0;
}

void TTreeNode::Expand(bool recurse) {
  // The handle is fetched before m_item is read: should this call create the window, CreateWnd
  // fills in m_item on the way.
  const win::HWND tree = TreeView()->TreeHandle();
  win::SendMessageA(tree, win::TVM_EXPAND, win::TVE_EXPAND, reinterpret_cast<win::LPARAM>(m_item));
  // A node without children has nothing to expand: a feed's thousands of items need no message each.
  if (recurse)
    for (const auto& child : m_children)
      if (child->HasChildren()) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  const win::HWND tree = TreeView()->TreeHandle();
  win::SendMessageA(tree, win::TVM_EXPAND, win::TVE_COLLAPSE, reinterpret_cast<win::LPARAM>(m_item));
  if (recurse)
    for (const auto& child : m_children) child->Collapse(true);
}

// Remove destroys this node and all below it, so neither may be used after the call.
void TTreeNode::Delete() { m_owner->Remove(this); }

// ---- TTreeNodes

TTreeNodes::TTreeNodes(TTreeView& owner) : m_owner(owner) {}

TTreeNodes::~TTreeNodes() = default;

int TTreeNodes::Count() const { return CountOf(m_roots); }

int TTreeNodes::CountOf(const std::vector<std::unique_ptr<TTreeNode>>& nodes) {
  int count = static_cast<int>(nodes.size());
  // Counts nodes on all levels, not just the roots.
  for (const auto& node : nodes) count += CountOf(node->m_children);
  return count;
}

// Numbers the nodes from top to bottom, each parent before its children. With roots A and B and a
// child A1 under A, Item(2) passes A with remaining 2 and A1 with 1, and finds B at 0.
TTreeNode* TTreeNodes::Item(int index) const {
  int remaining = index;
  TTreeNode* found = nullptr;
  // A lambda cannot call itself by name, so it goes through a std::function that it captures by
  // reference.
  std::function<bool(const std::vector<std::unique_ptr<TTreeNode>>&)> walk = [&](const auto& nodes) {
    for (const auto& node : nodes) {
      if (remaining-- == 0) {
        found = node.get();
        return true;
      }
      if (walk(node->m_children)) return true;
    }
    return false;
  };
  // A walk that runs out of nodes means the index was too large, so no separate count is needed.
  if (index < 0 || !walk(m_roots)) IndexError(index);
  return found;
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, String text, void* data) {
  // The sibling only picks the list: the new node goes to the end of that level, not next to the
  // sibling. Null means the roots.
  TTreeNode* parent = sibling ? sibling->m_parent : nullptr;
  return InsertNode(parent, ListOf(parent).size(), std::move(text), data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, String text, void* data) {
  return InsertNode(parent, ListOf(parent).size(), std::move(text), data);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, String text) {
  if (!sibling) return InsertNode(nullptr, m_roots.size(), std::move(text), nullptr);
  // The new node takes the sibling's position and pushes it one place down; without a sibling it
  // becomes the last root.
  return InsertNode(sibling->m_parent, static_cast<std::size_t>(sibling->Index()), std::move(text), nullptr);
}

TTreeNode* TTreeNodes::InsertNode(TTreeNode* parent, std::size_t position, String text, void* data) {
  TTreeNodeClass nodeClass = &MakeTreeNode<TTreeNode>;
  // The handler may choose another maker, so that the tree holds nodes of a derived class.
  CallEvent(m_owner.OnCreateNodeClass, &m_owner, nodeClass);
  std::unique_ptr<TTreeNode> made = nodeClass(this);
  TTreeNode* node = made.get();
  node->m_parent = parent;
  node->m_text = std::move(text);
  node->m_data = data;
  auto& list = ListOf(parent);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), std::move(made));
  // The node is already in its list here, so the one before it is its neighbour in the window too:
  // position 2 goes after list[1], position 0 goes first.
  if (m_owner.HandleAllocated()) ShowNode(*node, position > 0 ? list[position - 1].get() : nullptr);
  return node;
}

void TTreeNodes::ShowNode(TTreeNode& node, const TTreeNode* before) {
  win::TVINSERTSTRUCTA insert;
  // The parent and the node before must already have their window items, which is why callers work
  // from the top down and in list order.
  insert.hParent = node.m_parent ? node.m_parent->m_item : win::TVI_ROOT;
  insert.hInsertAfter = before ? before->m_item : win::TVI_FIRST;
  insert.item.mask = win::TVIF_TEXT | win::TVIF_PARAM;
  insert.item.pszText = node.m_text.data();
  insert.item.lParam = reinterpret_cast<win::LPARAM>(&node);
  node.m_item = reinterpret_cast<HTREEITEM>(
      win::SendMessageA(m_owner.Handle(), win::TVM_INSERTITEMA, 0, reinterpret_cast<win::LPARAM>(&insert)));
  if (!node.m_item) throw EOutOfResources();
  const TTreeNode* previous = nullptr;
  // A new node has no children yet; this loop serves CreateWnd, which brings back whole branches.
  // Passing the previous child keeps their order.
  for (const auto& child : node.m_children) {
    ShowNode(*child, previous);
    previous = child.get();
  }
}

void TTreeNodes::NotifyDeletion(TTreeNode& node) {
  // Children are reported before their parent, while the whole branch still exists.
  for (const auto& child : node.m_children) NotifyDeletion(*child);
  if (!m_owner.HasState(csDestroying)) CallEvent(m_owner.OnDeletion, &m_owner, &node);
}

void TTreeNodes::Remove(TTreeNode* node) {
  // The order matters: handlers see an intact node, then the window drops its item while the
  // address in it is still valid, and erasing from the list frees the node last.
  NotifyDeletion(*node);
  // The saved selection may lie anywhere below the removed node, so its ancestors are checked as
  // well.
  for (const TTreeNode* p = m_owner.m_savedSelection; p; p = p->m_parent)
    if (p == node) m_owner.m_savedSelection = nullptr;
  if (m_owner.HandleAllocated() && node->m_item)
    win::SendMessageA(m_owner.Handle(), win::TVM_DELETEITEM, 0, reinterpret_cast<win::LPARAM>(node->m_item));
  auto& list = ListOf(node->m_parent);
  list.erase(std::find_if(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; }));
}

void TTreeNodes::Clear() {
  for (const auto& root : m_roots) NotifyDeletion(*root);
  m_owner.m_savedSelection = nullptr;
  // The selection goes with the nodes: no node is left to tell of.
  if (m_owner.HandleAllocated()) {
    m_owner.m_refilling = true;
    // Deleting TVI_ROOT empties the window in one message; the nodes are freed only afterwards.
    win::SendMessageA(m_owner.Handle(), win::TVM_DELETEITEM, 0, reinterpret_cast<win::LPARAM>(win::TVI_ROOT));
    m_owner.m_refilling = false;
  }
  m_roots.clear();
}

void TTreeNodes::BeginUpdate() {
  // Calls may be nested: only the step from 0 to 1 turns painting off, and only the matching last
  // EndUpdate turns it on again.
  if (m_updateCount++ == 0 && m_owner.HandleAllocated())
    win::SendMessageA(m_owner.Handle(), win::WM_SETREDRAW, win::FALSE, 0);
}

void TTreeNodes::EndUpdate() {
  if (--m_updateCount == 0 && m_owner.HandleAllocated()) {
    win::SendMessageA(m_owner.Handle(), win::WM_SETREDRAW, win::TRUE, 0);
    // Nothing was painted while redraw was off, so the whole control is painted now.
    m_owner.Invalidate();
  }
}

// ---- TTreeView

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), m_items(std::make_unique<TTreeNodes>(*this)) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
}

TTreeView::~TTreeView() {
  // The window goes while the nodes it names still exist.
  DestroyHandle();
}

win::HWND TTreeView::TreeHandle() const { return const_cast<TTreeView*>(this)->Handle(); }

TTreeNode* TTreeView::Selected() const {
  // Without a window the answer is the selection saved by DestroyWnd, or null.
  if (!HandleAllocated()) return m_savedSelection;
  const win::HWND tree = TreeHandle();
  // The caret item is the window's name for the selected item; its lParam then leads to the node.
  const auto item = win::SendMessageA(tree, win::TVM_GETNEXTITEM, win::TVGN_CARET, 0);
  if (!item) return nullptr;
  win::TVITEMA record;
  record.mask = win::TVIF_PARAM;
  record.hItem = reinterpret_cast<HTREEITEM>(item);
  win::SendMessageA(tree, win::TVM_GETITEMA, 0, reinterpret_cast<win::LPARAM>(&record));
  return NodeOf(record.lParam);
}

void TTreeView::SetSelected(TTreeNode* node) {
  win::SendMessageA(TreeHandle(), win::TVM_SELECTITEM, win::TVGN_CARET,
                    reinterpret_cast<win::LPARAM>(node ? node->m_item : nullptr));
}

void TTreeView::SetIndent(int value) {
  m_indent = value;
  if (HandleAllocated()) win::SendMessageA(Handle(), win::TVM_SETINDENT, static_cast<win::WPARAM>(value), 0);
}

void TTreeView::SetShowButtons(bool value) {
  if (value == m_showButtons) return;
  m_showButtons = value;
  // The flag becomes a window style in CreateParams, so the window is made anew; the other style
  // setters do the same.
  RecreateWnd();
}

void TTreeView::SetShowLines(bool value) {
  if (value == m_showLines) return;
  m_showLines = value;
  RecreateWnd();
}

void TTreeView::SetShowRoot(bool value) {
  if (value == m_showRoot) return;
  m_showRoot = value;
  RecreateWnd();
}

void TTreeView::SetHideSelection(bool value) {
  if (value == m_hideSelection) return;
  m_hideSelection = value;
  RecreateWnd();
}

void TTreeView::FullExpand() {
  for (TTreeNode* node = m_items->GetFirstNode(); node; node = node->getNextSibling()) node->Expand(true);
}

void TTreeView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "SysTreeView32");
  if (m_showButtons) params.Style |= win::TVS_HASBUTTONS;
  if (m_showLines) params.Style |= win::TVS_HASLINES;
  if (m_showRoot) params.Style |= win::TVS_LINESATROOT;
  // The window's style has the opposite sense: it keeps the selection visible when the focus is
  // elsewhere.
  if (!m_hideSelection) params.Style |= win::TVS_SHOWSELALWAYS;
  params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TTreeView::CreateWnd() {
  TWinControl::CreateWnd();
  win::SendMessageA(Handle(), win::TVM_SETINDENT, static_cast<win::WPARAM>(m_indent), 0);
  ShowColours();
  // The nodes come back quietly: nothing about them changed.
  {
    // The guard resets the flag even if ShowNode throws because an item could not be made.
    const win::TemporaryChange refilling(m_refilling, true);
    const TTreeNode* previous = nullptr;
    for (const auto& root : m_items->m_roots) {
      m_items->ShowNode(*root, previous);
      previous = root.get();
    }
    // Selecting needs the node's new item, so it comes after the loop, but still under the guard
    // so that no OnChange is raised.
    if (m_savedSelection) SetSelected(m_savedSelection);
  }
  // From here on the window holds the selection, and Selected asks it.
  m_savedSelection = nullptr;
}

void TTreeView::DestroyWnd() {
  // The selection must be read while the window can still answer.
  m_savedSelection = Selected();
  m_refilling = true;
  TWinControl::DestroyWnd();
  m_refilling = false;
  // The item handles belonged to the old window. Clearing them on all levels makes SetText and
  // Expanded treat the nodes as not shown until CreateWnd inserts them again.
  std::function<void(const std::vector<std::unique_ptr<TTreeNode>>&)> forget = [&](const auto& nodes) {
    for (const auto& node : nodes) {
      node->m_item = nullptr;
      forget(node->m_children);
    }
  };
  forget(m_items->m_roots);
}

void TTreeView::Notify(TMessage& message) {
  const auto* header = reinterpret_cast<const win::NMHDR*>(message.LParam);
  // Notifications caused by refilling or tearing down the window are no action of the user and are
  // dropped.
  if (!header || m_refilling || HasState(csDestroying)) return;
  const auto* tree = reinterpret_cast<const win::NMTREEVIEW*>(header);
  switch (header->code) {
    case win::TVN_SELCHANGINGA:
    case win::TVN_SELCHANGINGW: {
      bool allow = true;
      CallEvent(OnChanging, this, NodeOf(tree->itemNew.lParam), allow);
      // A result of 1 tells the window to refuse the new selection; without a handler allow stays
      // true.
      message.Result = allow ? 0 : 1;
      break;
    }
    case win::TVN_SELCHANGEDA:
    case win::TVN_SELCHANGEDW: CallEvent(OnChange, this, NodeOf(tree->itemNew.lParam)); break;
    case win::TVN_ITEMEXPANDEDA:
    case win::TVN_ITEMEXPANDEDW: CallEvent(OnExpanded, this, NodeOf(tree->itemNew.lParam)); break;
    default: break;
  }
}

void TTreeView::ShowColours() {
  // The tree window paints in the control's colours, not the system's window colours.
  win::SendMessageA(Handle(), win::TVM_SETBKCOLOR, 0, ColorToRGB(Color()));
  win::SendMessageA(Handle(), win::TVM_SETTEXTCOLOR, 0, ColorToRGB(Font()->Color()));
}

void TTreeView::WndProc(TMessage& message) {
  if (message.Msg == CN_NOTIFY) {
    Notify(message);
    return;
  }
  TWinControl::WndProc(message);
  // The base class goes first, then the tree window is given both colours again, since it keeps
  // its own copies.
  if ((message.Msg == CM_COLORCHANGED || message.Msg == CM_FONTCHANGED) && HandleAllocated()) ShowColours();
}

}  // namespace cl
