/*
 * Declares the types, flags and functions through which a program asks about themes, with no
 * dependency beyond the platform's basic types. A caller usually starts with OpenThemeData or
 * IsThemeActive, and the null or FALSE it gets sends it to its classic drawing path. Callers that
 * go on regardless meet failure codes from the drawing and property calls, while the GetThemeSys
 * calls for colours, brushes and sizes still give usable values.
 */
#pragma once
// The visual-styles library "UXTHEME.DLL", offered for loading at run time. This platform draws
// every control in its classic look and has no visual style to give: no theme is ever active,
// OpenThemeData gives no theme, and everything asked of a theme handle answers E_HANDLE. The
// system-wide parts answer what holds without a theme (system colours, metrics, the application's
// theme properties); SetWindowTheme and EnableTheming are accepted and change nothing.
#include "platform/Types.h"

namespace win {

// Left incomplete on purpose of typing: the pointer is a distinct type, so the compiler rejects
// other kinds of handle, and nobody can look inside it.
struct HTHEME__;
using HTHEME = HTHEME__*;

// Only pointers to these two are needed here, so a forward declaration is enough. Code that reads
// their fields must include the full definitions itself.
struct LOGFONTW;
struct TEXTMETRICW;

// The order is left, right, top, bottom, unlike RECT's left, top, right, bottom. Initialising with
// {1, 2, 3, 4} makes the right margin 2 and the top margin 3.
struct MARGINS {
  int cxLeftWidth, cxRightWidth, cyTopHeight, cyBottomHeight;
};
// The array is held inside the record, so the caller supplies the full size: 403 ints, or 1612
// bytes where an int takes four. Only the first iValueCount entries would be meaningful.
struct INTLIST {
  int iValueCount;
  int iValues[402];
};

// The top bit marks failure, 7 is the Win32 facility and 6 is ERROR_INVALID_HANDLE. The literal
// does not fit a signed 32-bit value, hence the cast; the result is negative, so FAILED is true
// for it.
inline constexpr HRESULT E_HANDLE = static_cast<HRESULT>(0x80070006);
// The three flags are separate bits and are combined with OR.
inline constexpr DWORD STAP_ALLOW_NONCLIENT = 1;
inline constexpr DWORD STAP_ALLOW_CONTROLS = 2;
inline constexpr DWORD STAP_ALLOW_WEBCONTENT = 4;

HTHEME OpenThemeData(HWND window, LPCWSTR classList);
HRESULT CloseThemeData(HTHEME theme);
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
HRESULT DrawThemeText(HTHEME theme, HDC dc, int part, int state, LPCWSTR text, int count, DWORD flags, DWORD flags2,
                      const RECT* rect);
HRESULT GetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state, const RECT* bounds, RECT* content);
HRESULT GetThemeBackgroundExtent(HTHEME theme, HDC dc, int part, int state, const RECT* content, RECT* extent);
HRESULT GetThemeTextExtent(HTHEME theme, HDC dc, int part, int state, LPCWSTR text, int count, DWORD flags,
                           const RECT* bounds, RECT* extent);
HRESULT GetThemeTextMetrics(HTHEME theme, HDC dc, int part, int state, TEXTMETRICW* metrics);
HRESULT GetThemeBackgroundRegion(HTHEME theme, HDC dc, int part, int state, const RECT* rect, HRGN* region);
HRESULT HitTestThemeBackground(HTHEME theme, HDC dc, int part, int state, DWORD options, const RECT* rect, HRGN region,
                               POINT test, WORD* hitCode);
HRESULT DrawThemeEdge(HTHEME theme, HDC dc, int part, int state, const RECT* rect, UINT edge, UINT flags,
                      RECT* content);
HRESULT DrawThemeIcon(HTHEME theme, HDC dc, int part, int state, const RECT* rect, HIMAGELIST images, int index);
BOOL IsThemePartDefined(HTHEME theme, int part, int state);
BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state);
HRESULT GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* color);
HRESULT GetThemeMetric(HTHEME theme, HDC dc, int part, int state, int property, int* value);
// The size counts characters, not bytes, and includes the terminator.
HRESULT GetThemeString(HTHEME theme, int part, int state, int property, LPWSTR buffer, int size);
HRESULT GetThemeBool(HTHEME theme, int part, int state, int property, BOOL* value);
HRESULT GetThemeInt(HTHEME theme, int part, int state, int property, int* value);
HRESULT GetThemeEnumValue(HTHEME theme, int part, int state, int property, int* value);
HRESULT GetThemePosition(HTHEME theme, int part, int state, int property, POINT* point);
HRESULT GetThemeFont(HTHEME theme, HDC dc, int part, int state, int property, LOGFONTW* font);
HRESULT GetThemeRect(HTHEME theme, int part, int state, int property, RECT* rect);
HRESULT GetThemeMargins(HTHEME theme, HDC dc, int part, int state, int property, RECT* rect, MARGINS* margins);
HRESULT GetThemeIntList(HTHEME theme, int part, int state, int property, INTLIST* list);
HRESULT SetWindowTheme(HWND window, LPCWSTR subAppName, LPCWSTR subIdList);
HRESULT GetThemeFilename(HTHEME theme, int part, int state, int property, LPWSTR buffer, int size);
// The handle plays no part in this call or in the brush and size calls, so the null from
// OpenThemeData may be passed.
COLORREF GetThemeSysColor(HTHEME theme, int index);
HBRUSH GetThemeSysColorBrush(HTHEME theme, int index);
BOOL GetThemeSysBool(HTHEME theme, int index);
int GetThemeSysSize(HTHEME theme, int index);
HRESULT GetThemeSysFont(HTHEME theme, int index, LOGFONTW* font);
HRESULT GetThemeSysString(HTHEME theme, int index, LPWSTR buffer, int size);
HRESULT GetThemeSysInt(HTHEME theme, int index, int* value);
BOOL IsThemeActive();
BOOL IsAppThemed();
HTHEME GetWindowTheme(HWND window);
HRESULT EnableThemeDialogTexture(HWND window, DWORD flags);
BOOL IsThemeDialogTextureEnabled(HWND window);
// Reports what SetThemeAppProperties last stored, not whether theming is in effect; IsThemeActive
// and IsAppThemed answer that.
DWORD GetThemeAppProperties();
void SetThemeAppProperties(DWORD flags);
HRESULT GetCurrentThemeName(LPWSTR fileName, int fileNameSize, LPWSTR colorName, int colorNameSize, LPWSTR sizeName,
                            int sizeNameSize);
HRESULT GetThemeDocumentationProperty(LPCWSTR themeName, LPCWSTR propertyName, LPWSTR buffer, int size);
// Reports E_NOTIMPL and paints nothing, so a control that needs its parent's background must fill
// it some other way.
HRESULT DrawThemeParentBackground(HWND window, HDC dc, RECT* rect);
HRESULT EnableTheming(BOOL enable);

// Makes "UXTHEME.DLL" with the entry points above loadable (LoadLibrary, GetProcAddress).
void RegisterVisualStylesModule();

}  // namespace win
