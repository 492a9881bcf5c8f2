// The program's own skin as the build makes it: the same skin from its folder, its packed file and
// the bytes stored in the program, and that it carries what the painters look up.
#include <cstring>
#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

namespace fs = std::filesystem;

// VESP_BINARY_DIR has to be a macro that expands to a string literal, because it is joined to
// "/skins" by literal concatenation. Both the folder Pulsar and its packed file are expected under
// this directory.
const std::string BuiltSkins = VESP_BINARY_DIR "/skins";

// Works on its own copy of the path, so the caller's string keeps its forward slashes: "/tmp/a"
// comes back as "\tmp\a". The copy made with std::filesystem uses the host form; paths handed to
// the skin loader or compared with a skin path are converted here first.
std::string Backslashed(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Gathers warnings and messages in one list instead of showing them, so that Load can treat either
// kind as a failure.
struct QuietNotices : TsSkinNotices {
  std::vector<std::string> all;
  void Warning(const std::string& text) override { all.push_back(text); }
  void Message(const std::string& text) override { all.push_back(text); }
};

// Flattens a mask into a tuple so that one EXPECT_EQ compares it field by field. Bmp is reduced to
// whether it is set, since an address says nothing about equal content. A field added to
// TsMaskData has to be added here too, or a difference in it goes unseen.
auto MaskFields(const TsMaskData& m) {
  return std::tuple(m.ClassName, m.PropertyName, m.R.left, m.R.top, m.R.right, m.R.bottom, m.ImageCount, m.MaskType,
                    m.BorderWidth, m.DrawMode, m.ImgType, m.WL, m.WT, m.WR, m.WB, m.Bmp != nullptr);
}

// Takes Width * 3 bytes from each row, which leaves out the padding that brings a bitmap row to a
// multiple of four bytes: a width of 5 gives 15 bytes of a 16-byte row. The bitmap must be 24-bit
// for this to cover whole rows.
std::vector<std::uint8_t> Pixels(cl::TBitmap& b) {
  std::vector<std::uint8_t> out;
  const std::size_t row = static_cast<std::size_t>(b.Width()) * 3;
  for (int y = 0; y < b.Height(); ++y) {
    const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(y));
    out.insert(out.end(), p, p + row);
  }
  return out;
}

// Pixel (x, y) of the master bitmap as $00BBGGRR.
cl::TColor PixelAt(cl::TBitmap& b, int x, int y) {
  // Needs a 24-bit bitmap and a position inside it. The bytes lie in the order blue, green, red,
  // so 0x10 0x20 0x30 in memory gives 0x102030, with red in the lowest byte.
  const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(y)) + x * 3;
  return p[2] | (p[1] << 8) | (p[0] << 16);
}

// The helpers are static and keep nothing between calls, so one test can load several skins and
// hold them side by side.
class PulsarSkin : public ::testing::Test {
 protected:
  // Loads a skin and fails the test if the loader had anything to say. A failed load comes back as
  // a null pointer, which the callers assert on before they use it.
  static std::unique_ptr<TsLoadedSkin> Load(const TsSkinRequest& request) {
    QuietNotices notices;
    auto result = LoadSkin(request, notices);
    // The streamed part is evaluated just when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(notices.all.empty()) << notices.all.front();
    // The move is needed: a member of a local object is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(result.Skin);
  }
  static std::unique_ptr<TsLoadedSkin> FromStored() {
    TsSkinRequest r;
    // The directory is meant not to exist, so the skin has to come from the stored bytes and not
    // from files on disk.
    r.SkinDirectory = "Z:\\no\\skins";
    r.SkinName = PulsarSkinName;
    TsStoredSkins stored;
    AddPulsarSkin(stored);
    // The request holds just a pointer, so the stored skins must outlive the load. They do, as
    // Load finishes before this function returns.
    r.StoredSkins = &stored;
    return Load(r);
  }
  // Hands over no stored skins, so the result depends on what lies in the given directory.
  static std::unique_ptr<TsLoadedSkin> FromDirectory(const std::string& hostDir) {
    TsSkinRequest r;
    r.SkinDirectory = Backslashed(hostDir);
    r.SkinName = "Pulsar";
    return Load(r);
  }
};

