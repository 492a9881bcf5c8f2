#pragma once
// Word and string routines of the skin library. Positions are 1-based as the option values are
// described; a word is a maximal run of characters outside the delimiter set.
#include <bitset>
#include <string>
#include <string_view>

namespace skin {

using TSysCharSet = std::bitset<256>;
TSysCharSet CharSet(std::string_view Chars);

int CountWords(const std::string& S, const TSysCharSet& Delimiters);
int CountWordsAlt(const std::string& S, TSysCharSet Delimiters);
int FindWordStart(int N, const std::string& S, const TSysCharSet& Delimiters);
int FindWordStartAlt(int N, const std::string& S, TSysCharSet Delimiters);
std::string ExtractWordAt(int N, const std::string& S, const TSysCharSet& Delimiters);

std::string StripChar(std::string S, char Ch);
std::string ReplaceAll(const std::string& S, const std::string& OldText, const std::string& NewText);
// The n characters of S from the 1-based position p: fewer at the end, none beyond it.
std::string Copy(const std::string& S, int p, int n);

inline std::string IfThenStr(bool Condition, const std::string& A, const std::string& B) { return Condition ? A : B; }
inline int IfThenInt(bool Condition, int A, int B) { return Condition ? A : B; }

}  // namespace skin
