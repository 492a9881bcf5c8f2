/*
 * Works out the user's folders from environment variables, with fixed fallbacks, and creates
 * folders on demand. XdgFolder supplies the base for the registry, drives and configuration paths;
 * XdgUserFolder reads the configuration file and leaves its parsing to UserDirFromConfig, which
 * touches no disk. Nothing is cached, and apart from MakeFolders no function checks that the
 * folder it names exists.
 */
#include "platform/system/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

// An unset variable and an empty one look the same to callers, so both lead to the fallback.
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

// The carriage return is stripped only at the end, for files with Windows line ends.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A quoted value of the file, its backslash escapes undone; nothing when it is not quoted.
bool Unquote(std::string_view value, std::string& out) {
  // The size test keeps a lone quote from serving as both the opening and the closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
  value = value.substr(1, value.size() - 2);
  out.clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The character after a backslash is taken literally; a backslash with nothing after it stays.
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return true;
}

}  // namespace

std::string HomeFolder() { return Home(); }

std::string XdgBaseFolder(const char* name, const char* fallbackUnderHome) {
  return XdgFolder(name, fallbackUnderHome);
}

// Goes through the text line by line, and the last usable line for the kind wins. Lines with an
// unquoted or relative value are passed over without undoing an earlier match.
std::string UserDirFromConfig(std::string_view config, std::string_view kind, const std::string& home) {
  const std::string key = "XDG_" + std::string(kind) + "_DIR";
  std::string found;
  while (!config.empty()) {
    const std::size_t end = std::min(config.find('\n'), config.size());
    const std::string_view line = Trimmed(config.substr(0, end));
    // The last line may lack a newline; the limit keeps the removal from running past the end.
    config.remove_prefix(std::min(end + 1, config.size()));
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
    if (Trimmed(line.substr(0, equals)) != key) continue;
    std::string value;
    if (!Unquote(Trimmed(line.substr(equals + 1)), value)) continue;
    // "$HOME/Music" with home "/home/u" gives "/home/u/Music". The test of the sixth character
    // keeps "$HOMEWORK" from matching.
    if (value.starts_with("$HOME") && (value.size() == 5 || value[5] == '/'))
      found = home + value.substr(5);
    else if (value.starts_with("/"))
      found = value;
  }
  while (found.size() > 1 && found.back() == '/') found.pop_back();
  return found;
}

std::string XdgUserFolder(std::string_view kind, std::string_view fallback) {
  std::ifstream file(XdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs", std::ios::binary);
  // A file that cannot be opened reads as empty text, which finds no folder and leads to the
  // fallback.
  const std::string config{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::string home = Home();
  const std::string folder = UserDirFromConfig(config, kind, home);
  return folder.empty() ? home + "/" + std::string(fallback) : folder;
}

std::string RegistryDatabasePath() {
  const std::string value = Env("VESPERINE_REGISTRY");
  // An override is used exactly as given, without the absolute-path test that XDG variables get.
  return value.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") + "/vesperine/registry.sqlite3" : value;
}

std::string DrivesFolder() {
  const std::string value = Env("VESPERINE_DRIVES");
  return value.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") + "/vesperine/drives" : value;
}

std::string RuntimeFolder() {
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  if (!runtime.empty() && runtime.front() == '/') return runtime + "/vesperine";
  // The user id keeps the folders of different users apart in the shared /tmp.
  return "/tmp/vesperine-" + std::to_string(getuid());
}

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  // Starts after a leading slash and makes each prefix in turn: "/a/b" makes "/a", then "/a/b". At
  // the end slash is npos and substr gives the whole path.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  // EEXIST above is also what a plain file of that name gives, so the result must be confirmed to
  // be a folder.
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace win
