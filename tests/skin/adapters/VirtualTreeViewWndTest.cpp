#include <any>

#include <gtest/gtest.h>

#include "classlib/TypInfo.h"
#include "classlib/graphics/Font.h"
#include "platform/ScopeGuard.h"
#include "skin/adapters/acVirtualTreeViewWnd.h"
#include "skin/data/SkinColors.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

// A stand-in for a virtual tree of a library the skin does not link: the published objects, colours
// and header draw events such a tree has.
class TStandInColors : public cl::TObject {
  CL_CLASS(TStandInColors, cl::TObject)
 public:
  int CompressedTextColor() const { return m_colours[0]; }
  void SetCompressedTextColor(int v) { m_colours[0] = v; }
  int FileTextColor() const { return m_colours[1]; }
  void SetFileTextColor(int v) { m_colours[1] = v; }
  int FolderTextColor() const { return m_colours[2]; }
  void SetFolderTextColor(int v) { m_colours[2] = v; }
  int Color() const { return m_colours[3]; }
  void SetColor(int v) { m_colours[3] = v; }
  int Style() const { return m_style; }
  void SetStyle(int v) { m_style = v; }

 private:
  // The four starting values differ, so a colour put back into the wrong property shows:
  // FileTextColor is slot 1 and has to return as 0x0000A2.
  int m_colours[4] = {0x0000A1, 0x0000A2, 0x0000A3, 0x0000A4};
  int m_style = 0;
};

// The bits follow the order of the names given to SetProperty in g_published; keep the two lists
// in step.
enum : unsigned { hoAutoResize = 1, hoOwnerDraw = 2, hoVisible = 4 };

class TStandInHeader : public cl::TObject {
  CL_CLASS(TStandInHeader, cl::TObject)
 public:
  unsigned Options() const { return m_options; }
  void SetOptions(unsigned v) { m_options = v; }
  int Color() const { return m_color; }
  void SetColor(int v) { m_color = v; }
  int Height() const { return 20; }
  int SortDirection() const { return m_sortDirection; }
  void SetSortDirection(int v) { m_sortDirection = v; }
  cl::TFont* Font() const { return m_font.get(); }

 private:
  // Starts without hoOwnerDraw, so a test that finds that bit set knows the adapter added it.
  unsigned m_options = hoVisible;
  int m_color = 0x0000B1;
  int m_sortDirection = 1;
  std::unique_ptr<cl::TFont> m_font = std::make_unique<cl::TFont>();
};

class TStandInColumn : public cl::TObject {
  CL_CLASS(TStandInColumn, cl::TObject)
 public:
  explicit TStandInColumn(std::u16string text) : m_text(std::move(text)) {}
  std::u16string Text() const { return m_text; }
  void SetText(const std::u16string& v) { m_text = v; }

 private:
  std::u16string m_text;
};

// The tree owns its header and both colour objects, and the accessors return bare pointers that
// are good only while the tree lives. VETColors and PaintInfoColumn are separate objects of one
// class, so a write to one does not show in the other.
class TStandInTree : public TNoted<cl::test::TTestPanel> {
  CL_CLASS(TStandInTree, cl::test::TTestPanel)
 public:
  using TNoted::TNoted;
  TStandInHeader* Header() const { return m_header.get(); }
  TStandInColors* VETColors() const { return m_files.get(); }
  TStandInColors* PaintInfoColumn() const { return m_column.get(); }
  int Themed() const { return m_themed; }
  void SetThemed(int v) { m_themed = v; }
  // Both events start empty. The tests read them as true or false to see whether a handler is set.
  TVTAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
  TVTHeaderPaintQueryElementsEvent OnHeaderDrawQueryElements;

 private:
  std::unique_ptr<TStandInHeader> m_header = std::make_unique<TStandInHeader>();
  std::unique_ptr<TStandInColors> m_files = std::make_unique<TStandInColors>();
  std::unique_ptr<TStandInColors> m_column = std::make_unique<TStandInColors>();
  int m_themed = 1;
};

