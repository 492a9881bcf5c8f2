#include "platform/commctrl/TreeItems.h"

#include "platform/HandleTable.h"
#include "platform/system/CaseFold.h"

#include <algorithm>

namespace win::commctrl {
namespace {

void CollectRows(TreeNode& node, std::vector<TreeNode*>& rows) {
  for (const auto& child : node.children) {
    rows.push_back(child.get());
    if (child->Expanded()) CollectRows(*child, rows);
  }
}

void CollectPostOrder(TreeNode& node, std::vector<HTREEITEM>& out) {
  for (const auto& child : node.children) CollectPostOrder(*child, out);
  out.push_back(node.handle);
}

std::size_t IndexInParent(const TreeNode& node) {
  const auto& siblings = node.parent->children;
  return static_cast<std::size_t>(std::find_if(siblings.begin(), siblings.end(),
                                               [&node](const auto& s) { return s.get() == &node; }) -
                                  siblings.begin());
}

}  // namespace

int TreeNode::Level() const {
  int level = -1;
  for (const TreeNode* n = parent; n; n = n->parent) ++level;
  return level;
}

bool TreeNode::Contains(const TreeNode* node) const {
  for (; node; node = node->parent)
    if (node == this) return true;
  return false;
}

TreeItems::TreeItems() {
  m_root.handle = TVI_ROOT;
  m_root.state = TVIS_EXPANDED;
}

TreeNode* TreeItems::Find(HTREEITEM handle) {
  if (!handle || handle == TVI_ROOT) return &m_root;
  return FindItem(handle);
}

TreeNode* TreeItems::FindItem(HTREEITEM handle) {
  const auto found = m_byHandle.find(handle);
  return found == m_byHandle.end() ? nullptr : found->second;
}

TreeNode& TreeItems::Insert(TreeNode& parent, HTREEITEM after, std::unique_ptr<TreeNode> node) {
  node->handle = reinterpret_cast<HTREEITEM>(NextHandleValue());
  node->parent = &parent;
  auto& siblings = parent.children;
  auto at = siblings.end();
  if (after == TVI_FIRST) {
    at = siblings.begin();
  } else if (after == TVI_SORT) {
    at = std::find_if(siblings.begin(), siblings.end(), [&node](const auto& s) {
      return FoldCase(s->text) > FoldCase(node->text);
    });
  } else if (after != TVI_LAST && !(!siblings.empty() && siblings.back()->handle == after)) {
    // Filling a list names its last item each time: that case needs no search.
    const auto previous = std::find_if(siblings.begin(), siblings.end(),
                                       [after](const auto& s) { return s->handle == after; });
    if (previous != siblings.end()) at = previous + 1;
  }
  TreeNode& added = **siblings.insert(at, std::move(node));
  m_byHandle[added.handle] = &added;
  return added;
}

void TreeItems::Unregister(TreeNode& node) {
  for (const auto& child : node.children) Unregister(*child);
  m_byHandle.erase(node.handle);
}

void TreeItems::Remove(TreeNode& node) {
  if (&node == &m_root) {
    for (const auto& child : m_root.children) Unregister(*child);
    m_root.children.clear();
    return;
  }
  Unregister(node);
  auto& siblings = node.parent->children;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(IndexInParent(node)));
}

std::vector<HTREEITEM> TreeItems::PostOrder(TreeNode& node) const {
  std::vector<HTREEITEM> out;
  if (&node == &m_root) out.reserve(m_byHandle.size() + 1);
  CollectPostOrder(node, out);
  if (&node == &m_root) out.pop_back();
  return out;
}

TreeNode* TreeItems::NextSibling(const TreeNode& node) const {
  if (!node.parent) return nullptr;
  const std::size_t i = IndexInParent(node) + 1;
  return i < node.parent->children.size() ? node.parent->children[i].get() : nullptr;
}

TreeNode* TreeItems::PreviousSibling(const TreeNode& node) const {
  if (!node.parent) return nullptr;
  const std::size_t i = IndexInParent(node);
  return i > 0 ? node.parent->children[i - 1].get() : nullptr;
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
  if (!node || !IsShown(*node)) return -1;
  const auto rows = Rows();
  const auto found = std::find(rows.begin(), rows.end(), node);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace win::commctrl
