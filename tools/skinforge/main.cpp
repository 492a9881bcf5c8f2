// skinforge SOURCES OUTPUT: draws a skin from its sources folder (palette.txt, geometry.txt,
// Options.template) into the skin folder OUTPUT (Options.dat, the master bitmap and the PNG pictures).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/skinforge/Forge.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: skinforge SOURCES OUTPUT\n";
    return 2;
  }
  try {
    const std::filesystem::path sources = argv[1], output = argv[2];
    const auto skin =
        ForgeSkin(Palette::Parse(ReadText(sources / "palette.txt")), ParseGeometry(ReadText(sources / "geometry.txt")),
                  ReadText(sources / "Options.template"));
    // A picture dropped from the sources must not linger in the folder that gets packed.
    std::filesystem::remove_all(output);
    std::filesystem::create_directories(output);
    Write(output / "Options.dat", skin.Options.data(), skin.Options.size());
    Write(output / MasterBitmapName, skin.MasterBitmap.data(), skin.MasterBitmap.size());
    for (const auto& picture : skin.Pictures) Write(output / picture.Name, picture.Data.data(), picture.Data.size());
  } catch (const std::exception& e) {
    std::cerr << "skinforge: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
