#pragma once
// Reader of packed skins: "ASzf", an entry count, then per entry a name, the unpacked size and one
// zlib stream. No compressed length is stored, so each stream is inflated to find where the next
// entry starts. All lengths and counts come from untrusted bytes and are checked before use.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "classlib/Exceptions.h"

namespace skin {

inline constexpr char PackedSkinMagic[4] = {'A', 'S', 'z', 'f'};
inline constexpr const char* PackedSkinOptionsName = "Options.dat";
inline constexpr const char* NotPackedSkinMessage = "Loaded data is not packed skin file";

// Limits of the reader. A real skin has a handful of entries well below a megabyte each.
inline constexpr std::int32_t MaxPackedEntries = 4096;
inline constexpr std::int32_t MaxPackedNameLength = 1024;
inline constexpr std::int32_t MaxPackedEntrySize = 64 * 1024 * 1024;

// A damaged or truncated container, or one beyond the reader's limits.
class EPackedSkinError : public cl::Exception {
  CL_CLASS(EPackedSkinError, cl::Exception)
 public:
  using cl::Exception::Exception;
};

struct TacImageItem {
  std::string Name;                // as stored
  bool IsBitmap = false;           // the extension, upper-cased, is ".BMP"
  std::vector<std::uint8_t> Data;  // the unpacked bytes
};
using TacImageItems = std::vector<TacImageItem>;

class TacSkinConvertor {
 public:
  int ImageCount = 0;  // number of picture entries read
  TacImageItems ImageList;
  std::optional<std::vector<std::uint8_t>> Options;  // the unpacked options text, when the container had one
  std::vector<std::uint8_t> PackedData;              // packed bytes the reader loaded itself (empty when lent)

  // First picture whose name, upper-cased, equals Name upper-cased; nullptr when there is none.
  const TacImageItem* FindImage(const std::string& Name) const;
};

enum class TacUnpackResult { Unpacked, NotPacked };

// Reads a container. On a wrong magic the reader is emptied and released (Convertor becomes null)
// and NotPacked is returned; the caller shows the warning. A damaged container throws
// EPackedSkinError and leaves the reader emptied.
TacUnpackResult UnpackSkinData(std::unique_ptr<TacSkinConvertor>& Convertor, std::span<const std::uint8_t> Data);
void ClearConvertor(TacSkinConvertor& Convertor);

}  // namespace skin
