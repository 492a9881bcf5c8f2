// Packed skin reader on arbitrary bytes: it must accept, reject or throw its own error, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "skin/data/acSkinPack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TacSkinConvertor> reader;
  try {
    if (UnpackSkinData(reader, {data, size}) == TacUnpackResult::Unpacked) {
      if (reader->ImageCount != static_cast<int>(reader->ImageList.size())) std::abort();
      for (const auto& item : reader->ImageList)
        if (reader->FindImage(item.Name) == nullptr) std::abort();
    } else if (reader) {
      std::abort();
    }
  } catch (const EPackedSkinError&) {
    if (!reader || reader->Options || !reader->ImageList.empty()) std::abort();
  }
  return 0;
}
