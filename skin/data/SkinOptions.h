#pragma once
// Reads a skin's options text into its section records and global values: values are inherited
// through PARENTCLASS, and the manager's extra sections are merged over the skin's own.
#include <string>
#include <vector>

#include "skin/data/IniSections.h"
#include "skin/data/sMaskData.h"

namespace cl {
class TMemIniFile;
}

namespace skin {

// "?" and -1 stand for an absent value: the key is then looked up in the parent section. A chain that
// comes back to a section it already passed (in any letter case) ends there.
std::string ReadInheritedString(const cl::TMemIniFile& Ini, const std::string& Section, const std::string& Key,
                                const std::string& Default);
int ReadInheritedInteger(const cl::TMemIniFile& Ini, const std::string& Section, const std::string& Key, int Default);

// GLOBALINFO into the skin's global values; a shadow or title-button number that is not a decimal
// number raises the class library's conversion error.
void ReadGlobalInfo(const cl::TMemIniFile& Ini, TsSkinData& Data);
// One record per section of the text, in text order.
TsGeneralDataArray ReadSectionRecords(const cl::TMemIniFile& Ini);

// Versions the engine reads completely; a newer skin loads with a notice.
inline constexpr double NewestSupportedSkinVersion = 6.29;
inline constexpr const char* UnsupportedSkinVersionMessage =
    "This version of skin have not complete supported by the skin engine package.\r\n"
    "Components must be updated to latest version for using this skin.";

// The extra sections as the manager keeps them: every line but comments loses its blanks.
std::vector<std::string> NormaliseCommonSections(const std::vector<std::string>& Lines);
// Extra sections override the keys they give in a section of the same exact name, or are appended,
// taking what they do not give from the section named by their PARENTCLASS.
void MergeCommonSections(const TIniSections& Extra, TsGeneralDataArray& Sections);

// A section's gradient text into its points, unless it is the one blank that stands for none.
// Raises the class library's conversion or range error for a malformed text.
void ParseSectionGradient(const std::string& Data, TsGradArray& Points);

}  // namespace skin
