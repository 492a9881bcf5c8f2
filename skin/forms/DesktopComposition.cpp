/*
 * Answers whether the desktop is composed, and makes a form layered while it is being prepared.
 * The DWM library and its query are loaded on demand into two globals, which
 * DoneDesktopComposition empties together. A caller of HideWhilePreparing passes true first, and
 * passes false later to take the layered style away again.
 */
#include "skin/forms/DesktopComposition.h"

#include "classlib/Win32Version.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/system/Modules.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/paint/LayeredWindows.h"

namespace skin {

namespace {

using TDwmIsCompositionEnabled = win::LONG (*)(win::BOOL* Enabled);

win::HMODULE g_dwmLibrary = nullptr;
TDwmIsCompositionEnabled g_isCompositionEnabled = nullptr;

}  // namespace

bool CompositionEnabled() {
  if (!cl::CheckWin32Version(6)) return false;
  if (!g_dwmLibrary) g_dwmLibrary = win::LoadLibraryA("DWMAPI.DLL");
  if (!g_dwmLibrary) return false;
  if (!g_isCompositionEnabled)
    g_isCompositionEnabled =
        reinterpret_cast<TDwmIsCompositionEnabled>(win::GetProcAddress(g_dwmLibrary, "DwmIsCompositionEnabled"));
  win::BOOL enabled = win::FALSE;
  // A missing query, a failing result and a composition switched off all come out as false.
  return g_isCompositionEnabled && g_isCompositionEnabled(&enabled) == 0 && enabled;
}

void DoneDesktopComposition() {
  if (g_dwmLibrary) win::FreeLibrary(g_dwmLibrary);
  // Both are cleared, so a later CompositionEnabled loads the library anew instead of calling into
  // an unloaded one.
  g_dwmLibrary = nullptr;
  g_isCompositionEnabled = nullptr;
}

bool HideWhilePreparing(win::HWND Form, bool Hide) {
  const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(Form, win::GWL_EXSTYLE));
  if (!Hide) {
    win::SetWindowLongA(Form, win::GWL_EXSTYLE, static_cast<win::LONG>(exStyle & ~win::WS_EX_LAYERED));
    return false;
  }
  // False for a window that was layered before tells the caller that the style is not its to
  // remove.
  if ((exStyle & win::WS_EX_LAYERED) || !UpdateLayeredWindowProc) return false;
  const win::ScreenDC screenDC;
  const win::HDC screen = screenDC.Get();
  win::BLENDFUNCTION blend{win::AC_SRC_OVER, 0, 10, win::AC_SRC_ALPHA};
  cl::TBitmap empty;
  // The style must be on before the update, because UpdateLayeredWindow fails on a window without
  // it.
  win::SetWindowLongA(Form, win::GWL_EXSTYLE, static_cast<win::LONG>(exStyle | win::WS_EX_LAYERED));
  win::SIZE size{0, 0};
  win::POINT source{0, 0};
  UpdateLayeredWindowProc(Form, screen, nullptr, &size, empty.Canvas()->Handle(), &source, 0x1FFFFFFF, &blend,
                          win::ULW_ALPHA);
  return true;
}

}  // namespace skin
