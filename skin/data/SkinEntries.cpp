/*
 * Turns the values of an options text into masks and patterns of a loaded skin. A value is first
 * parsed into a TsSkinEntry, then given its own bitmap if its kind needs one, and finally copied
 * into the skin's mask list with its section and key as names. LoadSkinEntries sets the master
 * bitmap and LoadSkinPatterns empties the pattern list, so LoadCommonSectionEntries, which tests
 * the one and appends to the other, has to come after both. Nothing is rolled back when a
 * malformed number raises: masks appended before it stay in the skin.
 */
#include "skin/data/SkinEntries.h"

#include "classlib/Exceptions.h"
#include "classlib/MemIniFile.h"
#include "classlib/Streams.h"
#include "classlib/StringList.h"
#include "classlib/SysUtils.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/JPEGImage.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/WordUtils.h"

namespace skin {

namespace {

// Positions count from 1, so position 1 is the kind character that v[0] reads.
std::uint16_t Field16(const std::string& value, int pos, int len) {
  return MaskField(cl::StrToInt(Copy(value, pos, len)));
}

void FixedRect(const std::string& v, TsMaskData& m) {
  // Four-character numbers with one separator between them, which is skipped unread:
  // "~0000,0010,0100,0020" gives 0, 10, 100 and 20.
  m.R = {cl::StrToInt(Copy(v, 2, 4)), cl::StrToInt(Copy(v, 7, 4)), cl::StrToInt(Copy(v, 12, 4)),
         cl::StrToInt(Copy(v, 17, 4))};
}

// The divisor is three margins' worth per image: a width of 90 with 3 images gives 90 / 9 = 10.
int Third(int size, int parts) { return size / ((parts == 0 ? 1 : parts) * 3); }

TsSkinEntry ParseFixed(const std::string& v) {
  TsSkinEntry e;
  auto& m = e.Mask;
  FixedRect(v, m);
  // Reading v[0] needs a non-empty value, which ParseSkinEntry has checked; it also lets only "^"
  // reach the default branch.
  switch (v[0]) {
    case '~':
      e.Kind = TsEntryKind::Texture;
      m.ImgType = itisaTexture;
      m.ImageCount = 1;
      m.DrawMode = Field16(v, 22, 2);
      // The mask type is optional for textures: a value of 24 characters or fewer ends before
      // position 25 and gets 0 instead of a failed conversion.
      m.MaskType = v.size() > 24 ? Field16(v, 25, 1) : 0;
      break;
    case '@':
      e.Kind = TsEntryKind::Glyph;
      m.ImgType = itisaGlyph;
      m.ImageCount = Field16(v, 22, 1);
      m.MaskType = Field16(v, 24, 1);
      break;
    default:
      e.Kind = TsEntryKind::Border;
      m.ImgType = itisaBorder;
      m.WL = Field16(v, 22, 4);
      m.WT = Field16(v, 27, 4);
      m.WR = Field16(v, 32, 4);
      m.WB = Field16(v, 37, 4);
      m.ImageCount = Field16(v, 42, 1);
      m.MaskType = Field16(v, 44, 1);
      m.DrawMode = Field16(v, 46, 1);
      m.BorderWidth = Field16(v, 48, 1);
      // Has to come last, because the default margins are computed from the image count, mask type
      // and border width read above.
      ApplyDefaultMargins(m);
      break;
  }
  return e;
}

std::optional<TsSkinEntry> ParsePictureFile(const std::string& v) {
  const auto bang = CharSet("!");
  TsSkinEntry e;
  e.Kind = TsEntryKind::PictureFile;
  e.FileName = ExtractWordAt(1, v, bang);
  // The extension test is case-sensitive: other names are no pictures.
  if (e.FileName.find(".BMP") != std::string::npos)
    e.IsPng = false;
  else if (e.FileName.find(".PNG") != std::string::npos)
    e.IsPng = true;
  else
    return std::nullopt;
  auto& m = e.Mask;
  m.ImageCount = MaskField(cl::StrToInt(ExtractWordAt(2, v, bang)));
  m.MaskType = MaskField(cl::StrToInt(ExtractWordAt(3, v, bang)));
  // Values above itisaGlow are lowered to it, so the cast cannot yield a larger image type.
  m.ImgType = static_cast<TacImgType>(IntMin(MaskField(cl::StrToInt(ExtractWordAt(4, v, bang))), itisaGlow));
  m.DrawMode = 4;
  // The first four words are name, count, mask type and image type; a fifth one commits the value
  // to all four margins. Without them, LoadOwnBitmap computes margins once the picture's size is
  // known.
  e.MarginsGiven = CountWords(v, bang) > 4;
  if (e.MarginsGiven) {
    m.WL = MaskField(cl::StrToInt(ExtractWordAt(5, v, bang)));
    m.WT = MaskField(cl::StrToInt(ExtractWordAt(6, v, bang)));
    m.WR = MaskField(cl::StrToInt(ExtractWordAt(7, v, bang)));
    m.WB = MaskField(cl::StrToInt(ExtractWordAt(8, v, bang)));
  }
  return e;
}

TsSkinEntry ParseRectangle(const std::string& v) {
  const auto outer = CharSet(" ()");
  const auto inner = CharSet(" ,");
  TsSkinEntry e;
  e.Kind = TsEntryKind::Rectangle;
  e.UpperCaseNames = true;
  auto& m = e.Mask;
  // For "#(0,0,90,40)(3,1,2)" the outer split gives "#", "0,0,90,40" and "3,1,2". A space is an
  // outer delimiter as well, so one inside the first parentheses would cut the rectangle short and
  // shift the settings word.
  const std::string rect = ExtractWordAt(2, v, outer);
  m.R = {cl::StrToInt(ExtractWordAt(1, rect, inner)), cl::StrToInt(ExtractWordAt(2, rect, inner)),
         cl::StrToInt(ExtractWordAt(3, rect, inner)), cl::StrToInt(ExtractWordAt(4, rect, inner))};
  const std::string settings = ExtractWordAt(3, v, outer);
  const int words = CountWords(settings, inner);
  // Count, type and border width are raised to their minimum, so a negative number is tolerated
  // there; the draw mode has no such floor and a negative one raises ERangeError.
  m.ImageCount = MaskField(IntMax(cl::StrToInt(ExtractWordAt(1, settings, inner)), 1));
  m.MaskType = MaskField(IntMax(cl::StrToInt(ExtractWordAt(2, settings, inner)), 0));
  m.BorderWidth = words >= 3 ? MaskField(IntMax(cl::StrToInt(ExtractWordAt(3, settings, inner)), 0)) : 0;
  m.DrawMode = words >= 4 ? MaskField(cl::StrToInt(ExtractWordAt(4, settings, inner))) : 1;
  ApplyDefaultMargins(m);
  return e;
}

// The kinds that need no leading character: a "#" rectangle (when Rectangles) or a bitmap of its own.
std::optional<TsSkinEntry> ParseRectangleOrBitmap(const std::string& Value, bool Rectangles) {
  // A lone "#" carries no rectangle and falls through to the bitmap test, which rejects it.
  if (Rectangles && Value != "#" && Value.find('#') != std::string::npos) return ParseRectangle(Value);
  const std::string upper = cl::AnsiUpperCase(Value);
  if (upper.find(".BMP") == std::string::npos) return std::nullopt;
  TsSkinEntry e;
  e.Kind = TsEntryKind::OwnBitmap;
  e.UpperCaseNames = true;
  e.FileName = upper;
  e.Mask.ImgType = itisaBorder;
  // Three images and mask type 1 are assumed for every plain bitmap; LoadOwnBitmap's divisors of 9
  // and 6 rest on these two values.
  e.Mask.ImageCount = 3;
  e.Mask.MaskType = 1;
  return e;
}

}  // namespace

std::uint16_t MaskField(int Value) {
  if (Value < 0 || Value > 0xFFFF) throw cl::ERangeError();
  return static_cast<std::uint16_t>(Value);
}

void ApplyDefaultMargins(TsMaskData& m) {
  // One non-zero margin is enough to keep all four as given, zeros included.
  if (m.WL + m.WT + m.WR + m.WB != 0) return;
  if (m.BorderWidth != 0) {
    m.WL = m.WT = m.WR = m.WB = m.BorderWidth;
    return;
  }
  // The height is divided by mask type + 1 parts. A 90 by 40 rectangle with 3 images and mask type
  // 1 gets side margins of 90 / 9 = 10 and top and bottom margins of 40 / 6 = 6.
  m.WL = m.WR = MaskField(Third(RectWidth(m.R), m.ImageCount));
  m.WT = m.WB = MaskField(Third(RectHeight(m.R), m.MaskType + 1));
}

std::optional<TsSkinEntry> ParseSkinEntry(const std::string& Value) {
  if (Value.empty()) return std::nullopt;
  switch (Value[0]) {
    case '~':
    case '@':
    case '^': return ParseFixed(Value);
    // The answer is final: a "!" value with a lower-case ".bmp" is rejected here and not retried
    // as a plain bitmap name, where letter case would not matter.
    case '!': return ParsePictureFile(Value);
    default: break;
  }
  return ParseRectangleOrBitmap(Value, true);
}

namespace {

// The picture of a picture-file or own-bitmap entry as a mask; false when it is missing.
bool LoadOwnBitmap(const TsPictureSource& source, TsSkinEntry& e) {
  auto bmp = e.IsPng ? LoadSkinPng(source, e.FileName) : LoadSkinBitmap(source, e.FileName);
  if (!bmp) return false;
  auto& m = e.Mask;
  // PNG pictures and "!" bitmaps used as textures keep the pixel format they were loaded with.
  if (!e.IsPng && (e.Kind == TsEntryKind::OwnBitmap || m.ImgType != itisaTexture)) bmp->SetPixelFormat(cl::pf24bit);
  // The rectangle covers the whole picture and must be set before ApplyDefaultMargins, which
  // measures it.
  m.R = {0, 0, bmp->Width(), bmp->Height()};
  if (e.Kind == TsEntryKind::OwnBitmap) {
    // A third of one image across 3 images and 2 rows: a 90 by 36 bitmap gets 10 at the sides and
    // 6 at top and bottom.
    m.WL = m.WR = static_cast<std::uint16_t>(bmp->Width() / 9);
    m.WT = m.WB = static_cast<std::uint16_t>(bmp->Height() / 6);
  } else if (!e.MarginsGiven) {
    ApplyDefaultMargins(m);
  }
  // Moved only after the last use of bmp, which is null from here on.
  m.Bmp = std::move(bmp);
  return true;
}

// The JPEG picture a value names (".JPG" or ".JPEG" in any letter case); null for other values and
// for pictures that are missing or empty.
std::shared_ptr<cl::TJPEGImage> LoadJpegEntry(const TsPictureSource& source, const std::string& value) {
  // The upper-case form is also the name the picture is opened by.
  const std::string name = cl::AnsiUpperCase(value);
  if (name.find(".JPG") == std::string::npos && name.find(".JPEG") == std::string::npos) return nullptr;
  const auto stream = source.Open(name);
  if (!stream) return nullptr;
  auto picture = std::make_shared<cl::TJPEGImage>();
  picture->LoadFromStream(*stream);
  if (picture->Width() == 0) return nullptr;
  return picture;
}

void AppendMask(TsLoadedSkin& skin, const TsSkinEntry& e, const std::string& section, const std::string& key,
                TsSkinManager* manager) {
  TsMaskData m = e.Mask;
  // Only "#" rectangles and plain bitmaps get upper-case names; the other kinds keep the spelling
  // of the options text.
  m.ClassName = e.UpperCaseNames ? cl::AnsiUpperCase(section) : section;
  m.PropertyName = e.UpperCaseNames ? cl::AnsiUpperCase(key) : key;
  m.Manager = manager;
  skin.ma.push_back(std::move(m));
}

}  // namespace

void LoadSkinEntries(const cl::TMemIniFile& Ini, const TsPictureSource& Source, TsSkinManager* Manager,
                     TsLoadedSkin& Skin) {
  Skin.MasterBitmap = LoadMasterBitmap(Source, Ini.ReadString("GLOBALINFO", "MASTERBITMAP", ""));
  cl::TStringList sections, keys;
  Ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    const bool isGlobal = cl::AnsiUpperCase(section) == "GLOBALINFO";
    Ini.ReadSection(section, keys);
    for (int k = 0; k < keys.Count(); ++k) {
      const std::string key = keys.Strings(k);
      // The master bitmap's own name would otherwise parse as a plain bitmap entry and be appended
      // as a mask.
      if (isGlobal && cl::AnsiUpperCase(key) == "MASTERBITMAP") continue;
      auto entry = ParseSkinEntry(Ini.ReadString(section, key, ""));
      if (!entry) continue;
      if ((entry->Kind == TsEntryKind::PictureFile || entry->Kind == TsEntryKind::OwnBitmap) &&
          !LoadOwnBitmap(Source, *entry))
        continue;
      AppendMask(Skin, *entry, section, key, Manager);
    }
  }
}

