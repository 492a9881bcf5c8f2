/*
 * Declares the constants, records and window procedure through which a program and the tree
 * control talk to each other. A caller fills a TVITEMT, names the valid fields in its mask, and
 * sends it with a TVM_ message, wrapped in a TVINSERTSTRUCTT when the item is new. News travels
 * the other way as TVN_ codes, with records such as NMTREEVIEW that begin with a notification
 * header. Items are known outside the control by HTREEITEM handles alone. The numbers form a
 * binary contract with callers, so they must not be renumbered.
 */
#pragma once
// The "SysTreeView32" window class: a tree of items with lines, buttons, images, one selected item
// (the caret), keyboard and mouse navigation, a vertical scroll bar when the items overflow, and
// the notifications a parent reads through WM_NOTIFY.
#include "platform/commctrl/CommonControls.h"

namespace win {

// Left incomplete, so callers can store, compare and pass back a handle but cannot look inside it.
// The separate tag type also stops other handle kinds from converting to it by accident.
struct TreeItem__;
using HTREEITEM = TreeItem__*;

// Single-bit flags, joined with OR. They stay in the low 16 bits of the window style, which
// Windows reserves for each class; the high half holds the general WS_ bits.
inline constexpr DWORD TVS_HASBUTTONS = 0x0001;
inline constexpr DWORD TVS_HASLINES = 0x0002;
inline constexpr DWORD TVS_LINESATROOT = 0x0004;
inline constexpr DWORD TVS_EDITLABELS = 0x0008;
inline constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
inline constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
inline constexpr DWORD TVS_RTLREADING = 0x0040;
inline constexpr DWORD TVS_NOTOOLTIPS = 0x0080;
inline constexpr DWORD TVS_CHECKBOXES = 0x0100;
inline constexpr DWORD TVS_TRACKSELECT = 0x0200;
inline constexpr DWORD TVS_SINGLEEXPAND = 0x0400;
inline constexpr DWORD TVS_INFOTIP = 0x0800;
inline constexpr DWORD TVS_FULLROWSELECT = 0x1000;
inline constexpr DWORD TVS_NOSCROLL = 0x2000;
inline constexpr DWORD TVS_NONEVENHEIGHT = 0x4000;
inline constexpr DWORD TVS_NOHSCROLL = 0x8000;

// Each bit vouches for fields of TVITEMT: a field whose bit is absent from mask carries no
// meaning, whatever value it holds.
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;

// Single-bit flags up to 0x0040, then two packed numbers. Bits 8 to 11 hold an overlay image index
// and bits 12 to 15 a state image index, so state image 2 is stored as 2 << 12 = 0x2000 and read
// back with (state & TVIS_STATEIMAGEMASK) >> 12.
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_CUT = 0x0004;
inline constexpr UINT TVIS_DROPHILITED = 0x0008;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
inline constexpr UINT TVIS_OVERLAYMASK = 0x0F00;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;

// A value for cChildren, not a count: the parent is asked whether the item has children. Code that
// reads cChildren as a number has to treat -1 apart.
inline constexpr int I_CHILDRENCALLBACK = -1;

// These four are markers, not addresses. The negative number widens to the pointer size, giving
// 0xFFFF0000 on 32 bits and 0xFFFFFFFFFFFF0000 on 64, so compare a handle with them before
// following it as an item. They are const rather than constexpr because reinterpret_cast is not
// allowed in a constant expression.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD));

// One template serves both text kinds, so the A and W records differ only in the character type
// behind pszText.
template <typename Char>
struct TVITEMT {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  // Paired with stateMask, which names the state bits that count; the others are to be left as
  // they are.
  UINT state = 0;
  UINT stateMask = 0;
  Char* pszText = nullptr;
  // Size of the pszText buffer in characters, not bytes. It matters when text is being fetched
  // into the caller's buffer.
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};
using TVITEMA = TVITEMT<char>;
using TVITEMW = TVITEMT<char16_t>;

template <typename Char>
struct TVINSERTSTRUCTT {
  // Takes an item handle or TVI_ROOT; hInsertAfter takes a sibling or one of TVI_FIRST, TVI_LAST
  // and TVI_SORT.
  HTREEITEM hParent = nullptr;
  HTREEITEM hInsertAfter = nullptr;
  TVITEMT<Char> item;
};
using TVINSERTSTRUCTA = TVINSERTSTRUCTT<char>;
using TVINSERTSTRUCTW = TVINSERTSTRUCTT<char16_t>;

// The same record for both text kinds: notifications carry no text.
struct NMTREEVIEW {
  // Must stay the first member: WM_NOTIFY hands the parent a pointer to the header, which the
  // parent casts to the whole record. The same holds for the other notification records.
  NMHDR hdr;
  // Read according to the notification code: a TVC_ cause for selection changes, a TVE_ action for
  // expanding and collapsing.
  UINT action = 0;
  TVITEMW itemOld;
  TVITEMW itemNew;
  POINT ptDrag{0, 0};
};

struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};

struct NMTVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText = 0;
  COLORREF clrTextBk = 0;
  int iLevel = 0;
};

// Filled from both sides: the caller sets pt in client coordinates, and the hit test answers in
// flags and hItem.
struct TVHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
  HTREEITEM hItem = nullptr;
};

inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEMINDENT = 0x0008;
inline constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
// Icon, label and state icon together: 0x0002 | 0x0004 | 0x0040 = 0x0046. Indent, button and the
// space to the right of the label are outside it, so test with & and not with ==.
inline constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
inline constexpr UINT TVHT_ABOVE = 0x0100;
inline constexpr UINT TVHT_BELOW = 0x0200;
inline constexpr UINT TVHT_TORIGHT = 0x0400;
inline constexpr UINT TVHT_TOLEFT = 0x0800;

// The action is a number in the low two bits, not a set of flags: TVE_TOGGLE has the bits of both
// collapse and expand. Mask with TVE_ACTIONMASK and compare. TVE_COLLAPSERESET lies outside the
// mask, so 0x8001 still yields TVE_COLLAPSE.
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;
inline constexpr UINT TVE_ACTIONMASK = 0x0003;
inline constexpr UINT TVE_COLLAPSERESET = 0x8000;

inline constexpr UINT TVC_UNKNOWN = 0x0000;
inline constexpr UINT TVC_BYMOUSE = 0x0001;
inline constexpr UINT TVC_BYKEYBOARD = 0x0002;

// Plain values to compare for equality. TVGN_PARENT is 3, which would also match bit tests for
// TVGN_NEXT and TVGN_PREVIOUS.
inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;
inline constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
inline constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
inline constexpr UINT TVGN_DROPHILITE = 0x0008;
inline constexpr UINT TVGN_CARET = 0x0009;
inline constexpr UINT TVGN_LASTVISIBLE = 0x000A;

inline constexpr WPARAM TVSIL_NORMAL = 0;
inline constexpr WPARAM TVSIL_STATE = 2;

// Messages that carry item text come as an A and a W number, matching the char and char16_t
// records. The rest need one number, since their arguments hold no text.
inline constexpr UINT TVM_INSERTITEMA = 0x1100;
inline constexpr UINT TVM_DELETEITEM = 0x1101;
inline constexpr UINT TVM_EXPAND = 0x1102;
inline constexpr UINT TVM_GETITEMRECT = 0x1104;
inline constexpr UINT TVM_GETCOUNT = 0x1105;
inline constexpr UINT TVM_GETINDENT = 0x1106;
inline constexpr UINT TVM_SETINDENT = 0x1107;
inline constexpr UINT TVM_GETIMAGELIST = 0x1108;
inline constexpr UINT TVM_SETIMAGELIST = 0x1109;
inline constexpr UINT TVM_GETNEXTITEM = 0x110A;
inline constexpr UINT TVM_SELECTITEM = 0x110B;
inline constexpr UINT TVM_GETITEMA = 0x110C;
inline constexpr UINT TVM_SETITEMA = 0x110D;
inline constexpr UINT TVM_GETVISIBLECOUNT = 0x1110;
inline constexpr UINT TVM_HITTEST = 0x1111;
inline constexpr UINT TVM_ENSUREVISIBLE = 0x1114;
inline constexpr UINT TVM_SETITEMHEIGHT = 0x111B;
inline constexpr UINT TVM_GETITEMHEIGHT = 0x111C;
inline constexpr UINT TVM_SETBKCOLOR = 0x111D;
inline constexpr UINT TVM_SETTEXTCOLOR = 0x111E;
inline constexpr UINT TVM_GETBKCOLOR = 0x111F;
inline constexpr UINT TVM_GETTEXTCOLOR = 0x1120;
inline constexpr UINT TVM_SETLINECOLOR = 0x1128;
inline constexpr UINT TVM_GETLINECOLOR = 0x1129;
inline constexpr UINT TVM_INSERTITEMW = 0x1132;
inline constexpr UINT TVM_GETITEMW = 0x113E;
inline constexpr UINT TVM_SETITEMW = 0x113F;

// Negative codes wrap when cast to UINT, so -401 becomes 0xFFFFFE6F; compare them as UINT. Each W
// code here lies 49 below its A twin, as -450 does to -401, while TVN_KEYDOWN has a single code
// for both.
inline constexpr UINT TVN_SELCHANGINGA = static_cast<UINT>(-401);
inline constexpr UINT TVN_SELCHANGEDA = static_cast<UINT>(-402);
inline constexpr UINT TVN_ITEMEXPANDINGA = static_cast<UINT>(-405);
inline constexpr UINT TVN_ITEMEXPANDEDA = static_cast<UINT>(-406);
inline constexpr UINT TVN_DELETEITEMA = static_cast<UINT>(-409);
inline constexpr UINT TVN_KEYDOWN = static_cast<UINT>(-412);
inline constexpr UINT TVN_SELCHANGINGW = static_cast<UINT>(-450);
inline constexpr UINT TVN_SELCHANGEDW = static_cast<UINT>(-451);
inline constexpr UINT TVN_ITEMEXPANDINGW = static_cast<UINT>(-454);
inline constexpr UINT TVN_ITEMEXPANDEDW = static_cast<UINT>(-455);
inline constexpr UINT TVN_DELETEITEMW = static_cast<UINT>(-458);

namespace commctrl {
LRESULT TreeViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace commctrl

}  // namespace win