const bool g_published = [] {
  using C = TStandInColors;
  cl::PublishProperties(
      C::StaticClass(),
      {cl::OrdProperty("CompressedTextColor", &C::CompressedTextColor, &C::SetCompressedTextColor),
       cl::OrdProperty("FileTextColor", &C::FileTextColor, &C::SetFileTextColor),
       cl::OrdProperty("FolderTextColor", &C::FolderTextColor, &C::SetFolderTextColor),
       cl::OrdProperty("Color", &C::Color, &C::SetColor), cl::OrdProperty("Style", &C::Style, &C::SetStyle)});
  using H = TStandInHeader;
  // Height has a getter but no setter, so its entry is filled in by hand with a reader alone. The
  // static_cast holds because the entry is published for TStandInHeader and no other class.
  cl::TPropInfo height;
  height.Name = "Height";
  height.GetOrd = [](const cl::TObject& o) { return cl::Int64{static_cast<const H&>(o).Height()}; };
  cl::PublishProperties(H::StaticClass(), {cl::SetProperty("Options", &H::Options, &H::SetOptions,
                                                           {"hoAutoResize", "hoOwnerDraw", "hoVisible"}),
                                           cl::OrdProperty("Color", &H::Color, &H::SetColor),
                                           cl::OrdProperty("SortDirection", &H::SortDirection, &H::SetSortDirection),
                                           cl::ObjectProperty("Font", &H::Font), height});
  cl::PublishProperties(TStandInColumn::StaticClass(),
                        {cl::WideStringProperty("Text", &TStandInColumn::Text, &TStandInColumn::SetText)});
  using T = TStandInTree;
  cl::PublishProperties(
      T::StaticClass(),
      {cl::ObjectProperty("Header", &T::Header), cl::ObjectProperty("VETColors", &T::VETColors),
       cl::ObjectProperty("PaintInfoColumn", &T::PaintInfoColumn), cl::OrdProperty("Themed", &T::Themed, &T::SetThemed),
       cl::MethodProperty("OnAdvancedHeaderDraw", &T::OnAdvancedHeaderDraw),
       cl::MethodProperty("OnHeaderDrawQueryElements", &T::OnHeaderDrawQueryElements)});
  return true;
}();

class VirtualTreeViewWnd : public EditAdapterTest {
 protected:
  // The form owns the tree, so a test does not delete it. The parent is set before HandleNeeded
  // because a child window is created inside its parent's window, and the adapter needs that
  // window to hang on.
  TStandInTree* MakeTree() {
    auto* tree = cl::NewComponent<TStandInTree>(form.get());
    tree->SetBounds(10, 10, 200, 120);
    tree->SetParent(form.get());
    tree->HandleNeeded();
    return tree;
  }
  const TsLoadedSkin& Skin() const { return manager->Skin(); }
};

using VirtualTreeLook = vesp::test::OnEachSkin<VirtualTreeViewWnd>;

