// skinpack FOLDER OUTPUT: packs a skin folder into one packed skin file.
#include <exception>
#include <fstream>
#include <iostream>

#include "tools/skinpack/SkinPackWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: skinpack FOLDER OUTPUT.asz\n";
    return 2;
  }
  try {
    // Packing is done before the output is opened, since trunc empties an existing file: an
    // exception up to here leaves the old one as it was.
    const auto bytes = WritePackedSkin(ReadSkinFolder(argv[1]));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too: it sets failbit and the write does nothing.
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "skinpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
