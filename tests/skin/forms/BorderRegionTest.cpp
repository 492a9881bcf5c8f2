// The window region of a skinned form, checked pixel by pixel against the skin's own pictures.
#include <algorithm>
#include <string>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/BorderRegion.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {
namespace {

constexpr int kWidth = 300, kHeight = 200;

// The form owns the manager, so the fixture keeps only a plain pointer to it. The pictures the
// tests compare against come from the same loaded skin that the region code reads.
class BorderRegion : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner = MakeShownForm();
    manager = cl::NewComponent<TsSkinManager>(owner.get());
    AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
    manager->SetSkinName("Pulsar");
  }
  void TearDown() override {
    // The form goes, and the manager it owns with it, while the base fixture is still set up.
    owner.reset();
    ControlTest::TearDown();
  }
  const TsLoadedSkin& Skin() const { return manager->Skin(); }

  // Whether a window pixel lies in a see-through corner of a mask: the pixel of the mask's first
  // image that a corner puts there is the key colour.
  bool KeyedInCorner(const TsMaskData& mask, int x, int y, bool withBottom) {
    // R covers all the images of a mask: ImageCount of them side by side and MaskType + 1 rows of
    // them. Dividing by both gives the size of one image.
    const int w = (mask.R.right - mask.R.left) / mask.ImageCount;
    const int h = (mask.R.bottom - mask.R.top) / (mask.MaskType + 1);
    int ix = -1, iy = -1;
    if (x < mask.WL) ix = x;
    // Right and bottom corners are counted back from the far edge. With w = 10, the window's last
    // column x = 299 gives 10 - (300 - 299) = 9, the last column of the image.
    if (x >= kWidth - mask.WR) ix = w - (kWidth - x);
    if (y < mask.WT) iy = y;
    if (withBottom && y >= kHeight - mask.WB) iy = h - (kHeight - y);
    // A pixel counts only if both coordinates fall in a corner; one that lies along a single side
    // keeps its -1 and is never keyed.
    if (ix < 0 || iy < 0) return false;
    cl::TBitmap* picture = mask.Bmp ? mask.Bmp.get() : Skin().MasterBitmap.get();
    return picture->Canvas()->Pixels(mask.R.left + ix, mask.R.top + iy) == TransparentKeyColor;
  }

  cl::TOwned<cl::TForm> owner;
  TsSkinManager* manager = nullptr;
};

TEST_F(BorderRegion, IsTheRectangleLessTheFrameAndCaptionCorners) {
  const int form = Skin().FindSectionIndex("FORM");
  ASSERT_GE(form, 0);
  const TsMaskData& frame = Skin().ma[static_cast<std::size_t>(Skin().gd[static_cast<std::size_t>(form)].BorderIndex)];
  const TsMaskData& caption = Skin().ma[static_cast<std::size_t>(
      Skin().FindMaskIndex(Skin().FindSectionIndex("FORMTITLE"), "FORMTITLE", "BORDERSMASK"))];

  const TAOR pieces = BorderRegionRects(Skin(), form, "FORMTITLE", kWidth, kHeight);
  ASSERT_FALSE(pieces.empty()) << "the skin's corners are rounded";
  // Moved as the show animation's overlay needs it.
  for (const win::POINT offset : {win::POINT{0, 0}, win::POINT{40, 25}}) {
    const win::HRGN region = RegionFromRects(pieces, kWidth, kHeight, offset.x, offset.y);
    // A failed ASSERT returns from the test body at once, and the guard still deletes the region
    // then.
    const win::ScopeGuard free([region] { win::DeleteObject(region); });
    int cut = 0;
    // The loops run one pixel past the window on each side, so a region that is too large fails as
    // well.
    for (int y = -1; y <= kHeight; ++y)
      for (int x = -1; x <= kWidth; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < kWidth && y < kHeight;
        // The caption's bottom corners lie inside the window, so only its top ones can cut the
        // outline.
        const bool keyed = inside && (KeyedInCorner(frame, x, y, true) || KeyedInCorner(caption, x, y, false));
        cut += keyed;
        ASSERT_EQ(win::PtInRegion(region, x + offset.x, y + offset.y) != 0, inside && !keyed)
            << x << "," << y << " offset " << offset.x;
      }
    // Without this count the test would also pass on pictures that have no key pixels at all.
    EXPECT_GT(cut, 4) << "every corner loses pixels";
  }
}

TEST_F(BorderRegion, MissingMasksCutNothing) {
  const int plain = Skin().FindSectionIndex("PANEL");
  ASSERT_GE(plain, 0);
  // The case depends on PANEL having no border mask, so that is checked before the result is.
  ASSERT_FALSE(Skin().IsValidImgIndex(Skin().gd[static_cast<std::size_t>(plain)].BorderIndex));
  EXPECT_TRUE(BorderRegionRects(Skin(), plain, "NOSUCHSECTION", kWidth, kHeight).empty());
  // A section index of -1 must give no pieces and must not be used to index gd.
  EXPECT_TRUE(BorderRegionRects(Skin(), -1, "", kWidth, kHeight).empty());
}

}  // namespace
}  // namespace skin::test