TEST_F(VirtualTreeViewWnd, TheTreeTakesTheSkinAndItsHeaderDrawingAndGivesThemBack) {
  ASSERT_TRUE(g_published);
  TStandInTree* tree = MakeTree();
  auto adapter = Hang<TacVirtualTreeViewWnd>(tree, "TREEVIEW");
  adapter->ApplySkinColors();
  const TsLoadedSkin& skin = Skin();
  EXPECT_TRUE(tree->OnAdvancedHeaderDraw);
  EXPECT_TRUE(tree->OnHeaderDrawQueryElements);
  // The old options are kept and one bit is added: 4 | 2 gives 6.
  EXPECT_EQ(tree->Header()->Options(), hoVisible | hoOwnerDraw);
  EXPECT_EQ(tree->VETColors()->FileTextColor(), Section("TREEVIEW").HotFontColor[0]);
  EXPECT_EQ(tree->PaintInfoColumn()->Color(), GetGlobalColor(skin));
  EXPECT_EQ(tree->PaintInfoColumn()->Style(), 1);
  EXPECT_EQ(tree->Header()->Color(), GetGlobalHotColor(skin));
  EXPECT_EQ(tree->Header()->Font()->Color(), GetGlobalFontColor(skin));
  EXPECT_EQ(tree->Themed(), 0);
  TVTHeaderPaintInfo info;
  // Starts at zero, so the 27 (16 + 8 + 2 + 1) comes wholly from the adapter's handler.
  unsigned elements = 0;
  tree->OnHeaderDrawQueryElements(tree, info, elements);
  EXPECT_EQ(elements, 27u);

  // Not everything returns to its starting value. The three text colours and Themed do, but the
  // PaintInfoColumn colour becomes clBtnFace and not 0x0000A4, and the header font becomes
  // clBtnText.
  adapter.reset();
  EXPECT_FALSE(tree->OnAdvancedHeaderDraw);
  EXPECT_FALSE(tree->OnHeaderDrawQueryElements);
  EXPECT_EQ(tree->Header()->Options(), static_cast<unsigned>(hoVisible));
  EXPECT_EQ(tree->VETColors()->CompressedTextColor(), 0x0000A1);
  EXPECT_EQ(tree->VETColors()->FileTextColor(), 0x0000A2);
  EXPECT_EQ(tree->VETColors()->FolderTextColor(), 0x0000A3);
  EXPECT_EQ(tree->Themed(), 1);
  EXPECT_EQ(tree->PaintInfoColumn()->Color(), cl::clBtnFace);
  EXPECT_EQ(tree->Header()->Font()->Color(), cl::clBtnText);
}

TEST_F(VirtualTreeViewWnd, TheHeaderHandlersGoWithTheAdapterOnAFormsWayOutToo) {
  TStandInTree* tree = MakeTree();
  auto adapter = Hang<TacVirtualTreeViewWnd>(tree, "TREEVIEW");
  adapter->ApplySkinColors();
  ASSERT_TRUE(tree->OnAdvancedHeaderDraw);
  {
    // How a form's control adapter frees its window adapters when the form goes.
    const win::TemporaryChange clearing(ClearingAdapters, true);
    // The reset has to happen inside this block, while ClearingAdapters is still true; the flag
    // gets its old value back at the closing brace.
    adapter.reset();
  }
  // The tree is still alive here, so a handler left in place would outlast the adapter that set
  // it.
  EXPECT_FALSE(tree->OnAdvancedHeaderDraw);
  EXPECT_FALSE(tree->OnHeaderDrawQueryElements);
}

TEST_F(VirtualTreeViewWnd, ATreeWithItsOwnHeaderDrawingKeepsItUntilTheSkinGoes) {
  TStandInTree* tree = MakeTree();
  int ownDraws = 0;
  // Set before ApplySkinColors runs, so the adapter finds the event already taken and leaves the
  // header alone.
  tree->OnAdvancedHeaderDraw = [&](cl::TObject*, TVTHeaderPaintInfo&, unsigned) { ++ownDraws; };
  auto adapter = Hang<TacVirtualTreeViewWnd>(tree, "TREEVIEW");
  adapter->ApplySkinColors();
  TVTHeaderPaintInfo info;
  // The event is fired by hand. Had the adapter put its own handler here, ownDraws would still be
  // 0.
  tree->OnAdvancedHeaderDraw(tree, info, HeaderPartBackground);
  EXPECT_EQ(ownDraws, 1) << "the tree's handler stays";
  EXPECT_FALSE(tree->OnHeaderDrawQueryElements) << "and nothing is added";
  EXPECT_EQ(tree->Header()->Options(), static_cast<unsigned>(hoVisible));
  // Set by the test after the adapter had its chance, so at the reset neither handler is the
  // adapter's. That both are gone afterwards shows the clean-up does not ask who set them.
  tree->OnHeaderDrawQueryElements = [](cl::TObject*, TVTHeaderPaintInfo&, unsigned&) {};
  adapter.reset();
  EXPECT_FALSE(tree->OnAdvancedHeaderDraw) << "whoever set them, both go with the skin";
  EXPECT_FALSE(tree->OnHeaderDrawQueryElements);
}

