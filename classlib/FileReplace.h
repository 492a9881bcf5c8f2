#pragma once
// Writing a whole file so that a crash, a kill or a full disk at any moment leaves either the old
// file or the new one, never a mix or an empty file: the bytes go into a file beside it, reach the
// disk, and only then take its name.
#include <string_view>

#include <sys/types.h>

#include "classlib/Types.h"

namespace cl {

// 0, or the system's error number (errno; SystemErrorText words it) when the new bytes cannot be made
// to stand: the old file is then untouched and nothing is left beside it. A name that is a symbolic
// link keeps the link and replaces the file it points to.
[[nodiscard]] int ReplaceFileContents(const String& fileName, std::string_view bytes);

// The system calls the replacement makes, in this order; tests swap them to fail or stop it part way.
struct TFileReplaceCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};
TFileReplaceCalls& FileReplaceCalls();

}  // namespace cl
