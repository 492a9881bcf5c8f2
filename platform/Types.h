/*
 * Fixes the integer widths, handle types, geometry records and packing helpers that platform code
 * is written against. Each integer alias has an exact width, so LONG and DWORD stay at 32 bits in
 * a 64-bit build, while the _PTR types, WPARAM and LPARAM grow with the pointer and can carry one.
 * The MAKE helpers join two halves into one value, and the LO, HI and GET helpers take such values
 * apart again.
 */
#pragma once
// The basic types of the platform's API. Handles are opaque pointers that are never dereferenced:
// their values are ids from one process-wide counter, so a handle is never reused. 8-bit strings are
// in the ANSI code page (1252); wide strings are UTF-16 (WCHAR is char16_t, not Linux's wchar_t).
#include <cstddef>
#include <cstdint>

namespace win {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = std::int32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using CHAR = char;
using WCHAR = char16_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using COLORREF = DWORD;
using HRESULT = LONG;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Each handle gets its own incomplete struct, so the compiler refuses an HDC where an HWND is
// wanted, while any of them still converts implicitly to the void* behind HANDLE and HGDIOBJ.
#define VESP_DECLARE_HANDLE(name) \
  struct name##__;                \
  using name = name##__*
VESP_DECLARE_HANDLE(HWND);
VESP_DECLARE_HANDLE(HDC);
VESP_DECLARE_HANDLE(HBITMAP);
VESP_DECLARE_HANDLE(HBRUSH);
VESP_DECLARE_HANDLE(HPEN);
VESP_DECLARE_HANDLE(HFONT);
VESP_DECLARE_HANDLE(HRGN);
VESP_DECLARE_HANDLE(HPALETTE);
VESP_DECLARE_HANDLE(HICON);
VESP_DECLARE_HANDLE(HMENU);
VESP_DECLARE_HANDLE(HHOOK);
VESP_DECLARE_HANDLE(HKEY);
VESP_DECLARE_HANDLE(HINSTANCE);
VESP_DECLARE_HANDLE(HMONITOR);
VESP_DECLARE_HANDLE(HIMAGELIST);
#undef VESP_DECLARE_HANDLE
using HCURSOR = HICON;
using HMODULE = HINSTANCE;
using HGDIOBJ = void*;
using HANDLE = void*;
using HLOCAL = HANDLE;
using HGLOBAL = HANDLE;

struct POINT {
  LONG x = 0;
  LONG y = 0;
};
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};
// right and bottom lie one past the last pixel, so the width is right - left and an empty
// rectangle has equal edges.
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// LOWORD(0x12345678) is 0x5678 and HIWORD gives 0x1234; in a 64-bit value the bits above 31 are
// ignored.
constexpr WORD LOWORD(DWORD_PTR v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD_PTR v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(DWORD_PTR v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(DWORD_PTR v) { return static_cast<BYTE>((v >> 8) & 0xFF); }
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }
// The packed DWORD is zero-extended, so the result isn't negative on 64-bit even when hi is
// 0xFFFF. GET_X_LPARAM and GET_Y_LPARAM get the sign back from each 16-bit half, where 0xFFFF
// reads as -1.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }
constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) { return static_cast<LRESULT>(MAKELONG(lo, hi)); }
// Signed coordinates packed into an LPARAM (mouse messages).
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lp))); }

// Red is the lowest byte: RGB(0x11, 0x22, 0x33) is 0x00332211.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Integer resource ids travel in a name pointer's low word.
inline LPCSTR MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(id)); }
// Any value below 0x10000 passes, so a null pointer counts as an id too.
inline bool IS_INTRESOURCE(const void* p) { return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0; }

}  // namespace win
