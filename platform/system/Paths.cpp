/*
 * Translates paths in both directions between the program's drive-letter form and the host's file
 * system, and answers the current folder and program file in the program's form. Towards the host,
 * a path is reduced to its components, "." and ".." are settled by name, and the remaining names
 * are matched against the disk. Towards the program, symbolic links are resolved first and the
 * drive root that fits most closely supplies the letter. The exported A and W calls build the wide
 * path through these conversions and differ only in the final conversion and character type.
 */
#include "platform/system/Paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"
#include "platform/system/Modules.h"
#include "platform/system/UserFolders.h"

namespace win {
namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsDriveLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Uses lstat, so a symbolic link counts as existing even when its target is gone.
bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// The entry of folder whose name matches name without regard to case; the exact name when it
// exists, the first match in name order otherwise, nullopt when none.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& name) {
  // The exact name is tried first, which spares reading the folder and lets "Readme" win over
  // "README" when both exist.
  if (Exists(folder + "/" + name)) return name;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::nullopt;
  const std::string wanted = FoldCaseUtf8(name);
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    // readdir gives entries in no fixed order; keeping the smallest match makes the choice the
    // same on each call.
    if (FoldCaseUtf8(candidate) == wanted && (!best || candidate < *best)) best = candidate;
  }
  closedir(dir);
  return best;
}

// Splits at either separator and drops empty parts, so "a\\b/" gives "a" and "b".
std::vector<std::u16string> Components(std::u16string_view rest) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    if (end > start) parts.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  while (!getcwd(buffer.data(), buffer.size())) {
    // Only a buffer that is too small is worth another try; after any other failure the root
    // stands in for the folder.
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// The host path of a drive root, with symbolic links resolved when it exists.
std::string RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string result = real;
  std::free(real);
  return result;
}

// The character after the root must be a slash or the end, so "/data/cc" is not taken to be under
// "/data/c". The path must not be empty.
bool IsUnder(const std::string& path, const std::string& root) {
  if (root == "/") return path.front() == '/';
  return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

template <typename Char>
DWORD CopyPath(const std::basic_string<Char>& path, Char* buffer, DWORD length) {
  const auto size = static_cast<DWORD>(path.size());
  // "C:\" has 3 characters: a length of 3 has no room for the NUL and answers 4, while a length of
  // 4 copies and answers 3.
  if (!buffer || length <= size) return size + 1;
  std::memcpy(buffer, path.c_str(), (path.size() + 1) * sizeof(Char));
  return size;
}

std::optional<std::u16string> ProgramFile(HMODULE module) {
  if (module && module != GetModuleHandleA(nullptr)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return std::nullopt;
  }
  std::vector<char> buffer(PATH_MAX);
  // readlink writes no NUL, so the string is built from the length it returns.
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return std::nullopt;
  }
  return ProgramPathFromHost(std::string(buffer.data(), static_cast<std::size_t>(n)));
}

template <typename Char>
DWORD CopyModuleFileName(const std::basic_string<Char>& path, Char* buffer, DWORD size) {
  if (size == 0 || !buffer) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() < size) {
    std::memcpy(buffer, path.c_str(), (path.size() + 1) * sizeof(Char));
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
  }
  // With 10 characters and a size of 10, 9 characters and the NUL are written and the answer is
  // 10, which a full copy never gives.
  std::memcpy(buffer, path.data(), (size - 1) * sizeof(Char));
  buffer[size - 1] = 0;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

}  // namespace

