/*
 * Defines the public contract of the list view control: the numeric styles, masks, messages and
 * notification codes, and the structures whose addresses travel in LPARAM. A caller fills an item,
 * column, search or hit-test structure, sets its mask or flags to say which fields count, and
 * sends the matching LVM_ message to the window. News flows the other way as LVN_ codes, carried
 * to the parent in structures that begin with an NMHDR. Text-bearing structures are templates over
 * the character type, so the A and W forms cannot drift apart. The numbers follow the Windows ABI,
 * so values and field order must stay as they are.
 */
#pragma once
// The "SysListView32" window class: items with sub-item texts and images shown as icons, small
// icons, a list or a report under a "SysHeader32" child; selection and focus told to the parent
// item by item; keyboard, mouse and scrolling.
#include "platform/commctrl/CommonControls.h"

namespace win {

inline constexpr DWORD LVS_ICON = 0x0000;
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_LIST = 0x0003;
// The four views are values of a two-bit field, not separate flags: mask first, then compare. For
// style 0x0007, masking gives 3, LVS_LIST; testing the LVS_REPORT bit alone would also succeed
// there, since 3 contains 1.
inline constexpr DWORD LVS_TYPEMASK = 0x0003;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_SORTASCENDING = 0x0010;
inline constexpr DWORD LVS_SORTDESCENDING = 0x0020;
inline constexpr DWORD LVS_SHAREIMAGELISTS = 0x0040;
inline constexpr DWORD LVS_NOLABELWRAP = 0x0080;
inline constexpr DWORD LVS_AUTOARRANGE = 0x0100;
inline constexpr DWORD LVS_EDITLABELS = 0x0200;
inline constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
inline constexpr DWORD LVS_ALIGNLEFT = 0x0800;
inline constexpr DWORD LVS_OWNERDATA = 0x1000;
inline constexpr DWORD LVS_NOSCROLL = 0x2000;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Extended styles are a number space of their own, reached through LVM_SETEXTENDEDLISTVIEWSTYLE.
// LVS_EX_GRIDLINES equals LVS_REPORT numerically, so the two sets must not be mixed in one word.
inline constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
inline constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x0010;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

// These match the LVS_TYPEMASK values one for one, 0 to 3, so a view number and the masked style
// are interchangeable.
inline constexpr WPARAM LV_VIEW_ICON = 0;
inline constexpr WPARAM LV_VIEW_DETAILS = 1;
inline constexpr WPARAM LV_VIEW_SMALLICON = 2;
inline constexpr WPARAM LV_VIEW_LIST = 3;

inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;
inline constexpr UINT LVIF_INDENT = 0x0010;

inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_CUT = 0x0004;
inline constexpr UINT LVIS_DROPHILITED = 0x0008;
// The overlay and state image masks each cover a four-bit index rather than flags. State image 2
// is stored as 2 << 12, or 0x2000, and an index above 15 does not fit.
inline constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;

inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr UINT LVCF_IMAGE = 0x0010;
inline constexpr UINT LVCF_ORDER = 0x0020;

inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;
// Alignment is a two-bit value too, so mask fmt before comparing; LVCFMT_LEFT is zero and cannot
// be tested as a bit.
inline constexpr int LVCFMT_JUSTIFYMASK = 0x0003;

// Negative so that they cannot be confused with a real pixel width.
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_FOCUSED = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;
inline constexpr UINT LVNI_ABOVE = 0x0100;
inline constexpr UINT LVNI_BELOW = 0x0200;
inline constexpr UINT LVNI_TOLEFT = 0x0400;
inline constexpr UINT LVNI_TORIGHT = 0x0800;

// By Windows convention the caller stores one of these codes in the RECT's left field before
// sending LVM_GETITEMRECT, and the reply overwrites it.
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;
inline constexpr int LVIR_SELECTBOUNDS = 3;

inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMICON = 0x0002;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
// Shares 0x0008 with LVHT_ONITEMSTATEICON and so overlaps LVHT_ONITEM, which is 0x000E. Flags
// alone cannot tell the two apart; look at iItem as well.
inline constexpr UINT LVHT_ABOVE = 0x0008;
inline constexpr UINT LVHT_BELOW = 0x0010;
inline constexpr UINT LVHT_TORIGHT = 0x0020;
inline constexpr UINT LVHT_TOLEFT = 0x0040;

inline constexpr WPARAM LVSIL_NORMAL = 0;
inline constexpr WPARAM LVSIL_SMALL = 1;
inline constexpr WPARAM LVSIL_STATE = 2;

inline constexpr UINT LVFI_PARAM = 0x0001;
inline constexpr UINT LVFI_STRING = 0x0002;
inline constexpr UINT LVFI_PARTIAL = 0x0008;
inline constexpr UINT LVFI_WRAP = 0x0020;

template <typename Char>
struct LVITEMT {
  // Holds LVIF_ bits naming the fields that take part; the others are ignored, so a zero default
  // does not by itself mean "set to zero".
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  // Limits which bits of state are meant. With state 0x0002 and stateMask 0x0003, the item becomes
  // selected and loses focus, while its image bits stay put.
  UINT stateMask = 0;
  Char* pszText = nullptr;
  // Counts characters, not bytes, and matters when pszText is a buffer to be filled.
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;
  int iIndent = 0;
};
using LVITEMA = LVITEMT<char>;
using LVITEMW = LVITEMT<char16_t>;

template <typename Char>
struct LVCOLUMNT {
  UINT mask = 0;
  int fmt = LVCFMT_LEFT;
  int cx = 0;
  Char* pszText = nullptr;
  int cchTextMax = 0;
  int iSubItem = 0;
  int iImage = 0;
  int iOrder = 0;
};
using LVCOLUMNA = LVCOLUMNT<char>;
using LVCOLUMNW = LVCOLUMNT<char16_t>;

template <typename Char>
struct LVFINDINFOT {
  UINT flags = 0;
  // Const, unlike the text pointers above, because a search only reads its string.
  const Char* psz = nullptr;
  LPARAM lParam = 0;
  POINT pt{0, 0};
  UINT vkDirection = 0;
};
using LVFINDINFOA = LVFINDINFOT<char>;
using LVFINDINFOW = LVFINDINFOT<char16_t>;

// The caller supplies pt; the remaining fields are the answer, with iItem at -1 when no item was
// hit.
struct LVHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
  int iItem = -1;
  int iSubItem = 0;
};