TEST_F(PulsarSkin, FolderPackedFileAndStoredBytesGiveTheSameSkin) {
  // Without stored bytes the other two sources would have nothing to be compared with, so the test
  // stops here.
  ASSERT_FALSE(PulsarSkinData().empty());
  // The packed file wins over the folder beside it, so the folder is read from a copy of its own.
  win::test::ScopedTempFolder folderOnly;
  fs::copy(BuiltSkins + "/Pulsar", folderOnly / "Pulsar", fs::copy_options::recursive);

  // The stored skin is the reference for the other two. Packed and folder are then each compared
  // with it, which also makes them equal to each other.
  const auto stored = FromStored();
  const auto packed = FromDirectory(BuiltSkins);
  const auto folder = FromDirectory(folderOnly.Path());
  ASSERT_TRUE(stored && packed && folder);
  // Two empty bitmaps would compare as equal, so a real width is required before the pixel
  // comparison means anything.
  ASSERT_GT(stored->MasterBitmap->Width(), 0);

  for (const TsLoadedSkin* other : {packed.get(), folder.get()}) {
    EXPECT_EQ(other->gd, stored->gd);
    // This has to be an assertion that stops the test, because the loop below indexes the other
    // skin's masks by the stored skin's count.
    ASSERT_EQ(other->ma.size(), stored->ma.size());
    for (std::size_t i = 0; i < stored->ma.size(); ++i)
      EXPECT_EQ(MaskFields(other->ma[i]), MaskFields(stored->ma[i])) << stored->ma[i].ClassName;
    EXPECT_EQ(other->pa.size(), stored->pa.size());
    EXPECT_EQ(other->ConstData, stored->ConstData);
    EXPECT_EQ(other->MasterBitmap->Width(), stored->MasterBitmap->Width());
    EXPECT_EQ(Pixels(*other->MasterBitmap), Pixels(*stored->MasterBitmap));
  }
  // The skin path ends in a separator and uses backslashes throughout, even when the temporary
  // folder's own path has forward slashes.
  EXPECT_EQ(folder->SkinData.SkinPath, Backslashed(folderOnly.Path()) + "\\Pulsar\\");
}

// The main window's manager asks for "Pulsar" in a skin directory that is not there: its one stored
// skin stands in and names the skin in force.
TEST_F(PulsarSkin, TheMainWindowsStoredSkinStandsInForPulsar) {
  TsStoredSkins stored;
  AddPulsarSkin(stored);
  TsSkinRequest r;
  // As in FromStored, the directory must be missing, or files found there could take the place of
  // the stored skin.
  r.SkinDirectory = "c:\\Skins";
  r.SkinName = "Pulsar";
  r.StoredSkins = &stored;
  QuietNotices notices;
  const auto result = LoadSkin(r, notices);
  ASSERT_TRUE(result.Skin);
  // The name in the result is that of the stored skin, not necessarily the one asked for, so
  // callers have to read it from here.
  EXPECT_EQ(result.SkinName, PulsarSkinName);
  // A skin taken from stored bytes counts as packed, just like one read from a packed file.
  EXPECT_TRUE(result.Packed);
  const auto direct = FromStored();
  EXPECT_EQ(result.Skin->gd, direct->gd);
  EXPECT_EQ(result.Skin->ma.size(), direct->ma.size());
  EXPECT_GE(result.Skin->ConstData.IndexGLOBALINFO, 0);
}

