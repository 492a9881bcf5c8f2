#pragma once
// The load of a stored skin that has no options text: its collections give the master bitmap, the
// masks and patterns, the global values and the section records directly. Numbers that do not fit
// raise the class library's conversion or range error, as they do in an options text.
#include <string>

#include "classlib/Types.h"

namespace skin {

class TsSkinManager;
class TsStoredSkin;
struct TsLoadedSkin;

// The master bitmap, one mask per image (names upper-cased; an image count of 0 means 3 images in 2
// rows; all four margins 0 follow the border rule) and one pattern per large picture.
void LoadStoredSkinEntries(const TsStoredSkin& Stored, TsSkinManager* Manager, TsLoadedSkin& Skin);

// The global values and one section record per item of the stored skin's GeneralData.
void ReadStoredSkinRecords(const TsStoredSkin& Stored, TsLoadedSkin& Skin);

// A stored text colour and its four outline colours, blanks between; empty gives 0 and no outline.
void ParseStoredFontColors(const std::string& Text, cl::TColor (&Colors)[5]);

}  // namespace skin
