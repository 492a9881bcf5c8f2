#pragma once
// The platform's one case rule, for the names it compares without regard to case (class names,
// atoms, registry keys and values, properties, message names, file names) and for the case styles
// of its controls. It covers Latin (ASCII, Latin-1, Latin Extended-A), Greek and Cyrillic;
// other characters compare exactly. Letters whose upper case would merge distinct names
// (dotless i, sharp s, micro sign) are left alone.
#include <string>
#include <string_view>

namespace win {

char16_t FoldChar(char16_t c);
// The lower-case partner of an upper-case letter under the same rule (sigma gives the medial form).
char16_t LowerChar(char16_t c);
std::u16string FoldCase(std::u16string_view text);
// Same folding for UTF-8 text (host file names, stored registry names).
std::string FoldCaseUtf8(std::string_view text);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace win
