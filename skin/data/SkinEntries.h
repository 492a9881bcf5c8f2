#pragma once
// Picture entries of the options text. A value names a rectangle of the master bitmap (fixed-position
// "~" texture, "@" glyph, "^" border, or the free "#" form) or a picture file of its own ("!" entries
// and plain bitmap names). Parsing is separate from loading so that it can be checked on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "skin/data/SkinPictures.h"
#include "skin/data/sMaskData.h"

namespace cl {
class TMemIniFile;
}

namespace skin {

enum class TsEntryKind {
  Texture,      // "~"
  Glyph,        // "@"
  Border,       // "^"
  PictureFile,  // "!name!count!type!imgtype[!wl!wt!wr!wb]"
  Rectangle,    // "...#(l,t,r,b)(count,type[,border[,mode]])"
  OwnBitmap,    // any other value naming a .BMP file
};

struct TsSkinEntry {
  TsEntryKind Kind = TsEntryKind::Texture;
  TsMaskData Mask;            // every field the value gives; names, Bmp and Manager are the caller's
  std::string FileName;       // PictureFile and OwnBitmap
  bool IsPng = false;         // PictureFile: a PNG picture rather than a bitmap
  bool MarginsGiven = false;  // PictureFile: the value carries its four margins
  bool UpperCaseNames = false;
};

// nullopt for a value that is no picture entry. A number field that is not a number raises the class
// library's EConvertError, a count or width outside 16 bits its ERangeError: either ends the load.
std::optional<TsSkinEntry> ParseSkinEntry(const std::string& Value);

// A number for one of a mask's 16-bit fields; the class library's ERangeError when it does not fit.
std::uint16_t MaskField(int Value);

// Margins of a mask whose four widths are all 0: the common border width when it has one, else a
// third of one image each way. An image count of 0 counts as 1. ERangeError when they do not fit.
void ApplyDefaultMargins(TsMaskData& Mask);

struct TsLoadedSkin;

// Loads the master bitmap named by GLOBALINFO's MASTERBITMAP, then appends one mask per picture entry
// of the options text, sections and keys in text order: rectangles of the master bitmap ("~", "@",
// "^" and "#") and bitmaps of their own ("!" and plain ".BMP" names). Missing pictures are skipped;
// a malformed number raises as ParseSkinEntry does.
void LoadSkinEntries(const cl::TMemIniFile& Ini, const TsPictureSource& Source, TsSkinManager* Manager,
                     TsLoadedSkin& Skin);

// A JPEG picture below this many pixels becomes a texture mask instead of a pattern.
inline constexpr long long SmallPatternPixels = 90000;

// Replaces the patterns by the JPEG pictures that the options text names (".JPG" or ".JPEG" in the
// value, any letter case): small ones are appended as texture masks with a bitmap of their own.
void LoadSkinPatterns(const cl::TMemIniFile& Ini, const TsPictureSource& Source, TsSkinManager* Manager,
                      TsLoadedSkin& Skin);

// The picture entries of the manager's extra options text (every section but GLOBALINFO): "#"
// rectangles of the master bitmap when there is one, bitmaps of their own and JPEG patterns (always
// patterns), both from the skin folder, never from a packed skin.
void LoadCommonSectionEntries(const std::vector<std::string>& CommonSections, const std::string& SkinPath,
                              TsSkinManager* Manager, TsLoadedSkin& Skin);

}  // namespace skin
