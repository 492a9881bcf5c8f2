#include "platform/system/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string Home() {
  std::string home = Env("HOME");
  return home.empty() ? std::string("/tmp") : home;
}

// An XDG base folder; relative values are invalid by that convention and ignored.
std::string XdgFolder(const char* name, const char* fallbackUnderHome) {
  const std::string value = Env(name);
  if (!value.empty() && value.front() == '/') return value;
  return Home() + "/" + fallbackUnderHome;
}

}  // namespace

std::string RegistryDatabasePath() {
  const std::string value = Env("VESPERINE_REGISTRY");
  return value.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") + "/vesperine/registry.sqlite3" : value;
}

std::string DrivesFolder() {
  const std::string value = Env("VESPERINE_DRIVES");
  return value.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") + "/vesperine/drives" : value;
}

std::string RuntimeFolder() {
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  if (!runtime.empty() && runtime.front() == '/') return runtime + "/vesperine";
  return "/tmp/vesperine-" + std::to_string(getuid());
}

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace win
