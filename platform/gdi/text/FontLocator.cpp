#include "platform/gdi/text/FontLocator.h"

#include <memory>

#include <fontconfig/fontconfig.h>

namespace win {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* s) const { FcCharSetDestroy(s); }
};

int NormalWeight(int weight) { return weight <= 0 ? 400 : weight; }

bool AsksForBold(int weight) { return NormalWeight(weight) >= 600; }

Pattern MakeRequest(int weight, bool italic) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(NormalWeight(weight)));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  return pattern;
}

// Synthesis is decided here rather than by the configuration's rules, so that the same request
// draws the same way whatever the user's fontconfig files say.
std::optional<FontFile> Describe(FcPattern* match, int weight, bool italic) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
  FontFile result;
  result.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.index = index;
  int matchedWeight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight);
  int matchedSlant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match, FC_SLANT, 0, &matchedSlant);
  result.embolden = AsksForBold(weight) && matchedWeight < FC_WEIGHT_DEMIBOLD;
  result.oblique = italic && matchedSlant == FC_SLANT_ROMAN;
  return result;
}

}  // namespace

FontLocator::FontLocator() : m_config(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
  if (m_config != nullptr) FcConfigDestroy(m_config);
}

std::optional<FontFile> FontLocator::Find(const std::string& family, int weight, bool italic) {
  const auto key = std::make_tuple(family, weight, italic);
  if (const auto found = m_byFamily.find(key); found != m_byFamily.end()) return found->second;

  std::optional<FontFile> answer;
  if (m_config != nullptr) {
    Pattern request = MakeRequest(weight, italic);
    FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(m_config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(m_config, request.get(), &result));
    if (match) answer = Describe(match.get(), weight, italic);
  }
  m_byFamily.emplace(key, answer);
  return answer;
}

FontFile FontLocator::FromFiles(const std::string& file, const std::string& boldFile, int weight, bool italic) const {
  FontFile result;
  const bool bold = AsksForBold(weight);
  result.path = bold && !boldFile.empty() ? boldFile : file;
  result.embolden = bold && boldFile.empty();
  result.oblique = italic;
  return result;
}

std::optional<FontFile> FontLocator::FindCovering(char32_t ch, int weight, bool italic) {
  const auto key = std::make_tuple(ch, weight, italic);
  if (const auto found = m_byCharacter.find(key); found != m_byCharacter.end()) return found->second;

  std::optional<FontFile> answer;
  if (m_config != nullptr) {
    Pattern request = MakeRequest(weight, italic);
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    FcCharSetAddChar(wanted.get(), ch);
    FcPatternAddCharSet(request.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(m_config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(m_config, request.get(), FcFalse, nullptr, &result));
    if (sorted) {
      for (int i = 0; i < sorted->nfont && !answer; ++i) {
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch) continue;
        if (!FcCharSetHasChar(has, ch)) continue;
        Pattern prepared(FcFontRenderPrepare(m_config, request.get(), sorted->fonts[i]));
        if (prepared) answer = Describe(prepared.get(), weight, italic);
      }
    }
  }
  m_byCharacter.emplace(key, answer);
  return answer;
}

}  // namespace win
