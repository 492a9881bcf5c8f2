/*
 * Splits option lines into named sections and looks values up in them. ParseIniSections fills the
 * list, which ReadIniValue scans from the start on each call; ReadIniNumber goes through
 * ReadIniValue, so text and numbers follow the same matching.
 */
#include "skin/data/IniSections.h"

#include "classlib/SysUtils.h"

namespace skin {

namespace {

const TIniSection* FindSection(const TIniSections& Sections, const std::string& Name) {
  for (const auto& s : Sections)
    if (cl::AnsiSameText(s.Name, Name)) return &s;
  return nullptr;
}

}  // namespace

void ParseIniSections(const std::vector<std::string>& Lines, TIniSections& Sections) {
  Sections.clear();
  TIniSection* current = nullptr;
  for (const auto& line : Lines) {
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      Sections.push_back(TIniSection{line.substr(1, line.size() - 2), {}});
      // This pointer is valid only until the next push_back, which is followed at once by a new
      // assignment.
      current = &Sections.back();
      continue;
    }
    // Lines ahead of the first section header are dropped.
    if (current) current->Lines.push_back(line);
  }
}

std::string ReadIniValue(const TIniSections& Sections, const std::string& Section, const std::string& Key,
                         const std::string& Default) {
  const TIniSection* s = FindSection(Sections, Section);
  if (!s) return Default;
  for (const auto& line : s->Lines) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (cl::AnsiSameText(line.substr(0, eq), Key)) return line.substr(eq + 1);
  }
  return Default;
}

int ReadIniNumber(const TIniSections& Sections, const std::string& Section, const std::string& Key, int Default) {
  std::string s = ReadIniValue(Sections, Section, Key, "");
  // "0x1F" becomes "$1F", the hexadecimal form StrToIntDef reads; a bare "0x" is left as it is.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = "$" + s.substr(2);
  return cl::StrToIntDef(s, Default);
}

}  // namespace skin
