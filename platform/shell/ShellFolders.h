#pragma once
// The shell's names of places: item identifier lists, the shell's allocator that owns them, and the
// special folders. A list is a run of items, each starting with its 16-bit total size, ended by a
// 16-bit zero. Here every place is a file-system folder: the desktop is the empty list (the root of
// the namespace) and any other list holds one item per component of a program path ("C:", "Users",
// ...; "\" first for a host path outside the drives). The special folders map to the XDG user
// folders. Virtual folders (control panel, printers, network, ...) and the shell's folder objects do
// not exist here: asking for them fails with E_INVALIDARG and E_NOTIMPL.
#include <cstddef>

#include "platform/Types.h"
#include "platform/system/Ole.h"

namespace win {

#pragma pack(push, 1)
struct SHITEMID {
  USHORT cb;  // the item's size with this field
  BYTE abID[1];
};
struct ITEMIDLIST {
  SHITEMID mkid;
};
#pragma pack(pop)
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

// The shell's task allocator. The one the shell hands out lives for the whole process.
class IMalloc {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual void* Alloc(std::size_t size) = 0;
  virtual void* Realloc(void* block, std::size_t size) = 0;
  virtual void Free(void* block) = 0;
  virtual std::size_t GetSize(void* block) = 0;

 protected:
  ~IMalloc() = default;
};

// A folder object of the shell namespace; none is ever made here.
class IShellFolder;

HRESULT SHGetMalloc(IMalloc** malloc);

inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_MYMUSIC = 0x000D;
inline constexpr int CSIDL_MYVIDEO = 0x000E;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_TEMPLATES = 0x0015;
inline constexpr int CSIDL_APPDATA = 0x001A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int CSIDL_MYPICTURES = 0x0027;
inline constexpr int CSIDL_PROFILE = 0x0028;

// A new list from the shell's allocator (the caller frees it there). E_INVALIDARG for a folder that
// does not exist here, E_FAIL when the folder is missing on disk or its path has no program form.
HRESULT SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list);
// E_NOTIMPL: there are no shell folder objects; *folder becomes null.
HRESULT SHGetDesktopFolder(IShellFolder** folder);
// The program path of a list into a buffer of MAX_PATH characters (the desktop gives the desktop
// folder); FALSE, with an empty buffer, for a list that names no such path.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);

}  // namespace win
