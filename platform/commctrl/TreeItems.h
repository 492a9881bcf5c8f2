#pragma once
// The items of one tree view: a tree of nodes under an invisible root, found by handles that are
// never reused, and the rows they show as (every item whose ancestors are all expanded).
#include "platform/commctrl/TreeView.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace win::commctrl {

struct TreeNode {
  HTREEITEM handle = nullptr;
  TreeNode* parent = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children;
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
};

class TreeItems {
 public:
  TreeItems();

  TreeNode& Root() { return m_root; }
  // TVI_ROOT and null give the root; an unknown handle gives null.
  TreeNode* Find(HTREEITEM handle);
  TreeNode* FindItem(HTREEITEM handle);  // real items only
  std::size_t Count() const { return m_byHandle.size(); }

  // `after`: TVI_FIRST, TVI_LAST, TVI_SORT or a child of `parent` (anything else appends).
  TreeNode& Insert(TreeNode& parent, HTREEITEM after, std::unique_ptr<TreeNode> node);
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
  void Unregister(TreeNode& node);

  TreeNode m_root;
  std::unordered_map<HTREEITEM, TreeNode*> m_byHandle;
};

}  // namespace win::commctrl
