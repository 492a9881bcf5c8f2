/*
 * Answers the shell's folder calls from the host's file system. A folder object holds only its
 * path components from the desktop and keeps nothing it has read from the disk. Item lists come in
 * through Resolve, which puts their components behind the folder's own, and HostPathOf turns the
 * result into a host path to be tested or scanned. Lists go out through NewList, either from
 * ParseDisplayName or from an enumerator, which hands out the names that EnumObjects collected
 * when it was called. Folders and enumerators start with one reference, the caller's, and delete
 * themselves when the last one is released.
 */
#include "platform/shell/HostShellFolder.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"
#include "platform/system/Ole.h"
#include "platform/system/Paths.h"
#include "platform/system/UserFolders.h"

namespace win::shell {
namespace {

const HRESULT kNotFound = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);

// The desktop itself has no program path, so empty components give nullopt here, and callers that
// can serve the desktop must handle it before they call.
std::optional<std::string> HostPathOf(const PathComponents& parts) {
  const std::u16string path = JoinProgramPath(parts);
  if (path.empty()) return std::nullopt;
  return HostPathFromProgram(path);
}

// stat follows links, so a link to a folder counts as a folder; a missing path or a broken link
// does not.
bool IsFolder(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The namespace's roots below the desktop: each drive, then the host's root.
PathComponents Roots() {
  PathComponents roots;
  if (DIR* dir = ::opendir(DrivesFolder().c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      // Only one-letter names that lead to a folder are drives: an entry "c" becomes the component
      // "C:".
      if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])) &&
          IsFolder(DrivesFolder() + "/" + name))
        roots.push_back({static_cast<char16_t>(std::toupper(static_cast<unsigned char>(name[0]))), u':'});
    }
    ::closedir(dir);
  }
  std::sort(roots.begin(), roots.end());
  roots.emplace_back(u"\\");
  return roots;
}

// The entries of a host folder as the flags choose them, in name order.
PathComponents Entries(const std::string& host, DWORD flags) {
  PathComponents names;
  // A folder that cannot be opened gives no names, just as an empty one does.
  DIR* dir = ::opendir(host.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (name.starts_with('.') && !(flags & SHCONTF_INCLUDEHIDDEN)) continue;
    // The kind of the entry decides which flag must be set: a folder needs SHCONTF_FOLDERS,
    // anything else SHCONTF_NONFOLDERS.
    const bool folder = IsFolder(host + "/" + name);
    if (folder ? !(flags & SHCONTF_FOLDERS) : !(flags & SHCONTF_NONFOLDERS)) continue;
    names.push_back(Utf8ToWide(name));
  }
  ::closedir(dir);
  // readdir promises no order. This one goes by UTF-16 code units, so "B" comes before "a".
  std::sort(names.begin(), names.end());
  return names;
}

class Enumerator final : public IEnumIDList {
 public:
  explicit Enumerator(PathComponents items) : m_items(std::move(items)) {}
  ULONG AddRef() override { return ++m_references; }
  ULONG Release() override {
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
  }
  HRESULT Next(ULONG count, LPITEMIDLIST* lists, ULONG* fetched) override {
    if (!lists) return E_INVALIDARG;
    ULONG given = 0;
    // Each list holds a single item relative to the enumerated folder. With two names left, a
    // request for three gives two lists, sets fetched to 2 and answers S_FALSE.
    for (; given < count && m_next < m_items.size(); ++given) lists[given] = NewList({m_items[m_next++]});
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    // The position stops at the end of the items, so Next can go on comparing it with their
    // number.
    m_next = std::min(m_items.size(), m_next + count);
    return m_next < m_items.size() ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    m_next = 0;
    return S_OK;
  }

 private:
  PathComponents m_items;
  std::size_t m_next = 0;
  std::atomic<ULONG> m_references{1};
};

class HostShellFolder final : public IShellFolder {
 public:
  explicit HostShellFolder(PathComponents path) : m_path(std::move(path)) {}

  ULONG AddRef() override { return ++m_references; }
  ULONG Release() override {
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
  }

  HRESULT ParseDisplayName(HWND, void*, LPCWSTR displayName, ULONG* eaten, LPITEMIDLIST* list,
                           ULONG* attributes) override {
    if (!list) return E_INVALIDARG;
    *list = nullptr;
    if (!displayName || !*displayName) return E_INVALIDARG;
    const std::u16string name(displayName);
    PathComponents full = m_path;
    for (std::u16string& part : SplitProgramPath(name)) full.push_back(std::move(part));
    const std::optional<std::string> host = HostPathOf(full);
    if (!host) return E_INVALIDARG;
    struct stat st {};
    if (::stat(host->c_str(), &st) != 0) return kNotFound;
    // The names as the host spells them, for a name given in another case.
    PathComponents exact = SplitProgramPath(ProgramPathFromHost(*host));
    // The host's spelling covers the whole path, so the part that belongs to this folder is cut
    // off. In "C:\a", the name "B" may come back as "C:\a\b"; dropping two components leaves "b".
    // The size is tested first because the erase must not run past the end.
    if (exact.size() < m_path.size()) return E_INVALIDARG;
    exact.erase(exact.begin(), exact.begin() + static_cast<std::ptrdiff_t>(m_path.size()));
    *list = NewList(exact);
    if (!*list) return E_OUTOFMEMORY;
    if (eaten) *eaten = static_cast<ULONG>(name.size());
    // On entry the caller's mask says which attributes it wants; only those that the item also has
    // stay set.
    if (attributes) *attributes &= AttributesOf(*host);
    return S_OK;
  }

