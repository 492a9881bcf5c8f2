/*
 * Defines the interface through which a program drives the toolbar control: flag bits, the
 * structures that go with messages, message numbers, notification codes and the window procedure
 * that receives the messages. Buttons enter as TBBUTTON records and are later read or changed
 * through TBBUTTONINFOT, whose mask picks the fields. In the other direction, notifications carry
 * an NMTOOLBAR or NMMOUSE to the parent window. Values and field order follow the Windows common
 * controls, so callers depend on them exactly and they can't be renumbered or rearranged.
 */
#pragma once
// The "ToolbarWindow32" window class: a row (or wrapped rows) of buttons with images from image
// lists and optional texts, separators, check buttons and groups, drop-down buttons; a click
// reaches the parent as WM_COMMAND.
#include "platform/commctrl/CommonControls.h"

namespace win {

inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_WRAPABLE = 0x0200;
inline constexpr DWORD TBSTYLE_ALTDRAG = 0x0400;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD TBSTYLE_LIST = 0x1000;
inline constexpr DWORD TBSTYLE_CUSTOMERASE = 0x2000;
inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;

// Extended styles travel through TB_SETEXTENDEDSTYLE, not in the window style, so don't combine
// them with TBSTYLE_ values.
inline constexpr DWORD TBSTYLE_EX_DRAWDDARROWS = 0x0001;
inline constexpr DWORD TBSTYLE_EX_MIXEDBUTTONS = 0x0008;
inline constexpr DWORD TBSTYLE_EX_HIDECLIPPEDBUTTONS = 0x0010;

// Several states can hold at once: an enabled, checked button has 0x04 | 0x01 = 0x05. A state of 0
// means not enabled, so a usable button needs TBSTATE_ENABLED set. The eight flags fill the byte.
inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_PRESSED = 0x02;
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTATE_HIDDEN = 0x08;
inline constexpr BYTE TBSTATE_INDETERMINATE = 0x10;
inline constexpr BYTE TBSTATE_WRAP = 0x20;
inline constexpr BYTE TBSTATE_ELLIPSES = 0x40;
inline constexpr BYTE TBSTATE_MARKED = 0x80;

// Zero, so it can't be tested with &; it only means that none of the bits below is set.
inline constexpr BYTE BTNS_BUTTON = 0x00;
inline constexpr BYTE BTNS_SEP = 0x01;
inline constexpr BYTE BTNS_CHECK = 0x02;
inline constexpr BYTE BTNS_GROUP = 0x04;
// 0x04 | 0x02 = 0x06. Test for it by comparing both bits, since a nonzero & also matches a lone
// BTNS_CHECK.
inline constexpr BYTE BTNS_CHECKGROUP = BTNS_GROUP | BTNS_CHECK;
inline constexpr BYTE BTNS_DROPDOWN = 0x08;
inline constexpr BYTE BTNS_AUTOSIZE = 0x10;
inline constexpr BYTE BTNS_NOPREFIX = 0x20;
inline constexpr BYTE BTNS_SHOWTEXT = 0x40;
inline constexpr BYTE BTNS_WHOLEDROPDOWN = 0x80;

struct TBBUTTON {
  int iBitmap = 0;
  int idCommand = 0;
  BYTE fsState = 0;
  BYTE fsStyle = 0;
  // Fills bytes 10 to 15, so on a 64-bit build dwData starts at offset 16 and the structure takes
  // 32 bytes.
  BYTE bReserved[6] = {};
  DWORD_PTR dwData = 0;
  // Starts at -1 because 0 would already be a valid index.
  INT_PTR iString = -1;  // an index into the toolbar's strings, or a pointer to a text
};

inline constexpr DWORD TBIF_IMAGE = 0x00000001;
inline constexpr DWORD TBIF_TEXT = 0x00000002;
inline constexpr DWORD TBIF_STATE = 0x00000004;
inline constexpr DWORD TBIF_STYLE = 0x00000008;
inline constexpr DWORD TBIF_LPARAM = 0x00000010;
inline constexpr DWORD TBIF_COMMAND = 0x00000020;
inline constexpr DWORD TBIF_SIZE = 0x00000040;
// Names no field: it makes the wParam of the button info messages a position instead of a command
// identifier.
inline constexpr DWORD TBIF_BYINDEX = 0x80000000;

// Only the type behind pszText differs between the two versions, so both have the same size and
// cbSize can't tell them apart; the message number has to.
template <typename Char>
struct TBBUTTONINFOT {
  UINT cbSize = sizeof(TBBUTTONINFOT);
  // TBIF_ bits saying which fields below take part; without TBIF_TEXT, for instance, pszText
  // doesn't count.
  DWORD dwMask = 0;
  int idCommand = 0;
  int iImage = 0;
  BYTE fsState = 0;
  BYTE fsStyle = 0;
  WORD cx = 0;
  DWORD_PTR lParam = 0;
  Char* pszText = nullptr;
  // Counted in characters, not bytes.
  int cchText = 0;
};
using TBBUTTONINFOA = TBBUTTONINFOT<char>;
using TBBUTTONINFOW = TBBUTTONINFOT<char16_t>;

// hdr has to stay first: WM_NOTIFY passes an NMHDR pointer, which the receiver casts to this type
// once it has looked at the code.
struct NMTOOLBAR {
  NMHDR hdr;
  int iItem = 0;
  TBBUTTON tbButton;
  int cchText = 0;
  char16_t* pszText = nullptr;
  RECT rcButton{};
};

struct NMMOUSE {
  NMHDR hdr;
  DWORD_PTR dwItemSpec = 0;
  DWORD_PTR dwItemData = 0;
  POINT pt{0, 0};
  LPARAM dwHitInfo = 0;
};

// Message numbers count up from WM_USER (0x0400), a range each window class uses for itself, so
// they have this meaning only when sent to a toolbar.
inline constexpr UINT TB_ENABLEBUTTON = 0x0401;
inline constexpr UINT TB_CHECKBUTTON = 0x0402;
inline constexpr UINT TB_PRESSBUTTON = 0x0403;
inline constexpr UINT TB_HIDEBUTTON = 0x0404;
inline constexpr UINT TB_INDETERMINATE = 0x0405;
inline constexpr UINT TB_ISBUTTONENABLED = 0x0409;
inline constexpr UINT TB_ISBUTTONCHECKED = 0x040A;
inline constexpr UINT TB_ISBUTTONPRESSED = 0x040B;
inline constexpr UINT TB_ISBUTTONHIDDEN = 0x040C;
inline constexpr UINT TB_ISBUTTONINDETERMINATE = 0x040D;
inline constexpr UINT TB_SETSTATE = 0x0411;
inline constexpr UINT TB_GETSTATE = 0x0412;
inline constexpr UINT TB_ADDBUTTONSA = 0x0414;
inline constexpr UINT TB_INSERTBUTTONA = 0x0415;
inline constexpr UINT TB_DELETEBUTTON = 0x0416;
inline constexpr UINT TB_GETBUTTON = 0x0417;
inline constexpr UINT TB_BUTTONCOUNT = 0x0418;
inline constexpr UINT TB_COMMANDTOINDEX = 0x0419;
inline constexpr UINT TB_ADDSTRINGA = 0x041C;
inline constexpr UINT TB_GETITEMRECT = 0x041D;
inline constexpr UINT TB_BUTTONSTRUCTSIZE = 0x041E;
inline constexpr UINT TB_SETBUTTONSIZE = 0x041F;
inline constexpr UINT TB_SETBITMAPSIZE = 0x0420;
inline constexpr UINT TB_AUTOSIZE = 0x0421;
inline constexpr UINT TB_SETPARENT = 0x0425;
inline constexpr UINT TB_GETROWS = 0x0428;
inline constexpr UINT TB_GETBUTTONTEXTA = 0x042D;
inline constexpr UINT TB_SETINDENT = 0x042F;
inline constexpr UINT TB_SETIMAGELIST = 0x0430;
inline constexpr UINT TB_GETIMAGELIST = 0x0431;
inline constexpr UINT TB_GETRECT = 0x0433;
inline constexpr UINT TB_SETHOTIMAGELIST = 0x0434;
inline constexpr UINT TB_GETHOTIMAGELIST = 0x0435;
inline constexpr UINT TB_SETDISABLEDIMAGELIST = 0x0436;
inline constexpr UINT TB_GETDISABLEDIMAGELIST = 0x0437;
inline constexpr UINT TB_SETSTYLE = 0x0438;
inline constexpr UINT TB_GETSTYLE = 0x0439;
inline constexpr UINT TB_GETBUTTONSIZE = 0x043A;
inline constexpr UINT TB_SETMAXTEXTROWS = 0x043C;
inline constexpr UINT TB_GETTEXTROWS = 0x043D;
// Here W comes before A, while TB_ADDBUTTONSA (0x0414) comes before TB_ADDBUTTONSW (0x0444). The
// pairs share no fixed distance, so one number can't be computed from the other.
inline constexpr UINT TB_GETBUTTONINFOW = 0x043F;
inline constexpr UINT TB_SETBUTTONINFOW = 0x0440;
inline constexpr UINT TB_GETBUTTONINFOA = 0x0441;
inline constexpr UINT TB_SETBUTTONINFOA = 0x0442;
inline constexpr UINT TB_INSERTBUTTONW = 0x0443;
inline constexpr UINT TB_ADDBUTTONSW = 0x0444;
inline constexpr UINT TB_HITTEST = 0x0445;
inline constexpr UINT TB_GETHOTITEM = 0x0447;
inline constexpr UINT TB_SETHOTITEM = 0x0448;
inline constexpr UINT TB_GETBUTTONTEXTW = 0x044B;
inline constexpr UINT TB_ADDSTRINGW = 0x044D;
inline constexpr UINT TB_SETEXTENDEDSTYLE = 0x0454;
inline constexpr UINT TB_GETEXTENDEDSTYLE = 0x0455;

// Negative codes stored unsigned: -710 becomes 0xFFFFFD3A with a 32-bit UINT. Compare them as UINT
// values.
inline constexpr UINT TBN_DROPDOWN = static_cast<UINT>(-710);
inline constexpr UINT TBN_HOTITEMCHANGE = static_cast<UINT>(-713);
inline constexpr UINT TBN_DELETINGBUTTON = static_cast<UINT>(-715);

namespace commctrl {
LRESULT ToolbarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace commctrl

}  // namespace win
