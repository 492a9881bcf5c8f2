/*
 * Translates between special folder numbers, item lists and paths. A folder number becomes a host
 * path, then a program path, then a list of its components; SHGetPathFromIDListA goes from a list
 * to an ANSI path. The empty list stands for the desktop in both directions and is handled apart
 * from the others.
 */
#include "platform/shell/ShellFolders.h"

#include <cstring>
#include <string>

#include <sys/stat.h>

#include "platform/shell/HostShellFolder.h"
#include "platform/shell/ItemLists.h"
#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/system/Semaphore.h"
#include "platform/system/UserFolders.h"

namespace win {
namespace {

// The host folder of a special folder; empty for one that does not exist here.
std::string SpecialFolderHostPath(int folder) {
  // The two desktop numbers share a host folder; SHGetSpecialFolderLocation tells them apart,
  // giving the empty list for CSIDL_DESKTOP and the path's components for the other.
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

}  // namespace

HRESULT SHGetMalloc(IMalloc** malloc) {
  if (!malloc) return E_INVALIDARG;
  *malloc = &shell::Allocator();
  return S_OK;
}

HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  const std::string host = SpecialFolderHostPath(folder);
  if (host.empty()) return E_INVALIDARG;
  if (folder == CSIDL_DESKTOP) {
    *list = shell::NewList({});
  } else {
    struct stat st {};
    // The mapped path may name nothing on disk. stat follows links, so a link to a folder passes.
    if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return E_FAIL;
    const std::u16string path = ProgramPathFromHost(host);
    // A length equal to MAX_PATH is already too long, because the terminator needs a place too.
    if (path.empty() || path.size() >= MAX_PATH) return E_FAIL;
    *list = shell::NewList(shell::SplitProgramPath(path));
  }
  return *list ? S_OK : E_OUTOFMEMORY;
}

HRESULT SHGetDesktopFolder(IShellFolder** folder) {
  if (!folder) return E_INVALIDARG;
  *folder = shell::NewHostShellFolder({});
  return S_OK;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
  if (!path) return FALSE;
  // Emptied first so that each failure below leaves an empty string.
  path[0] = '\0';
  if (!list) return FALSE;
  shell::PathComponents parts;
  if (!shell::ListComponents(list, true, parts)) return FALSE;
  const std::u16string wide =
      parts.empty() ? ProgramPathFromHost(XdgUserFolder("DESKTOP", "Desktop")) : shell::JoinProgramPath(parts);
  bool lost = false;
  const std::string ansi = WideToAnsi(wide, &lost);
  // A character the code page lacks would turn into '?' and name another path, so a lossy
  // conversion fails.
  if (lost || ansi.empty() || ansi.size() >= MAX_PATH) return FALSE;
  std::memcpy(path, ansi.c_str(), ansi.size() + 1);
  return TRUE;
}

}  // namespace win
