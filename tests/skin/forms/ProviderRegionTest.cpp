// The skinned form's window region, its snapping to the work area and the region change that holds
// the snapping off until the frame is painted.
#include "classlib/graphics/Bitmap.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "platform/window/Styles.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/BorderRegion.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

class ProviderRegionTest : public ProviderTest {
 protected:
  // Whether the form's window region is the skin's border cut at the form's present size.
  ::testing::AssertionResult CutToTheSkinsCorners(const TSkinnedTestForm& f) const {
    const TsLoadedSkin& skin = f.Manager->Skin();
    const TAOR corners = BorderRegionRects(skin, skin.FindSectionIndex("FORM"), "FORMTITLE", f.Width(), f.Height());
    const win::HRGN expected = RegionFromRects(corners, f.Width(), f.Height(), 0, 0);
    const win::ScopeGuard freeExpected([expected] { win::DeleteObject(expected); });
    const win::HRGN region = WindowRegion();
    if (!region) return ::testing::AssertionFailure() << "the form has no window region";
    const win::ScopeGuard freeRegion([region] { win::DeleteObject(region); });
    if (!win::EqualRgn(region, expected)) return ::testing::AssertionFailure() << "the region is not the skin's cut";
    return ::testing::AssertionSuccess();
  }
  win::RECT Bounds() const {
    win::RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    return r;
  }
  void MoveTo(int x, int y) {
    win::SetWindowPos(form->Handle(), nullptr, x, y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  }
};

TEST_F(ProviderRegionTest, TheWindowIsCutToTheSkinsCornersUntilTheSkinGoes) {
  TSkinnedTestForm& f = ShowForm();
  ASSERT_TRUE(CutToTheSkinsCorners(f));
  const win::HRGN region = WindowRegion();
  const win::ScopeGuard freeRegion([region] { win::DeleteObject(region); });
  EXPECT_FALSE(win::PtInRegion(region, 0, 0)) << "the top-left corner is see-through";
  EXPECT_TRUE(win::PtInRegion(region, f.Width() / 2, f.Height() / 2));
  EXPECT_FALSE(f.Provider->RegionChanging()) << "the paint that followed ended the region change";

  f.Manager->SetActive(false);
  EXPECT_EQ(WindowRegion(), nullptr);
  EXPECT_NE(win::GetWindowLongPtrA(f.Handle(), win::GWL_STYLE) & static_cast<win::LONG_PTR>(win::WS_SYSMENU), 0);
}

TEST_F(ProviderRegionTest, AResizedFormIsCutAtItsNewCornersAndMinimisingDropsItsImage) {
  TSkinnedTestForm& f = ShowForm();
  f.SetBounds(f.Left(), f.Top(), f.Width() + 40, f.Height() + 30);
  Pump();
  EXPECT_TRUE(CutToTheSkinsCorners(f));
  const cl::TBitmap* cache = f.Provider->SkinData()->CacheBitmap.get();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->Width(), f.Width()) << "the window image follows the size" << f.Provider->SkinData()->BGChanged
                                       << f.Provider->RegionChanging();

