#pragma once
// TMemIniFile: INI text held in memory, filled from a file or from a list of lines.
//
// Reading the text: every line is trimmed at both ends; empty lines and lines beginning with ";" are
// skipped; "[name]" starts a section (the name trimmed); other lines are key=value (key before the
// first "=", value the rest, neither trimmed); a line without "=" holds no key, and lines before the
// first section are dropped. Section and key names match without regard to letter case. When a key
// occurs twice in a section the first counts; a section header that repeats an earlier one (in any
// letter case) continues that section, so its keys stay reachable.
#include <unordered_map>
#include <vector>

#include "classlib/Object.h"

namespace cl {

struct TFormatSettings;
class TStrings;

class TMemIniFile : public TObject {
  CL_CLASS(TMemIniFile, TObject)
 public:
  TMemIniFile() = default;
  // Loads the file when it exists; a missing file gives an empty text (UpdateFile creates it).
  explicit TMemIniFile(const String& fileName);

  const String& FileName() const { return m_fileName; }
  // With reload the text is read again from the new file (or emptied when there is none).
  void Rename(const String& fileName, bool reload);
  void UpdateFile() const;

  void Clear();
  void SetStrings(const TStrings& lines);
  // Every section as "[name]", its key=value lines and one empty line.
  void GetStrings(TStrings& lines) const;

  String ReadString(const String& section, const String& ident, const String& defaultValue) const;
  void WriteString(const String& section, const String& ident, const String& value);
  // "0x" or "0X" followed by at least one character is hexadecimal; otherwise StrToIntDef.
  Integer ReadInteger(const String& section, const String& ident, Integer defaultValue) const;
  void WriteInteger(const String& section, const String& ident, Integer value);
  // An integer read: non-zero is true.
  bool ReadBool(const String& section, const String& ident, bool defaultValue) const;
  void WriteBool(const String& section, const String& ident, bool value);
  // StrToFloat with the current DecimalSeparator, or with the given settings; text that is not a
  // number gives the default.
  double ReadFloat(const String& section, const String& ident, double defaultValue) const;
  double ReadFloat(const String& section, const String& ident, double defaultValue,
                   const TFormatSettings& settings) const;

  void ReadSection(const String& section, TStrings& idents) const;
  void ReadSections(TStrings& sections) const;
  void ReadSectionValues(const String& section, TStrings& values) const;
  bool SectionExists(const String& section) const;
  bool ValueExists(const String& section, const String& ident) const;
  void EraseSection(const String& section);
  void DeleteKey(const String& section, const String& ident);

 private:
  struct Entry {
    String key;
    String value;
  };
  struct Section {
    String name;
    std::vector<Entry> entries;

    const Entry* Find(const String& key) const;
    Entry* Find(const String& key);
  };

  const Section* FindSection(const String& name) const;
  Section* FindSection(const String& name);
  Section& AddSection(const String& name);
  void LoadFile();
  void IndexSections();

  String m_fileName;
  std::vector<Section> m_sections;
  struct NameHash {
    std::size_t operator()(const String& name) const;
  };
  struct SameName {
    bool operator()(const String& a, const String& b) const;
  };
  // Position of each section by its name in any letter case: a skin reads thousands of values,
  // each through its section and that section's ancestors.
  std::unordered_map<String, std::size_t, NameHash, SameName> m_sectionIndex;
};

}  // namespace cl
