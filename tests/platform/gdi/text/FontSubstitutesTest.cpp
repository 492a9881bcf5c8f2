#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/gdi/text/FontLibrary.h"
#include "platform/gdi/text/FontObject.h"
#include "platform/gdi/text/FontSubstitutes.h"
#include "platform/gdi/text/RealizedFont.h"

namespace win {
namespace {

// One row of the name table. GoogleTest finds PrintTo through the argument's type and uses it to
// describe the row in its output instead of dumping the raw bytes.
struct SubstituteCase {
  const char* asked;
  const char* family;
  FaceKind kind;
  friend void PrintTo(const SubstituteCase& c, std::ostream* os) { *os << "[" << c.asked << "] to " << c.family; }
};

// "MS Sans Serif" -> MS_Sans_Serif; the empty name -> Empty. Case stays, so "Tahoma" and "tahoma" differ.
std::string TestNameOf(const ::testing::TestParamInfo<SubstituteCase>& info) {
  std::string name;
  // The cast matters because isalnum is undefined for a negative char. Names may hold only
  // letters, digits and underscores, and must differ within the suite.
  for (const char* c = info.param.asked; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name.empty() ? "Empty" : name;
}

class FontSubstitutesTest : public ::testing::TestWithParam<SubstituteCase> {};

TEST_P(FontSubstitutesTest, MapsFaceNames) {
  const auto& c = GetParam();
  const FaceChoice choice = SubstituteFace(c.asked);
  EXPECT_EQ(choice.family, c.family);
  EXPECT_EQ(choice.kind, c.kind);
}

// Names match whatever their case, but only as a whole: "Tahoma Bold" is not in the table and
// passes through unchanged. Webdings shares the DejaVu Sans family and is told apart by its kind
// alone.
INSTANTIATE_TEST_SUITE_P(Table, FontSubstitutesTest,
                         ::testing::Values(SubstituteCase{"Tahoma", "DejaVu Sans", FaceKind::Outline},
                                           SubstituteCase{"tahoma", "DejaVu Sans", FaceKind::Outline},
                                           SubstituteCase{"MS Sans Serif", "DejaVu Sans", FaceKind::Outline},
                                           SubstituteCase{"ms sans serif", "DejaVu Sans", FaceKind::Outline},
                                           SubstituteCase{"MS Shell Dlg 2", "DejaVu Sans", FaceKind::Outline},
                                           SubstituteCase{"", "DejaVu Sans", FaceKind::Outline},
                                           SubstituteCase{"Courier New", "DejaVu Sans Mono", FaceKind::Outline},
                                           SubstituteCase{"Webdings", "DejaVu Sans", FaceKind::MenuSymbols},
                                           SubstituteCase{"WEBDINGS", "DejaVu Sans", FaceKind::MenuSymbols},
                                           SubstituteCase{"Tahoma Bold", "Tahoma Bold", FaceKind::Outline},
                                           SubstituteCase{"DejaVu Serif", "DejaVu Serif", FaceKind::Outline}),
                         TestNameOf);

struct FileCase {
  int weight;
  bool italic;
  const char* file;
  friend void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.weight << (c.italic ? " italic" : "") << " " << c.file;
  }
};

class SubstituteFileTest : public ::testing::TestWithParam<FileCase> {};

// The golden pictures rely on these exact files.
TEST_P(SubstituteFileTest, SansFindsTheDejaVuFiles) {
  const auto& c = GetParam();
  const auto file = FontLibrary::Instance().Locator().Find(SubstituteFace("Tahoma").family, c.weight, c.italic);
  ASSERT_TRUE(file.has_value());
  // The expected names begin with a slash so that the whole file name has to match, not just its
  // ending. Both flags must be false because each of these styles has a file of its own and needs
  // no thickening or slanting.
  EXPECT_TRUE(file->path.ends_with(c.file)) << file->path;
  EXPECT_FALSE(file->embolden);
  EXPECT_FALSE(file->oblique);
}

INSTANTIATE_TEST_SUITE_P(Styles, SubstituteFileTest,
                         ::testing::Values(FileCase{0, false, "/DejaVuSans.ttf"},
                                           FileCase{400, false, "/DejaVuSans.ttf"},
                                           FileCase{700, false, "/DejaVuSans-Bold.ttf"},
                                           FileCase{400, true, "/DejaVuSans-Oblique.ttf"},
                                           FileCase{700, true, "/DejaVuSans-BoldOblique.ttf"}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           // Builds names such as "Weight700Italic"; two rows with the same weight
                           // and slant would collide.
                           return "Weight" + std::to_string(info.param.weight) + (info.param.italic ? "Italic" : "");
                         });

// scripts/setup installs the metric-compatible faces, so they are found here.
TEST(StandInsTest, OnlyTheDesignFacesGetTheMetricCompatibleFiles) {
  const std::string tahoma = std::string(kMetricCompatibleFolder) + "tahoma.ttf";
  const std::string tahomaBold = std::string(kMetricCompatibleFolder) + "tahomabd.ttf";
  for (const char* name : {"Tahoma", "tahoma", "MS Sans Serif"}) {
    const FaceChoice choice = SubstituteFace(name, StandIns::MetricCompatible);
    EXPECT_EQ(choice.file, tahoma) << name;
    EXPECT_EQ(choice.boldFile, tahomaBold) << name;
    EXPECT_EQ(choice.family, "DejaVu Sans") << name << ": the fallback family stays";
    EXPECT_TRUE(SubstituteFace(name).file.empty()) << name << ": DejaVu unless asked for";
  }
  for (const char* name : {"MS Shell Dlg", "", "Courier New", "Webdings", "DejaVu Serif"})
    EXPECT_TRUE(SubstituteFace(name, StandIns::MetricCompatible).file.empty()) << name;
}

TEST(StandInsTest, WithoutTheFilesDejaVuStaysAndWithoutTheBoldOneBoldIsThickened) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "stand-ins";
  // Clears what an earlier run may have left, since the first check needs an empty folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The file name is joined straight onto the folder, so the folder must end in a slash.
  const std::string slash = folder.string() + "/";
  EXPECT_TRUE(SubstituteFace("Tahoma", StandIns::MetricCompatible, slash).file.empty()) << "nothing installed";
  // The temporary stream closes at the end of the statement, so the file is there for the next
  // check. One byte is enough, as the choice depends on which files exist and not on what they
  // hold.
  std::ofstream(folder / "tahomabd.ttf") << "x";
  EXPECT_TRUE(SubstituteFace("Tahoma", StandIns::MetricCompatible, slash).file.empty()) << "bold alone is no face";
  std::ofstream(folder / "tahoma.ttf") << "x";
  std::filesystem::remove(folder / "tahomabd.ttf");
  const FaceChoice regularOnly = SubstituteFace("Tahoma", StandIns::MetricCompatible, slash);
  EXPECT_EQ(regularOnly.file, slash + "tahoma.ttf");
  EXPECT_TRUE(regularOnly.boldFile.empty());
  std::filesystem::remove_all(folder);
}

TEST(StandInsTest, BoldComesFromTheBoldFileAndItalicIsSlanted) {
  FontLocator& locator = FontLibrary::Instance().Locator();
  // FromFiles works from the paths it is handed, so these files need not exist. It has no italic
  // file to pick and marks the face oblique instead; with no bold path, a semibold request takes
  // the regular file and marks it for thickening.
  const FontFile bold = locator.FromFiles("r.ttf", "b.ttf", FW_BOLD, true);
  EXPECT_EQ(bold.path, "b.ttf");
  EXPECT_FALSE(bold.embolden);
  EXPECT_TRUE(bold.oblique);
  const FontFile thickened = locator.FromFiles("r.ttf", "", FW_SEMIBOLD, false);
  EXPECT_EQ(thickened.path, "r.ttf");
  EXPECT_TRUE(thickened.embolden);
  EXPECT_FALSE(thickened.oblique);
  EXPECT_EQ(locator.FromFiles("r.ttf", "b.ttf", 0, false).path, "r.ttf");
}

// The main window gives its longest label 178 pixels at Tahoma 8 pt (-11). One font handle follows
// every change of the stand-ins.
TEST(StandInsTest, TheMetricCompatibleTahomaFitsWhatTheFormGivesItsLongestLabel) {
  FontLibrary& library = FontLibrary::Instance();
  const std::u16string_view label = u"Total number of feed items to show:";
  LOGFONTW tahoma{};
  tahoma.lfHeight = -11;
  // Seven units are the six letters and the terminator.
  std::copy_n(u"Tahoma", 7, tahoma.lfFaceName);
  FontObject handle(tahoma);
  const int dejaVu = handle.Realized().Width(label);
  library.UseStandIns(StandIns::MetricCompatible);
  const int metricCompatible = handle.Realized().Width(label);
  // Put back before the checks, because the setting belongs to the shared library and would change
  // what later tests measure.
  library.UseStandIns(StandIns::DejaVu);
  EXPECT_LE(metricCompatible, 179);
  EXPECT_GT(dejaVu, 200) << "DejaVu Sans does not fit";
  EXPECT_EQ(handle.Realized().Width(label), dejaVu) << "the default comes back";
}

TEST(FontLocatorTest, UnknownFamilyStillFindsAFont) {
  // An unknown family still yields a file, so callers get some face to draw with and not an empty
  // answer.
  const auto file = FontLibrary::Instance().Locator().Find("No Such Family Anywhere", 400, false);
  ASSERT_TRUE(file.has_value());
  EXPECT_FALSE(file->path.empty());
}

}  // namespace
}  // namespace win
