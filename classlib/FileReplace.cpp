#include "classlib/FileReplace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "classlib/FileUtils.h"
#include "platform/ScopeGuard.h"

namespace cl {
namespace {

// The file the name stands for: a link's target, so that the link survives the rename.
std::string TargetPath(const String& fileName) {
  const std::string path = HostPath(fileName);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = FileReplaceCalls().write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Writes and flushes the new file; the error number of the first step that failed.
int WriteDurably(const std::string& path, std::string_view bytes, const struct stat* old) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  win::ScopeGuard closeFile([fd] { ::close(fd); });
  // The list keeps the permissions the user gave the old one.
  if (old) ::fchmod(fd, old->st_mode & 07777);
  if (const int error = WriteAll(fd, bytes)) return error;
  return FileReplaceCalls().fsync(fd) == 0 ? 0 : errno;
}

// The rename reaches the disk only with its folder.
void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  FileReplaceCalls().fsync(fd);
  ::close(fd);
}

}  // namespace

TFileReplaceCalls& FileReplaceCalls() {
  static TFileReplaceCalls calls{::write, ::fsync, ::rename};
  return calls;
}

int ReplaceFileContents(const String& fileName, std::string_view bytes) {
  const std::string target = TargetPath(fileName);
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) return EISDIR;

  const std::string temporary = target + ".saving";
  win::DismissableScopeGuard removeTemporary([&] { ::unlink(temporary.c_str()); });
  if (const int error = WriteDurably(temporary, bytes, hadOld ? &old : nullptr)) return error;
  if (FileReplaceCalls().rename(temporary.c_str(), target.c_str()) != 0) return errno;
  removeTemporary.Dismiss();
  SyncDirectory(DirectoryOf(target));
  return 0;
}

}  // namespace cl
