#pragma once
// The shell's names of places: item identifier lists, the shell's allocator that owns them, and the
// special folders. A list is a run of items, each starting with its 16-bit total size, ended by a
// 16-bit zero. Here every place is a file-system folder: the desktop is the empty list (the root of
// the namespace) and any other list holds one item per component of a program path ("C:", "Users",
// ...; "\" first for a host path outside the drives). The special folders map to the XDG user
// folders. Folder objects stand over the host's folders: the desktop's items are the namespace's
// roots (each drive, then "\"), any other folder's items are the entries of its host folder. Virtual
// folders (control panel, printers, network, ...) do not exist here: asking for them fails with
// E_INVALIDARG.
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

// A name handed out by a folder object: a wide string from the shell's allocator (the caller frees
// it there). Only the wide form is given here.
inline constexpr UINT STRRET_WSTR = 0;
struct STRRET {
  UINT uType;
  LPWSTR pOleStr;
};

// How a folder object names an item: for display or for parsing, in its folder or in full.
inline constexpr DWORD SHGDN_NORMAL = 0x0000;
inline constexpr DWORD SHGDN_INFOLDER = 0x0001;
inline constexpr DWORD SHGDN_FORPARSING = 0x8000;
// Which items a folder object enumerates.
inline constexpr DWORD SHCONTF_FOLDERS = 0x0020;
inline constexpr DWORD SHCONTF_NONFOLDERS = 0x0040;
inline constexpr DWORD SHCONTF_INCLUDEHIDDEN = 0x0080;
// What an item is.
inline constexpr ULONG SFGAO_FOLDER = 0x20000000;
inline constexpr ULONG SFGAO_FILESYSTEM = 0x40000000;
inline constexpr ULONG SFGAO_HASSUBFOLDER = 0x80000000;

// The items of a folder, one identifier list (relative to the folder) at a time.
class IEnumIDList {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Up to count new lists (the caller frees them); S_FALSE when fewer were left.
  virtual HRESULT Next(ULONG count, LPITEMIDLIST* lists, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;

 protected:
  ~IEnumIDList() = default;
};

// A folder of the shell namespace. Lists handed in are relative to the folder.
class IShellFolder {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // A path (full from the desktop, relative to the folder elsewhere) to a new list; eaten counts the
  // characters taken, and attributes, when given, are asked of the item. HRESULT_FROM_WIN32 of
  // ERROR_FILE_NOT_FOUND for nothing there, E_INVALIDARG for a name that is no path.
  virtual HRESULT ParseDisplayName(HWND owner, void* bindContext, LPCWSTR displayName, ULONG* eaten, LPITEMIDLIST* list,
                                   ULONG* attributes) = 0;
  virtual HRESULT EnumObjects(HWND owner, DWORD flags, IEnumIDList** items) = 0;
  // The folder object of a folder item; E_INVALIDARG for an item that is no folder.
  virtual HRESULT BindToObject(LPCITEMIDLIST list, void* bindContext, IShellFolder** folder) = 0;
  // attributes (in: those asked for; out: those that all the items have).
  virtual HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* lists, ULONG* attributes) = 0;
  virtual HRESULT GetDisplayNameOf(LPCITEMIDLIST list, DWORD flags, STRRET* name) = 0;

 protected:
  ~IShellFolder() = default;
};

constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
  return error == 0 ? 0 : static_cast<HRESULT>((error & 0xFFFF) | 0x80070000u);
}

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
// A new reference to the desktop's folder object.
HRESULT SHGetDesktopFolder(IShellFolder** folder);
// The program path of a list into a buffer of MAX_PATH characters (the desktop gives the desktop
// folder); FALSE, with an empty buffer, for a list that names no such path.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);

}  // namespace win
