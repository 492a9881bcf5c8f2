/*
 * Converts numbers to and from text and compares, folds, trims and searches strings of single
 * bytes. The Try functions do the parsing and return an empty optional on bad input; the plain
 * versions turn that into EConvertError and the Def versions into a default. Functions with Ansi
 * in their name that ignore or change case share two 256-entry tables, built on first use, while
 * their plain counterparts fold ASCII letters alone. Pos and Copy count characters from 1.
 */
#include "classlib/SysUtils.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"

namespace cl {

// Shared by FloatToStr and the parsers called without settings, so changing it affects both
// directions.
char DecimalSeparator = '.';

namespace {

using CaseTable = std::array<unsigned char, 256>;

// The platform's case rule seen through code page 1252: a letter whose capital the code page
// lacks stays as it is.
CaseTable MakeUpperTable() {
  CaseTable t{};
  for (int c = 0; c < 256; ++c) {
    bool lost = false;
    const std::string upper = win::WideToAnsi(std::u16string(1, win::FoldChar(win::AnsiCharToWide(c))), &lost);
    // A byte whose folded form cannot be written back maps to itself, so the table has a valid
    // entry for each byte.
    t[c] = lost ? static_cast<unsigned char>(c) : static_cast<unsigned char>(upper[0]);
  }
  return t;
}

// Inverts the upper table. Each byte starts as itself; then a byte that has a different capital is
// stored at that capital, so 'a' with the capital 'A' sets t['A'] to 'a'. If two bytes share a
// capital, the higher one wins.
CaseTable MakeLowerTable(const CaseTable& upper) {
  CaseTable t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
  for (int c = 0; c < 256; ++c)
    if (upper[c] != c) t[upper[c]] = static_cast<unsigned char>(c);
  return t;
}

const CaseTable& UpperTable() {
  // A function-local static is initialized once, even when threads race for the first call, and
  // the reference stays valid afterwards.
  static const CaseTable table = MakeUpperTable();
  return table;
}

const CaseTable& LowerTable() {
  static const CaseTable table = MakeLowerTable(UpperTable());
  return table;
}

// Plain char may be signed, and bytes above 0x7F would then become negative table indexes.
unsigned char ToByte(char c) { return static_cast<unsigned char>(c); }

template <typename Fold>
int CompareFolded(const String& a, const String& b, Fold fold) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = fold(ToByte(a[i]));
    const int cb = fold(ToByte(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With a common prefix the shorter string sorts first, so "ab" comes before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int AsciiLower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
int Identity(int c) { return c; }

// Control characters, including NUL, count as blank along with the space.
bool IsBlank(char c) { return ToByte(c) <= ' '; }

}  // namespace

String IntToStr(Int64 value) { return std::to_string(value); }

String IntToHex(Int64 value, int digits) {
  char buffer[32];
  // The width is a minimum: 255 with 4 digits gives 00FF. A negative value prints as its 64-bit
  // pattern, so -1 gives sixteen F's.
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits < 0 ? 0 : digits, static_cast<unsigned long long>(value));
  return buffer;
}

// Accepts leading spaces, one sign, an optional "$" for hexadecimal and then digits to the very
// end; a trailing space makes it fail.
std::optional<Integer> TryStrToInt(const String& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  if (i == s.size()) return std::nullopt;
  // Hexadecimal may fill all 32 bits, so $FFFFFFFF becomes -1. Decimal stops at 2147483647, or at
  // 2147483648 after a minus sign.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t value = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps value at 32 bits or less before the next multiplication, so
    // the 64-bit arithmetic cannot wrap.
    if (value > limit) return std::nullopt;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  // Negating as unsigned avoids signed overflow for -2147483648, whose magnitude does not fit a
  // positive Integer.
  return static_cast<Integer>(negative ? 0u - bits : bits);
}

Integer StrToInt(const String& s) {
  if (auto value = TryStrToInt(s)) return *value;
  throw EConvertError(Format(SInvalidInteger, {s}));
}

Integer StrToIntDef(const String& s, Integer defaultValue) { return TryStrToInt(s).value_or(defaultValue); }

String FloatToStr(double value) {
  char buffer[64];
  // At most 15 significant digits are written, so the text need not read back as exactly the same
  // double.
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  String text = buffer;
  // The library writes exponents without "+" and without leading zeros: 1E20, 1E-5.
  if (const auto e = text.find('E'); e != String::npos) {
    String mantissa = text.substr(0, e);
    String exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
    // At least one digit is kept: "05" becomes "5", and a run of zeros would become "0".
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    text = mantissa + "E" + (negative ? "-" : "") + exponent;
  }
  if (const auto dot = text.find('.'); dot != String::npos) text[dot] = DecimalSeparator;
  return text;
}

std::optional<double> TryStrToFloat(const String& s) { return TryStrToFloat(s, TFormatSettings{DecimalSeparator}); }

std::optional<double> TryStrToFloat(const String& s, const TFormatSettings& settings) {
  const String t = Trim(s);
  // Rebuilding the number this way means a "." in the input is refused when the settings name
  // another separator.
  String plain;  // the number with "." as separator, checked character by character
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
  std::size_t digits = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits) plain += t[i];
  if (i < t.size() && t[i] == settings.DecimalSeparator) {
    plain += '.';
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits) plain += t[i];
  }
  // Digits may stand on either side of the separator, so "5." and ".5" pass, while a lone
  // separator or sign fails here.
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    plain += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
    std::size_t expDigits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++expDigits) plain += t[i];
    if (expDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  const char* first = plain.data();
  // from_chars accepts a leading minus but not a plus.
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, plain.data() + plain.size(), value);
  // A number outside the range of double, such as 1E999, also fails here.
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

