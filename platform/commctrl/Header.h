/*
 * Declares the constants and records through which a header control and its parent talk. A parent
 * fills an item record, marks the fields it means in the mask and sends it with one of the HDM
 * messages. News comes back as WM_NOTIFY, with an HDN code in an NMHEADER. The list view is such a
 * parent: it creates the header as a child, asks for its place with HDM_LAYOUT and copies dragged
 * widths from its notices.
 */
#pragma once
// The "SysHeader32" window class: column titles in a row, clicked as buttons, resized by dragging
// their dividers, kept in a display order of their own.
#include "platform/commctrl/CommonControls.h"
#include "platform/window/WindowTypes.h"

namespace win {

// Zero, so it adds nothing to a style and cannot be tested for with a bitwise and.
inline constexpr DWORD HDS_HORZ = 0x0000;
inline constexpr DWORD HDS_BUTTONS = 0x0002;
inline constexpr DWORD HDS_HOTTRACK = 0x0004;
inline constexpr DWORD HDS_HIDDEN = 0x0008;
inline constexpr DWORD HDS_DRAGDROP = 0x0040;
inline constexpr DWORD HDS_FULLDRAG = 0x0080;
inline constexpr DWORD HDS_FLAT = 0x0200;

inline constexpr UINT HDI_WIDTH = 0x0001;
// One bit for both names, as both mean the single field cxy.
inline constexpr UINT HDI_HEIGHT = HDI_WIDTH;
inline constexpr UINT HDI_TEXT = 0x0002;
inline constexpr UINT HDI_FORMAT = 0x0004;
inline constexpr UINT HDI_LPARAM = 0x0008;
inline constexpr UINT HDI_BITMAP = 0x0010;
inline constexpr UINT HDI_IMAGE = 0x0020;
inline constexpr UINT HDI_ORDER = 0x0080;

inline constexpr int HDF_LEFT = 0x0000;
inline constexpr int HDF_RIGHT = 0x0001;
inline constexpr int HDF_CENTER = 0x0002;
// The alignments are values in the low two bits, not separate flags. Mask first, then compare:
// left is 0 and has no bit of its own.
inline constexpr int HDF_JUSTIFYMASK = 0x0003;
inline constexpr int HDF_RTLREADING = 0x0004;
inline constexpr int HDF_SORTDOWN = 0x0200;
inline constexpr int HDF_SORTUP = 0x0400;
inline constexpr int HDF_IMAGE = 0x0800;
inline constexpr int HDF_BITMAP_ON_RIGHT = 0x1000;
inline constexpr int HDF_BITMAP = 0x2000;
inline constexpr int HDF_STRING = 0x4000;
inline constexpr int HDF_OWNERDRAW = 0x8000;

template <typename Char>
struct HDITEMT {
  // Says which other fields count. A sender that only changes a width sets HDI_WIDTH and leaves
  // the rest at their defaults.
  UINT mask = 0;
  int cxy = 0;
  Char* pszText = nullptr;
  HBITMAP hbm = nullptr;
  int cchTextMax = 0;
  int fmt = 0;
  LPARAM lParam = 0;
  int iImage = 0;
  int iOrder = 0;
  UINT type = 0;
  void* pvFilter = nullptr;
  UINT state = 0;
};
using HDITEMA = HDITEMT<char>;
using HDITEMW = HDITEMT<char16_t>;

// Both pointers belong to the sender: it passes its client area in prc, and reads from pwpos where
// the header should go.
struct HDLAYOUT {
  RECT* prc = nullptr;
  WINDOWPOS* pwpos = nullptr;
};

struct HDHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
  int iItem = -1;
};

inline constexpr UINT HHT_NOWHERE = 0x0001;
inline constexpr UINT HHT_ONHEADER = 0x0002;
inline constexpr UINT HHT_ONDIVIDER = 0x0004;
inline constexpr UINT HHT_ONDIVOPEN = 0x0008;
inline constexpr UINT HHT_ABOVE = 0x0100;
inline constexpr UINT HHT_BELOW = 0x0200;
inline constexpr UINT HHT_TORIGHT = 0x0400;
inline constexpr UINT HHT_TOLEFT = 0x0800;

// Notifications carry no text, so one record serves both text kinds.
struct NMHEADER {
  // Has to stay the first member: the receiver gets an NMHDR pointer and casts it back to
  // NMHEADER.
  NMHDR hdr;
  int iItem = -1;
  int iButton = 0;
  // May be null, so test it before reading its mask.
  HDITEMW* pitem = nullptr;
};

// Messages whose record holds text have an ANSI and a wide number; the others have one number for
// both.
inline constexpr UINT HDM_GETITEMCOUNT = 0x1200;
inline constexpr UINT HDM_INSERTITEMA = 0x1201;
inline constexpr UINT HDM_DELETEITEM = 0x1202;
inline constexpr UINT HDM_GETITEMA = 0x1203;
inline constexpr UINT HDM_SETITEMA = 0x1204;
inline constexpr UINT HDM_LAYOUT = 0x1205;
inline constexpr UINT HDM_HITTEST = 0x1206;
inline constexpr UINT HDM_GETITEMRECT = 0x1207;
inline constexpr UINT HDM_SETIMAGELIST = 0x1208;
inline constexpr UINT HDM_GETIMAGELIST = 0x1209;
inline constexpr UINT HDM_INSERTITEMW = 0x120A;
inline constexpr UINT HDM_GETITEMW = 0x120B;
inline constexpr UINT HDM_SETITEMW = 0x120C;
inline constexpr UINT HDM_ORDERTOINDEX = 0x120F;
inline constexpr UINT HDM_GETORDERARRAY = 0x1211;
inline constexpr UINT HDM_SETORDERARRAY = 0x1212;

// Negative numbers stored unsigned: -300 becomes 0xFFFFFED4. Each wide code lies 20 below its ANSI
// twin, as -300 and -320 do.
inline constexpr UINT HDN_ITEMCHANGINGA = static_cast<UINT>(-300);
inline constexpr UINT HDN_ITEMCHANGEDA = static_cast<UINT>(-301);
inline constexpr UINT HDN_ITEMCLICKA = static_cast<UINT>(-302);
inline constexpr UINT HDN_DIVIDERDBLCLICKA = static_cast<UINT>(-305);
inline constexpr UINT HDN_BEGINTRACKA = static_cast<UINT>(-306);
inline constexpr UINT HDN_ENDTRACKA = static_cast<UINT>(-307);
inline constexpr UINT HDN_TRACKA = static_cast<UINT>(-308);
inline constexpr UINT HDN_ITEMCHANGINGW = static_cast<UINT>(-320);
inline constexpr UINT HDN_ITEMCHANGEDW = static_cast<UINT>(-321);
inline constexpr UINT HDN_ITEMCLICKW = static_cast<UINT>(-322);
inline constexpr UINT HDN_DIVIDERDBLCLICKW = static_cast<UINT>(-325);
inline constexpr UINT HDN_BEGINTRACKW = static_cast<UINT>(-326);
inline constexpr UINT HDN_ENDTRACKW = static_cast<UINT>(-327);
inline constexpr UINT HDN_TRACKW = static_cast<UINT>(-328);

namespace commctrl {
LRESULT HeaderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace commctrl

}  // namespace win
