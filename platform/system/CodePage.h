#pragma once
// The ANSI code page (1252) and UTF-8 conversions. The platform's 8-bit strings are in code page
// 1252; characters it lacks become "?" (no best-fit guesses, so a lost character is visible).
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace win {

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_WINDOWS_1252 = 1252;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_PRECOMPOSED = 0x1;
inline constexpr DWORD MB_COMPOSITE = 0x2;
inline constexpr DWORD MB_USEGLYPHCHARS = 0x4;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_DEFAULTCHAR = 0x40;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
inline constexpr DWORD WC_COMPOSITECHECK = 0x200;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

using LCID = DWORD;
using LCTYPE = DWORD;
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;

UINT GetACP();

// CP_ACP, CP_THREAD_ACP and 1252 are the ANSI code page; CP_UTF8 is UTF-8. A length of -1 means
// "up to and including the terminating NUL"; a zero output size asks for the size needed.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide, int wideLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte, int multiByteLength,
                        LPCSTR defaultChar, BOOL* usedDefaultChar);

// Every locale uses the ANSI code page; only LOCALE_IDEFAULTANSICODEPAGE is answered.
int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int dataLength);

// Helpers for our own code: 8-bit strings are code page 1252, wide strings UTF-16.
// Whether every byte is below 0x80: such text reads the same in UTF-8 and in the code page.
bool IsAscii(std::string_view text);
char16_t AnsiCharToWide(unsigned char c);
std::u16string AnsiToWide(std::string_view ansi);
// usedDefault, when given, tells whether some character became "?".
std::string WideToAnsi(std::u16string_view wide, bool* usedDefault = nullptr);
// The code point at text[index] and how many code units it takes; a lone surrogate stands for itself.
char32_t CodePointAt(std::u16string_view text, std::size_t index, std::size_t* units);
// Ill-formed UTF-8 and lone surrogates become U+FFFD.
std::u16string Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::u16string_view wide);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8, bool* usedDefault = nullptr);

}  // namespace win
