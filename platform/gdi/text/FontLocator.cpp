#include "platform/gdi/text/FontLocator.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include "platform/ScopeGuard.h"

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

bool HasCharacter(FcPattern* face, char32_t ch) {
  FcCharSet* has = nullptr;
  return FcPatternGetCharSet(face, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, ch);
}

// Whether the face is among the best of all installed faces on everything a search ranks above
// the character (being scalable, not variable, a format or foundry the configuration asks for).
bool FirstAboveTheCharacter(FcPattern* request, FcPattern* face) {
  for (const char* element : {FC_FILE, FC_FONTFORMAT, FC_VARIABLE, FC_SCALABLE, FC_COLOR, FC_FOUNDRY}) {
    FcValue wanted, has;
    if (FcPatternGet(request, element, 0, &wanted) != FcResultMatch) continue;
    if (FcPatternGet(face, element, 0, &has) == FcResultMatch && !FcValueEqual(wanted, has)) return false;
  }
  return true;
}

// The installed faces that have the character, in the configuration's order.
FcFontSet* FacesWith(FcConfig* config, char32_t ch) {
  FcFontSet* faces = FcFontSetCreate();
  for (const FcSetName name : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* set = FcConfigGetFonts(config, name);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
      if (!HasCharacter(set->fonts[i], ch)) continue;
      FcPatternReference(set->fonts[i]);
      if (!FcFontSetAdd(faces, set->fonts[i])) FcPatternDestroy(set->fonts[i]);
    }
  }
  return faces;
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
  if (m_config != nullptr) answer = SearchCovering(ch, weight, italic);
  m_byCharacter.emplace(key, answer);
  return answer;
}

void FontLocator::PatternDeleter::operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }

// The configuration's substitutions are most of a search's cost; its rules test the family, weight
// and slant, not the character, so they are made once for each weight and slant.
FcPattern* FontLocator::CoveringRequest(int weight, bool italic) {
  OwnedPattern& kept = m_coveringRequests[{NormalWeight(weight), italic}];
  if (!kept) {
    kept.reset(MakeRequest(weight, italic).release());
    FcConfigSubstitute(m_config, kept.get(), FcMatchPattern);
    FcDefaultSubstitute(kept.get());
  }
  return kept.get();
}

std::optional<FontFile> FontLocator::SearchCovering(char32_t ch, int weight, bool italic) {
  // The character joins the kept request for this search only (a copy of its long family list
  // would cost more than the search).
  FcPattern* request = CoveringRequest(weight, italic);
  std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
  FcCharSetAddChar(wanted.get(), ch);
  FcPatternAddCharSet(request, FC_CHARSET, wanted.get());
  const ScopeGuard withoutTheCharacter([request] { FcPatternDel(request, FC_CHARSET); });

  // The first face in the configuration's order that has the character.
  const auto firstCovering = [&](FcFontSet** sets, int count) -> FcPattern* {
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(
        FcFontSetSort(m_config, sets, count, request, FcFalse, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i)
      if (HasCharacter(sorted->fonts[i], ch)) {
        FcPatternReference(sorted->fonts[i]);
        return sorted->fonts[i];
      }
    return nullptr;
  };
  // Sorting only the faces that have the character is far cheaper than sorting them all, and gives
  // the same first face when that face is among the best on what ranks above the character: those
  // with the character then come before every other face, and they alone claim the languages asked
  // for. Otherwise every face is sorted.
  std::unique_ptr<FcFontSet, FontSetDeleter> covering(FacesWith(m_config, ch));
  FcFontSet* candidates = covering.get();
  Pattern best(firstCovering(&candidates, 1));
  if (best && !FirstAboveTheCharacter(request, best.get())) {
    FcFontSet* all[2] = {};
    int count = 0;
    for (const FcSetName name : {FcSetSystem, FcSetApplication})
      if (FcFontSet* set = FcConfigGetFonts(m_config, name)) all[count++] = set;
    best.reset(firstCovering(all, count));
  }
  if (!best) return std::nullopt;
  Pattern prepared(FcFontRenderPrepare(m_config, request, best.get()));
  return prepared ? Describe(prepared.get(), weight, italic) : std::nullopt;
}

}  // namespace win
