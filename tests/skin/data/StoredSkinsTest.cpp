/*
 * Pins how a stored skin collection creates, finds and keeps its items. Add makes an item inside
 * the collection and returns it for the test to fill in, so items stay owned by the collection
 * while the tests hold references. IndexOf then searches the names set that way.
 */
#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/StoredSkins.h"

namespace skin::test {

namespace {

TEST(StoredSkin, PublishedDefaults) {
  TsStoredSkins skins;
  const TsStoredSkin& s = *skins.Add();
  EXPECT_EQ(s.Name, "");
  EXPECT_EQ(s.Shadow1Color, 0);
  EXPECT_EQ(s.Shadow1Offset, 0);
  EXPECT_EQ(s.Shadow1Blur, -1);
  EXPECT_EQ(s.Shadow1Transparency, 0);
  EXPECT_EQ(s.BorderColor, 0xFF00FF);
  EXPECT_EQ(s.Version, 0);
  EXPECT_TRUE(s.MasterBitmap().Empty());
  EXPECT_EQ(s.GeneralData().Count(), 0);
  EXPECT_EQ(s.Images().Count(), 0);
  EXPECT_EQ(s.Patterns().Count(), 0);
  EXPECT_TRUE(s.DataBytes().empty());
  // The collections answer the stored skin as their owner.
  EXPECT_EQ(s.Images().GetOwner(), &s);
}

TEST(StoredSkinCollection, IndexOfComparesNamesExactly) {
  TsStoredSkins skins;
  for (const char* name : {"Alpha", "Beta", "alpha", "Beta"}) skins.Add()->Name = name;
  // Indexes follow the order of adding: the second "Beta" sits at 3, but the lookup gives 1, the
  // first match. "BETA" gives -1 because case counts.
  const std::pair<const char*, int> cases[] = {{"Alpha", 0}, {"alpha", 2}, {"Beta", 1}, {"BETA", -1}, {"", -1}};
  for (const auto& [name, index] : cases) EXPECT_EQ(skins.IndexOf(name), index) << name;
}

TEST(StoredSkinCollection, AssigningAnotherCollectionChangesNothing) {
  TsStoredSkins skins, other;
  skins.Add()->Name = "Mine";
  other.Add()->Name = "Theirs";
  other.Add()->Name = "More";
  // Neither a merge nor a replacement: skins keeps its single item although other holds two.
  skins.Assign(&other);
  ASSERT_EQ(skins.Count(), 1);
  EXPECT_EQ(skins.Items(0)->Name, "Mine");
}

// Pictures and packed bytes are the item's own copies.
TEST(StoredSkin, PicturesAndDataAreCopied) {
  cl::TBitmap picture;
  picture.SetPixelFormat(cl::pf24bit);
  picture.SetSize(4, 3);
  TsStoredSkins skins;
  TsStoredSkin& s = *skins.Add();
  s.SetMasterBitmap(picture);
  TsSkinImage& image = *s.Images().Add();
  image.SetImage(picture);
  // Resizing the source after both setters ran shows a shared bitmap at once: the sizes below
  // would read 9 instead of 4 and 3.
  picture.SetSize(9, 9);
  EXPECT_EQ(s.MasterBitmap().Width(), 4);
  EXPECT_EQ(image.Image().Height(), 3);

  std::vector<std::uint8_t> bytes = {'A', 'S', 'z', 'f'};
  TsStoredSkin& packed = AddPackedSkin(skins, "Packed", bytes);
  bytes[0] = 'X';
  // The unnamed skin added above holds index 0, so the packed one lands at 1.
  EXPECT_EQ(skins.IndexOf("Packed"), 1);
  EXPECT_EQ(std::vector<std::uint8_t>(packed.DataBytes().begin(), packed.DataBytes().end()),
            (std::vector<std::uint8_t>{'A', 'S', 'z', 'f'}));
}

}  // namespace

}  // namespace skin::test
