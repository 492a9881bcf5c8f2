#pragma once
// Icons in the desktop's notification area. An icon is known by its window and identifier; the
// window gets the callback message with the identifier in wParam and the mouse message in lParam
// (with NOTIFYICON_VERSION_4: the mouse message in the low word of lParam, the identifier in the
// high word and the point in wParam). NIM_ADD fails when there is no tray, or when the icon is
// already there; NIM_MODIFY, NIM_DELETE and NIM_SETVERSION fail for an icon that is not there.
// When a tray starts after the one that held the icons went, the icons are forgotten and every
// top-level window is posted the registered "TaskbarCreated" message so that it can add them again.
#include "platform/Types.h"

namespace win {

inline constexpr DWORD NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2, NIM_SETFOCUS = 3, NIM_SETVERSION = 4;
inline constexpr UINT NIF_MESSAGE = 0x1, NIF_ICON = 0x2, NIF_TIP = 0x4, NIF_STATE = 0x8, NIF_INFO = 0x10;
inline constexpr UINT NOTIFYICON_VERSION = 3, NOTIFYICON_VERSION_4 = 4;
inline constexpr UINT NIN_SELECT = 0x400, NIN_KEYSELECT = 0x401;

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};

template <typename Char>
struct NotifyIconData {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  Char szTip[128];
  DWORD dwState;
  DWORD dwStateMask;
  Char szInfo[256];
  union {
    UINT uTimeout;
    UINT uVersion;
  };
  Char szInfoTitle[64];
  DWORD dwInfoFlags;
  GUID guidItem;
  HICON hBalloonIcon;
};
using NOTIFYICONDATAA = NotifyIconData<char>;
using NOTIFYICONDATAW = NotifyIconData<char16_t>;

BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data);
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);

}  // namespace win
