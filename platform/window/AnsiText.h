#pragma once
// Conversion between the ANSI code page (1252) and UTF-16 for the A entry points of the window
// manager. Characters without a mapping become '?'.
#include <string>

namespace win::wm {

std::u16string Widen(const char* text);
std::u16string Widen(const std::string& text);
std::string Narrow(const std::u16string& text);
char16_t WidenChar(unsigned char c);
char NarrowChar(char16_t c);

}  // namespace win::wm
