/*
 * Keeps a tree view's items both as linked nodes and as a list sorted by handle, and the two must
 * change together. Insert gives a node its handle, links it under a parent and registers it;
 * Remove undoes this for a whole subtree and returns the nodes to the pool. Lookups by handle use
 * binary search, while rows are worked out afresh from the expanded flags on each request.
 */
#include "platform/commctrl/TreeItems.h"

#include <algorithm>

#include "platform/HandleTable.h"
#include "platform/system/CaseFold.h"

namespace win::commctrl {
namespace {

// Adds each child before its own descendants and leaves out `node` itself. With A expanded over B,
// and C collapsed over D, the rows are A, B, C.
void CollectRows(TreeNode& node, std::vector<TreeNode*>& rows) {
  for (TreeNode* child : node.children) {
    rows.push_back(child);
    if (child->Expanded()) CollectRows(*child, rows);
  }
}

void CollectPostOrder(TreeNode& node, std::vector<HTREEITEM>& out) {
  for (TreeNode* child : node.children) CollectPostOrder(*child, out);
  out.push_back(node.handle);
}

// Needs a node with a parent, so callers rule out the root first. The search is linear in the
// number of siblings.
std::size_t IndexInParent(const TreeNode& node) {
  const auto& siblings = node.parent->children;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &node) - siblings.begin());
}

std::uintptr_t KeyOf(HTREEITEM handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// Gives the first entry whose key is not less than `key`, possibly end(), so a lookup must still
// check for equality. Relies on the entries being in ascending order.
template <typename Entries>
auto LowerBound(Entries& entries, std::uintptr_t key) {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const auto& entry, std::uintptr_t k) { return entry.first < k; });
}

}  // namespace

int TreeNode::Level() const {
  // Starting at -1 discounts the invisible root: a top-level item has one ancestor and gets 0, its
  // child gets 1.
  int level = -1;
  for (const TreeNode* n = parent; n; n = n->parent) ++level;
  return level;
}

bool TreeNode::Contains(const TreeNode* node) const {
  for (; node; node = node->parent)
    if (node == this) return true;
  return false;
}

void TreeNode::Reset() {
  // Remove depends on the handle being cleared here to recognise released nodes.
  handle = nullptr;
  parent = nullptr;
  children.clear();
  text.clear();
  image = 0;
  selectedImage = 0;
  childrenFlag = -2;
  state = 0;
  param = 0;
}

TreeItems::TreeItems() {
  m_root.handle = TVI_ROOT;
  // IsShown climbs up to and including the root, so without this flag no item would count as
  // shown.
  m_root.state = TVIS_EXPANDED;
}

TreeNode* TreeItems::Find(HTREEITEM handle) {
  if (!handle || handle == TVI_ROOT) return &m_root;
  return FindItem(handle);
}

TreeNode* TreeItems::FindItem(HTREEITEM handle) {
  const auto found = LowerBound(m_byHandle, KeyOf(handle));
  return found != m_byHandle.end() && found->first == KeyOf(handle) ? found->second : nullptr;
}

TreeNode& TreeItems::Insert(TreeNode& parent, HTREEITEM after, TreeNode& node) {
  node.handle = reinterpret_cast<HTREEITEM>(NextHandleValue());
  node.parent = &parent;
  auto& siblings = parent.children;
  auto at = siblings.end();
  if (after == TVI_FIRST) {
    at = siblings.begin();
  } else if (after == TVI_SORT) {
    // Stops at the first sibling that sorts strictly after the new text, so equal texts keep their
    // insertion order. The siblings must already be sorted, and node.text must be set before the
    // call.
    at = std::find_if(siblings.begin(), siblings.end(),
                      [&node](const TreeNode* s) { return FoldCase(s->text) > FoldCase(node.text); });
  } else if (after != TVI_LAST && !(!siblings.empty() && siblings.back()->handle == after)) {
    // Filling a list names its last item each time: that case needs no search.
    const auto previous =
        std::find_if(siblings.begin(), siblings.end(), [after](const TreeNode* s) { return s->handle == after; });
    if (previous != siblings.end()) at = previous + 1;
  }
  siblings.insert(at, &node);
  const std::uintptr_t key = KeyOf(node.handle);
  m_byHandle.emplace(LowerBound(m_byHandle, key), key, &node);
  return node;
}

void TreeItems::Release(TreeNode& node) {
  // Children go first, because Reset clears the list that leads to them.
  for (TreeNode* child : node.children) Release(*child);
  node.Reset();
  m_pool.Give(node);
}

void TreeItems::Remove(TreeNode& node) {
  // The root is a member, not a pool node, so only its descendants are released and it stays
  // usable.
  if (&node == &m_root) {
    for (TreeNode* child : m_root.children) Release(*child);
    m_root.children.clear();
    m_byHandle.clear();
    return;
  }
  auto& siblings = node.parent->children;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(IndexInParent(node)));
  if (node.children.empty()) {
    // Must come before Release, which wipes the handle used as the key.
    m_byHandle.erase(LowerBound(m_byHandle, KeyOf(node.handle)));
    Release(node);
    return;
  }
  // For a subtree, one pass over the list replaces a separate erase, with its shifting, for each
  // descendant. No node may be taken from the pool until that pass is done.
  Release(node);
  // A released node no longer carries the handle it was registered under.
  std::erase_if(m_byHandle, [](const auto& entry) { return KeyOf(entry.second->handle) != entry.first; });
}

std::vector<HTREEITEM> TreeItems::PostOrder(TreeNode& node) const {
  std::vector<HTREEITEM> out;
  if (&node == &m_root) out.reserve(m_byHandle.size() + 1);
  CollectPostOrder(node, out);
  // The root comes last in post-order and is no real item, so its handle is dropped.
  if (&node == &m_root) out.pop_back();
  return out;
}

TreeNode* TreeItems::NextSibling(const TreeNode& node) const {
  if (!node.parent) return nullptr;
  const std::size_t i = IndexInParent(node) + 1;
  return i < node.parent->children.size() ? node.parent->children[i] : nullptr;
}

TreeNode* TreeItems::PreviousSibling(const TreeNode& node) const {
  if (!node.parent) return nullptr;
  const std::size_t i = IndexInParent(node);
  return i > 0 ? node.parent->children[i - 1] : nullptr;
}

std::vector<TreeNode*> TreeItems::Rows() {
  std::vector<TreeNode*> rows;
  CollectRows(m_root, rows);
  return rows;
}

bool TreeItems::IsShown(const TreeNode& node) const {
  if (!node.parent) return false;
  for (const TreeNode* n = node.parent; n; n = n->parent)
    if (!n->Expanded()) return false;
  return true;
}

int TreeItems::RowOf(const TreeNode* node) {
  // Hidden items and the root, which has no parent, leave here before the row list is built.
  // Otherwise each call rebuilds that list, which adds up inside a loop.
  if (!node || !IsShown(*node)) return -1;
  const auto rows = Rows();
  const auto found = std::find(rows.begin(), rows.end(), node);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace win::commctrl
