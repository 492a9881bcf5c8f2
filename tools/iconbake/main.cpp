// iconbake FILE: draws the pixels of the system's icons from their pictures and writes them as the
// C++ table the platform carries (platform/gdi/SystemIconPixels.inc). Run it again whenever a picture
// in platform/gdi/SystemIconPictures.cpp changes; a platform test holds the two together.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/gdi/SystemIconPictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: iconbake FILE\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  const auto pictures = win::gdi::SystemIconPictures();
  out << "// The pixels of the system's icons, written by tools/iconbake from platform/gdi/SystemIconPictures.cpp\n"
         "// (one table of 32 x 32 straight-alpha pixels per picture, in the order of SystemIconPictures()).\n"
         "// Do not edit: run iconbake again.\n"
      << "constexpr std::uint32_t kSystemIconPixels[" << pictures.size() << "][" << win::gdi::kSampledIconSize << " * "
      << win::gdi::kSampledIconSize << "] = {\n";
  for (const auto& picture : pictures) {
    const auto icon = win::gdi::DrawSampledIcon(picture.picture);
    out << "    {";
    for (std::size_t i = 0; i < icon->colour.size(); ++i) {
      char word[16];
      std::snprintf(word, sizeof word, "0x%08X", static_cast<unsigned>(icon->colour[i]));
      out << (i == 0 ? "" : i % 8 == 0 ? ",\n     " : ", ") << word;
    }
    out << "},\n";
  }
  out << "};\n";
  return out ? 0 : 1;
}
