/*
 * Checks a TTreeView's nodes, selection, events and colours against the tree window it drives. The
 * fixture creates an empty tree on a shown form, and Fill adds one root with leaf children for the
 * tests that need no more. Handlers write to a shared log, so the order of events can be compared
 * as a list of strings. They are often attached only after the tree has been filled and a node
 * selected, which keeps the setup out of the log. Window messages confirm that counts, order and
 * text follow the node objects, also when a property change replaces the window.
 */
#include <cstring>
#include <map>
#include <utility>

#include "classlib/comctrls/TreeView.h"
#include "platform/commctrl/TreeView.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

// A node class of the program's own, as a feed's items use.
class TFeedNode : public TTreeNode {
  CL_CLASS(TFeedNode, TTreeNode)
 public:
  // Counts constructions, so a test can tell whether a node already existed at a given moment. The
  // counter is shared by the whole process and must be reset before use.
  explicit TFeedNode(TTreeNodes* owner) : TTreeNode(owner) { ++made; }
  static inline int made = 0;
};

class TreeViewTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 300, 300);
    tree = NewComponent<TTreeView>(form.get());
    tree->SetParent(form.get());
    tree->SetBounds(0, 0, 200, 200);
    Pump();
  }

  // One root with the given children.
  TTreeNode* Fill(std::initializer_list<const char*> children) {
    // A null first argument puts the node at the top level.
    TTreeNode* root = tree->Items()->Add(nullptr, "Feed");
    for (const char* text : children) tree->Items()->AddChild(root, text);
    return root;
  }

  // Counts all nodes in the window, including children of a collapsed parent.
  int WindowCount() { return static_cast<int>(win::SendMessageA(tree->Handle(), win::TVM_GETCOUNT, 0, 0)); }

  TOwned<TForm> form;
  TTreeView* tree = nullptr;
  Log log;
};

TEST_F(TreeViewTest, TheNodeClassIsAskedForBeforeTheNodeExists) {
  TFeedNode::made = 0;
  // The handler answers by replacing the reference with a function that makes the node, and the
  // tree calls that function afterwards.
  tree->OnCreateNodeClass = [&](TObject* sender, TTreeNodeClass& nodeClass) {
    EXPECT_EQ(sender, tree);
    log.push_back("asked with " + IntToStr(tree->Items()->Count()) + " nodes, " + IntToStr(TFeedNode::made) + " made");
    nodeClass = &MakeTreeNode<TFeedNode>;
  };
  TTreeNode* root = tree->Items()->Add(nullptr, "Feed");
  TTreeNode* child = tree->Items()->AddChildObject(root, "Item", &log);
  // The question comes once per node and before its creation: 0 nodes and 0 made for the root,
  // then 1 and 1 for the child.
  EXPECT_EQ(log, (Log{"asked with 0 nodes, 0 made", "asked with 1 nodes, 1 made"}));
  EXPECT_TRUE(child->InheritsFrom("TFeedNode"));
  EXPECT_EQ(child->Data(), &log);
  EXPECT_EQ(child->Parent(), root);
  EXPECT_EQ(WindowCount(), 2);
}

