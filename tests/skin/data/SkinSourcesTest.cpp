/*
 * Checks how a skin is located and loaded when its data is a packed block held in a list of stored
 * skins, and how names are listed for choosing one. The fixture's tests queue names with bytes,
 * and its request builder turns the queue into the list that LoadSkin searches; the outcome is
 * then read from the result, from recorded notices or from an exception. Foreign data or a pack
 * without options gives an empty skin, while truncated data and malformed numbers end the load.
 * Directory resolving and name listing are tested apart from loading.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/acSkinPack.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tools/skinpack/SkinPackWriter.h"

namespace skin::test {

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Warnings and messages are kept apart because tests expect one kind and rule out the other. Both
// lists grow until a test clears them.
struct RecordedNotices : TsSkinNotices {
  std::vector<std::string> warnings, messages;
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Message(const std::string& text) override { messages.push_back(text); }
};

TEST(SkinDirectory, Resolving) {
  struct Case {
    const char *dir, *app, *expected;
  };
  const Case cases[] = {
      {"..\\Skins", "C:\\App\\Bin\\", "C:\\App\\Skins"},
      {"../Skins", "C:/App/Bin/", "C:/App/Skins"},
      {"..", "C:\\App\\Bin\\", "C:\\App"},
      {"..\\Skins", "C:\\", "C:\\Skins"},  // a root has no parent: the drive stays
      {".\\Skins", "C:\\App\\Bin\\", "C:\\App\\Bin\\Skins"},
      {"./Skins/", "C:\\App\\Bin\\", "C:\\App\\Bin\\Skins"},
      {"Skins", "C:\\App\\Bin\\", "C:\\App\\Bin\\Skins"},
      {"\\\\server\\skins\\", "C:\\App\\", "\\\\server\\skins"},
      {"D:\\Skins", "C:\\App\\", "D:\\Skins"},
      {"c:\\Skins\\", "C:\\App\\", "c:\\Skins"},
      {"", "C:\\App\\", "C:\\App"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveSkinDirectory(c.dir, c.app), c.expected) << c.dir << " in " << c.app;
}

class StoredSkins : public ::testing::Test {
 protected:
  // Rebuilds the list from stored at each call, so a test must queue its skins first. Earlier
  // requests point at the same list and see the new contents. The order is kept, which decides the
  // skin that stands in.
  TsSkinRequest Request(const std::string& name) {
    TsSkinRequest r;
    r.SkinDirectory = "Z:\\no\\such\\folder";
    r.ApplicationPath = "Z:\\no\\";
    r.SkinName = name;
    skins.Clear();
    for (const auto& [n, data] : stored) AddPackedSkin(skins, n, data);
    r.StoredSkins = &skins;
    return r;
  }
  void Add(const std::string& name, const std::string& options) {
    stored.emplace_back(name, WritePackedSkin({{"Options.dat", Bytes(options)}}));
  }
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> stored;
  TsStoredSkins skins;
  RecordedNotices notices;
};

// The name is compared by case: "beta" finds nothing and gets Alpha, the first in the list, as
// does an empty name. No warning tells of the swap; the result's SkinName shows it.
TEST_F(StoredSkins, ChosenByExactNameElseTheFirstStandsIn) {
  Add("Alpha", "[FORM]\r\nCOLOR=1");
  Add("Beta", "[FORM]\r\nCOLOR=2");
  struct Case {
    const char* asked;
    const char* loaded;
    int color;
  };
  const Case cases[] = {{"Beta", "Beta", 2}, {"Alpha", "Alpha", 1}, {"beta", "Alpha", 1}, {"", "Alpha", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const auto result = LoadSkin(Request(c.asked), notices);
    ASSERT_TRUE(result.Skin);
    EXPECT_EQ(result.SkinName, c.loaded);
    EXPECT_TRUE(result.Packed);
    ASSERT_EQ(result.Skin->gd.size(), 1u);
    EXPECT_EQ(result.Skin->gd[0].Color, c.color);
    EXPECT_EQ(result.Skin->SkinData.SkinPath, "");
  }
  EXPECT_TRUE(notices.warnings.empty());
}

// With no stored skin and no folder there is nothing to stand in: Skin is null and the asked name
// comes back unchanged. Callers must test Skin before use.
TEST_F(StoredSkins, NoSourceAtAllLoadsNothing) {
  const auto result = LoadSkin(Request("Gone"), notices);
  EXPECT_FALSE(result.Skin);
  EXPECT_EQ(result.SkinName, "Gone");
  EXPECT_EQ(FindSkinSource(Request("Gone")).Kind, TsSkinSourceKind::None);
}

TEST_F(StoredSkins, WrongMagicWarnsAndLeavesAnEmptySkin) {
  stored.emplace_back("Bad", Bytes("PK\x03\x04 not a skin"));
  const auto result = LoadSkin(Request("Bad"), notices);
  ASSERT_TRUE(result.Skin);
  EXPECT_TRUE(result.Skin->gd.empty());
  EXPECT_TRUE(result.Skin->ma.empty());
  // -1 marks a section that was not found, so it must not be used as an index.
  EXPECT_EQ(result.Skin->ConstData.IndexGLOBALINFO, -1);
  EXPECT_EQ(notices.warnings, std::vector<std::string>{"Loaded data is not packed skin file"});
}

// Without an options text there is nothing to cut or colour: the skin is empty but whole, and only
// data that is no packed skin at all is worth a warning.
TEST_F(StoredSkins, WithoutAnOptionsTextTheSkinIsEmpty) {
  using B = std::vector<std::uint8_t>;
  struct Case {
    const char* what;
    B data;
    bool packed;
    std::size_t warnings;
  };
  // Counts are 32-bit and little-endian, so four 0xFF bytes read as -1, which is taken as no
  // entries. "ASZF" fails because the tag is compared by case. Packed is true even then: it tells
  // that there were bytes, not that they could be read.
  const Case cases[] = {
      {"no data: a skin described field by field", {}, false, 0},
      {"pictures only", WritePackedSkin({{"Master.bmp", Bytes("BM not read")}, {"a.png", Bytes("x")}}), true, 0},
      {"count 0", B{'A', 'S', 'z', 'f', 0, 0, 0, 0}, true, 0},
      {"negative count", B{'A', 'S', 'z', 'f', 0xFF, 0xFF, 0xFF, 0xFF}, true, 0},
      {"empty options entry", WritePackedSkin({{"OPTIONS.DAT", {}}}), true, 0},
      {"wrong magic", Bytes("ASZF"), true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stored = {{"Bare", c.data}};
    notices.warnings.clear();
    const auto result = LoadSkin(Request("Bare"), notices);
    ASSERT_TRUE(result.Skin);
    EXPECT_EQ(result.Packed, c.packed);
    EXPECT_TRUE(result.Skin->gd.empty());
    EXPECT_TRUE(result.Skin->ma.empty());
    EXPECT_TRUE(result.Skin->pa.empty());
    EXPECT_EQ(result.Skin->ConstData.IndexGLOBALINFO, -1);
    EXPECT_EQ(notices.warnings.size(), c.warnings);
    EXPECT_TRUE(notices.messages.empty());
  }
}

TEST_F(StoredSkins, OversizedCountsAndLengthsFailWithoutAHugeAllocation) {
  using B = std::vector<std::uint8_t>;
  // 0xFF 0xFF 0xFF 0x7F is 2,147,483,647, the largest signed 32-bit value, and 0xFE 0xFF 0xFF 0xFF
  // is -2. The blocks hold no data to match, so they must fail as packed skin errors and not as
  // failed allocations. The last one ends one byte into its four-byte count.
  const std::pair<const char*, B> cases[] = {
      {"huge count", B{'A', 'S', 'z', 'f', 0xFF, 0xFF, 0xFF, 0x7F}},
      {"huge name length", B{'A', 'S', 'z', 'f', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative name length", B{'A', 'S', 'z', 'f', 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
      {"huge entry size", B{'A', 'S', 'z', 'f', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 0xFF, 0xFF, 0xFF, 0x7F}},
      {"no count", B{'A', 'S', 'z', 'f', 1}},
  };
  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    stored = {{"Bad", data}};
    EXPECT_THROW(LoadSkin(Request("Bad"), notices), EPackedSkinError);
  }
}

TEST_F(StoredSkins, DamagedDataAndBadNumbersEndTheLoadWithAnException) {
  auto damaged = WritePackedSkin({{"Options.dat", Bytes("[FORM]\r\nCOLOR=1\r\n")}});
  // The block loses its last five bytes, so reading runs out before the end.
  damaged.resize(damaged.size() - 5);
  stored.emplace_back("Damaged", damaged);
  Add("BadNumber", "[GLOBALINFO]\r\nSHADOW1OFFSET=abc\r\n");
  EXPECT_THROW(LoadSkin(Request("Damaged"), notices), EPackedSkinError);
  EXPECT_THROW(LoadSkin(Request("BadNumber"), notices), cl::EConvertError);
}

// 6.29 passes in silence and 6.30 is announced, so the limit lies between them. The count of one
// after both loads shows that the old skin added nothing.
TEST_F(StoredSkins, NewerVersionIsAnnouncedOncePerLoad) {
  Add("New", "[GLOBALINFO]\r\nVERSION=6.30");
  Add("Old", "[GLOBALINFO]\r\nVERSION=6.29");
  LoadSkin(Request("Old"), notices);
  EXPECT_TRUE(notices.messages.empty());
  LoadSkin(Request("New"), notices);
  ASSERT_EQ(notices.messages.size(), 1u);
  EXPECT_EQ(notices.messages[0],
            "This version of skin have not complete supported by the skin engine package.\r\n"
            "Components must be updated to latest version for using this skin.");
}

TEST_F(StoredSkins, ValuesThatAreNoPicturesAreSkippedAndTheRestLoads) {
  // The description, the master bitmap that is no file name, N/A and the PNG absent from the pack
  // leave no mask. What remains in ma is BOXCHECKED, BORDERSMASK and x, in the order of the text.
  Add("S",
      "[GLOBALINFO]\r\nDESCRIPTION=Skin one by "
      "me\r\nMASTERBITMAP=#(0,0,9,9)(1,0)\r\nBOXCHECKED=@0001@0002@0003@0004@3@1\r\n"
      "[PANEL]\r\nBORDERSMASK=^0000^0000^0060^0040^0000^0000^0000^0000^2^1^0^0\r\nPATTERN=N/A\r\n"
      "[BUTTON]\r\nPARENTCLASS=PANEL\r\nGLYPHMASK=!a.png!1!0!2\r\nx=#(0,0,30,20)(3,1)\r\n");
  TsSkinRequest request = Request("S");
  // Similar values in an options text end the load, as the next test shows. This skin has no
  // master bitmap, so the extra entries are not read as rectangles and COLOR still takes effect.
  request.CommonSections = {"[EDIT]", "COLOR=0", "NOTE=Skin#1", "GLYPH=~12"};
  const auto result = LoadSkin(request, notices);
  ASSERT_TRUE(result.Skin);
  const auto& skin = *result.Skin;
  ASSERT_EQ(skin.ma.size(), 3u);
  EXPECT_EQ(skin.ma[0].ClassName, "GLOBALINFO");
  EXPECT_EQ(skin.ma[0].PropertyName, "BOXCHECKED");
  EXPECT_EQ(skin.ma[1].PropertyName, "BORDERSMASK");
  EXPECT_EQ(skin.ma[2].ClassName, "BUTTON");
  EXPECT_EQ(skin.ma[2].PropertyName, "X");  // the "#" form upper-cases its names
  EXPECT_EQ(skin.ConstData.CheckBoxChecked, 0);
  const int button = skin.FindSectionIndex("BUTTON");
  ASSERT_GE(button, 0);
  // BUTTON has no BORDERSMASK, so it takes that of its parent PANEL, which is ma[1].
  EXPECT_EQ(skin.gd[static_cast<std::size_t>(button)].BorderIndex, 1);
  EXPECT_EQ(skin.gd.size(), 4u);  // GLOBALINFO, PANEL, BUTTON and the extra EDIT
  EXPECT_EQ(skin.gd.back().ClassName, "EDIT");
  EXPECT_EQ(skin.gd.back().Color, 0);
}

TEST_F(StoredSkins, AMalformedNumberInAnEntryEndsTheLoad) {
  struct Case {
    const char* what;
    const char* options;
    std::vector<std::string> extra;
    // True where the text is a number that does not fit its field, such as -007 or 70000; false
    // where a part cannot be read as a number at all.
    bool range;
  };
  const Case cases[] = {
      {"free text with # in GLOBALINFO", "[GLOBALINFO]\r\nDESCRIPTION=Skin #1 by me\r\n", {}, false},
      {"texture cut short", "[PANEL]\r\nPATTERN=~12\r\n", {}, false},
      {"glyph count not a number", "[BUTTON]\r\nGLYPHMASK=@0257@0137@0299@0171@x@1\r\n", {}, false},
      {"border width below 0", "[PANEL]\r\nBORDERSMASK=^0256^0074^0276^0137^-007^0007^0007^0007^1^0^5^1\r\n", {}, true},
      {"picture file count beyond 16 bits", "[PANEL]\r\nFRAME=!X.BMP!70000!0!0\r\n", {}, true},
      {"extra rectangle over the master bitmap",
       "[GLOBALINFO]\r\nMASTERBITMAP=Master.bmp\r\n",
       {"[EDIT]", "X=#(0,0,a,1)(1,0)"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stored.clear();
    if (c.extra.empty()) {
      Add("Bad", c.options);
    } else {
      // A master bitmap, so that the extra text's rectangles are read.
      cl::TBitmap master;
      master.SetPixelFormat(cl::pf24bit);
      master.SetSize(2, 2);
      cl::TMemoryStream bmp;
      master.SaveToStream(bmp);
      // Character pointers give std::string an explicit range, so zero bytes inside the bitmap do
      // not cut it short.
      const auto* p = static_cast<const char*>(bmp.Memory());
      stored.emplace_back("Bad", WritePackedSkin({{"Options.dat", Bytes(c.options)},
                                                  {"Master.bmp", Bytes(std::string(p, p + bmp.Size()))}}));
    }
    TsSkinRequest request = Request("Bad");
    request.CommonSections = c.extra;
    if (c.range)
      EXPECT_THROW(LoadSkin(request, notices), cl::ERangeError);
    else
      EXPECT_THROW(LoadSkin(request, notices), cl::EConvertError);
  }
}

}  // namespace

namespace {

TEST(SkinNames, StoredSkinsFoldersAndPackedFilesByKind) {
  win::test::ScopedTempFolder dir;
  std::filesystem::create_directories(dir / "Beta");
  std::filesystem::create_directories(dir / "NoOptions");
  std::ofstream(dir / "Beta/Options.dat") << "[FORM]";
  // A listed name ends at the first dot, so my.skin.asz gives my, and .hidden.asz, with nothing
  // before its dot, is left out. B.ASZ is left out too, since the extension is compared by case,
  // and c.asz.bak does not end in it.
  for (const char* file : {"a.asz", "B.ASZ", "my.skin.asz", ".hidden.asz", "c.asz.bak", "Options.dat"})
    std::ofstream(dir / file) << "x";
  TsSkinRequest request;
  request.SkinDirectory = dir.Path();
  TsStoredSkins stored;
  stored.Add()->Name = "Zed";
  stored.Add()->Name = "alpha";
  request.StoredSkins = &stored;

  struct Case {
    int kind;
    std::vector<std::string> names;
  };
  // Kind 0 lists folders with an Options.dat, kind 1 packed files and kind 2 both; stored skins
  // are in each. Sorting ignores case, which puts alpha before Beta.
  const Case cases[] = {
      {0, {"alpha", "Beta", "Zed"}},
      {1, {"a", "alpha", "my", "Zed"}},
      {2, {"a", "alpha", "Beta", "my", "Zed"}},
  };
  for (const auto& c : cases) {
    std::string first;
    EXPECT_EQ(ListSkinNames(request, c.kind, first), c.names) << "kind " << c.kind;
    // The first stored skin in the order of adding, not of the sorted list.
    EXPECT_EQ(first, "Zed");
  }

  stored.Clear();
  std::string first = "stale";
  const auto names = ListSkinNames(request, 0, first);
  EXPECT_EQ(names, std::vector<std::string>{"Beta"});
  // Without stored skins the first listed name takes over, and the old text is replaced.
  EXPECT_EQ(first, "Beta");
  request.SkinDirectory = dir / "missing";
  EXPECT_TRUE(ListSkinNames(request, 2, first).empty());
  EXPECT_EQ(first, "");
}

}  // namespace

}  // namespace skin::test
