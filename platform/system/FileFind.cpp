/*
 * Answers attribute queries and folder searches from the host's file system. A search is a
 * snapshot: FindFirstFileA reads, filters and sorts the whole folder, hands out the first entry
 * and stores the list behind a handle. FindNextFileA then walks that stored list, so files created
 * or deleted meanwhile make no difference to it, and FindClose drops it. The table of searches is
 * shared between threads under one mutex, which is not held while the folder is read.
 */
#include "platform/system/FileFind.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/HandleTable.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"
#include "platform/system/Paths.h"

namespace win {
namespace {

struct FindSearch {
  std::vector<WIN32_FIND_DATAA> entries;
  // Index of the entry the next FindNextFileA call returns; entries.size() once the list is used
  // up.
  std::size_t next = 0;
};

struct FindState {
  std::mutex mutex;
  HandleTable<HANDLE, FindSearch> searches;
};

FindState& State() {
  static FindState state;
  return state;
}

DWORD Attributes(const std::string& name, const struct stat& info) {
  DWORD attributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (!(info.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  // The size test exempts "." and the last test "..", so ".profile" is hidden but the two folder
  // links are not.
  if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
  return attributes;
}

// Matches "*" and "?" without regard to case.
bool Matches(std::u16string_view pattern, std::u16string_view name) {
  // starP and starN hold the last "*" and where its stretch of the name ends. On a mismatch that
  // "*" takes one more character and matching resumes after it: "*ab" on "aab" fails at the second
  // "a", restarts with starN = 1 and succeeds. "*" is tested before the literal comparison because
  // a host name may itself contain one.
  std::size_t p = 0, n = 0, starP = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || FoldChar(pattern[p]) == FoldChar(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::u16string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // The name is used up, so what is left of the pattern may only have been "*".
  return p == pattern.size();
}

bool MatchesFileName(std::u16string_view pattern, std::u16string_view name) {
  // A shortcut: the ".*" rule below would reduce the pattern to "*" and give the same answer.
  if (pattern == u"*.*") return true;
  if (Matches(pattern, name)) return true;
  // "x.*" also names "x", which has no extension at all.
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*" &&
         Matches(pattern.substr(0, pattern.size() - 2), name);
}

// "\", "C:" and "C:\" list no "." or "..".
bool IsRoot(const std::u16string& folder) {
  return folder == u"\\" || folder == u"/" || ((folder.size() == 2 || folder.size() == 3) && folder[1] == u':');
}

bool FillEntry(const std::string& name, const struct stat& info, WIN32_FIND_DATAA& data) {
  const std::string ansi = Utf8ToAnsi(name);
  // Leaves room for the NUL, and returns before data is written.
  if (ansi.size() >= MAX_PATH) return false;
  data = WIN32_FIND_DATAA{};
  data.dwFileAttributes = Attributes(name, info);
  // stat has no portable creation time, so the modification time fills both fields.
  data.ftCreationTime = FileTimeFromTicks(TicksFromUnixTime(info.st_mtim));
  data.ftLastAccessTime = FileTimeFromTicks(TicksFromUnixTime(info.st_atim));
  data.ftLastWriteTime = data.ftCreationTime;
  // A 5 GiB file, 0x140000000 bytes, gives high 1 and low 0x40000000; folders report 0.
  const auto size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::uint64_t>(info.st_size);
  data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
  std::memcpy(data.cFileName, ansi.c_str(), ansi.size() + 1);
  return true;
}

}  // namespace

DWORD GetFileAttributesA(LPCSTR fileName) {
  if (!fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  const auto host = HostPathFromAnsi(fileName);
  if (!host) return INVALID_FILE_ATTRIBUTES;
  struct stat info {};
  if (stat(host->c_str(), &info) != 0) {
    SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  // Attributes judges the first character for the hidden flag, so it needs the last component
  // alone.
  const auto slash = host->rfind('/');
  return Attributes(slash == std::string::npos ? *host : host->substr(slash + 1), info);
}

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data) {
  if (!pattern || !*pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::u16string full = AnsiToWide(pattern);
  std::u16string folder;
  std::u16string filePattern = full;
  // The separator stays with the folder, so "\*.txt" still searches "\" and IsRoot can recognise
  // it. A pattern ending in a separator leaves filePattern empty, which matches no name.
  const auto split = full.find_last_of(u"\\/");
  if (split != std::u16string::npos) {
    folder = full.substr(0, split + 1);
    filePattern = full.substr(split + 1);
  } else if (full.size() >= 2 && full[1] == u':') {  // "C:*.txt"
    folder = full.substr(0, 2);
    filePattern = full.substr(2);
  }

  const auto hostFolder = HostPathFromProgram(folder);
  if (!hostFolder) return INVALID_HANDLE_VALUE;
  DIR* dir = opendir(hostFolder->c_str());
  if (!dir) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const bool root = IsRoot(folder);
  std::vector<std::pair<std::string, WIN32_FIND_DATAA>> found;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (root && (name == "." || name == "..")) continue;
    // Compared as UTF-16, before the name is reduced to the code page, so characters the code page
    // lacks still count.
    if (!MatchesFileName(filePattern, Utf8ToWide(name))) continue;
    struct stat info {};
    if (stat((*hostFolder + "/" + name).c_str(), &info) != 0) continue;  // a dangling link
    WIN32_FIND_DATAA item;
    // The folded name is kept beside the entry as its sort key.
    if (FillEntry(name, info, item)) found.emplace_back(FoldCaseUtf8(name), item);
  }
  closedir(dir);
  // entries[0] is read below, so an empty result has to leave here, before a handle exists.
  if (found.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto search = std::make_unique<FindSearch>();
  for (auto& [key, item] : found) search->entries.push_back(item);
  *data = search->entries[0];
  search->next = 1;
  auto& state = State();
  // The search is private to this call until it is added, so the lock can wait until now.
  std::lock_guard lock(state.mutex);
  return state.searches.Add(std::move(search));
}

BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATAA* data) {
  auto& state = State();
  // Held through the copy, so two threads sharing a handle get different entries.
  std::lock_guard lock(state.mutex);
  FindSearch* search = state.searches.Find(find);
  if (!search || !data) {
    SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // next stays put at the end, so further calls keep failing the same way.
  if (search->next >= search->entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *data = search->entries[search->next++];
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.searches.Remove(find)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

}  // namespace win