TEST_F(TreeViewTest, NodesAreFoundByAbsoluteIndexAndAmongTheirSiblings) {
  TTreeNode* root = Fill({"one", "two", "three"});
  // Inserts before the given node, so the new text takes index 1 among the children and "two"
  // moves to 2.
  tree->Items()->Insert(root->Item(1), "one and a half");
  ASSERT_EQ(tree->Items()->Count(), 5);
  Log texts;
  // Absolute indexes run depth first, with a parent ahead of its children, so the root is 0 and
  // its first child is 1.
  for (int i = 0; i < tree->Items()->Count(); ++i) texts.push_back(tree->Items()->Item(i)->Text());
  EXPECT_EQ(texts, (Log{"Feed", "one", "one and a half", "two", "three"}));
  TTreeNode* first = tree->Items()->Item(1);
  EXPECT_EQ(first->Index(), 0);
  EXPECT_EQ(first->getPrevSibling(), nullptr);
  EXPECT_EQ(first->getNextSibling()->Text(), "one and a half");
  EXPECT_EQ(root->GetLastChild()->Index(), 3);
  // The last child is at 3 among its siblings but at 4 overall, because the root counts as well.
  EXPECT_EQ(root->GetLastChild()->AbsoluteIndex(), 4);
  EXPECT_EQ(root->GetLastChild()->getNextSibling(), nullptr);
  EXPECT_EQ(tree->Items()->GetFirstNode(), root);
  EXPECT_EQ(root->Level(), 0);
  EXPECT_EQ(first->Level(), 1);
  EXPECT_THROW(tree->Items()->Item(5), EListError);
  EXPECT_THROW(root->Item(-1), EListError);
  // The window shows the same order.
  const auto firstItem = win::SendMessageA(tree->Handle(), win::TVM_GETNEXTITEM, win::TVGN_CHILD,
                                           reinterpret_cast<win::LPARAM>(root->ItemId()));
  // Starts from the root's first child and steps one sibling on, which must be the inserted node.
  const auto secondItem = win::SendMessageA(tree->Handle(), win::TVM_GETNEXTITEM, win::TVGN_NEXT, firstItem);
  EXPECT_EQ(reinterpret_cast<win::TreeItem__*>(secondItem), root->Item(1)->ItemId());
}

TEST_F(TreeViewTest, SelectingANodeRaisesOnChangingAndOnChangeBeforeItReturns) {
  TTreeNode* root = Fill({"one", "two", "three"});
  root->Expand(false);
  bool refuse = false;
  tree->OnChanging = [&](TObject*, TTreeNode* node, bool& allow) {
    log.push_back("changing to " + node->Text());
    allow = !refuse;
  };
  tree->OnChange = [&](TObject*, TTreeNode* node) {
    // The suffix appears only if Selected() already returns the new node while the event runs.
    log.push_back("change to " + node->Text() + (tree->Selected() == node ? " (selected)" : ""));
  };
  root->Item(1)->SetSelected(true);
  EXPECT_EQ(log, (Log{"changing to two", "change to two (selected)"}));
  log.clear();
  refuse = true;
  // The handler refuses, so OnChanging is logged and OnChange is not.
  tree->SetSelected(root->Item(2));
  EXPECT_EQ(log, (Log{"changing to three"}));
  EXPECT_EQ(tree->Selected(), root->Item(1)) << "a refused change leaves the selection";
  log.clear();
  refuse = false;
  root->Item(1)->SetSelected(true);
  EXPECT_EQ(log, Log{}) << "selecting the selected node changes nothing";
  EXPECT_TRUE(root->Item(1)->Selected());
  EXPECT_TRUE(root->Expanded());
}