TEST_F(PulsarSkin, CarriesWhatThePaintersLookUp) {
  const auto skin = FromStored();
  ASSERT_TRUE(skin);
  // The version has to lie above 0 and at most at 6.29. The lower bound also catches a version
  // that was left at zero.
  EXPECT_LE(skin->SkinData.Version, 6.29);
  EXPECT_GT(skin->SkinData.Version, 0);

  // A missing section is reported as a negative index. The loop uses an expectation and prints the
  // name, so one run lists all the sections that are absent.
  for (const char* section : {"GLOBALINFO",
                              "FORM",
                              "FORMTITLE",
                              "DIALOG",
                              "BUTTON",
                              "EDIT",
                              "COMBOBOX",
                              "COMBOBTN",
                              "CHECKBOX",
                              "RADIOBUTTON",
                              "GROUPBOX",
                              "PANEL",
                              "PANEL_LOW",
                              "SCROLLBAR1H",
                              "SCROLLBAR2H",
                              "SCROLLBAR1V",
                              "SCROLLBAR2V",
                              "SCROLLBTNLEFT",
                              "SCROLLBTNRIGHT",
                              "SCROLLBTNTOP",
                              "SCROLLBTNBOTTOM",
                              "SCROLLSLIDERH",
                              "SCROLLSLIDERV",
                              "PAGECONTROL",
                              "TABTOP",
                              "TABBOTTOM",
                              "TABLEFT",
                              "TABRIGHT",
                              "TABSHEET",
                              "TREEVIEW",
                              "MAINMENU",
                              "MENUITEM",
                              "MENULINE",
                              "ICOLINE",
                              "EXTRALINE",
                              "STATUSBAR",
                              "DIVIDER",
                              "TOOLBUTTON",
                              "SPEEDBUTTON",
                              "SPEEDBUTTON_SMALL",
                              "TOOLBAR",
                              "COLHEADER",
                              "UPDOWNBTN",
                              "GAUGE",
                              "TRACKBAR",
                              "SPLITTER",
                              "MDIAREA",
                              "WEBBUTTON",
                              "HINT",
                              "UNKNOWN"})
    EXPECT_GE(skin->FindSectionIndex(section), 0) << section;

  // A picture is looked up by the pair of section and key, since the same key, such as
  // BORDERSMASK, occurs in many sections.
  struct Image {
    const char *section, *key;
  };
  const Image images[] = {
      {"FORM", "BORDERSMASK"},           {"FORM", "TITLEBAR"},
      {"FORMTITLE", "BORDERSMASK"},      {"DIALOG", "BORDERSMASK"},
      {"BUTTON", "BORDERSMASK"},         {"UPDOWNBTN", "BORDERSMASK"},
      {"EDIT", "BORDERSMASK"},           {"TREEVIEW", "BORDERSMASK"},
      {"COMBOBOX", "BORDERSMASK"},       {"COMBOBOX", "GLYPHMASK"},
      {"COMBOBTN", "BORDERSMASK"},       {"SPEEDBUTTON", "BORDERSMASK"},
      {"TABBOTTOM", "BORDERSMASK"},      {"PAGECONTROL", "BORDERSMASK"},
      {"MAINMENU", "BORDERSMASK"},       {"MENUITEM", "BORDERSMASK"},
      {"MENULINE", "BORDERSMASK"},       {"STATUSBAR", "STATUSPANELMASK"},
      {"DIVIDER", "BORDERSMASK"},        {"GROUPBOX", "BORDERSMASK"},
      {"GLOBALINFO", "BICONCLOSE"},      {"GLOBALINFO", "BICONMAX"},
      {"GLOBALINFO", "BICONMIN"},        {"GLOBALINFO", "BICONNORM"},
      {"GLOBALINFO", "BICONHELP"},       {"GLOBALINFO", "SICONCLOSE"},
      {"GLOBALINFO", "SICONMAX"},        {"GLOBALINFO", "SICONMIN"},
      {"GLOBALINFO", "SICONNORM"},       {"GLOBALINFO", "SICONHELP"},
      {"GLOBALINFO", "TITLEBUTTON"},     {"GLOBALINFO", "GRIPIMAGE"},
      {"GLOBALINFO", "CHECK"},           {"BUTTON", "GLOW0"},
      {"GLOBALINFO", "BICONCLOSEGLOW0"}, {"GLOBALINFO", "BICONMAXGLOW0"},
      {"GLOBALINFO", "BICONMINGLOW0"},
  };
  // The sections used here are also in the list above, so a failure in this loop alone points to a
  // missing key rather than a missing section.
  for (const auto& i : images)
    EXPECT_GE(skin->FindMaskIndex(skin->FindSectionIndex(i.section), i.section, i.key), 0) << i.section << " " << i.key;

  // Every index the painters take from the record is filled.
  const auto& c = skin->ConstData;
  // The record holds the results of lookups as plain integers, with a negative one for something
  // not found. Painters take these as indexes, so a single gap would matter at drawing time.
  for (int index : std::initializer_list<int>{
           c.IndexGLOBALINFO,       c.IndexTabTop,        c.IndexTabBottom,     c.IndexTabLeft,
           c.IndexTabRight,         c.MaskTabTop,         c.MaskTabBottom,      c.MaskTabLeft,
           c.MaskTabRight,          c.IndexScrollTop,     c.IndexScrollBottom,  c.IndexScrollLeft,
           c.IndexScrollRight,      c.MaskScrollTop,      c.MaskScrollBottom,   c.MaskScrollLeft,
           c.MaskScrollRight,       c.GlyphScrollTop,     c.GlyphScrollBottom,  c.GlyphScrollLeft,
           c.GlyphScrollRight,      c.IndexSliderVert,    c.IndexSliderHorz,    c.MaskSliderVert,
           c.MaskSliderHorz,        c.IndexScrollBar1H,   c.IndexScrollBar1V,   c.IndexScrollBar2H,
           c.IndexScrollBar2V,      c.MaskScrollBar1H,    c.MaskScrollBar1V,    c.MaskScrollBar2H,
           c.MaskScrollBar2V,       c.PatternScrollBar1H, c.PatternScrollBar1V, c.HotPatternScrollBar1H,
           c.HotPatternScrollBar1V, c.PatternScrollBar2H, c.PatternScrollBar2V, c.CheckBoxChecked,
           c.CheckBoxUnchecked,     c.CheckBoxGrayed,     c.RadioButtonChecked, c.RadioButtonUnchecked,
           c.RadioButtonGrayed,     c.SmallBoxChecked,    c.SmallBoxUnchecked,  c.SmallBoxGrayed,
           c.ComboBtnIndex,         c.ComboBtnBorder,     c.ComboGlyph})
    EXPECT_GE(index, 0);
}

