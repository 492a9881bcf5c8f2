/*
 * Finds, counts and cuts words by scanning a string in turn over delimiters and over word
 * characters. Indexes are 0-based inside and become 1-based on the way out, which leaves 0 free to
 * mean that there is no such word. The Alt forms differ only in taking the set by value.
 */
#include "skin/data/WordUtils.h"

namespace skin {

namespace {

// The cast maps characters from 0x80 up to 128..255; a negative char would index outside the set.
bool IsDelimiter(const TSysCharSet& Delimiters, char c) { return Delimiters.test(static_cast<unsigned char>(c)); }

}  // namespace

TSysCharSet CharSet(std::string_view Chars) {
  TSysCharSet set;
  for (char c : Chars) set.set(static_cast<unsigned char>(c));
  return set;
}

int CountWords(const std::string& S, const TSysCharSet& Delimiters) {
  int count = 0;
  std::size_t i = 0;
  while (i < S.size()) {
    while (i < S.size() && IsDelimiter(Delimiters, S[i])) ++i;
    // Delimiters at the end begin no word: " a,b," split at blanks and commas counts 2.
    if (i < S.size()) ++count;
    while (i < S.size() && !IsDelimiter(Delimiters, S[i])) ++i;
  }
  return count;
}

int CountWordsAlt(const std::string& S, TSysCharSet Delimiters) { return CountWords(S, Delimiters); }

int FindWordStart(int N, const std::string& S, const TSysCharSet& Delimiters) {
  if (N < 1) return 0;
  int count = 0;
  std::size_t i = 0;
  while (i < S.size()) {
    while (i < S.size() && IsDelimiter(Delimiters, S[i])) ++i;
    if (i >= S.size()) break;
    // In "ab, cd", split at blanks and commas, word 2 begins at index 4, so 5 is returned.
    if (++count == N) return static_cast<int>(i) + 1;
    while (i < S.size() && !IsDelimiter(Delimiters, S[i])) ++i;
  }
  return 0;
}

int FindWordStartAlt(int N, const std::string& S, TSysCharSet Delimiters) { return FindWordStart(N, S, Delimiters); }

std::string ExtractWordAt(int N, const std::string& S, const TSysCharSet& Delimiters) {
  const int start = FindWordStart(N, S, Delimiters);
  if (start == 0) return {};
  std::size_t end = static_cast<std::size_t>(start) - 1;
  while (end < S.size() && !IsDelimiter(Delimiters, S[end])) ++end;
  return S.substr(static_cast<std::size_t>(start) - 1, end - (static_cast<std::size_t>(start) - 1));
}

std::string StripChar(std::string S, char Ch) {
  std::erase(S, Ch);
  return S;
}

std::string ReplaceAll(const std::string& S, const std::string& OldText, const std::string& NewText) {
  // An empty OldText would match at the same place for ever.
  if (OldText.empty()) return S;
  std::string result;
  std::size_t from = 0;
  for (auto p = S.find(OldText); p != std::string::npos; p = S.find(OldText, from)) {
    result.append(S, from, p - from).append(NewText);
    // Inserted text is not searched again, and matches do not overlap: "aaa" with "aa" replaced by
    // "b" gives "ba".
    from = p + OldText.size();
  }
  return result.append(S, from, std::string::npos);
}

std::string Copy(const std::string& S, int p, int n) {
  // A start before the string moves to 1 and n is not shortened: Copy("abc", -1, 2) gives "ab".
  if (p < 1) p = 1;
  if (n <= 0 || static_cast<std::size_t>(p) > S.size()) return {};
  return S.substr(static_cast<std::size_t>(p) - 1, static_cast<std::size_t>(n));
}

}  // namespace skin
