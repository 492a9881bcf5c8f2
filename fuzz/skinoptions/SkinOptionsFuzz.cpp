// Options text from arbitrary bytes: sections with parent chains, global values, extra sections, the
// picture entries of every value and the lookups over the result. Only conversion and range errors
// may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "classlib/Exceptions.h"
#include "classlib/MemIniFile.h"
#include "classlib/StringList.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinEntries.h"
#include "skin/data/SkinOptions.h"

using namespace skin;

namespace {

// False for the load's documented failures: a number that is no number or does not fit.
template <typename Step>
bool Survives(Step step) {
  try {
    step();
    return true;
  } catch (const cl::EConvertError&) {
  } catch (const cl::ERangeError&) {
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cl::TStringList lines;
  lines.SetText(std::string(reinterpret_cast<const char*>(data), size));
  cl::TMemIniFile ini;
  ini.SetStrings(lines);

  TsLoadedSkin skin;
  Survives([&] { ReadGlobalInfo(ini, skin.SkinData); });
  if (!Survives([&] { skin.gd = ReadSectionRecords(ini); })) return 0;

  std::vector<std::string> raw;
  for (int i = 0; i < lines.Count(); ++i) raw.push_back(lines.Strings(i));
  TIniSections extra;
  ParseIniSections(NormaliseCommonSections(raw), extra);
  if (!Survives([&] { MergeCommonSections(extra, skin.gd); })) return 0;

  cl::TStringList keys;
  for (const auto& g : skin.gd) {
    ini.ReadSection(g.ClassName, keys);
    for (int k = 0; k < keys.Count(); ++k) {
      std::optional<TsSkinEntry> entry;
      Survives([&] { entry = ParseSkinEntry(ini.ReadString(g.ClassName, keys.Strings(k), "")); });
      if (!entry) continue;
      entry->Mask.ClassName = g.ClassName;
      entry->Mask.PropertyName = keys.Strings(k);
      skin.ma.push_back(entry->Mask);
    }
  }
  skin.FillConstantIndexes();
  skin.FillSectionBorderIndexes();
  for (std::size_t i = 0; i < skin.ma.size(); ++i) {
    const int m = static_cast<int>(i);
    if (skin.GetMaskMarginLeft(m) < -0x10000 || skin.GetMaskMarginTop(m) < -0x10000) std::abort();
    MaskImageWidth(skin.ma[i]);
    MaskImageHeight(skin.ma[i]);
  }
  for (std::size_t i = 0; i < skin.gd.size(); ++i) {
    const int b = skin.gd[i].BorderIndex;
    if (b != -1 && !skin.IsValidImgIndex(b)) std::abort();
  }
  return 0;
}
