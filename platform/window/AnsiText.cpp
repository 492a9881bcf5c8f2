/*
 * Hands strings and single characters to the platform's code page converters.
 */
#include "platform/window/AnsiText.h"

#include "platform/system/CodePage.h"

namespace win::wm {

char16_t WidenChar(unsigned char c) { return AnsiCharToWide(c); }

char NarrowChar(char16_t c) { return WideToAnsi(std::u16string_view(&c, 1))[0]; }

// Null gives an empty string, so callers need not test first.
std::u16string Widen(const char* text) { return text ? AnsiToWide(text) : std::u16string(); }

std::u16string Widen(const std::string& text) { return AnsiToWide(text); }

std::string Narrow(const std::u16string& text) { return WideToAnsi(text); }

}  // namespace win::wm
