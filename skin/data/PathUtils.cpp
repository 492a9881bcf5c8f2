/*
 * Works on directory text without touching the disk, apart from asking the platform for the
 * program's own file name.
 */
#include "skin/data/PathUtils.h"

#include "classlib/FileUtils.h"
#include "platform/system/Paths.h"

namespace skin {

std::string NormalDir(const std::string& Dir) {
  if (Dir.empty() || Dir.back() == '\\') return Dir;
  if (Dir.back() == '/') return Dir.substr(0, Dir.size() - 1) + "\\";
  if (Dir.size() == 1) return Dir + ":\\";
  return Dir + "\\";
}

std::string GetApplicationPath() {
  std::string name(1024, '\0');
  while (true) {
    const auto length = win::GetModuleFileNameA(nullptr, name.data(), static_cast<win::DWORD>(name.size()));
    // A cut-off name returns the full buffer size, so only a smaller length proves it complete.
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    name.resize(name.size() * 2);
  }
  return cl::ExtractFilePath(name);
}

}  // namespace skin
