#pragma once
// The character facts text layout needs, over UTF-16 text walked by code points.
#include <cstddef>
#include <string_view>

#include "platform/system/CodePage.h"

namespace win {

// A mark that draws on the character before it (general categories Mn, Mc, Me).
bool IsCombiningMark(char32_t ch);

// Where the character that starts at index ends, its combining marks included.
std::size_t ClusterEnd(std::u16string_view text, std::size_t index);

}  // namespace win
