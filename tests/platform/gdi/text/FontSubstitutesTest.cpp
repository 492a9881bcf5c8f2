#include "platform/gdi/text/FontSubstitutes.h"

#include "platform/gdi/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace win {
namespace {

struct SubstituteCase {
  const char* asked;
  const char* family;
  FaceKind kind;
  friend void PrintTo(const SubstituteCase& c, std::ostream* os) { *os << "[" << c.asked << "] to " << c.family; }
};

// "MS Sans Serif" -> MS_Sans_Serif; the empty name -> Empty. Case stays, so "Tahoma" and "tahoma" differ.
std::string TestNameOf(const ::testing::TestParamInfo<SubstituteCase>& info) {
  std::string name;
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
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.weight << (c.italic ? " italic" : "") << " " << c.file; }
};

class SubstituteFileTest : public ::testing::TestWithParam<FileCase> {};

// The golden pictures rely on these exact files.
TEST_P(SubstituteFileTest, SansFindsTheDejaVuFiles) {
  const auto& c = GetParam();
  const auto file = FontLibrary::Instance().Locator().Find(SubstituteFace("Tahoma").family, c.weight, c.italic);
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(file->path.ends_with(c.file)) << file->path;
  EXPECT_FALSE(file->embolden);
  EXPECT_FALSE(file->oblique);
}

INSTANTIATE_TEST_SUITE_P(Styles, SubstituteFileTest,
                         ::testing::Values(FileCase{0, false, "/DejaVuSans.ttf"}, FileCase{400, false, "/DejaVuSans.ttf"},
                                           FileCase{700, false, "/DejaVuSans-Bold.ttf"},
                                           FileCase{400, true, "/DejaVuSans-Oblique.ttf"},
                                           FileCase{700, true, "/DejaVuSans-BoldOblique.ttf"}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           return "Weight" + std::to_string(info.param.weight) + (info.param.italic ? "Italic" : "");
                         });

TEST(FontLocatorTest, UnknownFamilyStillFindsAFont) {
  const auto file = FontLibrary::Instance().Locator().Find("No Such Family Anywhere", 400, false);
  ASSERT_TRUE(file.has_value());
  EXPECT_FALSE(file->path.empty());
}

}  // namespace
}  // namespace win
