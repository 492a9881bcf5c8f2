// The user's folder list from arbitrary text: whatever the lines hold, the answer is empty or an
// absolute folder without a final "/" (except the root itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system/UserFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view config(reinterpret_cast<const char*>(data), size);
  for (const char* kind : {"DESKTOP", "DOCUMENTS", "MUSIC"}) {
    const std::string folder = win::UserDirFromConfig(config, kind, "/home/u");
    if (folder.empty()) continue;
    if (folder.front() != '/') std::abort();
    if (folder.size() > 1 && folder.back() == '/') std::abort();
  }
  return 0;
}
