/*
 * Checks how TacGridWnd colours a grid and puts the old colours back, how it moves the vertical
 * scroll bar and which window messages it lets through. The grids are test panels with extra
 * properties published at static initialisation; as the types are local to these tests, the
 * adapter can reach those properties only through the published names. A test makes a grid with
 * MakeGrid, hangs the adapter on it, applies the skin or sends a message, and compares. Destroying
 * the adapter is what restores the colours, so the old values are checked after adapter.reset().
 */
#include <gtest/gtest.h>

#include "classlib/TypInfo.h"
#include "classlib/graphics/Font.h"
#include "platform/controls/ScrollInfo.h"
#include "skin/adapters/acGridWnd.h"
#include "skin/data/SkinColors.h"
#include "skin/paint/ColorMath.h"
#include "tests/skin/adapters/EditAdapterFixture.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

// Stand-ins for grids of libraries the skin does not link: they carry the published colours such
// grids have. The plain one has no "ControlLook", so its line, gradient and selection colours are its
// own business; the looked one has a look object and a fixed font; the data one a "DataSource".
class TColorHolder : public cl::TObject {
  CL_CLASS(TColorHolder, cl::TObject)
 public:
  int FixedGradientFrom() const { return m_from; }
  void SetFixedGradientFrom(int v) { m_from = v; }
  int FixedGradientTo() const { return m_to; }
  void SetFixedGradientTo(int v) { m_to = v; }

 private:
  // This number is not expected back: once the adapter is gone the test wants clBtnFace here,
  // while m_to returns as 0x112233.
  int m_from = 0x1FFFFFFF;  // not set
  int m_to = 0x112233;
};

// Through TNoted the grid logs the messages that reach its own WndProc, so MessageTable needs no
// ProcLog under the adapter.
class TPlainGrid : public TNoted<cl::test::TTestPanel> {
  CL_CLASS(TPlainGrid, cl::test::TTestPanel)
 public:
  using TNoted::TNoted;
  int FixedColor() const { return m_fixed; }
  void SetFixedColor(int v) { m_fixed = v; }
  int TitleColor() const { return m_title; }
  void SetTitleColor(int v) { m_title = v; }
  int SelectionColor() const { return m_selection; }
  void SetSelectionColor(int v) { m_selection = v; }
  int GridLineColor() const { return m_line; }
  void SetGridLineColor(int v) { m_line = v; }
  cl::TFont* TitleFont() const { return m_titleFont.get(); }

 private:
  // Four different values, so a colour restored into the wrong property fails the comparison.
  int m_fixed = 0x0000F0, m_title = 0x0000F1, m_selection = 0x0000F2, m_line = 0x0000F3;
  std::unique_ptr<cl::TFont> m_titleFont = std::make_unique<cl::TFont>();
};

class TLookedGrid : public TPlainGrid {
  CL_CLASS(TLookedGrid, TPlainGrid)
 public:
  using TPlainGrid::TPlainGrid;
  TColorHolder* ControlLook() const { return m_look.get(); }
  cl::TFont* FixedFont() const { return m_fixedFont.get(); }

 private:
  std::unique_ptr<TColorHolder> m_look = std::make_unique<TColorHolder>();
  std::unique_ptr<cl::TFont> m_fixedFont = std::make_unique<cl::TFont>();
};

class TDataGrid : public TPlainGrid {
  CL_CLASS(TDataGrid, TPlainGrid)
 public:
  using TPlainGrid::TPlainGrid;
  TColorHolder* DataSource() const { return m_source.get(); }

 private:
  std::unique_ptr<TColorHolder> m_source = std::make_unique<TColorHolder>();
};

// Runs before main, so the properties exist before a test makes a grid. TLookedGrid and TDataGrid
// publish just what they add; the tests rely on the colours and the title font being found through
// TPlainGrid.
const bool g_published = [] {
  cl::PublishProperties(
      TColorHolder::StaticClass(),
      {cl::OrdProperty("FixedGradientFrom", &TColorHolder::FixedGradientFrom, &TColorHolder::SetFixedGradientFrom),
       cl::OrdProperty("FixedGradientTo", &TColorHolder::FixedGradientTo, &TColorHolder::SetFixedGradientTo)});
  cl::PublishProperties(TPlainGrid::StaticClass(),
                        {cl::OrdProperty("FixedColor", &TPlainGrid::FixedColor, &TPlainGrid::SetFixedColor),
                         cl::OrdProperty("TitleColor", &TPlainGrid::TitleColor, &TPlainGrid::SetTitleColor),
                         cl::OrdProperty("SelectionColor", &TPlainGrid::SelectionColor, &TPlainGrid::SetSelectionColor),
                         cl::OrdProperty("GridLineColor", &TPlainGrid::GridLineColor, &TPlainGrid::SetGridLineColor),
                         cl::ObjectProperty("TitleFont", &TPlainGrid::TitleFont)});
  cl::PublishProperties(TLookedGrid::StaticClass(), {cl::ObjectProperty("ControlLook", &TLookedGrid::ControlLook),
                                                     cl::ObjectProperty("FixedFont", &TLookedGrid::FixedFont)});
  cl::PublishProperties(TDataGrid::StaticClass(), {cl::ObjectProperty("DataSource", &TDataGrid::DataSource)});
  return true;
}();

class GridWnd : public EditAdapterTest {
 protected:
  // The window is created here because the adapter works on a live handle, and the parent is set
  // first because a child window needs its parent's. The title font gets 0x0000E0, the value the
  // first test looks for after the restore.
  template <class Grid>
  Grid* MakeGrid() {
    auto* grid = cl::NewComponent<Grid>(form.get());
    grid->SetBounds(10, 10, 200, 120);
    grid->SetParent(form.get());
    grid->HandleNeeded();
    grid->TitleFont()->SetColor(0x0000E0);
    return grid;
  }
  const TsLoadedSkin& Skin() const { return manager->Skin(); }
  cl::TColor InfoColor() const { return Skin().gd[static_cast<std::size_t>(Skin().ConstData.IndexGLOBALINFO)].Color; }
};

