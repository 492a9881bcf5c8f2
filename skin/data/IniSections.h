#pragma once
// A small in-memory reader of options text, used for the manager's extra sections. Lines are taken
// exactly as stored (no trimming); names are matched without regard to letter case, first match wins.
#include <string>
#include <vector>

namespace skin {

struct TIniSection {
  std::string Name;                // the text between the brackets, untrimmed
  std::vector<std::string> Lines;  // raw lines of the section, in order
};
using TIniSections = std::vector<TIniSection>;

void ParseIniSections(const std::vector<std::string>& Lines, TIniSections& Sections);
std::string ReadIniValue(const TIniSections& Sections, const std::string& Section, const std::string& Key,
                         const std::string& Default);
int ReadIniNumber(const TIniSections& Sections, const std::string& Section, const std::string& Key, int Default);

}  // namespace skin