  HRESULT EnumObjects(HWND, DWORD flags, IEnumIDList** items) override {
    if (!items) return E_INVALIDARG;
    *items = nullptr;
    // The desktop has no host folder to scan. Its children are the roots, all of them folders, so
    // a caller that does not ask for folders gets an empty enumerator.
    if (m_path.empty()) {
      *items = new Enumerator(flags & SHCONTF_FOLDERS ? Roots() : PathComponents());
      return S_OK;
    }
    const std::optional<std::string> host = HostPathOf(m_path);
    if (!host || !IsFolder(*host)) return kNotFound;
    *items = new Enumerator(Entries(*host, flags));
    return S_OK;
  }

  HRESULT BindToObject(LPCITEMIDLIST list, void*, IShellFolder** folder) override {
    if (!folder) return E_INVALIDARG;
    *folder = nullptr;
    PathComponents full;
    if (!Resolve(list, full)) return E_INVALIDARG;
    const std::optional<std::string> host = HostPathOf(full);
    if (!host) return E_INVALIDARG;
    // A path that exists but is no folder is a wrong argument; one that does not exist is reported
    // as not found.
    if (!IsFolder(*host)) return ::access(host->c_str(), F_OK) == 0 ? E_INVALIDARG : kNotFound;
    *folder = new HostShellFolder(std::move(full));
    return S_OK;
  }

  HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* lists, ULONG* attributes) override {
    if (!attributes || (count && !lists)) return E_INVALIDARG;
    // The mask is narrowed item by item, so what is left at the end is what all the items share.
    // With a count of 0 it stays as the caller set it.
    for (UINT i = 0; i < count; ++i) {
      PathComponents full;
      if (!Resolve(lists[i], full)) return E_INVALIDARG;
      const std::optional<std::string> host = HostPathOf(full);
      if (!host || ::access(host->c_str(), F_OK) != 0) return kNotFound;
      *attributes &= AttributesOf(*host);
    }
    return S_OK;
  }

  HRESULT GetDisplayNameOf(LPCITEMIDLIST list, DWORD flags, STRRET* name) override {
    if (!name) return E_INVALIDARG;
    PathComponents full;
    if (!Resolve(list, full)) return E_INVALIDARG;
    std::u16string text;
    // For the item "C:", "a", "b", SHGDN_FORPARSING alone gives "C:\a\b"; with SHGDN_INFOLDER, or
    // without either flag, the name is "b".
    if (full.empty())
      text = flags & SHGDN_FORPARSING ? ProgramPathFromHost(XdgUserFolder("DESKTOP", "Desktop")) : u"Desktop";
    else if ((flags & SHGDN_FORPARSING) && !(flags & SHGDN_INFOLDER))
      text = JoinProgramPath(full);
    else
      text = full.back();
    // The text comes from the shell's allocator because the caller takes it over and frees it. The
    // extra unit carries the terminator, which c_str supplies to the copy.
    auto* copy = static_cast<char16_t*>(Allocator().Alloc((text.size() + 1) * sizeof(char16_t)));
    if (!copy) return E_OUTOFMEMORY;
    std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    name->uType = STRRET_WSTR;
    name->pOleStr = copy;
    return S_OK;
  }

 private:
  // The full components of a list relative to this folder.
  bool Resolve(LPCITEMIDLIST list, PathComponents& full) const {
    PathComponents relative;
    // Only a list that starts at the desktop may name the "\" root, and an empty m_path is what
    // marks this folder as the desktop.
    if (!ListComponents(list, m_path.empty(), relative)) return false;
    full = m_path;
    full.insert(full.end(), relative.begin(), relative.end());
    return true;
  }

  static ULONG AttributesOf(const std::string& host) {
    ULONG attributes = SFGAO_FILESYSTEM;
    if (!IsFolder(host)) return attributes;
    attributes |= SFGAO_FOLDER;
    // Hidden subfolders count too. Entries walks the whole folder and tests each entry, so the
    // cost grows with the folder's size.
    if (!Entries(host, SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN).empty()) attributes |= SFGAO_HASSUBFOLDER;
    return attributes;
  }

  PathComponents m_path;
  std::atomic<ULONG> m_references{1};
};

}  // namespace

IShellFolder* NewHostShellFolder(PathComponents fromDesktop) { return new HostShellFolder(std::move(fromDesktop)); }

}  // namespace win::shell
