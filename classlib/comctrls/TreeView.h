#pragma once
// TTreeView over the "SysTreeView32" window class, with its nodes (TTreeNodes, TTreeNode).
// The nodes live in the control, the window shows them: every change of a node goes to the window
// (which is made on demand), and a new window receives every node again. Selecting a node, by code
// or by the user, raises OnChanging (which may refuse) and OnChange before the call returns.
// A node is made by the class OnCreateNodeClass names, asked before the node exists; OnDeletion
// hears of every node that goes (children before their parent), except while the control goes.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "classlib/controls/WinControl.h"

namespace win {
struct TreeItem__;
}

namespace cl {

class TTreeNode;
class TTreeNodes;
class TTreeView;

// Makes a node of some class for a tree's items.
using TTreeNodeClass = std::unique_ptr<TTreeNode> (*)(TTreeNodes* owner);
template <class T>
std::unique_ptr<TTreeNode> MakeTreeNode(TTreeNodes* owner) {
  return std::make_unique<T>(owner);
}

class TTreeNode : public TPersistent {
  CL_CLASS(TTreeNode, TPersistent)
 public:
  explicit TTreeNode(TTreeNodes* owner);
  ~TTreeNode() override;

  TTreeNodes* Owner() const { return m_owner; }
  TTreeView* TreeView() const;
  win::TreeItem__* ItemId() const { return m_item; }
  const String& Text() const { return m_text; }
  void SetText(const String& text);
  void* Data() const { return m_data; }
  void SetData(void* data) { m_data = data; }

  TTreeNode* Parent() const { return m_parent; }
  int Count() const { return static_cast<int>(m_children.size()); }
  bool HasChildren() const { return !m_children.empty(); }
  // EListError outside 0..Count - 1.
  TTreeNode* Item(int index) const;
  TTreeNode* GetFirstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
  TTreeNode* GetLastChild() const { return m_children.empty() ? nullptr : m_children.back().get(); }
  TTreeNode* getNextSibling() const;
  TTreeNode* getPrevSibling() const;
  // Position among the siblings; AbsoluteIndex: position among all nodes, depth first.
  int Index() const;
  int AbsoluteIndex() const;
  int Level() const;

  bool Selected() const;
  void SetSelected(bool value);
  bool Expanded() const;
  void Expand(bool recurse);
  void Collapse(bool recurse);
  void Delete();

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  const std::vector<std::unique_ptr<TTreeNode>>& Siblings() const;

  TTreeNodes* m_owner;
  TTreeNode* m_parent = nullptr;
  std::vector<std::unique_ptr<TTreeNode>> m_children;
  win::TreeItem__* m_item = nullptr;
  String m_text;
  void* m_data = nullptr;
};

class TTreeNodes : public TPersistent {
  CL_CLASS(TTreeNodes, TPersistent)
 public:
  explicit TTreeNodes(TTreeView& owner);
  ~TTreeNodes() override;

  TTreeView* Owner() const { return &m_owner; }
  // All nodes.
  int Count() const;
  // The node at an absolute index (depth first); EListError outside 0..Count - 1.
  TTreeNode* Item(int index) const;
  TTreeNode* operator[](int index) const { return Item(index); }
  TTreeNode* GetFirstNode() const { return m_roots.empty() ? nullptr : m_roots.front().get(); }

  // A last sibling of sibling (a last top-level node when sibling is nullptr).
  // The texts are taken by value: a caller's temporary moves into the node.
  TTreeNode* Add(TTreeNode* sibling, String text) { return AddObject(sibling, std::move(text), nullptr); }
  TTreeNode* AddObject(TTreeNode* sibling, String text, void* data);
  // A last child of parent (a last top-level node when parent is nullptr).
  TTreeNode* AddChild(TTreeNode* parent, String text) { return AddChildObject(parent, std::move(text), nullptr); }
  TTreeNode* AddChildObject(TTreeNode* parent, String text, void* data);
  // A node just before sibling (a last top-level node when sibling is nullptr).
  TTreeNode* Insert(TTreeNode* sibling, String text);
  void Delete(TTreeNode* node) { node->Delete(); }
  void Clear();
  void BeginUpdate();
  void EndUpdate();

 private:
  friend class TTreeNode;
  friend class TTreeView;
  TTreeNode* InsertNode(TTreeNode* parent, std::size_t position, String text, void* data);
  std::vector<std::unique_ptr<TTreeNode>>& ListOf(TTreeNode* parent) { return parent ? parent->m_children : m_roots; }
  static int CountOf(const std::vector<std::unique_ptr<TTreeNode>>& nodes);
  // Puts a node (and its children) into the window, after `before` among its siblings (nullptr:
  // first).
  void ShowNode(TTreeNode& node, const TTreeNode* before);
  void Remove(TTreeNode* node);
  void NotifyDeletion(TTreeNode& node);

  TTreeView& m_owner;
  std::vector<std::unique_ptr<TTreeNode>> m_roots;
  int m_updateCount = 0;
};

using TTVChangedEvent = TEvent<void(TObject* Sender, TTreeNode* Node)>;
using TTVChangingEvent = TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVExpandedEvent = TEvent<void(TObject* Sender, TTreeNode* Node)>;
using TTVCreateNodeClassEvent = TEvent<void(TObject* Sender, TTreeNodeClass& NodeClass)>;

class TTreeView : public TWinControl {
  CL_CLASS(TTreeView, TWinControl)
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  TTreeNodes* Items() const { return m_items.get(); }
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);
  int Indent() const { return m_indent; }
  void SetIndent(int value);
  bool ShowButtons() const { return m_showButtons; }
  void SetShowButtons(bool value);
  bool ShowLines() const { return m_showLines; }
  void SetShowLines(bool value);
  bool ShowRoot() const { return m_showRoot; }
  void SetShowRoot(bool value);
  bool HideSelection() const { return m_hideSelection; }
  void SetHideSelection(bool value);
  void FullExpand();

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;
  TTVExpandedEvent OnDeletion;
  TTVExpandedEvent OnExpanded;
  TTVCreateNodeClassEvent OnCreateNodeClass;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void WndProc(TMessage& message) override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  void Notify(TMessage& message);
  void ShowColours();
  // Makes the window and answers it (the nodes' changes need it).
  win::HWND TreeHandle() const;

  std::unique_ptr<TTreeNodes> m_items;
  TTreeNode* m_savedSelection = nullptr;
  int m_indent = 19;
  bool m_showButtons = true;
  bool m_showLines = true;
  bool m_showRoot = true;
  bool m_hideSelection = true;
  bool m_refilling = false;
};

}  // namespace cl