struct NMLISTVIEW {
  // Must stay first, so that the NMHDR pointer a parent receives can be cast to the whole
  // structure.
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  // Compare with uOldState to see what changed: old 0x0001 and new 0x0003 mean the item kept focus
  // and gained selection.
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction{0, 0};
  LPARAM lParam = 0;
};

// Repeats the NMLISTVIEW fields in the same order and appends uKeyFlags, so the shared part has
// the same layout.
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction{0, 0};
  LPARAM lParam = 0;
  UINT uKeyFlags = 0;
};

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};

using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// Message numbers from here on lie above WM_USER and have this meaning only for this window class.
inline constexpr UINT LVM_GETBKCOLOR = 0x1000;
inline constexpr UINT LVM_SETBKCOLOR = 0x1001;
inline constexpr UINT LVM_GETIMAGELIST = 0x1002;
inline constexpr UINT LVM_SETIMAGELIST = 0x1003;
inline constexpr UINT LVM_GETITEMCOUNT = 0x1004;
inline constexpr UINT LVM_GETITEMA = 0x1005;
inline constexpr UINT LVM_SETITEMA = 0x1006;
inline constexpr UINT LVM_INSERTITEMA = 0x1007;
inline constexpr UINT LVM_DELETEITEM = 0x1008;
inline constexpr UINT LVM_DELETEALLITEMS = 0x1009;
inline constexpr UINT LVM_GETNEXTITEM = 0x100C;
inline constexpr UINT LVM_FINDITEMA = 0x100D;
inline constexpr UINT LVM_GETITEMRECT = 0x100E;
inline constexpr UINT LVM_GETSTRINGWIDTHA = 0x1011;
inline constexpr UINT LVM_HITTEST = 0x1012;
inline constexpr UINT LVM_ENSUREVISIBLE = 0x1013;
inline constexpr UINT LVM_SCROLL = 0x1014;
inline constexpr UINT LVM_REDRAWITEMS = 0x1015;
inline constexpr UINT LVM_ARRANGE = 0x1016;
inline constexpr UINT LVM_GETCOLUMNA = 0x1019;
inline constexpr UINT LVM_SETCOLUMNA = 0x101A;
inline constexpr UINT LVM_INSERTCOLUMNA = 0x101B;
inline constexpr UINT LVM_DELETECOLUMN = 0x101C;
inline constexpr UINT LVM_GETCOLUMNWIDTH = 0x101D;
inline constexpr UINT LVM_SETCOLUMNWIDTH = 0x101E;
inline constexpr UINT LVM_GETHEADER = 0x101F;
inline constexpr UINT LVM_GETTEXTCOLOR = 0x1023;
inline constexpr UINT LVM_SETTEXTCOLOR = 0x1024;
inline constexpr UINT LVM_GETTEXTBKCOLOR = 0x1025;
inline constexpr UINT LVM_SETTEXTBKCOLOR = 0x1026;
inline constexpr UINT LVM_GETTOPINDEX = 0x1027;
inline constexpr UINT LVM_GETCOUNTPERPAGE = 0x1028;
inline constexpr UINT LVM_GETORIGIN = 0x1029;
inline constexpr UINT LVM_UPDATE = 0x102A;
inline constexpr UINT LVM_SETITEMSTATE = 0x102B;
inline constexpr UINT LVM_GETITEMSTATE = 0x102C;
inline constexpr UINT LVM_GETITEMTEXTA = 0x102D;
inline constexpr UINT LVM_SETITEMTEXTA = 0x102E;
inline constexpr UINT LVM_SETITEMCOUNT = 0x102F;
// The PFNLVCOMPARE callback gets two items' lParam values and then the caller's own value, and
// returns negative, zero or positive for their order.
inline constexpr UINT LVM_SORTITEMS = 0x1030;
inline constexpr UINT LVM_GETSELECTEDCOUNT = 0x1032;
inline constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = 0x1036;
inline constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = 0x1037;
inline constexpr UINT LVM_GETSUBITEMRECT = 0x1038;
inline constexpr UINT LVM_SUBITEMHITTEST = 0x1039;
inline constexpr UINT LVM_SETCOLUMNORDERARRAY = 0x103A;
inline constexpr UINT LVM_GETCOLUMNORDERARRAY = 0x103B;
// Each W message is its A twin plus 0x46, as in 0x1005 and 0x104B; messages without text have a
// single number.
inline constexpr UINT LVM_GETITEMW = 0x104B;
inline constexpr UINT LVM_SETITEMW = 0x104C;
inline constexpr UINT LVM_INSERTITEMW = 0x104D;
inline constexpr UINT LVM_FINDITEMW = 0x1053;
inline constexpr UINT LVM_GETSTRINGWIDTHW = 0x1057;
inline constexpr UINT LVM_GETCOLUMNW = 0x105F;
inline constexpr UINT LVM_SETCOLUMNW = 0x1060;
inline constexpr UINT LVM_INSERTCOLUMNW = 0x1061;
inline constexpr UINT LVM_GETITEMTEXTW = 0x1073;
inline constexpr UINT LVM_SETITEMTEXTW = 0x1074;
inline constexpr UINT LVM_SETVIEW = 0x108E;
inline constexpr UINT LVM_GETVIEW = 0x108F;

// Negative codes wrap to large unsigned values, -100 becoming 0xFFFFFF9C, so compare them as UINT,
// the type used here.
inline constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100);
inline constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
inline constexpr UINT LVN_INSERTITEM = static_cast<UINT>(-102);
inline constexpr UINT LVN_DELETEITEM = static_cast<UINT>(-103);
inline constexpr UINT LVN_DELETEALLITEMS = static_cast<UINT>(-104);
inline constexpr UINT LVN_COLUMNCLICK = static_cast<UINT>(-108);
inline constexpr UINT LVN_ITEMACTIVATE = static_cast<UINT>(-114);
inline constexpr UINT LVN_KEYDOWN = static_cast<UINT>(-155);

namespace commctrl {
// The meaning of wp and lp depends on msg, and the signature has to remain that of a window
// procedure.
LRESULT ListViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace commctrl

}  // namespace win
