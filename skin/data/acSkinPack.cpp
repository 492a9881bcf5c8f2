/*
 * Unpacks a skin in one forward pass. UnpackSkinData tests the magic, then ReadEntries walks the
 * entries through a PackedReader, which holds the read position. The options entry goes to Options
 * and the others to ImageList in stored order. If reading throws, a scope guard empties the
 * convertor, so a caller never finds half a skin in it.
 */
#include "skin/data/acSkinPack.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "classlib/SysUtils.h"
#include "platform/ScopeGuard.h"

namespace skin {

namespace {

// A cursor over borrowed bytes: they must outlive the reader and the spans it hands out, and m_pos
// never passes their end.
class PackedReader {
 public:
  explicit PackedReader(std::span<const std::uint8_t> data) : m_data(data) {}

  std::size_t Remaining() const { return m_data.size() - m_pos; }

  std::int32_t ReadInt32() {
    const auto bytes = Take(4, "entry header");
    // Least significant byte first, whatever the host's order: the bytes 10 02 00 00 in hex give
    // 0x210, which is 528.
    const std::uint32_t v = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                            (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(v);
  }

  std::span<const std::uint8_t> Take(std::size_t n, const char* what) {
    // Compared with what remains, since adding n to the position could wrap round.
    if (n > Remaining()) throw EPackedSkinError(std::string("Packed skin is truncated in its ") + what);
    const auto part = m_data.subspan(m_pos, n);
    m_pos += n;
    return part;
  }

  // Inflates one zlib stream from the current position: the first Size bytes are returned, the rest of
  // the stream is decoded only to find its end, where the reader then stands.
  std::vector<std::uint8_t> Inflate(std::size_t Size) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw EPackedSkinError("Packed skin: inflate cannot start");
    std::vector<std::uint8_t> out;
    std::uint8_t scratch[16384];
    const auto input = m_data.subspan(m_pos);
    // zlib counts input in 32-bit units; a container never comes near that.
    z.next_in = const_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(input.size(), 0xFFFFFFFFu));
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
      const bool filling = out.size() < Size;
      std::size_t chunk = sizeof scratch;
      if (filling) {
        // Memory grows by at most 1 MiB a round, so an entry that states 64 MiB but holds little
        // fails before much is allocated. A Size of 2.5 MiB is filled in steps of 1, 1 and 0.5.
        chunk = std::min<std::size_t>(Size - out.size(), 1 << 20);
        out.resize(out.size() + chunk);
        // Worked out after the resize, which may have moved the buffer.
        z.next_out = out.data() + out.size() - chunk;
      } else {
        z.next_out = scratch;
      }
      z.avail_out = static_cast<uInt>(chunk);
      rc = inflate(&z, Z_NO_FLUSH);
      // Cuts off what inflate left unfilled, so that out.size() counts real bytes: a chunk of 1000
      // with 300 left over adds 700.
      if (filling) out.resize(out.size() - z.avail_out);
      if (rc == Z_STREAM_END) break;
      if (rc != Z_OK) {
        inflateEnd(&z);
        // Z_BUF_ERROR means that no progress was possible; as there is output room in each round,
        // the input must have run out.
        throw EPackedSkinError(rc == Z_BUF_ERROR ? "Packed skin entry is truncated" : "Packed skin entry is damaged");
      }
    }
    // With 500 bytes offered and 380 left untouched, the stream took 120, and the next entry
    // starts right behind them.
    const std::size_t consumed = input.size() - z.avail_in;
    inflateEnd(&z);
    // Only a shortfall is an error; bytes beyond Size went to scratch and are dropped.
    if (out.size() < Size) throw EPackedSkinError("Packed skin entry is shorter than its stated size");
    m_pos += consumed;
    return out;
  }

 private:
  std::span<const std::uint8_t> m_data;
  std::size_t m_pos = 0;
};

// Refuses negative values before the callers cast to size_t, where -1 would become a huge length.
// 0 passes, so empty names and empty entries are accepted.
std::int32_t ReadLength(PackedReader& reader, std::int32_t limit, const char* what) {
  const std::int32_t v = reader.ReadInt32();
  if (v < 0 || v > limit) throw EPackedSkinError(std::string("Packed skin has an invalid ") + what);
  return v;
}

bool HasBitmapExtension(const std::string& name) {
  // Separators are searched for along with the dot, so that a dot in a folder name does not count:
  // "a.bmp\face" stops at the backslash and gives false.
  const auto dot = name.find_last_of(".\\/:");
  return dot != std::string::npos && name[dot] == '.' && cl::AnsiUpperCase(name.substr(dot)) == ".BMP";
}

void ReadEntries(TacSkinConvertor& c, PackedReader& reader) {
  const std::int32_t count = reader.ReadInt32();
  // A count of 0 or less is no error: the skin is empty and still reported as Unpacked.
  if (count < 1) return;
  if (count > MaxPackedEntries) throw EPackedSkinError("Packed skin has too many entries");
  const std::string optionsName = cl::AnsiUpperCase(PackedSkinOptionsName);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto nameLength = ReadLength(reader, MaxPackedNameLength, "name length");
    const auto nameBytes = reader.Take(static_cast<std::size_t>(nameLength), "entry name");
    std::string name(nameBytes.begin(), nameBytes.end());
    const auto size = ReadLength(reader, MaxPackedEntrySize, "entry size");
    auto data = reader.Inflate(static_cast<std::size_t>(size));
    if (cl::AnsiUpperCase(name) == optionsName) {
      // A second options entry is dropped: the first one describes the skin.
      if (!c.Options) c.Options = std::move(data);
      continue;
    }
    // Has to come before the next line, which moves name away.
    const bool isBitmap = HasBitmapExtension(name);
    c.ImageList.push_back(TacImageItem{std::move(name), isBitmap, std::move(data)});
  }
}

}  // namespace

// The result points into ImageList and is invalid once the list is cleared or refilled.
const TacImageItem* TacSkinConvertor::FindImage(const std::string& Name) const {
  const std::string wanted = cl::AnsiUpperCase(Name);
  for (const auto& item : ImageList)
    if (cl::AnsiUpperCase(item.Name) == wanted) return &item;
  return nullptr;
}

void ClearConvertor(TacSkinConvertor& Convertor) {
  Convertor.ImageList.clear();
  Convertor.ImageCount = 0;
  Convertor.Options.reset();
  Convertor.PackedData.clear();
}

TacUnpackResult UnpackSkinData(std::unique_ptr<TacSkinConvertor>& Convertor, std::span<const std::uint8_t> Data) {
  if (!Convertor) Convertor = std::make_unique<TacSkinConvertor>();
  TacSkinConvertor& c = *Convertor;
  // PackedData is left alone here: Data may be a view of it, and clearing it would invalidate the
  // bytes about to be read.
  c.ImageList.clear();
  c.ImageCount = 0;
  c.Options.reset();
  if (Data.size() < sizeof PackedSkinMagic || std::memcmp(Data.data(), PackedSkinMagic, sizeof PackedSkinMagic) != 0) {
    ClearConvertor(c);
    Convertor.reset();
    return TacUnpackResult::NotPacked;
  }
  PackedReader reader(Data.subspan(sizeof PackedSkinMagic));
  win::DismissableScopeGuard clear([&c] { ClearConvertor(c); });
  ReadEntries(c, reader);
  clear.Dismiss();
  // Set after the last entry is in, so a count above 0 belongs to a completely read list.
  c.ImageCount = static_cast<int>(c.ImageList.size());
  return TacUnpackResult::Unpacked;
}

}  // namespace skin