  win::SendMessageA(f.Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  cache = f.Provider->SkinData()->CacheBitmap.get();
  EXPECT_TRUE(!cache || cache->Width() == 0);
}

TEST_F(ProviderRegionTest, MovesSnapToTheWorkAreaWhenAskedButNotWhileTheRegionChanges) {
  screen->SetWorkArea({0, 24, 1024, 740});
  TSkinnedTestForm& f = ShowForm();
  const int width = f.Width(), height = f.Height();
  MoveTo(1024 - width - 9, 300);
  EXPECT_EQ(Bounds().left, 1024 - width - 9) << "ScreenSnap is off by default";

  f.Provider->SetScreenSnap(true);
  const struct {
    const char* name;
    int x, y, left, top;
  } cases[] = {
      {"9 px from the right edge", 1024 - width - 9, 300, 1024 - width, 300},
      {"10 px from the right edge", 1024 - width - 10, 300, 1024 - width - 10, 300},
      {"9 px below the panel", 300, 33, 300, 24},
      {"9 px above the bottom", 300, 740 - height - 9, 300, 740 - height},
  };
  for (const auto& c : cases) {
    MoveTo(c.x, c.y);
    EXPECT_EQ(Bounds().left, c.left) << c.name;
    EXPECT_EQ(Bounds().top, c.top) << c.name;
  }

  // A region being applied holds the snapping off until the frame is painted.
  f.Provider->ApplyFormRegion(false);
  ASSERT_TRUE(f.Provider->RegionChanging());
  MoveTo(1024 - width - 9, 300);
  EXPECT_EQ(Bounds().left, 1024 - width - 9);
  win::SendMessageA(f.Handle(), win::WM_NCPAINT, 1, 0);
  EXPECT_FALSE(f.Provider->RegionChanging());
  MoveTo(1024 - width - 8, 300);
  EXPECT_EQ(Bounds().left, 1024 - width);
}

// A hidden form given a new region (as a skin change gives every skinned form) gets no paint to end
// the region change: its moves still snap, hidden and once it shows again.
TEST_F(ProviderRegionTest, AHiddenFormGivenANewRegionStillSnaps) {
  screen->SetWorkArea({0, 24, 1024, 740});
  TSkinnedTestForm& f = ShowForm();
  f.Provider->SetScreenSnap(true);
  const int width = f.Width();
  f.Hide();
  Pump();
  f.Provider->RebuildBorderRegion();
  EXPECT_TRUE(CutToTheSkinsCorners(f));
  MoveTo(1024 - width - 9, 300);
  EXPECT_EQ(Bounds().left, 1024 - width) << "hidden";
  f.Show();
  Pump();
  MoveTo(1024 - width - 8, 300);
  EXPECT_EQ(Bounds().left, 1024 - width) << "shown again";
}

// With two monitors the form snaps to the edges of the one it is on, not to the screen's outer edges.
TEST_F(ProviderRegionTest, MovesSnapToTheMonitorTheFormIsOn) {
  screen->SetMonitors({{0, 0, 1024, 768}, {1024, 0, 2048, 768}});
  screen->SetWorkArea({0, 0, 2048, 740});
  TSkinnedTestForm& f = ShowForm();
  f.Provider->SetScreenSnap(true);
  const int width = f.Width(), height = f.Height();
  const struct {
    const char* name;
    int from, x, y, left, top;  // from: where the form is before the move
  } cases[] = {
      {"left monitor, 9 px from its right edge", 300, 1024 - width - 9, 300, 1024 - width, 300},
      {"right monitor, 9 px from its left edge", 1500, 1024 + 9, 300, 1024, 300},
      {"right monitor, 9 px above the bottom", 1500, 1500, 740 - height - 9, 1500, 740 - height},
      {"right monitor, 9 px from the screen's right edge", 1500, 2048 - width - 9, 300, 2048 - width, 300},
      {"right monitor, 10 px from its left edge", 1500, 1024 + 10, 300, 1024 + 10, 300},
  };
  for (const auto& c : cases) {
    MoveTo(c.from, 300);
    MoveTo(c.x, c.y);
    EXPECT_EQ(Bounds().left, c.left) << c.name;
    EXPECT_EQ(Bounds().top, c.top) << c.name;
  }
}

TEST_F(ProviderRegionTest, AMaximizedFormIsNotSnapped) {
  TSkinnedTestForm& f = ShowForm();
  f.Provider->SetScreenSnap(true);
  f.SetWindowState(cl::wsMaximized);
  Pump();
  win::WINDOWPOS pos;
  pos.x = 5;
  pos.y = 5;
  win::SendMessageA(f.Handle(), win::WM_WINDOWPOSCHANGING, 0, reinterpret_cast<win::LPARAM>(&pos));
  EXPECT_EQ(pos.x, 5);
  EXPECT_EQ(pos.y, 5);
}

}  // namespace
}  // namespace skin::test
