#pragma once
// Finds font files through fontconfig: by family, weight and slant, or as a fallback for one
// character the chosen face lacks. Answers are cached; a missing font is an empty answer.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

struct _FcConfig;
struct _FcPattern;

namespace win {

struct FontFile {
  std::string path;
  int index = 0;          // face index inside a collection
  bool embolden = false;  // bold asked for, the file is not bold: thicken the outlines
  bool oblique = false;   // italic asked for, the file is upright: slant the outlines

  bool operator<(const FontFile& other) const {
    return std::tie(path, index, embolden, oblique) < std::tie(other.path, other.index, other.embolden, other.oblique);
  }
};

class FontLocator {
 public:
  FontLocator();
  ~FontLocator();
  FontLocator(const FontLocator&) = delete;
  FontLocator& operator=(const FontLocator&) = delete;

  // weight: 100..900 as in a logical font (0 counts as 400).
  std::optional<FontFile> Find(const std::string& family, int weight, bool italic);
  // A face given by its files rather than its family: bold comes from boldFile, or is made by
  // thickening the regular file when there is none; italic is always made by slanting.
  FontFile FromFiles(const std::string& file, const std::string& boldFile, int weight, bool italic) const;
  // The best installed face that has the character, or nothing.
  std::optional<FontFile> FindCovering(char32_t ch, int weight, bool italic);

 private:
  struct PatternDeleter {
    void operator()(_FcPattern* pattern) const;
  };
  using OwnedPattern = std::unique_ptr<_FcPattern, PatternDeleter>;

  _FcPattern* CoveringRequest(int weight, bool italic);
  std::optional<FontFile> SearchCovering(char32_t ch, int weight, bool italic);

  _FcConfig* m_config = nullptr;
  // A search for a character, before the character is added to it: the same for every character.
  std::map<std::pair<int, bool>, OwnedPattern> m_coveringRequests;
  std::map<std::tuple<std::string, int, bool>, std::optional<FontFile>> m_byFamily;
  std::map<std::tuple<char32_t, int, bool>, std::optional<FontFile>> m_byCharacter;
};

}  // namespace win
