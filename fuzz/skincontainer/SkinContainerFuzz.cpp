// Packed skin reader on arbitrary bytes: it must accept, reject or throw its own error, never more.
// What it accepts is then loaded as a stored skin: options, master bitmap and pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/acSkinPack.h"

using namespace skin;

namespace {

struct IgnoredNotices : TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

// The class library's exceptions (damaged pictures, bad numbers) are the load's documented failures.
void LoadAsStoredSkin(std::span<const std::uint8_t> data) {
  TsSkinRequest request;
  request.SkinDirectory = "Z:\\none";
  TsStoredSkins stored;
  AddPackedSkin(stored, "Fuzzed", data);
  request.StoredSkins = &stored;
  IgnoredNotices notices;
  try {
    const auto result = LoadSkin(request, notices);
    if (!result.Skin || !result.Skin->MasterBitmap) std::abort();
  } catch (const cl::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TacSkinConvertor> reader;
  try {
    if (UnpackSkinData(reader, {data, size}) == TacUnpackResult::Unpacked) {
      if (reader->ImageCount != static_cast<int>(reader->ImageList.size())) std::abort();
      for (const auto& item : reader->ImageList)
        if (reader->FindImage(item.Name) == nullptr) std::abort();
      LoadAsStoredSkin({data, size});
    } else if (reader) {
      std::abort();
    }
  } catch (const EPackedSkinError&) {
    if (!reader || reader->Options || !reader->ImageList.empty()) std::abort();
  }
  return 0;
}
