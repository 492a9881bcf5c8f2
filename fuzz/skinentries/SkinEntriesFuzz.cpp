// One picture entry value from arbitrary bytes: parsed, skipped, or refused with the class library's
// conversion or range error, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "classlib/Exceptions.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinEntries.h"

using namespace skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  std::optional<TsSkinEntry> entry;
  try {
    entry = ParseSkinEntry(value);
  } catch (const cl::EConvertError&) {
    return 0;
  } catch (const cl::ERangeError&) {
    return 0;
  }
  if (!entry) return 0;
  if (entry->Mask.ImgType > itisaGlow) std::abort();
  if ((entry->Kind == TsEntryKind::PictureFile || entry->Kind == TsEntryKind::OwnBitmap) && entry->FileName.empty())
    std::abort();
  TsLoadedSkin skin;
  skin.ma.push_back(entry->Mask);
  skin.GetMaskMarginLeft(0);
  skin.GetMaskMarginTop(0);
  skin.GetMaskMarginRight(0);
  skin.GetMaskMarginBottom(0);
  MaskImageWidth(entry->Mask);
  MaskImageHeight(entry->Mask);
  return 0;
}
