/*
 * Answers the whole theme interface for a platform that has no theme. Calls that need a theme
 * handle fail at once without looking at their arguments, except that text results are first
 * emptied through ClearText. The system colour, brush and size queries ignore the handle and pass
 * their index on to the classic system calls. The one piece of state is the application's property
 * flags, which are stored and handed back but steer nothing here. RegisterVisualStylesModule
 * publishes the functions by name for callers that look them up at run time.
 */
#include "platform/uxtheme/VisualStyles.h"

#include "platform/gdi/SysColors.h"
#include "platform/system/Modules.h"
#include "platform/system/Ole.h"
#include "platform/window/Metrics.h"

namespace win {
namespace {

// Starts with all three bits set, 1 | 2 | 4 = 7, so a program that reads the flags before setting
// them sees every kind of theming allowed.
DWORD g_appProperties = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT;

// Writes just the terminator, so a caller that ignores the error code still reads an empty string.
// A null buffer or a size of zero or less is left alone, since there is no room for even one
// character.
void ClearText(LPWSTR buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
}

}  // namespace

// No theme handle is ever given out, so every one handed in is invalid.
HTHEME OpenThemeData(HWND, LPCWSTR) { return nullptr; }
// Here and in the failing calls below, output parameters other than text buffers are not written.
// A caller must test the result before it reads a rectangle, colour or number.
HRESULT CloseThemeData(HTHEME) { return E_HANDLE; }
HRESULT DrawThemeBackground(HTHEME, HDC, int, int, const RECT*, const RECT*) { return E_HANDLE; }
HRESULT DrawThemeText(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*) { return E_HANDLE; }
HRESULT GetThemeBackgroundContentRect(HTHEME, HDC, int, int, const RECT*, RECT*) { return E_HANDLE; }
HRESULT GetThemeBackgroundExtent(HTHEME, HDC, int, int, const RECT*, RECT*) { return E_HANDLE; }
HRESULT GetThemeTextExtent(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, const RECT*, RECT*) { return E_HANDLE; }
HRESULT GetThemeTextMetrics(HTHEME, HDC, int, int, TEXTMETRICW*) { return E_HANDLE; }
HRESULT GetThemeBackgroundRegion(HTHEME, HDC, int, int, const RECT*, HRGN*) { return E_HANDLE; }
HRESULT HitTestThemeBackground(HTHEME, HDC, int, int, DWORD, const RECT*, HRGN, POINT, WORD*) { return E_HANDLE; }
HRESULT DrawThemeEdge(HTHEME, HDC, int, int, const RECT*, UINT, UINT, RECT*) { return E_HANDLE; }
HRESULT DrawThemeIcon(HTHEME, HDC, int, int, const RECT*, HIMAGELIST, int) { return E_HANDLE; }
// A BOOL result has no room for an error code, so an invalid handle and an undefined part give the
// same answer.
BOOL IsThemePartDefined(HTHEME, int, int) { return FALSE; }
BOOL IsThemeBackgroundPartiallyTransparent(HTHEME, int, int) { return FALSE; }
HRESULT GetThemeColor(HTHEME, int, int, int, COLORREF*) { return E_HANDLE; }
HRESULT GetThemeMetric(HTHEME, HDC, int, int, int, int*) { return E_HANDLE; }
HRESULT GetThemeString(HTHEME, int, int, int, LPWSTR buffer, int size) {
  ClearText(buffer, size);
  return E_HANDLE;
}
HRESULT GetThemeBool(HTHEME, int, int, int, BOOL*) { return E_HANDLE; }
HRESULT GetThemeInt(HTHEME, int, int, int, int*) { return E_HANDLE; }
HRESULT GetThemeEnumValue(HTHEME, int, int, int, int*) { return E_HANDLE; }
HRESULT GetThemePosition(HTHEME, int, int, int, POINT*) { return E_HANDLE; }
HRESULT GetThemeFont(HTHEME, HDC, int, int, int, LOGFONTW*) { return E_HANDLE; }
HRESULT GetThemeRect(HTHEME, int, int, int, RECT*) { return E_HANDLE; }
HRESULT GetThemeMargins(HTHEME, HDC, int, int, int, RECT*, MARGINS*) { return E_HANDLE; }
HRESULT GetThemeIntList(HTHEME, int, int, int, INTLIST*) { return E_HANDLE; }
// The window keeps its classic look, which is all there is.
HRESULT SetWindowTheme(HWND, LPCWSTR, LPCWSTR) { return S_OK; }
HRESULT GetThemeFilename(HTHEME, int, int, int, LPWSTR buffer, int size) {
  ClearText(buffer, size);
  return E_HANDLE;
}
// Without a theme the system's own colours and sizes stand.
COLORREF GetThemeSysColor(HTHEME, int index) { return GetSysColor(index); }
// The brush comes from the system colour table under the same index as GetThemeSysColor, so the
// two agree on the colour.
HBRUSH GetThemeSysColorBrush(HTHEME, int index) { return GetSysColorBrush(index); }
BOOL GetThemeSysBool(HTHEME, int) { return FALSE; }
// The index is used unchanged as a GetSystemMetrics index, so callers pass SM_ values.
int GetThemeSysSize(HTHEME, int index) { return GetSystemMetrics(index); }
// Fonts have no classic fallback here, unlike colours and sizes; the caller has to get its font
// elsewhere when this fails.
HRESULT GetThemeSysFont(HTHEME, int, LOGFONTW*) { return E_HANDLE; }
HRESULT GetThemeSysString(HTHEME, int, LPWSTR buffer, int size) {
  ClearText(buffer, size);
  return E_HANDLE;
}
HRESULT GetThemeSysInt(HTHEME, int, int*) { return E_HANDLE; }
BOOL IsThemeActive() { return FALSE; }
BOOL IsAppThemed() { return FALSE; }
// Agrees with OpenThemeData: a window has no theme to report, even after SetWindowTheme returned
// S_OK for it.
HTHEME GetWindowTheme(HWND) { return nullptr; }
// Success here records nothing, so IsThemeDialogTextureEnabled still answers FALSE afterwards.
HRESULT EnableThemeDialogTexture(HWND, DWORD) { return S_OK; }
BOOL IsThemeDialogTextureEnabled(HWND) { return FALSE; }
DWORD GetThemeAppProperties() { return g_appProperties; }
// Replaces the whole set rather than adding to it: passing 2 leaves only STAP_ALLOW_CONTROLS. The
// value is not checked, and no window is told of the change.
void SetThemeAppProperties(DWORD flags) { g_appProperties = flags; }
// No handle is involved, so the failure is E_FAIL rather than E_HANDLE. The three buffers are
// cleared independently, and a caller may pass null for those it does not want.
HRESULT GetCurrentThemeName(LPWSTR fileName, int fileNameSize, LPWSTR colorName, int colorNameSize, LPWSTR sizeName,
                            int sizeNameSize) {
  ClearText(fileName, fileNameSize);
  ClearText(colorName, colorNameSize);
  ClearText(sizeName, sizeNameSize);
  return E_FAIL;
}
HRESULT GetThemeDocumentationProperty(LPCWSTR, LPCWSTR, LPWSTR buffer, int size) {
  ClearText(buffer, size);
  return E_FAIL;
}
// A parent paints its own background when asked; without a theme nothing asks for it.
HRESULT DrawThemeParentBackground(HWND, HDC, RECT*) { return E_NOTIMPL; }
HRESULT EnableTheming(BOOL) { return S_OK; }

// Must have run before a program looks these functions up by name. A function added to this
// library needs a line here as well as its definition, or the lookup will not find it.
void RegisterVisualStylesModule() {
  constexpr const char* kModule = "UXTHEME.DLL";
// The macro makes the published name and the function pointer from one token, so the two cannot
// drift apart. Renaming a function therefore also changes the name programs must ask for.
#define VESP_UXTHEME_PROC(name) RegisterLibraryProc(kModule, #name, &name)
  VESP_UXTHEME_PROC(OpenThemeData);
  VESP_UXTHEME_PROC(CloseThemeData);
  VESP_UXTHEME_PROC(DrawThemeBackground);
  VESP_UXTHEME_PROC(DrawThemeText);
  VESP_UXTHEME_PROC(GetThemeBackgroundContentRect);
  VESP_UXTHEME_PROC(GetThemeBackgroundExtent);
  VESP_UXTHEME_PROC(GetThemeTextExtent);
  VESP_UXTHEME_PROC(GetThemeTextMetrics);
  VESP_UXTHEME_PROC(GetThemeBackgroundRegion);
  VESP_UXTHEME_PROC(HitTestThemeBackground);
  VESP_UXTHEME_PROC(DrawThemeEdge);
  VESP_UXTHEME_PROC(DrawThemeIcon);
  VESP_UXTHEME_PROC(IsThemePartDefined);
  VESP_UXTHEME_PROC(IsThemeBackgroundPartiallyTransparent);
  VESP_UXTHEME_PROC(GetThemeColor);
  VESP_UXTHEME_PROC(GetThemeMetric);
  VESP_UXTHEME_PROC(GetThemeString);
  VESP_UXTHEME_PROC(GetThemeBool);
  VESP_UXTHEME_PROC(GetThemeInt);
  VESP_UXTHEME_PROC(GetThemeEnumValue);
  VESP_UXTHEME_PROC(GetThemePosition);
  VESP_UXTHEME_PROC(GetThemeFont);
  VESP_UXTHEME_PROC(GetThemeRect);
  VESP_UXTHEME_PROC(GetThemeMargins);
  VESP_UXTHEME_PROC(GetThemeIntList);
  VESP_UXTHEME_PROC(SetWindowTheme);
  VESP_UXTHEME_PROC(GetThemeFilename);
  VESP_UXTHEME_PROC(GetThemeSysColor);
  VESP_UXTHEME_PROC(GetThemeSysColorBrush);
  VESP_UXTHEME_PROC(GetThemeSysBool);
  VESP_UXTHEME_PROC(GetThemeSysSize);
  VESP_UXTHEME_PROC(GetThemeSysFont);
  VESP_UXTHEME_PROC(GetThemeSysString);
  VESP_UXTHEME_PROC(GetThemeSysInt);
  VESP_UXTHEME_PROC(IsThemeActive);
  VESP_UXTHEME_PROC(IsAppThemed);
  VESP_UXTHEME_PROC(GetWindowTheme);
  VESP_UXTHEME_PROC(EnableThemeDialogTexture);
  VESP_UXTHEME_PROC(IsThemeDialogTextureEnabled);
  VESP_UXTHEME_PROC(GetThemeAppProperties);
  VESP_UXTHEME_PROC(SetThemeAppProperties);
  VESP_UXTHEME_PROC(GetCurrentThemeName);
  VESP_UXTHEME_PROC(GetThemeDocumentationProperty);
  VESP_UXTHEME_PROC(DrawThemeParentBackground);
  VESP_UXTHEME_PROC(EnableTheming);
#undef VESP_UXTHEME_PROC
}

}  // namespace win
