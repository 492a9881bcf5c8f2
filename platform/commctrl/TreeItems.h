#pragma once
// The items of one tree view: a tree of nodes under an invisible root, found by handles that are
// never reused, and the rows they show as (every item whose ancestors are all expanded).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/RecyclingPool.h"
#include "platform/commctrl/TreeView.h"

namespace win::commctrl {

struct TreeNode {
  HTREEITEM handle = nullptr;
  TreeNode* parent = nullptr;
  std::vector<TreeNode*> children;  // the items' pool owns them
  std::u16string text;
  int image = 0;
  int selectedImage = 0;
  int childrenFlag = -2;  // -2: not given, the real children decide
  UINT state = 0;
  LPARAM param = 0;

  bool Expanded() const { return state & TVIS_EXPANDED; }
  bool HasChildren() const { return childrenFlag == -2 ? !children.empty() : childrenFlag != 0; }
  int Level() const;
  // Whether `node` is this node or lies below it.
  bool Contains(const TreeNode* node) const;
  // Back to a fresh item; the text and the child list keep their storage for the next item.
  void Reset();
};

class TreeItems {
 public:
  TreeItems();

  TreeNode& Root() { return m_root; }
  // TVI_ROOT and null give the root; an unknown handle gives null.
  TreeNode* Find(HTREEITEM handle);
  TreeNode* FindItem(HTREEITEM handle);  // real items only
  std::size_t Count() const { return m_byHandle.size(); }

  // A fresh node to fill in and then Insert.
  TreeNode& NewNode() { return m_pool.Take(); }
  // `after`: TVI_FIRST, TVI_LAST, TVI_SORT or a child of `parent` (anything else appends).
  TreeNode& Insert(TreeNode& parent, HTREEITEM after, TreeNode& node);
  // Unlinks `node` and everything below it; the handles die with them.
  void Remove(TreeNode& node);

  // The subtree in the order its items go: children before their parent.
  std::vector<HTREEITEM> PostOrder(TreeNode& node) const;
  TreeNode* NextSibling(const TreeNode& node) const;
  TreeNode* PreviousSibling(const TreeNode& node) const;

  std::vector<TreeNode*> Rows();
  // Index of the node among the rows, -1 when it is hidden under a collapsed ancestor.
  int RowOf(const TreeNode* node);
  bool IsShown(const TreeNode& node) const;

 private:
  // Gives `node` and everything below it back to the pool; their handles die.
  void Release(TreeNode& node);

  TreeNode m_root;
  RecyclingPool<TreeNode> m_pool;
  // Live items by handle value, ascending: handles only grow, so a new item goes at the end.
  std::vector<std::pair<std::uintptr_t, TreeNode*>> m_byHandle;
};

}  // namespace win::commctrl
