// What the program opens over its skinned window, on a real X server and on every skin it has: the
// popups and boxes are painted from the skin's own sections. The expected pixels are painted by the
// skin engine from the loaded skin, with no window, at the size the screen shows; each screenshot
// stays in the test output.
#include "tests/e2e/app/InProcessProgram.h"
// The headers below may bring Xlib in.
#include <sstream>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SectionBackground.h"

namespace {

using namespace std::chrono_literals;
using vesp::test::ProjectSkin;
using vesp::test::SurfacePixel;

class SkinnedPopupsTest : public e2e::InProcessProgramTest, public ::testing::WithParamInterface<ProjectSkin> {
 protected:
  // The program's window, switched to the skin of the test as its manager does it.
  void StartInSkin() {
    ASSERT_NO_FATAL_FAILURE(StartForm());
    form->sSkinManager1->SetSkinName(GetParam().Name);
    ASSERT_EQ(form->sSkinManager1->SkinName(), GetParam().Name);
    ASSERT_TRUE(Settled());
  }
  skin::TsSkinManager& Manager() { return *form->sSkinManager1; }
  const skin::TsLoadedSkin& Skin() { return *skin::LoadedSkinOf(&Manager()); }
  std::string Picture(const std::string& name) { return "e2e/skins/" + vesp::test::GoldenName(name, GetParam()); }
};

// The pixels of `shot` that differ from `expected` at the points `where` picks, as "x,y" lines (at most
// a few); empty when all agree.
std::string Differences(const win::Surface& shot, cl::TBitmap& expected, const std::function<bool(int, int)>& where) {
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (where(x, y) && SurfacePixel(shot, x, y) != static_cast<win::COLORREF>(expected.Canvas()->Pixels(x, y)))
        if (++count <= 5)
          out << x << "," << y << ": " << std::hex << SurfacePixel(shot, x, y) << " not "
              << expected.Canvas()->Pixels(x, y) << std::dec << "\n";
  if (count > 5) out << "... " << count << " in all\n";
  return out.str();
}

// A click on the title icon drops the skinned system menu: its frame strips and the strip the items
// leave free at its right show the skin's MAINMENU section, its background under its border mask, as
// the skin engine paints that at the popup's size.
TEST_P(SkinnedPopupsTest, TheTitleIconDropsTheSystemMenuPaintedFromTheMainMenuSection) {
  ASSERT_NO_FATAL_FAILURE(StartInSkin());
  const win::POINT icon = Icon();
  ASSERT_NE(icon.x, 0) << "no title icon";
  win::Surface menu;
  const std::string trouble = ByHand([&]() -> std::string {
    const Window popup = m_hand->DropSystemMenu(icon);
    if (!popup) return "the system menu never dropped";
    if (!m_hand->SettledShot(m_hand->Where(popup), menu)) return "the menu never settled";
    Xdotool({"key", "Escape"});
    if (!Hand::Eventually([&] { return m_hand->OpenPopups().empty(); }, 10s)) return "Escape left the menu open";
    return {};
  });
  ASSERT_EQ(trouble, "");
  Save(menu, Picture("system-menu.png"));

  const skin::TsLoadedSkin& skin = Skin();
  const int main = skin.FindSectionIndex("MAINMENU");
  ASSERT_GE(main, 0) << "the skin has no MAINMENU";
  auto face = skin::NewBitmap24(menu.width, menu.height);
  const cl::TRect all{0, 0, menu.width, menu.height};
  skin::PaintSectionBackground(main, "MAINMENU", skin::EmptyCacheRef, 0, all, {0, 0}, face.get(), &Manager());
  const skin::TsMaskData* border = skin.MaskAt(skin.FindMaskIndexExact("MAINMENU", "BORDERSMASK"));
  ASSERT_NE(border, nullptr) << "the skin's MAINMENU has no border";
  skin::PaintSkinRect(face.get(), all, false, skin::EmptyCacheRef, *border, 0, false);

  auto* menus = dynamic_cast<skin::TsSkinableMenus*>(Manager().MenuSkinner());
  ASSERT_NE(menus, nullptr);
  // The popup window's frame; its corners, where the border's shape cuts the window, are left out.
  const int frame = menus->BorderWidth, corner = std::max<int>({frame, border->WL, border->WT, border->WR, border->WB});
  // Dividers stop a margin short of the items' right edge; text and shortcuts stop well before.
  const int free = menus->Margin;
  const int w = menu.width, h = menu.height;
  auto inFrame = [&](int x, int y) {
    const bool edgeX = x < corner || x >= w - corner, edgeY = y < corner || y >= h - corner;
    return (x < frame || x >= w - frame || y < frame || y >= h - frame) && !(edgeX && edgeY);
  };
  auto rightOfItems = [&](int x, int y) {
    return x >= w - frame - free && x < w - frame && y >= frame && y < h - frame;
  };
  EXPECT_EQ(Differences(menu, *face, inFrame), "") << "the frame strips";
  EXPECT_EQ(Differences(menu, *face, rightOfItems), "") << "the items' free right strip";
}

INSTANTIATE_TEST_SUITE_P(AllSkins, SkinnedPopupsTest, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
