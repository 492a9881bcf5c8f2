#include <memory>
#include <optional>
#include <string>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/gdi/text/FontLocator.h"

namespace win {
namespace {

// The plain way to ask: the configuration's substitutions made for this very character, and every
// installed face sorted, the first that has it taken.
std::optional<FontFile> SortEveryFace(FcConfig* config, char32_t ch, int weight, bool italic) {
  FcPattern* request = FcPatternCreate();
  FcPatternAddInteger(request, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(request, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(request, FC_SCALABLE, FcTrue);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, ch);
  FcPatternAddCharSet(request, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(config, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config, request, FcFalse, nullptr, &result);
  std::optional<FontFile> answer;
  for (int i = 0; sorted != nullptr && i < sorted->nfont && !answer; ++i) {
    FcCharSet* has = nullptr;
    if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, ch))
      continue;
    FcChar8* file = nullptr;
    FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file);
    answer = FontFile{reinterpret_cast<const char*>(file)};
    FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &answer->index);
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  FcPatternDestroy(request);
  return answer;
}

// The fallback search takes a shortcut through the installed faces; it must choose the face the
// plain search chooses, for scripts and symbols few faces have, marks, and characters none has.
TEST(FontLocatorCoveringTest, ChoosesTheFaceSortingEveryFaceChooses) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  ASSERT_NE(config, nullptr);
  FontLocator locator;
  const char32_t characters[] = {U'A',      U'\u00e9',     U'\u0321',     U'\u0332', U'\u0334', U'\u25ab', U'\u03a9',
                                 U'\u0416', U'\u05d0',     U'\u0628',     U'\u0e01', U'\u0915', U'\u4e2d', U'\uac00',
                                 U'\u2500', U'\u2211',     U'\u2192',     U'\u2713', U'\u2800', U'\u1e9e', U'\u20ac',
                                 U'\ufb01', U'\U0001f600', U'\U0001d400', U'\ue000', U'\u0378'};
  int found = 0;
  for (const int weight : {400, 700})
    for (const bool italic : {false, true})
      for (const char32_t ch : characters) {
        const auto expected = SortEveryFace(config, ch, weight, italic);
        const auto chosen = locator.FindCovering(ch, weight, italic);
        const std::string what = "U+" + std::to_string(static_cast<unsigned>(ch)) + " weight " +
                                 std::to_string(weight) + (italic ? " italic" : "");
        ASSERT_EQ(chosen.has_value(), expected.has_value()) << what;
        if (!chosen) continue;
        ++found;
        EXPECT_EQ(chosen->path, expected->path) << what;
        EXPECT_EQ(chosen->index, expected->index) << what;
      }
  EXPECT_GT(found, 0) << "not even a Latin letter was found";
  FcConfigDestroy(config);
}

}  // namespace
}  // namespace win
