/*
 * Turns skin options text into flat section records and merges extra sections over them.
 * ReadSectionRecords finds the chain of ancestors of a section first and then resolves its keys
 * along that chain, so a finished record needs no further lookup in its parents.
 * MergeCommonSections works on those finished records, again taking "?" and -1 to mean that a key
 * is not given. Both pass gradient text to ParseSectionGradient, which fills the points kept
 * beside the text.
 */
#include "skin/data/SkinOptions.h"

#include <set>

#include "classlib/MemIniFile.h"
#include "classlib/StringList.h"
#include "classlib/SysUtils.h"
#include "skin/data/SkinColors.h"
#include "skin/paint/Gradients.h"

namespace skin {

namespace {

// Serves both as the default passed to the reader and as the mark tested afterwards, so a key
// whose text really is "?" counts as missing.
const std::string Absent = "?";
const std::string ParentKey = "PARENTCLASS";

// The section and its ancestors through PARENTCLASS, nearest first. Every value of a section is
// looked up along the same chain, so a section's records walk it once instead of once per key.
std::vector<std::string> InheritanceChain(const cl::TMemIniFile& ini, const std::string& section) {
  // The section itself comes first, so its own values win over those of its ancestors.
  std::vector<std::string> chain{section};
  std::set<std::string> visited{cl::AnsiUpperCase(section)};
  for (;;) {
    const std::string parent = ini.ReadString(chain.back(), ParentKey, Absent);
    // An empty parent, a missing one or the section's own name ends the chain.
    if (parent.empty() || parent == Absent || parent == chain.back()) break;
    // Names are compared in upper case so that a loop cannot run forever: with A naming B and B
    // naming "a", the chain is A, B, because "a" becomes the visited "A".
    if (!visited.insert(cl::AnsiUpperCase(parent)).second) break;
    chain.push_back(parent);
  }
  return chain;
}

// The first value along the chain that is not absent.
template <typename T, typename Read>
T ReadInherited(const std::vector<std::string>& chain, const T& absent, Read read) {
  // An empty text differs from "?", so it counts as a value and ends the search.
  for (const std::string& section : chain)
    if (T v = read(section); v != absent) return v;
  return absent;
}

std::string ReadChainString(const cl::TMemIniFile& ini, const std::vector<std::string>& chain, const std::string& key,
                            const std::string& dflt) {
  const auto v =
      ReadInherited<std::string>(chain, Absent, [&](const std::string& s) { return ini.ReadString(s, key, Absent); });
  return v == Absent ? dflt : v;
}

int ReadChainInteger(const cl::TMemIniFile& ini, const std::vector<std::string>& chain, const std::string& key,
                     int dflt) {
  // A written -1 is the same as a missing key: with -1 in the section and 5 in its parent the
  // result is 5, and with -1 all along the chain it is the default.
  const int v = ReadInherited<int>(chain, -1, [&](const std::string& s) { return ini.ReadInteger(s, key, -1); });
  return v == -1 ? dflt : v;
}

bool IsTrue(const std::string& s) { return cl::AnsiUpperCase(s) == "TRUE"; }

}  // namespace

std::string ReadInheritedString(const cl::TMemIniFile& Ini, const std::string& Section, const std::string& Key,
                                const std::string& Default) {
  return ReadChainString(Ini, InheritanceChain(Ini, Section), Key, Default);
}

int ReadInheritedInteger(const cl::TMemIniFile& Ini, const std::string& Section, const std::string& Key, int Default) {
  return ReadChainInteger(Ini, InheritanceChain(Ini, Section), Key, Default);
}

// GLOBALINFO is read directly, without following PARENTCLASS. The fields are filled one after
// another, so a conversion error leaves the earlier ones already changed; LoadSkin then drops the
// whole new skin.
void ReadGlobalInfo(const cl::TMemIniFile& Ini, TsSkinData& d) {
  const std::string g = "GLOBALINFO";
  // A skin file writes its version with a point, whatever the user's separator.
  d.Version = Ini.ReadFloat(g, "VERSION", 0, cl::TFormatSettings{'.'});
  d.Author = Ini.ReadString(g, "AUTHOR", "");
  d.Description = Ini.ReadString(g, "DESCRIPTION", "");
  d.Shadow1Color = Ini.ReadInteger(g, "SHADOW1COLOR", 0);
  d.Shadow1Offset = cl::StrToInt(Ini.ReadString(g, "SHADOW1OFFSET", "0"));
  // A missing blur gives -1, unlike the other shadow values, whose default is 0.
  d.Shadow1Blur = cl::StrToInt(Ini.ReadString(g, "SHADOW1BLUR", "-1"));
  d.Shadow1Transparency = cl::StrToInt(Ini.ReadString(g, "SHADOW1TRANSPARENCY", "0"));
  d.BISpacing = Ini.ReadInteger(g, "BISPACE", 0);
  d.BIVAlign = Ini.ReadInteger(g, "BIVALIGN", 0);
  d.BIRightMargin = Ini.ReadInteger(g, "BIRIGHT", 0);
  d.BILeftMargin = Ini.ReadInteger(g, "BILEFT", 0);
  d.BorderColor = Ini.ReadInteger(g, "BORDERCOLOR", 0);
  d.BICloseGlow = cl::StrToInt(Ini.ReadString(g, "BICONCLOSEGLOW", "0"));
  d.BICloseGlowMargin = cl::StrToInt(Ini.ReadString(g, "BICONCLOSEGLOWMARGIN", "0"));
  d.BIMaxGlow = cl::StrToInt(Ini.ReadString(g, "BICONMAXGLOW", "0"));
  d.BIMaxGlowMargin = cl::StrToInt(Ini.ReadString(g, "BICONMAXGLOWMARGIN", "0"));
  d.BIMinGlow = cl::StrToInt(Ini.ReadString(g, "BICONMINGLOW", "0"));
  d.BIMinGlowMargin = cl::StrToInt(Ini.ReadString(g, "BICONMINGLOWMARGIN", "0"));
}

// No section is left out, so GLOBALINFO gets a record too when the text has it.
TsGeneralDataArray ReadSectionRecords(const cl::TMemIniFile& Ini) {
  cl::TStringList names;
  Ini.ReadSections(names);
  TsGeneralDataArray result;
  result.reserve(static_cast<std::size_t>(names.Count()));
  for (int i = 0; i < names.Count(); ++i) {
    const std::string s = names.Strings(i);
    const std::vector<std::string> chain = InheritanceChain(Ini, s);
    auto integer = [&](const char* key, int dflt) { return ReadChainInteger(Ini, chain, key, dflt); };
    auto boolean = [&](const char* key) { return IsTrue(ReadChainString(Ini, chain, key, "FALSE")); };
    TsGeneralData g;
    g.ClassName = s;
    // Read from the section alone: the record names its direct parent, and a lookup along the
    // chain would give a section without a parent the one of an ancestor.
    g.ParentClass = Ini.ReadString(s, ParentKey, "");
    g.Color = SkinColorToRGB(integer("COLOR", 0xFFFFFF));
    const char* fontKeys[5] = {"FONTCOLOR", "TCLEFT", "TCTOP", "TCRIGHT", "TCBOTTOM"};
    const char* hotFontKeys[5] = {"HOTFONTCOLOR", "HOTTCLEFT", "HOTTCTOP", "HOTTCRIGHT", "HOTTCBOTTOM"};
    // Slot 0 is the font colour, 0 by default; slots 1 to 4 hold the left, top, right and bottom
    // keys and stay -1 when no section of the chain gives them.
    for (int k = 0; k < 5; ++k) {
      g.FontColor[k] = integer(fontKeys[k], k == 0 ? 0 : -1);
      g.HotFontColor[k] = integer(hotFontKeys[k], k == 0 ? 0 : -1);
    }
    g.GiveOwnFont = boolean("GIVEOWNFONT");
    g.GlowCount = integer("GLOW", 0);
    g.GlowMargin = integer("GLOWMARGIN", 0);
    g.ReservedBoolean = boolean("RESERVEDBOOLEAN");
    g.Transparency = integer("TRANSPARENCY", 0);
    g.GradientPercent = integer("GRADIENTPERCENT", 0);
    // The default is the single blank that ParseSectionGradient skips, so a section without a
    // gradient keeps an empty point list.
    g.GradientData = ReadChainString(Ini, chain, "GRADIENTDATA", " ");
    ParseSectionGradient(g.GradientData, g.GradientArray);
    g.ImagePercent = integer("IMAGEPERCENT", 0);
    g.ShowFocus = boolean("SHOWFOCUS");
    g.FadingEnabled = boolean("FADINGENABLED");
    g.FadingIterations = integer("FADINGITERATIONS", 5);
    g.HotColor = integer("HOTCOLOR", 0xFFFFFF);
    g.HotTransparency = integer("HOTTRANSPARENCY", 0);
    g.HotGradientPercent = integer("HOTGRADIENTPERCENT", 0);
    g.HotGradientData = ReadChainString(Ini, chain, "HOTGRADIENTDATA", "");
    ParseSectionGradient(g.HotGradientData, g.HotGradientArray);
    g.HotImagePercent = integer("HOTIMAGEPERCENT", 0);
    result.push_back(std::move(g));
  }
  return result;
}

std::vector<std::string> NormaliseCommonSections(const std::vector<std::string>& Lines) {
  std::vector<std::string> result;
  result.reserve(Lines.size());
  for (auto line : Lines) {
    // Only the space character is removed, inside names and values too: "COLOR = 255" becomes
    // "COLOR=255". A line counts as a comment only when ";" is its very first character.
    if (!line.starts_with(";")) std::erase(line, ' ');
    result.push_back(std::move(line));
  }
  return result;
}

// Extra sections are applied in their order, so one that is appended can be the base of a later
// one. Inheritance was resolved when the records were read: changing a section here does not reach
// records that had already taken values from it.
void MergeCommonSections(const TIniSections& Extra, TsGeneralDataArray& Sections) {
  for (const auto& extra : Extra) {
    const std::string& s = extra.Name;
    TsGeneralData* target = nullptr;
    // The name must match in letter case here, while the search for a base section below ignores
    // case.
    for (auto& g : Sections)
      if (g.ClassName == s) {
        target = &g;
        break;
      }
    // For a section that exists already, PARENTCLASS in the extra text is not looked at and the
    // record keeps its parent.
    const bool isNew = target == nullptr;
    TsGeneralData record;
    if (isNew) {
      record.ClassName = s;
      record.ParentClass = cl::AnsiUpperCase(ReadIniValue(Extra, s, ParentKey, "-1"));
      for (const auto& g : Sections)
        if (cl::AnsiUpperCase(g.ClassName) == record.ParentClass) {
          // The copy brings the name and parent of the base section with it, so both are set again
          // afterwards. Without a matching base the record keeps its initial values and takes just
          // the keys that are given.
          record = g;
          record.ClassName = s;
          record.ParentClass = cl::AnsiUpperCase(ReadIniValue(Extra, s, ParentKey, "-1"));
          break;
        }
      // The new record is filled outside the vector and appended at the end of the pass, so no
      // pointer into Sections is in use when the vector grows.
      target = &record;
    }
    auto& g = *target;
    auto number = [&](const char* key, auto& field) {
      // A field changes only when the key is given: over a transparency of 10, a given 40 makes it
      // 40, while a missing key leaves 10.
      const int v = ReadIniNumber(Extra, s, key, -1);
      if (v != -1) field = v;
    };
    auto gradient = [&](const char* key, std::string& field, TsGradArray& points) {
      const std::string v = ReadIniValue(Extra, s, key, Absent);
      if (v == Absent) return;
      field = v;
      ParseSectionGradient(field, points);
    };
    auto flag = [&](const char* key, bool& field) {
      const std::string v = ReadIniValue(Extra, s, key, Absent);
      // A given text other than "TRUE" clears the flag; a missing key keeps it.
      if (v != Absent) field = v == "TRUE";
    };
    number("COLOR", g.Color);
    flag("RESERVEDBOOLEAN", g.ReservedBoolean);
    flag("GIVEOWNFONT", g.GiveOwnFont);
    if (isNew) {
      // Glow is never inherited from the base section.
      g.GlowCount = ReadIniNumber(Extra, s, "GLOW", 0);
      g.GlowMargin = ReadIniNumber(Extra, s, "GLOWMARGIN", 0);
    } else {
      // An existing section keeps its own glow when the extra text gives none, whereas a new one
      // starts from 0.
      number("GLOW", g.GlowCount);
      number("GLOWMARGIN", g.GlowMargin);
    }
    const char* fontKeys[5] = {"FONTCOLOR", "TCLEFT", "TCTOP", "TCRIGHT", "TCBOTTOM"};
    const char* hotFontKeys[5] = {"HOTFONTCOLOR", "HOTTCLEFT", "HOTTCTOP", "HOTTCRIGHT", "HOTTCBOTTOM"};
    for (int k = 0; k < 5; ++k) {
      number(fontKeys[k], g.FontColor[k]);
      number(hotFontKeys[k], g.HotFontColor[k]);
    }
    number("TRANSPARENCY", g.Transparency);
    number("GRADIENTPERCENT", g.GradientPercent);
    number("IMAGEPERCENT", g.ImagePercent);
    gradient("GRADIENTDATA", g.GradientData, g.GradientArray);
    flag("SHOWFOCUS", g.ShowFocus);
    flag("FADINGENABLED", g.FadingEnabled);
    number("FADINGITERATIONS", g.FadingIterations);
    number("HOTCOLOR", g.HotColor);
    number("HOTTRANSPARENCY", g.HotTransparency);
    number("HOTGRADIENTPERCENT", g.HotGradientPercent);
    gradient("HOTGRADIENTDATA", g.HotGradientData, g.HotGradientArray);
    number("HOTIMAGEPERCENT", g.HotImagePercent);
    if (isNew) Sections.push_back(std::move(record));
  }
}

void ParseSectionGradient(const std::string& Data, TsGradArray& Points) {
  // For the blank, Points is left exactly as the caller passed it.
  if (Data != " ") ParseGradientData(Data, Points);
}

}  // namespace skin