std::optional<std::string> HostPathFromProgram(std::u16string_view path) {
  // This must go before the test for two leading separators, which would otherwise take the prefix
  // for a network path.
  if (path.size() >= 4 && path.substr(0, 4) == u"\\\\?\\") path.remove_prefix(4);  // long-path prefix
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    SetLastError(ERROR_BAD_NETPATH);
    return std::nullopt;
  }
  std::string base;
  bool rooted = true;
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == u':') {
    // The path stays rooted after a drive, so "C:Skins" means the same as "C:\Skins".
    base = DrivesFolder() + "/" + static_cast<char>(FoldChar(path[0]) - u'A' + 'a');
    path.remove_prefix(2);
  } else if (!path.empty() && IsSeparator(path[0])) {
    base = "";
  } else {
    rooted = false;
  }

  // Resolve "." and ".." by name first, so that no path climbs out of its drive.
  std::vector<std::u16string> parts;
  for (auto& part : Components(path)) {
    if (part == u".") continue;
    // "C:\a\..\..\b" ends as "b" on the drive because the surplus ".." is dropped. The relative
    // "a\..\..\b" has no root to stop at and becomes "../b".
    if (part == u".." && !parts.empty() && parts.back() != u"..") {
      parts.pop_back();
    } else if (part != u".." || !rooted) {
      parts.push_back(std::move(part));
    }
  }

  std::vector<std::string> names;
  names.reserve(parts.size());
  for (const auto& part : parts) names.push_back(WideToUtf8(part));
  const auto joined = [&](std::size_t count) {
    std::string path = base;
    for (std::size_t i = 0; i < count; ++i) {
      if (!path.empty() || rooted) path += "/";
      path += names[i];
    }
    return path;
  };
  // Nearly every name the program uses exists as it is written, or all but its last part does: one
  // lstat then stands for the lookups of every folder on the way.
  std::size_t known = 0;  // leading components that exist as written
  // A remaining ".." excludes the shortcut; such relative paths are walked component by component
  // below.
  if (!names.empty() && std::find(names.begin(), names.end(), "..") == names.end()) {
    if (std::string whole = joined(names.size()); Exists(whole)) return whole;
    if (names.size() > 1 && Exists(joined(names.size() - 1))) known = names.size() - 1;
  }
  std::string host = joined(known);
  // The folder to search needs a name of its own, since host is still empty for the root and for
  // the current folder.
  std::string folder = rooted ? (host.empty() ? "/" : host) : known ? "./" + host : ".";
  bool lookingUp = true;  // until a component is missing, later ones cannot exist either
  for (std::size_t i = known; i < names.size(); ++i) {
    std::string name = names[i];
    if (lookingUp && name != "..") {
      if (auto found = FindEntry(folder, name)) {
        name = *found;
      } else {
        // From here on names are kept as written, so the result can also name a file or folder
        // about to be created.
        lookingUp = false;
      }
    }
    if (!host.empty() || rooted) host += "/";
    host += name;
    folder = folder == "/" ? "/" + name : folder + "/" + name;
  }
  if (host.empty()) host = rooted ? "/" : ".";
  return host;
}

std::optional<std::string> HostPathFromAnsi(std::string_view path) { return HostPathFromProgram(AnsiToWide(path)); }

std::u16string ProgramPathFromHost(std::string_view hostPath) {
  std::string path(hostPath);
  if (path.empty() || path.front() != '/') path = CurrentFolder() + "/" + path;
  // Both the path and the drive roots are resolved, as drive entries may be links and only
  // resolved paths can be compared by prefix.
  path = RealPath(path);

  const std::string drives = DrivesFolder();
  std::string bestRoot;
  char bestLetter = 0;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string candidate = drives + "/" + letter;
    if (!Exists(candidate)) continue;
    const std::string root = RealPath(candidate);
    // The longest root wins: with c linked to "/" and d to "/home", "/home/x" becomes "D:\x". On
    // equal length the earlier letter stays.
    if (IsUnder(path, root) && root.size() > bestRoot.size()) {
      bestRoot = root;
      bestLetter = letter;
    }
  }
  std::u16string result;
  std::string rest = path;
  if (bestLetter) {
    result = std::u16string(1, static_cast<char16_t>(bestLetter - 'a' + 'A')) + u":";
    // The root "/" is also the path's leading slash, so cutting it off would lose the separator
    // after the colon.
    rest = bestRoot == "/" ? path : path.substr(bestRoot.size());
    if (rest.empty()) rest = "/";
  }
  // Replacing single bytes is sound in UTF-8, where no byte of a multibyte character equals "/".
  for (char& c : rest) {
    if (c == '/') c = '\\';
  }
  return result + Utf8ToWide(rest);
}

DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer) {
  // The length is counted after the conversion to the code page, so it is in the caller's
  // characters.
  return CopyPath(WideToAnsi(ProgramPathFromHost(CurrentFolder())), buffer, bufferLength);
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer) {
  return CopyPath(ProgramPathFromHost(CurrentFolder()), buffer, bufferLength);
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
  const auto path = ProgramFile(module);
  return path ? CopyModuleFileName(WideToAnsi(*path), fileName, size) : 0;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  const auto path = ProgramFile(module);
  return path ? CopyModuleFileName(*path, fileName, size) : 0;
}

}  // namespace win
