#include "platform/system/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/system/LastError.h"

namespace win {
namespace {

// 0x80-0x9F of code page 1252; the five bytes it leaves undefined map to the C1 control of the
// same value, in both directions, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t kReplacement = 0xFFFD;

// Word-at-a-time tests for runs of ASCII: eight UTF-8 bytes, or four UTF-16 units.
constexpr std::uint64_t kHighBits8 = 0x8080808080808080ull;
constexpr std::uint64_t kNonAscii4 = 0xFF80FF80FF80FF80ull;

// Four bytes as four 16-bit units, and back (the low byte of each unit), in memory order.
std::uint64_t SpreadBytes(std::uint32_t b) {
  std::uint64_t x = b;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
  return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}
std::uint32_t GatherLowBytes(std::uint64_t x) {
  x &= 0x00FF00FF00FF00FFull;
  x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
  return static_cast<std::uint32_t>(x | (x >> 16));
}

std::optional<unsigned char> WideCharToAnsi(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

bool IsAnsi(UINT codePage) { return codePage == CP_ACP || codePage == CP_THREAD_ACP || codePage == CP_WINDOWS_1252; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Decodes one code point of UTF-16 at wide[i], advancing i; nullopt for a lone surrogate.
std::optional<char32_t> NextCodePoint(std::u16string_view wide, std::size_t& i) {
  std::size_t units = 1;
  const char32_t cp = CodePointAt(wide, i, &units);
  i += units;
  if (cp <= 0xFFFF && (IsHighSurrogate(char16_t(cp)) || IsLowSurrogate(char16_t(cp)))) return std::nullopt;
  return cp;
}

// Decodes one UTF-8 sequence at utf8[i], advancing i; an ill-formed sequence (overlong forms,
// surrogates, values above U+10FFFF, cut short) gives nullopt after consuming its longest valid
// beginning, so each broken piece becomes one replacement character.
std::optional<char32_t> NextUtf8(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  unsigned char low = 0x80;  // the valid range of the second byte narrows for some leads
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return std::nullopt;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= utf8.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(utf8[i]);
    if (next < (k == 0 ? low : 0x80) || next > (k == 0 ? high : 0xBF)) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
    ++i;
  }
  return cp;
}

// Writes one code point as UTF-16 at out; the number of units written.
std::size_t PutUtf16(char16_t* out, char32_t cp) {
  if (cp < 0x10000) {
    out[0] = static_cast<char16_t>(cp);
    return 1;
  }
  cp -= 0x10000;
  out[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
  out[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  return 2;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Strict UTF-8 decoding for the API: nullopt when strict and something is ill-formed.
std::optional<std::u16string> DecodeUtf8(std::string_view utf8, bool strict) {
  // Never more units than bytes; runs of plain ASCII, the usual case, are widened in a tight loop.
  std::u16string out(utf8.size(), u'\0');
  char16_t* const first = out.data();
  char16_t* dst = first;
  const char* src = utf8.data();
  for (std::size_t i = 0; i < utf8.size();) {
    for (std::uint64_t block; i + 8 <= utf8.size() && (std::memcpy(&block, src + i, 8), (block & kHighBits8) == 0);
         i += 8, dst += 8) {
      const std::uint64_t units[2] = {SpreadBytes(static_cast<std::uint32_t>(block)),
                                      SpreadBytes(static_cast<std::uint32_t>(block >> 32))};
      std::memcpy(dst, units, sizeof units);
    }
    while (i < utf8.size() && static_cast<unsigned char>(src[i]) < 0x80) *dst++ = static_cast<unsigned char>(src[i++]);
    if (i == utf8.size()) break;
    const auto cp = NextUtf8(utf8, i);
    if (!cp && strict) return std::nullopt;
    dst += PutUtf16(dst, cp.value_or(kReplacement));
  }
  out.resize(static_cast<std::size_t>(dst - first));
  return out;
}

std::optional<std::string> EncodeUtf8(std::u16string_view wide, bool strict) {
  std::string out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size();) {
    if (wide[i] < 0x80) {
      out.push_back(static_cast<char>(wide[i++]));
      continue;
    }
    const auto cp = NextCodePoint(wide, i);
    if (!cp && strict) return std::nullopt;
    AppendUtf8(out, cp.value_or(kReplacement));
  }
  return out;
}

bool MapsStraightToAnsi(char16_t unit) { return unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF); }

std::string EncodeAnsi(std::u16string_view wide, char defaultChar, bool* usedDefault) {
  // Never more bytes than units; runs of ASCII and Latin-1 are narrowed in a tight loop.
  std::string out(wide.size(), '\0');
  char* const first = out.data();
  char* dst = first;
  const char16_t* src = wide.data();
  bool used = false;
  for (std::size_t i = 0; i < wide.size();) {
    for (std::uint64_t block; i + 4 <= wide.size() && (std::memcpy(&block, src + i, 8), (block & kNonAscii4) == 0);
         i += 4, dst += 4) {
      const std::uint32_t bytes = GatherLowBytes(block);
      std::memcpy(dst, &bytes, 4);
    }
    while (i < wide.size() && MapsStraightToAnsi(src[i])) *dst++ = static_cast<char>(src[i++]);
    if (i == wide.size()) break;
    // A surrogate pair is one character and becomes one default character.
    const auto cp = NextCodePoint(wide, i);
    const auto byte = cp ? WideCharToAnsi(*cp) : std::nullopt;
    *dst++ = byte ? static_cast<char>(*byte) : defaultChar;
    used = used || !byte;
  }
  out.resize(static_cast<std::size_t>(dst - first));
  if (usedDefault) *usedDefault = used;
  return out;
}

// Copies a converted result out the way both API calls do: size query, exact fit or failure.
template <typename Char>
int CopyOut(const std::basic_string<Char>& result, Char* out, int outLength) {
  const int needed = static_cast<int>(result.size());
  if (outLength == 0) return needed;
  if (needed > outLength) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, result.data(), result.size() * sizeof(Char));
  return needed;
}

}  // namespace

UINT GetACP() { return CP_WINDOWS_1252; }

char32_t CodePointAt(std::u16string_view text, std::size_t index, std::size_t* units) {
  const char16_t first = text[index];
  if (IsHighSurrogate(first) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
    if (units != nullptr) *units = 2;
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (text[index + 1] - 0xDC00);
  }
  if (units != nullptr) *units = 1;
  return first;
}

char16_t AnsiCharToWide(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : c; }

std::u16string AnsiToWide(std::string_view ansi) {
  std::u16string out(ansi.size(), u'\0');
  char16_t* dst = out.data();
  for (const char c : ansi) *dst++ = AnsiCharToWide(static_cast<unsigned char>(c));
  return out;
}

bool IsAscii(std::string_view text) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (std::uint64_t block; i + 8 <= text.size(); i += 8) {
    std::memcpy(&block, text.data() + i, 8);
    seen |= block;
  }
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  return (seen & kHighBits8) == 0;
}

std::string WideToAnsi(std::u16string_view wide, bool* usedDefault) { return EncodeAnsi(wide, '?', usedDefault); }

std::u16string Utf8ToWide(std::string_view utf8) { return *DecodeUtf8(utf8, false); }

std::string WideToUtf8(std::u16string_view wide) { return *EncodeUtf8(wide, false); }

std::string AnsiToUtf8(std::string_view ansi) { return WideToUtf8(AnsiToWide(ansi)); }

std::string Utf8ToAnsi(std::string_view utf8, bool* usedDefault) { return WideToAnsi(Utf8ToWide(utf8), usedDefault); }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide,
                        int wideLength) {
  if (!multiByte || multiByteLength == 0 || multiByteLength < -1 || wideLength < 0 || (wideLength > 0 && !wide)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::string_view source(
      multiByte, multiByteLength == -1 ? std::strlen(multiByte) + 1 : static_cast<std::size_t>(multiByteLength));
  std::u16string result;
  if (IsAnsi(codePage)) {
    // Code page 1252 has no glyph forms of its control characters and no composite forms.
    if (flags & ~(MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS)) {
      SetLastError(ERROR_INVALID_FLAGS);
      return 0;
    }
    result = AnsiToWide(source);
  } else if (codePage == CP_UTF8) {
    if (flags & ~MB_ERR_INVALID_CHARS) {
      SetLastError(ERROR_INVALID_FLAGS);
      return 0;
    }
    auto decoded = DecodeUtf8(source, (flags & MB_ERR_INVALID_CHARS) != 0);
    if (!decoded) {
      SetLastError(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
    result = std::move(*decoded);
  } else {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return CopyOut(result, wide, wideLength);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte, int multiByteLength,
                        LPCSTR defaultChar, BOOL* usedDefaultChar) {
  if (!wide || wideLength == 0 || wideLength < -1 || multiByteLength < 0 || (multiByteLength > 0 && !multiByte)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string_view source(
      wide, wideLength == -1 ? std::char_traits<char16_t>::length(wide) + 1 : static_cast<std::size_t>(wideLength));
  std::string result;
  if (IsAnsi(codePage)) {
    if (flags & ~(WC_DEFAULTCHAR | WC_COMPOSITECHECK | WC_NO_BEST_FIT_CHARS)) {
      SetLastError(ERROR_INVALID_FLAGS);
      return 0;
    }
    bool used = false;
    result = EncodeAnsi(source, defaultChar ? *defaultChar : '?', &used);
    if (usedDefaultChar) *usedDefaultChar = used ? TRUE : FALSE;
  } else if (codePage == CP_UTF8) {
    if (flags & ~WC_ERR_INVALID_CHARS) {
      SetLastError(ERROR_INVALID_FLAGS);
      return 0;
    }
    // UTF-8 reaches every character, so a default character makes no sense there.
    if (defaultChar || usedDefaultChar) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    auto encoded = EncodeUtf8(source, (flags & WC_ERR_INVALID_CHARS) != 0);
    if (!encoded) {
      SetLastError(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
    result = std::move(*encoded);
  } else {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return CopyOut(result, multiByte, multiByteLength);
}

int GetLocaleInfoA(LCID /*locale*/, LCTYPE type, LPSTR data, int dataLength) {
  if (dataLength < 0 || (dataLength > 0 && !data)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (type != LOCALE_IDEFAULTANSICODEPAGE) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  const std::string answer = std::to_string(GetACP()) + '\0';
  return CopyOut(answer, data, dataLength);
}

}  // namespace win