void LoadSkinPatterns(const cl::TMemIniFile& Ini, const TsPictureSource& Source, TsSkinManager* Manager,
                      TsLoadedSkin& Skin) {
  // Only the patterns are replaced; the texture masks made below are added to those already in ma.
  Skin.pa.clear();
  cl::TStringList sections, keys;
  Ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    Ini.ReadSection(section, keys);
    for (int k = 0; k < keys.Count(); ++k) {
      const std::string key = keys.Strings(k);
      // The default "-" names no JPEG, so a key without a value is skipped.
      auto picture = LoadJpegEntry(Source, Ini.ReadString(section, key, "-"));
      if (!picture) continue;
      // Small pictures are textures; only large ones stay pictures to be tiled.
      if (static_cast<long long>(picture->Width()) * picture->Height() < SmallPatternPixels) {
        // A 299 by 300 picture has 89700 pixels and lands here, while 300 by 300 reaches the limit
        // of 90000 and stays a pattern. The product is formed in 64 bits so that large sizes
        // cannot overflow.
        TsMaskData m;
        m.Bmp = std::make_shared<cl::TBitmap>();
        m.Bmp->SetPixelFormat(cl::pf24bit);
        // The bitmap needs its size before the drawing, or there would be no pixels to receive the
        // picture.
        m.Bmp->SetSize(picture->Width(), picture->Height());
        m.Bmp->Canvas()->Draw(0, 0, picture.get());
        m.ClassName = cl::AnsiUpperCase(section);
        m.PropertyName = cl::AnsiUpperCase(key);
        m.ImgType = itisaTexture;
        m.ImageCount = 1;
        m.Manager = Manager;
        Skin.ma.push_back(std::move(m));
      } else {
        Skin.pa.push_back({std::move(picture), cl::AnsiUpperCase(section), cl::AnsiUpperCase(key)});
      }
    }
  }
}

