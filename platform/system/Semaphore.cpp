/*
 * Creates semaphore handles and decides whether a name is already in use, within this process and
 * across processes. Create checks the arguments, then looks the name up in a table of weak
 * references; a live entry is shared, otherwise HoldName claims the name through a lock file. Each
 * handle's object shares ownership of the NamedObject, whose destructor closes the descriptor and
 * so gives the name up with the last handle. Locks are taken in the order table mutex, guard file,
 * name file.
 */
#include "platform/system/Semaphore.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"
#include "platform/system/UserFolders.h"

namespace win {
namespace {

// One named semaphore as this process holds it; the shared lock lives as long as the descriptor.
struct NamedObject {
  // -1 means no file is open. The destructor also cleans up after a HoldName that failed once the
  // file was open.
  int lockFd = -1;
  ~NamedObject() {
    if (lockFd >= 0) close(lockFd);
  }
};

class SemaphoreObject : public KernelObject {
 public:
  explicit SemaphoreObject(std::shared_ptr<NamedObject> named) : m_named(std::move(named)) {}

 private:
  std::shared_ptr<NamedObject> m_named;  // null for an unnamed semaphore
};

struct SemaphoreState {
  std::mutex mutex;
  // Weak, so that the table itself does not keep a name in use. An expired entry counts as absent
  // and is overwritten by the next creation.
  std::map<std::u16string, std::weak_ptr<NamedObject>> named;
};

SemaphoreState& State() {
  static SemaphoreState state;
  return state;
}

// Retries when a signal interrupts the wait; other failures, a refused non-blocking lock among
// them, go back to the caller.
int Flock(int fd, int operation) {
  int rc;
  while ((rc = flock(fd, operation)) != 0 && errno == EINTR) {
  }
  return rc;
}

// Lock files are named after the object: plain characters stay, others become %XXXX; a name
// too long for a file name becomes a hash of itself.
std::string LockFileName(const std::u16string& name) {
  // "My App" becomes "My%0020App". "%" is itself escaped, so two short names cannot meet in one
  // file, and "/" cannot lead out of the folder.
  std::string escaped;
  for (const char16_t c : name) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' ||
        c == u'.') {
      escaped.push_back(static_cast<char>(c));
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "%%%04X", static_cast<unsigned>(c));
      escaped += code;
    }
  }
  // The prefix and suffix add 9 characters, which keeps the file name within the usual limit of
  // 255 bytes.
  if (escaped.size() <= 200) return "sem-" + escaped + ".lock";
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char16_t c : name) {
    hash = (hash ^ (c & 0xFF)) * 1099511628211ull;
    hash = (hash ^ (c >> 8)) * 1099511628211ull;
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("sem-hash-") + text + ".lock";
}

// The runtime folder, made when missing; refused unless it is a real folder of this user.
std::optional<std::string> RuntimeFolderChecked() {
  const std::string folder = RuntimeFolder();
  if (!MakeFolders(folder)) return std::nullopt;
  struct stat info {};
  // lstat looks at the entry itself, so a symbolic link is refused even when it leads to a folder.
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return std::nullopt;
  return folder;
}

// O_CLOEXEC matters for the lock's lifetime: a started program that inherited the descriptor would
// keep the name in use after this process closed it.
int OpenPrivate(const std::string& path) { return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); }

// Takes the name's lock: exclusive first to learn whether anyone holds it, then shared. The guard
// lock keeps other processes from testing between the two steps.
DWORD HoldName(const std::u16string& name, NamedObject& object, bool& existed) {
  const auto folder = RuntimeFolderChecked();
  if (!folder) return ERROR_PATH_NOT_FOUND;
  const int guard = OpenPrivate(*folder + "/objects.guard");
  if (guard < 0) return ERROR_ACCESS_DENIED;
  DWORD error = ERROR_SUCCESS;
  if (Flock(guard, LOCK_EX) != 0) {
    error = ERROR_ACCESS_DENIED;
  } else {
    object.lockFd = OpenPrivate(*folder + "/" + LockFileName(name));
    if (object.lockFd < 0) {
      error = ERROR_ACCESS_DENIED;
    } else {
      // Other holders have a shared lock, which makes this non-blocking attempt fail. Success
      // means that nobody held the name.
      existed = Flock(object.lockFd, LOCK_EX | LOCK_NB) != 0;
      // Exclusive locks on name files are taken only under the guard, so this does not wait for
      // another creator. It also turns an exclusive lock just won into a shared one, letting later
      // processes join.
      if (Flock(object.lockFd, LOCK_SH) != 0) error = ERROR_ACCESS_DENIED;
    }
  }
  // Closing releases the guard, which must stay held until the shared lock is in place.
  close(guard);
  return error;
}

HANDLE Create(LONG initialCount, LONG maximumCount, std::u16string name) {
  if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (name.empty()) {
    SetLastError(ERROR_SUCCESS);
    return AddKernelObject(std::make_unique<SemaphoreObject>(nullptr));
  }
  // The length is tested with the prefix still on, so "Local\" counts towards the limit.
  if (name.size() > MAX_PATH) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return nullptr;
  }
  // At most one prefix is removed: "Local\App" and "App" name the same object, while
  // "Local\Global\App" still holds a backslash and is refused below.
  for (const std::u16string_view prefix : {u"Local\\", u"Global\\"}) {
    if (name.compare(0, prefix.size(), prefix) == 0) {
      name.erase(0, prefix.size());
      break;
    }
  }
  if (name.find(u'\\') != std::u16string::npos) {
    SetLastError(ERROR_BAD_PATHNAME);
    return nullptr;
  }

  auto& state = State();
  // Held through HoldName as well, so two threads creating the same name cannot both miss it in
  // the table and lock the file separately.
  std::lock_guard lock(state.mutex);
  if (auto held = state.named[name].lock()) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return AddKernelObject(std::make_unique<SemaphoreObject>(std::move(held)));
  }
  auto object = std::make_shared<NamedObject>();
  bool existed = false;
  if (const DWORD error = HoldName(name, *object, existed)) {
    // The lookup above inserted an empty entry for the name; a failed creation takes it out again.
    state.named.erase(name);
    SetLastError(error);
    return nullptr;
  }
  state.named[name] = object;
  const HANDLE handle = AddKernelObject(std::make_unique<SemaphoreObject>(std::move(object)));
  // Set after the handle is made, so that nothing in between replaces the answer. The handle is
  // valid in both cases.
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

}  // namespace

HANDLE CreateSemaphoreA(const SECURITY_ATTRIBUTES*, LONG initialCount, LONG maximumCount, LPCSTR name) {
  return Create(initialCount, maximumCount, name ? AnsiToWide(name) : std::u16string());
}

HANDLE CreateSemaphoreW(const SECURITY_ATTRIBUTES*, LONG initialCount, LONG maximumCount, LPCWSTR name) {
  return Create(initialCount, maximumCount, name ? std::u16string(name) : std::u16string());
}

}  // namespace win