TEST_F(GridWnd, AGridWithoutControlLookKeepsItsLinesAndSelection) {
  ASSERT_TRUE(g_published);
  TPlainGrid* grid = MakeGrid<TPlainGrid>();
  auto adapter = Hang<TacGridWnd>(grid, "GRID");
  adapter->ApplySkinColors();
  EXPECT_EQ(grid->FixedColor(), GetGlobalColor(Skin()));
  EXPECT_EQ(grid->TitleFont()->Color(), GetGlobalFontColor(Skin()));
  EXPECT_EQ(grid->TitleColor(), InfoColor());
  // Without a ControlLook these two keep the start values from TPlainGrid, although the adapter
  // has just recoloured the others.
  EXPECT_EQ(grid->SelectionColor(), 0x0000F2);
  EXPECT_EQ(grid->GridLineColor(), 0x0000F3);
  adapter.reset();
  EXPECT_EQ(grid->FixedColor(), 0x0000F0);
  EXPECT_EQ(grid->TitleColor(), 0x0000F1);
  EXPECT_EQ(grid->TitleFont()->Color(), 0x0000E0);
}

TEST_F(GridWnd, AGridWithControlLookTakesEveryColourAndGetsItsOwnBack) {
  TLookedGrid* grid = MakeGrid<TLookedGrid>();
  // Unlike the title font's 0x0000E0, so the check after the reset can tell which font's colour
  // was remembered.
  grid->FixedFont()->SetColor(0x0000E1);
  auto adapter = Hang<TacGridWnd>(grid, "GRID");
  adapter->ApplySkinColors();
  const TsLoadedSkin& skin = Skin();
  EXPECT_EQ(grid->FixedFont()->Color(), GetGlobalFontColor(skin));
  EXPECT_EQ(grid->SelectionColor(), GetSelectionColor(skin));
  EXPECT_EQ(grid->GridLineColor(), MixColorsByFactor(GetGlobalHotColor(skin), GetEditHotFontColor(skin), 0.5));
  EXPECT_EQ(grid->ControlLook()->FixedGradientFrom(),
            MixColorsByFactor(GetGlobalColor(skin), GetGlobalHotColor(skin), 0.5));
  EXPECT_EQ(grid->ControlLook()->FixedGradientTo(), GetGlobalColor(skin));
  adapter.reset();
  EXPECT_EQ(grid->FixedFont()->Color(), 0x0000E1) << "the title colour was the fixed font's";
  EXPECT_EQ(grid->SelectionColor(), 0x0000F2);
  EXPECT_EQ(grid->GridLineColor(), 0x0000F3);
  EXPECT_EQ(grid->ControlLook()->FixedGradientFrom(), cl::clBtnFace) << "an unset end comes back as button face";
  EXPECT_EQ(grid->ControlLook()->FixedGradientTo(), 0x112233);
}

// Both grids start at position 20 and get the same message, whose high word is 0. The plain grid
// must stay at 20, neither jumping to 0 nor advancing; the grid with a DataSource must end at 20 +
// 1 = 21.
TEST_F(GridWnd, ADataAwareGridReadsTheTrackPositionPlusOneAtTheEnd) {
  for (const bool dataAware : {false, true}) {
    SCOPED_TRACE(dataAware);
    TPlainGrid* grid = dataAware ? MakeGrid<TDataGrid>() : MakeGrid<TPlainGrid>();
    win::SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = win::SIF_RANGE | win::SIF_POS | win::SIF_PAGE;
    info.nMax = 100;
    info.nPage = 10;
    info.nPos = 20;
    win::SetScrollInfo(grid->Handle(), win::SB_VERT, &info, win::FALSE);
    auto adapter = Hang<TacGridWnd>(grid, "GRID");
    win::SendMessageA(grid->Handle(), win::WM_VSCROLL, win::SB_THUMBPOSITION, 0);
    info.fMask = win::SIF_POS;
    win::GetScrollInfo(grid->Handle(), win::SB_VERT, &info);
    EXPECT_EQ(info.nPos, dataAware ? 21 : 20);
    // The adapter sits on the grid's window, so it goes before the grid is deleted; the next pass
    // starts with a new grid and a fresh bar.
    adapter.reset();
    delete grid;
  }
}

TEST_F(GridWnd, MessageTable) {
  TPlainGrid* grid = MakeGrid<TPlainGrid>();
  auto adapter = Hang<TacGridWnd>(grid, "GRID");
  const win::HDC dc = win::GetDC(grid->Handle());
  // Here false means the message must not reach the grid's WndProc and true that it must; an empty
  // answer is not compared.
  CheckMessageRows(grid->Handle(), grid->Log,
                   {{"erase swallowed", win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), false, {}},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"mouse goes on", win::WM_MOUSEMOVE, 0, true, {}}});
  // The table leaves its last row's messages in the log, so they are cleared first; a WM_PAINT
  // found afterwards comes from the print.
  grid->Log.clear();
  win::SendMessageA(grid->Handle(), win::WM_PRINT, reinterpret_cast<win::WPARAM>(dc), win::PRF_CLIENT);
  EXPECT_TRUE(Saw(grid->Log, win::WM_PAINT)) << "printing has the grid paint into the DC";
  win::ReleaseDC(grid->Handle(), dc);
}

}  // namespace

}  // namespace skin::test