double StrToFloat(const String& s) {
  if (auto value = TryStrToFloat(s)) return *value;
  throw EConvertError(Format(SInvalidFloat, {s}));
}

double StrToFloatDef(const String& s, double defaultValue) { return TryStrToFloat(s).value_or(defaultValue); }

double StrToFloatDef(const String& s, double defaultValue, const TFormatSettings& settings) {
  return TryStrToFloat(s, settings).value_or(defaultValue);
}

String UpperCase(const String& s) {
  String r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

String LowerCase(const String& s) {
  String r = s;
  for (char& c : r) c = static_cast<char>(AsciiLower(ToByte(c)));
  return r;
}

char AnsiUpperChar(char c) { return static_cast<char>(UpperTable()[ToByte(c)]); }
char AnsiLowerChar(char c) { return static_cast<char>(LowerTable()[ToByte(c)]); }

String AnsiUpperCase(const String& s) {
  const CaseTable& upper = UpperTable();
  String r = s;
  for (char& c : r) c = static_cast<char>(upper[ToByte(c)]);
  return r;
}

String AnsiLowerCase(const String& s) {
  const CaseTable& lower = LowerTable();
  String r = s;
  for (char& c : r) c = static_cast<char>(lower[ToByte(c)]);
  return r;
}

int CompareStr(const String& a, const String& b) { return CompareFolded(a, b, Identity); }
int CompareText(const String& a, const String& b) { return CompareFolded(a, b, AsciiLower); }
// Folding maps one byte to one byte, so strings of different length can never match and the
// comparison is skipped.
bool SameText(const String& a, const String& b) { return a.size() == b.size() && CompareText(a, b) == 0; }
int AnsiCompareStr(const String& a, const String& b) { return CompareFolded(a, b, Identity); }
int AnsiCompareText(const String& a, const String& b) {
  // The table once per comparison: the skin load compares names by the thousand.
  const CaseTable& lower = LowerTable();
  return CompareFolded(a, b, [&lower](int c) { return lower[c]; });
}
bool AnsiSameText(const String& a, const String& b) { return a.size() == b.size() && AnsiCompareText(a, b) == 0; }

std::size_t AnsiTextHash(const String& s) {
  // FNV-1a over the letters as AnsiCompareText folds them.
  const CaseTable& lower = LowerTable();
  std::size_t h = 14695981039346656037ull;
  // Strings that AnsiCompareText finds equal must hash alike, so both have to fold through the
  // same table.
  for (const char c : s) h = (h ^ lower[ToByte(c)]) * 1099511628211ull;
  return h;
}

String TrimLeft(const String& s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  // For an all-blank string i equals the size, which substr accepts and answers with an empty
  // string.
  return s.substr(i);
}

String TrimRight(const String& s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

String Trim(const String& s) { return TrimLeft(TrimRight(s)); }

String StringReplace(const String& s, const String& oldPattern, const String& newPattern, TReplaceFlags flags) {
  // An empty pattern would match without moving forward, and replacing all would never end.
  if (oldPattern.empty()) return s;
  const bool ignoreCase = flags & rfIgnoreCase;
  // The search runs on folded copies but the output is taken from s, which keeps its letter case.
  // Offsets agree because folding does not change the length.
  const String haystack = ignoreCase ? AnsiUpperCase(s) : s;
  const String needle = ignoreCase ? AnsiUpperCase(oldPattern) : oldPattern;
  String result;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = haystack.find(needle, from);
    if (at == String::npos) break;
    result.append(s, from, at - from).append(newPattern);
    // The search resumes after the match and never looks at inserted text: replacing "aa" with "b"
    // throughout "aaa" gives "ba".
    from = at + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  return result.append(s, from, String::npos);
}

int Pos(const String& sub, const String& s) {
  if (sub.empty()) return 0;
  const std::size_t at = s.find(sub);
  // The result counts from 1, which leaves 0 for not found: "b" in "abc" is at 2.
  return at == String::npos ? 0 : static_cast<int>(at) + 1;
}

String Copy(const String& s, int index, int count) {
  // An index below 1 is raised without shortening the count, so copying 2 characters from index 0
  // of "abc" gives "ab". A count past the end is cut by substr.
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return {};
  return s.substr(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(count));
}

WideString UTF8Decode(const String& s) { return win::Utf8ToWide(s); }

String UTF8Encode(const WideString& s) { return win::WideToUtf8(s); }

void RaiseLastOSError() {
  // The code is read before anything else here can change it; callers likewise need to call this
  // straight after the failure.
  const win::DWORD error = win::GetLastError();
  if (error == win::ERROR_SUCCESS) throw EOSError(SUnkOSError, error);
  throw EOSError(Format(SOSError, {error}), error);
}

}  // namespace cl
