#pragma once
// Walking UTF-16 text by code points, and the character facts text layout needs.
#include <cstddef>
#include <string>
#include <string_view>

namespace win {

// The code point at text[index] and how many code units it takes; a lone surrogate stands for itself.
char32_t CodePointAt(std::u16string_view text, std::size_t index, std::size_t* units);

// A mark that draws on the character before it (general categories Mn, Mc, Me).
bool IsCombiningMark(char32_t ch);

// Where the character that starts at index ends, its combining marks included.
std::size_t ClusterEnd(std::u16string_view text, std::size_t index);

std::string ToUtf8(std::u16string_view text);

}  // namespace win