TEST_F(TreeViewTest, ClearNotifiesEveryNodeChildrenFirstAndFreesThem) {
  // The map owns the numbers; the nodes carry plain pointers to them.
  std::map<String, std::unique_ptr<int>> records;
  TTreeNode* root = tree->Items()->Add(nullptr, "Feed");
  for (const char* text : {"one", "two"}) {
    auto record = std::make_unique<int>(1);
    tree->Items()->AddChildObject(root, text, record.get());
    // Moving the unique_ptr does not move the number, so the pointer already given to the node
    // stays valid.
    records[text] = std::move(record);
  }
  // Something has to be selected before the clear, or the tree would have no selection to move to
  // a neighbour as nodes vanish.
  root->Item(0)->SetSelected(true);
  tree->OnDeletion = [&](TObject*, TTreeNode* node) {
    log.push_back("delete " + node->Text());
    // The root carries no data. Without this test, looking up "Feed" with the map's index operator
    // would insert an entry, and the map would not end up empty.
    if (node->Data()) {
      EXPECT_EQ(node->Data(), records[node->Text()].get());
      records.erase(node->Text());  // the data's owner frees it
      // The number was freed in the line above, so the node must not keep pointing at it.
      node->SetData(nullptr);
    }
  };
  tree->OnChange = [&](TObject*, TTreeNode*) { ADD_FAILURE() << "clearing selects nothing"; };
  tree->Items()->Clear();
  EXPECT_EQ(log, (Log{"delete one", "delete two", "delete Feed"}));
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(tree->Items()->Count(), 0);
  EXPECT_EQ(tree->Items()->GetFirstNode(), nullptr);
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(TreeViewTest, DeletingANodeTakesItsChildrenAndTheWindowFollows) {
  TTreeNode* root = Fill({"one", "two"});
  TTreeNode* two = root->Item(1);
  tree->Items()->AddChild(two, "two.a");
  tree->OnDeletion = [&](TObject*, TTreeNode* node) { log.push_back(node->Text()); };
  two->Delete();
  // The child is reported before its parent, so a handler can still rely on the parent while it
  // releases the child's data.
  EXPECT_EQ(log, (Log{"two.a", "two"}));
  EXPECT_EQ(root->Count(), 1);
  // Four nodes less "two" and "two.a" leaves the root and "one".
  EXPECT_EQ(WindowCount(), 2);
  root->Item(0)->SetText("first");
  char buffer[16] = {};
  win::TVITEMA item;
  item.mask = win::TVIF_TEXT;
  item.hItem = root->Item(0)->ItemId();
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  win::SendMessageA(tree->Handle(), win::TVM_GETITEMA, 0, reinterpret_cast<win::LPARAM>(&item));
  EXPECT_STREQ(buffer, "first");
}

TEST_F(TreeViewTest, NodesAndSelectionComeBackQuietlyInANewWindow) {
  TTreeNode* root = Fill({"one", "two"});
  root->Item(1)->SetSelected(true);
  // Attached after the selection is made, so any entry in the log would come from restoring it in
  // the new window.
  tree->OnChange = [&](TObject*, TTreeNode* node) { log.push_back(node->Text()); };
  tree->SetShowLines(false);  // a new window
  EXPECT_EQ(WindowCount(), 3);
  EXPECT_EQ(tree->Selected(), root->Item(1));
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(win::SendMessageA(tree->Handle(), win::TVM_GETINDENT, 0, 0), 19);
}

TEST_F(TreeViewTest, TheWindowTakesTheControlsColoursNowAndInANewWindow) {
  // Reads the handle on each call, so the same lambda serves the old window and its replacement.
  const auto colours = [&] {
    return std::pair{win::SendMessageA(tree->Handle(), win::TVM_GETBKCOLOR, 0, 0),
                     win::SendMessageA(tree->Handle(), win::TVM_GETTEXTCOLOR, 0, 0)};
  };
  tree->SetColor(static_cast<TColor>(win::RGB(40, 50, 60)));
  tree->Font()->SetColor(static_cast<TColor>(win::RGB(220, 230, 240)));
  EXPECT_EQ(colours(), (std::pair<win::LRESULT, win::LRESULT>{win::RGB(40, 50, 60), win::RGB(220, 230, 240)}));
  tree->SetShowLines(false);  // a new window
  EXPECT_EQ(colours(), (std::pair<win::LRESULT, win::LRESULT>{win::RGB(40, 50, 60), win::RGB(220, 230, 240)}));
}

TEST_F(TreeViewTest, AClickOnAnItemSelectsIt) {
  TTreeNode* root = Fill({"one", "two"});
  // The window gives no rectangle for an item hidden under a collapsed parent, so the root is
  // opened first.
  root->Expand(false);
  tree->OnChange = [&](TObject*, TTreeNode* node) { log.push_back(node->Text()); };
  // The item asked for travels in the rectangle's first bytes.
  win::RECT r;
  win::TreeItem__* const id = root->Item(1)->ItemId();
  // The handle is copied as raw bytes because it can be wider than the left field; on a 64-bit
  // build it also covers top. The answer then overwrites it.
  std::memcpy(static_cast<void*>(&r), &id, sizeof id);
  // TRUE asks for the rectangle of the text alone, so a point just inside its left edge lands on
  // the label and not on the indent.
  ASSERT_TRUE(win::SendMessageA(tree->Handle(), win::TVM_GETITEMRECT, win::TRUE, reinterpret_cast<win::LPARAM>(&r)));
  const TPoint p = tree->ClientToScreen({r.left + 2, (r.top + r.bottom) / 2});
  screen->Click(win::InputEvent::Button::Left, p.x, p.y);
  Pump();
  EXPECT_EQ(log, (Log{"two"}));
}

}  // namespace
}  // namespace cl::test
