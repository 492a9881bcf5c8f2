#pragma once
// What the desktop shows for a file: its icon and display name. A folder shows a folder, a program
// (a file its owner may run, or an ".exe") the application icon, every other file a page. The icon
// is made for the caller, who destroys it.
#include "platform/Types.h"
#include "platform/system/Semaphore.h"

namespace win {

inline constexpr UINT SHGFI_LARGEICON = 0x0000;
inline constexpr UINT SHGFI_SMALLICON = 0x0001;
inline constexpr UINT SHGFI_OPENICON = 0x0002;
inline constexpr UINT SHGFI_SHELLICONSIZE = 0x0004;
inline constexpr UINT SHGFI_PIDL = 0x0008;
inline constexpr UINT SHGFI_USEFILEATTRIBUTES = 0x0010;
inline constexpr UINT SHGFI_ICON = 0x0100;
inline constexpr UINT SHGFI_DISPLAYNAME = 0x0200;
inline constexpr UINT SHGFI_TYPENAME = 0x0400;
inline constexpr UINT SHGFI_ATTRIBUTES = 0x0800;

struct SHFILEINFOA {
  HICON hIcon;
  int iIcon;
  DWORD dwAttributes;
  CHAR szDisplayName[MAX_PATH];
  CHAR szTypeName[80];
};

// Fills the record for SHGFI_ICON (32 x 32, or 16 x 16 with SHGFI_SMALLICON) and SHGFI_DISPLAYNAME;
// other requests are left empty. Answers nonzero, or 0 when the file does not exist, the record is
// missing or smaller than SHFILEINFOA, or an item id list is asked for (there are none here).
DWORD_PTR SHGetFileInfoA(LPCSTR path, DWORD fileAttributes, SHFILEINFOA* info, UINT infoSize, UINT flags);

}  // namespace win
