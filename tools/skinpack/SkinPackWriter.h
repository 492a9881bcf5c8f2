#pragma once
// Writes the packed skin container: "ASzf", the entry count, then per entry the name, the unpacked
// size and one zlib stream. The output depends only on the entries and their order.
#include <cstdint>
#include <string>
#include <vector>

struct PackedSkinEntry {
  std::string Name;
  std::vector<std::uint8_t> Data;
};

inline constexpr int PackedSkinCompressionLevel = 9;

std::vector<std::uint8_t> WritePackedSkin(const std::vector<PackedSkinEntry>& Entries);
// One zlib stream of Data at the fixed compression level.
std::vector<std::uint8_t> DeflateZlib(const std::vector<std::uint8_t>& Data);
// The entries of a skin folder in a fixed order: "Options.dat" (any letter case) first, then the
// other regular files by byte order of their names. Sub-folders and hidden files are left out.
std::vector<PackedSkinEntry> ReadSkinFolder(const std::string& Folder);
