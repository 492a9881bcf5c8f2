#include "classlib/FileUtils.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/Paths.h"

namespace cl {

namespace {

bool IsPathDelimiter(char c) { return c == '\\' || c == '/'; }

// Index just past the last "\", "/" or ":" (0 when there is none).
std::size_t NameStart(const String& fileName) {
  const std::size_t at = fileName.find_last_of("\\/:");
  return at == String::npos ? 0 : at + 1;
}

// Index of the extension's dot, or npos when the name part has none.
std::size_t ExtensionDot(const String& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  if (dot == String::npos || dot < NameStart(fileName)) return String::npos;
  return dot;
}

bool Stat(const String& fileName, struct stat& info) {
  return !fileName.empty() && ::stat(HostPath(fileName).c_str(), &info) == 0;
}

}  // namespace

String SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "The system cannot find the file specified";
    case ENOTDIR: return "The system cannot find the path specified";
    case EACCES:
    case EPERM:
    case EISDIR: return "Access is denied";
    case EROFS: return "The media is write protected";
    case ENOSPC: return "There is not enough space on the disk";
    default: return std::strerror(error);
  }
}

String HostPath(const String& fileName) {
  // Drive letters and "" map onto the host's folders; a name the platform cannot place (a network
  // path) stays as it is and is then simply not found.
  return win::HostPathFromAnsi(fileName).value_or(fileName);
}

bool FileExists(const String& fileName) {
  struct stat info {};
  return Stat(fileName, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const String& directory) {
  struct stat info {};
  return Stat(directory, info) && S_ISDIR(info.st_mode);
}

bool DeleteFile(const String& fileName) { return FileExists(fileName) && ::unlink(HostPath(fileName).c_str()) == 0; }

String ExtractFilePath(const String& fileName) { return fileName.substr(0, NameStart(fileName)); }

String ExtractFileDir(const String& fileName) {
  std::size_t end = NameStart(fileName);
  // "C:\" and "\" stay roots; "C:\dir\" loses its delimiter.
  if (end > 1 && IsPathDelimiter(fileName[end - 1]) && fileName[end - 2] != ':') --end;
  return fileName.substr(0, end);
}

String ExtractFileName(const String& fileName) { return fileName.substr(NameStart(fileName)); }

String ExtractFileExt(const String& fileName) {
  const std::size_t dot = ExtensionDot(fileName);
  return dot == String::npos ? String() : fileName.substr(dot);
}

String ChangeFileExt(const String& fileName, const String& extension) {
  const std::size_t dot = ExtensionDot(fileName);
  return (dot == String::npos ? fileName : fileName.substr(0, dot)) + extension;
}

String IncludeTrailingPathDelimiter(const String& s) {
  if (!s.empty() && IsPathDelimiter(s.back())) return s;
  return s + "\\";
}

String ExcludeTrailingPathDelimiter(const String& s) {
  if (!s.empty() && IsPathDelimiter(s.back())) return s.substr(0, s.size() - 1);
  return s;
}

}  // namespace cl
