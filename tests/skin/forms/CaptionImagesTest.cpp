/*
 * Builds small skins in memory that hold only named masks, and checks which mask index and
 * alignment flag ChooseCaptionImages picks for each caption and MDI button. No bitmaps are
 * involved. The cases vary the images present, the kind of frame and whether the form is an MDI
 * parent, and so pin down the order of the fallbacks.
 */
#include <gtest/gtest.h>

#include "skin/data/LoadedSkin.h"
#include "skin/forms/CaptionImages.h"

namespace skin::test {

namespace {

// A skin with a GLOBALINFO section holding the images named, in that order.
TsLoadedSkin SkinWith(std::initializer_list<const char*> keys, bool global = true) {
  TsLoadedSkin s;
  // Without the section the masks still name GLOBALINFO, so a skin can hold the images and yet
  // lack the section they belong to.
  if (global) {
    TsGeneralData g;
    g.ClassName = "GLOBALINFO";
    s.gd.push_back(g);
  }
  // The masks go in as listed, so an image's index is its position in the list: the second key
  // gets index 1.
  for (const char* k : keys) {
    TsMaskData m;
    m.ClassName = "GLOBALINFO";
    m.PropertyName = k;
    s.ma.push_back(m);
  }
  return s;
}

int IndexOf(const TsLoadedSkin& s, const char* key) { return s.FindMaskIndexExact("GLOBALINFO", key); }

TEST(CaptionImages, NormalFramesTakeTheLargeImagesAndToolWindowsTheSmallOnes) {
  const TsLoadedSkin all = SkinWith({"BICONCLOSE", "BICONMAX", "BICONMIN", "BICONHELP", "SICONCLOSE", "SICONMAX",
                                     "SICONMIN", "SICONHELP", "TITLEBUTTON"});
  // SICONMAX is there on purpose. The small close image decides for the whole set, so without it
  // even maximise takes its large image.
  const TsLoadedSkin noSmallClose = SkinWith({"BICONCLOSE", "BICONMAX", "BICONMIN", "BICONHELP", "SICONMAX"});
  // Help falls back alone: it takes the large image but keeps the unaligned flag of the small set.
  const TsLoadedSkin noSmallHelp = SkinWith({"BICONHELP", "SICONCLOSE", "SICONMAX", "SICONMIN"});
  const struct {
    const char* name;
    const TsLoadedSkin& skin;
    bool normalFrame;
    const char *close, *max, *min, *help;
    bool aligned;
  } cases[] = {
      {"normal frame", all, true, "BICONCLOSE", "BICONMAX", "BICONMIN", "BICONHELP", true},
      {"tool window", all, false, "SICONCLOSE", "SICONMAX", "SICONMIN", "SICONHELP", false},
      {"tool window, no small close", noSmallClose, false, "BICONCLOSE", "BICONMAX", "BICONMIN", "BICONHELP", true},
      {"tool window, no small help", noSmallHelp, false, "SICONCLOSE", "SICONMAX", "SICONMIN", "BICONHELP", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TCaptionImages got = ChooseCaptionImages(c.skin, c.normalFrame, false);
    EXPECT_EQ(got.Close, (TCaptionImage{IndexOf(c.skin, c.close), c.aligned}));
    EXPECT_EQ(got.Max, (TCaptionImage{IndexOf(c.skin, c.max), c.aligned}));
    EXPECT_EQ(got.Min, (TCaptionImage{IndexOf(c.skin, c.min), c.aligned}));
    EXPECT_EQ(got.Help, (TCaptionImage{IndexOf(c.skin, c.help), c.aligned}));
    // If a name were missing from the skin, the lookup and the choice could both give -1 and
    // agree; this rules that out for the close button.
    EXPECT_GE(got.Close.ImageIndex, 0);
  }
  EXPECT_EQ(ChooseCaptionImages(all, true, false).TitleButton, IndexOf(all, "TITLEBUTTON"));
}

TEST(CaptionImages, MDIButtonsTakeTheSmallImagesOrTheFormsOwn) {
  const TsLoadedSkin all = SkinWith({"BICONCLOSE", "BICONMAX", "BICONMIN", "SICONCLOSE", "SICONMAX", "SICONMIN"});
  const TsLoadedSkin largeOnly = SkinWith({"BICONCLOSE", "BICONMAX", "BICONMIN"});

  // An MDI parent takes the small images for its child's buttons even though its own frame is a
  // normal one.
  const TCaptionImages parent = ChooseCaptionImages(all, true, true);
  EXPECT_EQ(parent.MDIClose, (TCaptionImage{IndexOf(all, "SICONCLOSE"), false}));
  EXPECT_EQ(parent.MDIMin, (TCaptionImage{IndexOf(all, "SICONMIN"), false}));

  // The close image found, no small MDI images: the form's own, aligned.
  for (const bool mdiParent : {false, true}) {
    SCOPED_TRACE(mdiParent);
    const TCaptionImages got = ChooseCaptionImages(largeOnly, true, mdiParent);
    // Compared with the form's own choice and not with a name, since the rule is that the MDI
    // button shares that image.
    EXPECT_EQ(got.MDIClose, (TCaptionImage{got.Close.ImageIndex, true}));
    EXPECT_EQ(got.MDIMax, (TCaptionImage{got.Max.ImageIndex, true}));
    EXPECT_EQ(got.MDIMin, (TCaptionImage{got.Min.ImageIndex, true}));
  }
  // No small close on a tool window: an MDI parent takes the large images for its child's buttons.
  const TCaptionImages tool = ChooseCaptionImages(largeOnly, false, true);
  EXPECT_EQ(tool.MDIClose, (TCaptionImage{IndexOf(largeOnly, "BICONCLOSE"), true}));
  EXPECT_EQ(tool.MDIMax, (TCaptionImage{IndexOf(largeOnly, "BICONMAX"), true}));
}

TEST(CaptionImages, NothingWithoutGlobalInfo) {
  // The close image is in the skin, but with no GLOBALINFO section it must not be found, and every
  // index stays -1.
  const TCaptionImages got = ChooseCaptionImages(SkinWith({"BICONCLOSE"}, false), true, true);
  for (const TCaptionImage& i : {got.Close, got.Max, got.Min, got.Help, got.MDIClose, got.MDIMax, got.MDIMin})
    EXPECT_EQ(i.ImageIndex, -1);
  EXPECT_EQ(got.TitleButton, -1);
}

}  // namespace

}  // namespace skin::test