void LoadCommonSectionEntries(const std::vector<std::string>& CommonSections, const std::string& SkinPath,
                              TsSkinManager* Manager, TsLoadedSkin& Skin) {
  if (CommonSections.empty()) return;
  cl::TStringList lines, sections, keys;
  for (const auto& line : CommonSections) lines.Add(line);
  cl::TMemIniFile ini;
  ini.SetStrings(lines);
  const TsPictureSource folder(nullptr, SkinPath);
  // Passed on as the permission for "#" rectangles, which would have no picture to refer to
  // without a master bitmap.
  const bool hasMaster = Skin.MasterBitmap && !Skin.MasterBitmap->Empty();
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    if (cl::AnsiUpperCase(section) == "GLOBALINFO") continue;
    ini.ReadSection(section, keys);
    for (int k = 0; k < keys.Count(); ++k) {
      const std::string key = keys.Strings(k);
      const std::string value = ini.ReadString(section, key, "-");
      // The fixed-position and picture-file kinds belong to a skin's own text only.
      auto entry = ParseRectangleOrBitmap(value, hasMaster);
      // The order of the tests decides mixed values: a "#" value that also contains ".JPG" is a
      // rectangle when there is a master bitmap, and a value naming a ".BMP" is not tried as a
      // JPEG even if its bitmap is missing.
      if (entry && entry->Kind == TsEntryKind::Rectangle) {
        AppendMask(Skin, *entry, section, key, Manager);
      } else if (entry && entry->Kind == TsEntryKind::OwnBitmap) {
        // Sized like the same entry of the skin's own text, so that painters never divide by zero.
        if (LoadOwnBitmap(folder, *entry)) AppendMask(Skin, *entry, section, key, Manager);
      } else if (auto picture = LoadJpegEntry(folder, value)) {
        Skin.pa.push_back({std::move(picture), cl::AnsiUpperCase(section), cl::AnsiUpperCase(key)});
      }
    }
  }
}

}  // namespace skin
