/*
 * Checks how the tree view adapter colours a tree and which messages it keeps from it. Where a
 * test needs a record of messages, the record sits under the adapter, so it shows just what the
 * adapter lets through. Erased pixels are read from a bitmap whose DC travels as the wParam of the
 * erase message, and colours are compared with the TREEVIEW section of the skin.
 */
#include <gtest/gtest.h>

#include "classlib/TypInfo.h"
#include "platform/commctrl/TreeView.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "tests/skin/adapters/EditAdapterFixture.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

// A tree control that draws itself in a handler of its own.
class TCustomDrawnTree : public TNoted<cl::test::TTestPanel> {
  CL_CLASS(TCustomDrawnTree, cl::test::TTestPanel)
 public:
  using TNoted::TNoted;
  cl::TEvent<void(cl::TObject* Sender, int Stage)> OnAdvancedCustomDraw;
};

// Runs during static initialisation, so the event can be found by its name before a test starts.
const bool g_published = [] {
  cl::PublishProperties(TCustomDrawnTree::StaticClass(),
                        {cl::MethodProperty("OnAdvancedCustomDraw", &TCustomDrawnTree::OnAdvancedCustomDraw)});
  return true;
}();

class TreeViewWnd : public EditAdapterTest {
 protected:
  win::HWND MakeTree() {
    return win::CreateWindowExA(0, "SysTreeView32", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER, 10, 10, 160,
                                120, form->Handle(), nullptr, nullptr, nullptr);
  }
  TacAdapterPtr<TacTreeViewWnd> Adapt(win::HWND Wnd) {
    return CreateAdapter<TacTreeViewWnd>({Wnd, nullptr, manager, "TREEVIEW", true});
  }
  static cl::TColor Background(win::HWND Wnd) {
    return static_cast<cl::TColor>(win::SendMessageA(Wnd, win::TVM_GETBKCOLOR, 0, 0));
  }
};

TEST_F(TreeViewWnd, TheTreeTakesTheHotColourAndGetsTheWindowColourBack) {
  const win::HWND tree = MakeTree();
  // A colour of the test's own goes in first. The tree ends with clWindow and not with 0x0000C0,
  // so the adapter does not put back the colour it found.
  win::SendMessageA(tree, win::TVM_SETBKCOLOR, 0, 0x0000C0);
  auto adapter = Adapt(tree);
  adapter->ApplySkinColors();
  EXPECT_EQ(Background(tree), Section("TREEVIEW").HotColor);
  adapter.reset();
  EXPECT_EQ(Background(tree), cl::ColorToRGB(cl::clWindow));
}

TEST_F(TreeViewWnd, MessageTableAndTheErasedBackground) {
  const win::HWND tree = MakeTree();
  ProcLog log(tree);
  auto adapter = Adapt(tree);
  auto bmp = NewBitmap24(200, 150);
  const auto dc = reinterpret_cast<win::WPARAM>(bmp->Canvas()->Handle());
  CheckMessageRows(tree, log.Log,
                   {{"erase is the adapter's", win::WM_ERASEBKGND, dc, false, 0},
                    {"release goes on", win::WM_LBUTTONUP, 0, true, {}},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"tree messages go on", win::TVM_GETCOUNT, 0, true, 0}});
  // The tree is 160 x 120 and the bitmap 200 x 150, so (159, 119) is the last pixel inside and
  // (160, 120) the first one outside.
  EXPECT_EQ(PixelOf(*bmp, 5, 5), Section("TREEVIEW").HotColor);
  EXPECT_EQ(PixelOf(*bmp, 159, 119), Section("TREEVIEW").HotColor);
  EXPECT_NE(PixelOf(*bmp, 160, 120), Section("TREEVIEW").HotColor) << "the window's size, no more";
}

TEST_F(TreeViewWnd, ATreeThatDrawsItselfErasesItself) {
  ASSERT_TRUE(g_published);
  auto* tree = cl::NewComponent<TCustomDrawnTree>(form.get());
  tree->SetBounds(10, 10, 160, 120);
  tree->SetParent(form.get());
  tree->HandleNeeded();
  auto adapter = Hang<TacTreeViewWnd>(tree, "TREEVIEW");
  auto bmp = NewBitmap24(20, 20);
  const auto dc = reinterpret_cast<win::WPARAM>(bmp->Canvas()->Handle());
  tree->Log.clear();
  win::SendMessageA(tree->Handle(), win::WM_ERASEBKGND, dc, 0);
  EXPECT_FALSE(Saw(tree->Log, win::WM_ERASEBKGND)) << "no handler: the adapter erases";
  // Being assigned is enough, as this handler draws nothing. It comes after the adapter, which
  // therefore has to look for it when the message arrives and not once at its creation.
  tree->OnAdvancedCustomDraw = [](cl::TObject*, int) {};
  win::SendMessageA(tree->Handle(), win::WM_ERASEBKGND, dc, 0);
  EXPECT_TRUE(Saw(tree->Log, win::WM_ERASEBKGND));
}

}  // namespace

}  // namespace skin::test