TEST_F(PulsarSkin, PicturesLieInTheMasterBitmapWithDistinctStatesAndCutCorners) {
  const auto skin = FromStored();
  ASSERT_TRUE(skin);
  // The skin owns the bitmap, so this reference is good just as long as skin lives.
  cl::TBitmap& master = *skin->MasterBitmap;
  // PixelAt steps three bytes per pixel, so the comparisons below rely on this format.
  EXPECT_EQ(master.PixelFormat(), cl::pf24bit);
  for (const auto& m : skin->ma) {
    SCOPED_TRACE(m.ClassName + " " + m.PropertyName);
    // A mask with its own bitmap is checked by format and name and then left, because the
    // rectangle checks that follow apply to the master bitmap.
    if (m.Bmp) {
      // Glows are pictures of their own with per-pixel alpha.
      EXPECT_EQ(m.ImgType, itisaGlow);
      EXPECT_EQ(m.Bmp->PixelFormat(), cl::pf32bit);
      EXPECT_TRUE(m.PropertyName.ends_with("GLOW0"));
      continue;
    }
    // Right and bottom are exclusive, so they may equal the width and height of the bitmap.
    EXPECT_TRUE(m.R.left >= 0 && m.R.top >= 0 && m.R.right <= master.Width() && m.R.bottom <= master.Height());
    EXPECT_GT(MaskImageWidth(m), 0);
    // The states lie side by side and must divide the strip evenly: 42 pixels with 3 images make
    // 14 each, while 43 would leave one over and fail.
    EXPECT_EQ(MaskImageWidth(m) * m.ImageCount, m.R.right - m.R.left);
    if (m.ImageCount < 2) continue;
    // Each state looks different from the one before it.
    const int w = MaskImageWidth(m), h = MaskImageHeight(m);
    // Starts at 1 because each state is compared with its left neighbour. States that are not
    // neighbours, such as 0 and 2, may look alike.
    for (int state = 1; state < m.ImageCount; ++state) {
      bool differs = false;
      // Both loops test differs, so the search ends at the first pixel that is not the same.
      for (int y = 0; y < h && !differs; ++y)
        for (int x = 0; x < w && !differs; ++x)
          differs = PixelAt(master, m.R.left + (state - 1) * w + x, m.R.top + y) !=
                    PixelAt(master, m.R.left + state * w + x, m.R.top + y);
      EXPECT_TRUE(differs) << "state " << state;
    }
  }
  // The whole picture, so that any change to how the skin looks is seen and looked at.
  EXPECT_TRUE(vesp::test::MatchesGolden(master.Handle(), "skin/data/pulsar-master.png"));
  // Rounded frames: the outer corner pixels of every state are the key colour.
  for (const char* section : {"BUTTON", "EDIT", "FORMTITLE", "FORM", "TABTOP"}) {
    const auto& m = skin->ma[skin->FindMaskIndex(skin->FindSectionIndex(section), section, "BORDERSMASK")];
    // The probe is the top left pixel of each state: with a state width of 14 and three states it
    // reads at left, left + 14 and left + 28.
    for (int state = 0; state < m.ImageCount; ++state)
      EXPECT_EQ(PixelAt(master, m.R.left + state * MaskImageWidth(m), m.R.top), TransparentKeyColor) << section;
  }
}

}  // namespace

}  // namespace skin::test
