#pragma once
// Upper-case folding for names the platform compares without regard to case (registry keys and
// values, file names). It covers Latin (ASCII, Latin-1, Latin Extended-A), Greek and Cyrillic;
// other characters compare exactly. Letters whose upper case would merge distinct names
// (dotless i, sharp s, micro sign) are left alone.
#include <string>
#include <string_view>

namespace win {

char16_t FoldChar(char16_t c);
std::u16string FoldCase(std::u16string_view text);
// Same folding for UTF-8 text (host file names, stored registry names).
std::string FoldCaseUtf8(std::string_view text);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace win
