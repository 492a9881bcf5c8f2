#include "skin/data/IniSections.h"

#include <algorithm>

#include "skin/data/NumberText.h"

namespace {

unsigned char FoldAnsi(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Latin-1 small letters of code page 1252 (except the division sign and y-diaeresis).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);  // s/oe/z caron
  if (c == 0xFF) return 0x9F;
  return c;
}

const TIniSection* FindSection(const TIniSections& Sections, const std::string& Name) {
  for (const auto& s : Sections)
    if (SameTextAnsi(s.Name, Name)) return &s;
  return nullptr;
}

}  // namespace

bool SameTextAnsi(const std::string& A, const std::string& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i)
    if (FoldAnsi(static_cast<unsigned char>(A[i])) != FoldAnsi(static_cast<unsigned char>(B[i]))) return false;
  return true;
}

std::string UpperCaseAnsi(std::string S) {
  for (auto& c : S) c = static_cast<char>(FoldAnsi(static_cast<unsigned char>(c)));
  return S;
}

void ParseIniSections(const std::vector<std::string>& Lines, TIniSections& Sections) {
  Sections.clear();
  TIniSection* current = nullptr;
  for (const auto& line : Lines) {
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      Sections.push_back(TIniSection{line.substr(1, line.size() - 2), {}});
      current = &Sections.back();
      continue;
    }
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
    if (SameTextAnsi(line.substr(0, eq), Key)) return line.substr(eq + 1);
  }
  return Default;
}

int ReadIniNumber(const TIniSections& Sections, const std::string& Section, const std::string& Key, int Default) {
  return HexAwareStrToIntDef(ReadIniValue(Sections, Section, Key, ""), Default);
}
