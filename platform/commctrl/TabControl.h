/*
 * Declares the numbers and records through which a program talks to the tab strip, plus the window
 * procedure that answers them. A caller sets TCS_ bits as window style, sends TCM_ messages that
 * carry a TCITEMT or TCHITTESTINFO, and receives TCN_ codes in a notification header. The values
 * are part of the Win32 interface, so changing one breaks callers compiled against it.
 */
#pragma once
// The "SysTabControl32" window class: a strip of tabs (or buttons) above or below a raised body,
// one selected tab, the parent asked before the selection changes; a single-line strip too long
// for the window scrolls with an up-down child.
#include "platform/commctrl/CommonControls.h"

namespace win {

inline constexpr DWORD TCS_SCROLLOPPOSITE = 0x0001;
inline constexpr DWORD TCS_BOTTOM = 0x0002;
// Shares its bit with TCS_RIGHT, so the bit alone does not tell which is meant: with TCS_VERTICAL
// it reads as right, without it as bottom.
inline constexpr DWORD TCS_RIGHT = 0x0002;
inline constexpr DWORD TCS_MULTISELECT = 0x0004;
inline constexpr DWORD TCS_FLATBUTTONS = 0x0008;
inline constexpr DWORD TCS_FORCEICONLEFT = 0x0010;
inline constexpr DWORD TCS_FORCELABELLEFT = 0x0020;
inline constexpr DWORD TCS_HOTTRACK = 0x0040;
inline constexpr DWORD TCS_VERTICAL = 0x0080;
// Zero is the absence of TCS_BUTTONS, so a test with & can't find it; TCS_SINGLELINE relates to
// TCS_MULTILINE in the same way.
inline constexpr DWORD TCS_TABS = 0x0000;
inline constexpr DWORD TCS_BUTTONS = 0x0100;
inline constexpr DWORD TCS_SINGLELINE = 0x0000;
inline constexpr DWORD TCS_MULTILINE = 0x0200;
inline constexpr DWORD TCS_FIXEDWIDTH = 0x0400;
inline constexpr DWORD TCS_RAGGEDRIGHT = 0x0800;
inline constexpr DWORD TCS_FOCUSONBUTTONDOWN = 0x1000;
inline constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
inline constexpr DWORD TCS_TOOLTIPS = 0x4000;
inline constexpr DWORD TCS_FOCUSNEVER = 0x8000;

inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_RTLREADING = 0x0004;
inline constexpr UINT TCIF_PARAM = 0x0008;
inline constexpr UINT TCIF_STATE = 0x0010;

inline constexpr DWORD TCIS_BUTTONPRESSED = 0x0001;
inline constexpr DWORD TCIS_HIGHLIGHTED = 0x0002;

// One layout serves both character widths. The TCIF_ bits in mask say which fields count, so a
// caller fills in or reads back just those.
template <typename Char>
struct TCITEMT {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  Char* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};
using TCITEMA = TCITEMT<char>;
using TCITEMW = TCITEMT<char16_t>;

struct TCHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
};

inline constexpr UINT TCHT_NOWHERE = 0x0001;
inline constexpr UINT TCHT_ONITEMICON = 0x0002;
inline constexpr UINT TCHT_ONITEMLABEL = 0x0004;
// Holds two bits; a hit on the icon or on the label alone already makes flags & TCHT_ONITEM
// nonzero.
inline constexpr UINT TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL;

struct NMTCKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};

inline constexpr UINT TCM_GETIMAGELIST = 0x1302;
inline constexpr UINT TCM_SETIMAGELIST = 0x1303;
inline constexpr UINT TCM_GETITEMCOUNT = 0x1304;
inline constexpr UINT TCM_GETITEMA = 0x1305;
inline constexpr UINT TCM_SETITEMA = 0x1306;
inline constexpr UINT TCM_INSERTITEMA = 0x1307;
inline constexpr UINT TCM_DELETEITEM = 0x1308;
inline constexpr UINT TCM_DELETEALLITEMS = 0x1309;
inline constexpr UINT TCM_GETITEMRECT = 0x130A;
inline constexpr UINT TCM_GETCURSEL = 0x130B;
inline constexpr UINT TCM_SETCURSEL = 0x130C;
inline constexpr UINT TCM_HITTEST = 0x130D;
inline constexpr UINT TCM_ADJUSTRECT = 0x1328;
inline constexpr UINT TCM_SETITEMSIZE = 0x1329;
inline constexpr UINT TCM_SETPADDING = 0x132B;
inline constexpr UINT TCM_GETROWCOUNT = 0x132C;
inline constexpr UINT TCM_GETCURFOCUS = 0x132F;
inline constexpr UINT TCM_SETMINTABWIDTH = 0x1331;
// The W messages have numbers of their own, apart from the A ones, because the number is what
// tells whether lParam points to char16_t or char text.
inline constexpr UINT TCM_GETITEMW = 0x133C;
inline constexpr UINT TCM_SETITEMW = 0x133D;
inline constexpr UINT TCM_INSERTITEMW = 0x133E;

// Notification codes are negative numbers held in an unsigned field: -550 becomes 4294966746, so
// compare against the constant and not against a negative int.
inline constexpr UINT TCN_KEYDOWN = static_cast<UINT>(-550);
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
inline constexpr UINT TCN_SELCHANGING = static_cast<UINT>(-552);

namespace commctrl {
LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace commctrl

}  // namespace win
