/*
 * Packs the files of a skin folder into one byte stream, compressing each file separately.
 * ReadSkinFolder gives the entries in a repeatable order, and WritePackedSkin writes a four-byte
 * mark, the entry count and, for each entry, the name length, name, uncompressed size and zlib
 * stream. No compressed size is stored, so a reader finds the end of a stream by inflating it.
 */
#include "tools/skinpack/SkinPackWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zlib.h>

#include "platform/system/CaseFold.h"

namespace {

void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Low byte first, whatever the host's byte order: 0x0102 is written as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool IsOptionsName(const std::string& name) { return win::FoldCaseUtf8(name) == "OPTIONS.DAT"; }

}  // namespace

std::vector<std::uint8_t> DeflateZlib(const std::vector<std::uint8_t>& Data) {
  // compressBound gives the worst-case size; compress2 then replaces it with the real one, to
  // which the buffer is cut.
  uLongf size = compressBound(static_cast<uLong>(Data.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, Data.data(), static_cast<uLong>(Data.size()), PackedSkinCompressionLevel) != Z_OK)
    throw std::runtime_error("compression failed");
  out.resize(size);
  return out;
}

std::vector<std::uint8_t> WritePackedSkin(const std::vector<PackedSkinEntry>& Entries) {
  std::vector<std::uint8_t> out = {'A', 'S', 'z', 'f'};
  PutInt32(out, static_cast<std::uint32_t>(Entries.size()));
  for (const auto& e : Entries) {
    PutInt32(out, static_cast<std::uint32_t>(e.Name.size()));
    out.insert(out.end(), e.Name.begin(), e.Name.end());
    PutInt32(out, static_cast<std::uint32_t>(e.Data.size()));
    const auto packed = DeflateZlib(e.Data);
    out.insert(out.end(), packed.begin(), packed.end());
  }
  return out;
}

std::vector<PackedSkinEntry> ReadSkinFolder(const std::string& Folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
    const auto name = entry.path().filename().string();
    if (entry.is_regular_file() && !name.starts_with(".")) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting by name keeps the output repeatable, with
  // the options file ahead of the rest.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    const auto an = a.filename().string(), bn = b.filename().string();
    const bool ao = IsOptionsName(an), bo = IsOptionsName(bn);
    return ao != bo ? ao : an < bn;
  });
  std::vector<PackedSkinEntry> entries;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    entries.push_back({path.filename().string(), std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                                           std::istreambuf_iterator<char>())});
  }
  return entries;
}
