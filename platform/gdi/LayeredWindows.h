#pragma once
// Layered windows: a window with WS_EX_LAYERED takes its whole picture, with per-pixel alpha, from
// a memory DC's bitmap. ULW_ALPHA blends with the BLENDFUNCTION (AC_SRC_ALPHA: the bitmap holds
// premultiplied alpha; SourceConstantAlpha scales it), ULW_COLORKEY makes the key colour
// transparent, ULW_OPAQUE shows the bitmap opaque. A new position or size moves the window first.
// Programs also find it at run time as USER32's "UpdateLayeredWindow".
#include "platform/gdi/GdiTypes.h"

namespace win {

inline constexpr DWORD ULW_COLORKEY = 0x1, ULW_ALPHA = 0x2, ULW_OPAQUE = 0x4;

BOOL UpdateLayeredWindow(HWND hwnd, HDC screenDc, POINT* position, SIZE* size, HDC sourceDc, POINT* sourcePoint,
                         COLORREF key, BLENDFUNCTION* blend, DWORD flags);

namespace gdi {
// The USER32 entry points programs look up with GetProcAddress.
void RegisterUser32Procs();
}  // namespace gdi

}  // namespace win