TEST_F(VirtualTreeViewWnd, MessageTable) {
  TStandInTree* tree = MakeTree();
  auto adapter = Hang<TacVirtualTreeViewWnd>(tree, "TREEVIEW");
  auto bmp = NewBitmap24(220, 140);
  const auto dc = reinterpret_cast<win::WPARAM>(bmp->Canvas()->Handle());
  CheckMessageRows(tree->Handle(), tree->Log,
                   {{"erase swallowed", win::WM_ERASEBKGND, dc, false, {}},
                    {"the frame: the tree prints itself under it", win::WM_NCPAINT, 1, false, 0},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"mouse goes on", win::WM_MOUSEMOVE, 0, true, {}}});
  // The rows above have left messages in the log. It is emptied before each send, so that a
  // WM_PRINT found afterwards was caused by that send.
  tree->Log.clear();
  win::SendMessageA(tree->Handle(), win::WM_NCPAINT, 1, 0);
  EXPECT_TRUE(Saw(tree->Log, win::WM_PRINT)) << "the tree paints its own frame parts (its header) first";
  tree->Log.clear();
  // Asking for the client area alone has to bring the tree both messages. The two checks do not
  // fix which of them comes first.
  win::SendMessageA(tree->Handle(), win::WM_PRINT, dc, win::PRF_CLIENT);
  EXPECT_TRUE(Saw(tree->Log, win::WM_PRINTCLIENT));
  EXPECT_TRUE(Saw(tree->Log, win::WM_PRINT));
}

// Plays one header repaint, section by section, in the order query, background, then the remaining
// elements, with everything drawn into one bitmap that is compared per skin.
TEST_P(VirtualTreeLook, GoldenHeaderDrawnThroughTheEvents) {
  TStandInTree* tree = MakeTree();
  auto adapter = Hang<TacVirtualTreeViewWnd>(tree, "TREEVIEW");
  adapter->ApplySkinColors();
  auto bmp = NewBitmap24(240, 22);
  // The columns live on the stack and outlast the loop, as each info holds only a pointer to one.
  TStandInColumn name(u"Name"), size(u"Size"), date(u"Date");
  struct Item {
    TStandInColumn* column;
    cl::TRect r;
    bool hover, down, sorted;
  };
  // The rectangles cover the 240 pixel bitmap without a gap: 80 + 60 + 60 + 40. They show a
  // hovered and sorted column, a pressed one, a plain one, and the stretch after the last column,
  // which has a null column.
  const Item items[] = {{&name, {0, 0, 80, 22}, true, false, true},
                        {&size, {80, 0, 140, 22}, false, true, false},
                        {&date, {140, 0, 200, 22}, false, false, false},
                        {nullptr, {200, 0, 240, 22}, false, false, false}};
  for (const Item& item : items) {
    TVTHeaderPaintInfo info;
    info.TargetCanvas = bmp->Canvas();
    info.Column = item.column;
    info.PaintRectangle = item.r;
    // The text stops short of the sort glyph. For the first column it runs from 4 to 64 and the
    // glyph starts at 66.
    info.TextRectangle = {item.r.left + 4, item.r.top, item.r.right - 16, item.r.bottom};
    info.IsHoverIndex = item.hover;
    info.IsDownIndex = item.down;
    info.ShowSortGlyph = item.sorted;
    info.SortGlyphX = item.r.right - 14;
    // Cleared for each section, so that no element asked for by the one before is carried over.
    unsigned elements = 0;
    tree->OnHeaderDrawQueryElements(tree, info, elements);
    // The background goes first, in a call of its own, because the other elements lie on top of
    // it; the other way round it could cover them.
    tree->OnAdvancedHeaderDraw(tree, info, elements & HeaderPartBackground);
    tree->OnAdvancedHeaderDraw(tree, info, elements & ~HeaderPartBackground);
  }
  EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), Golden("skin/adapters/virtual-tree-header.png")));
}

// A TEST_P suite gets its cases only from an instantiation, so this is what makes the golden test
// run, once for each project skin.
INSTANTIATE_TEST_SUITE_P(AllSkins, VirtualTreeLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
