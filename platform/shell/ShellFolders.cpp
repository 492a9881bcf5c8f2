#include "platform/shell/ShellFolders.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/system/Semaphore.h"
#include "platform/system/UserFolders.h"

namespace win {
namespace {

// Blocks carry their size in front, so GetSize can answer.
class ShellMalloc final : public IMalloc {
 public:
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }

  void* Alloc(std::size_t size) override {
    if (size > kLimit) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    return block + kHeader;
  }

  void* Realloc(void* block, std::size_t size) override {
    if (!block) return Alloc(size);
    if (size == 0) {
      Free(block);
      return nullptr;
    }
    void* grown = Alloc(size);
    if (!grown) return nullptr;
    std::memcpy(grown, block, std::min(size, GetSize(block)));
    Free(block);
    return grown;
  }

  void Free(void* block) override {
    if (block) std::free(static_cast<unsigned char*>(block) - kHeader);
  }

  std::size_t GetSize(void* block) override {
    if (!block) return static_cast<std::size_t>(-1);
    std::size_t size = 0;
    std::memcpy(&size, static_cast<unsigned char*>(block) - kHeader, sizeof size);
    return size;
  }

 private:
  static constexpr std::size_t kHeader = alignof(std::max_align_t);
  static constexpr std::size_t kLimit = std::size_t{1} << 40;
};

ShellMalloc& Allocator() {
  static ShellMalloc allocator;
  return allocator;
}

// The host folder of a special folder; empty for one that does not exist here.
std::string SpecialFolderHostPath(int folder) {
  switch (folder) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: return XdgUserFolder("DESKTOP", "Desktop");
    case CSIDL_PERSONAL: return XdgUserFolder("DOCUMENTS", "Documents");
    case CSIDL_MYMUSIC: return XdgUserFolder("MUSIC", "Music");
    case CSIDL_MYVIDEO: return XdgUserFolder("VIDEOS", "Videos");
    case CSIDL_MYPICTURES: return XdgUserFolder("PICTURES", "Pictures");
    case CSIDL_TEMPLATES: return XdgUserFolder("TEMPLATES", "Templates");
    case CSIDL_APPDATA: return XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    case CSIDL_LOCAL_APPDATA: return XdgBaseFolder("XDG_DATA_HOME", ".local/share");
    case CSIDL_PROFILE: return HomeFolder();
  }
  return {};
}

// "C:\a\b" -> "C:", "a", "b"; "\a\b" -> "\", "a", "b".
std::vector<std::u16string> Components(const std::u16string& path) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  if (path.starts_with(u"\\")) {
    parts.emplace_back(u"\\");
    start = 1;
  }
  while (start < path.size()) {
    std::size_t end = path.find(u'\\', start);
    if (end == std::u16string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

LPITEMIDLIST NewList(const std::vector<std::u16string>& parts) {
  std::size_t size = sizeof(USHORT);
  for (const auto& p : parts) size += sizeof(USHORT) + p.size() * sizeof(char16_t);
  auto* block = static_cast<BYTE*>(Allocator().Alloc(size));
  if (!block) return nullptr;
  BYTE* at = block;
  for (const auto& p : parts) {
    const auto cb = static_cast<USHORT>(sizeof(USHORT) + p.size() * sizeof(char16_t));
    std::memcpy(at, &cb, sizeof cb);
    std::memcpy(at + sizeof cb, p.data(), p.size() * sizeof(char16_t));
    at += cb;
  }
  std::memset(at, 0, sizeof(USHORT));
  return reinterpret_cast<LPITEMIDLIST>(block);
}

// The program path a list names; nothing for an item that is no path component.
bool PathOfList(LPCITEMIDLIST list, std::u16string& path) {
  path.clear();
  const auto* at = reinterpret_cast<const BYTE*>(list);
  bool first = true;
  for (;;) {
    USHORT cb = 0;
    std::memcpy(&cb, at, sizeof cb);
    if (cb == 0) break;
    if (cb < sizeof(USHORT) + sizeof(char16_t) || (cb - sizeof(USHORT)) % sizeof(char16_t) != 0) return false;
    std::u16string part((cb - sizeof(USHORT)) / sizeof(char16_t), u'\0');
    std::memcpy(part.data(), at + sizeof cb, part.size() * sizeof(char16_t));
    if (part.find(u'\\') != std::u16string::npos && part != u"\\") return false;
    if (!first && part == u"\\") return false;
    if (!first && !path.ends_with(u"\\")) path += u'\\';
    path += part;
    if (first && part.size() == 2 && part[1] == u':') path += u'\\';
    first = false;
    if (path.size() >= MAX_PATH) return false;
    at += cb;
  }
  if (first) return false;  // the desktop: answered by the caller
  return path.starts_with(u"\\") || (path.size() >= 3 && path[1] == u':');
}

}  // namespace

HRESULT SHGetMalloc(IMalloc** malloc) {
  if (!malloc) return E_INVALIDARG;
  *malloc = &Allocator();
  return S_OK;
}

HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  const std::string host = SpecialFolderHostPath(folder);
  if (host.empty()) return E_INVALIDARG;
  if (folder == CSIDL_DESKTOP) {
    *list = NewList({});
  } else {
    struct stat st {};
    if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return E_FAIL;
    const std::u16string path = ProgramPathFromHost(host);
    if (path.empty() || path.size() >= MAX_PATH) return E_FAIL;
    *list = NewList(Components(path));
  }
  return *list ? S_OK : E_OUTOFMEMORY;
}

HRESULT SHGetDesktopFolder(IShellFolder** folder) {
  if (folder) *folder = nullptr;
  return E_NOTIMPL;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
  if (!path) return FALSE;
  path[0] = '\0';
  if (!list) return FALSE;
  std::u16string wide;
  if (!PathOfList(list, wide)) {
    USHORT cb = 0;
    std::memcpy(&cb, list, sizeof cb);
    if (cb != 0) return FALSE;
    wide = ProgramPathFromHost(XdgUserFolder("DESKTOP", "Desktop"));
  }
  bool lost = false;
  const std::string ansi = WideToAnsi(wide, &lost);
  if (lost || ansi.empty() || ansi.size() >= MAX_PATH) return FALSE;
  std::memcpy(path, ansi.c_str(), ansi.size() + 1);
  return TRUE;
}

}  // namespace win
