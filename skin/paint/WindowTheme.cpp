/*
 * Binds one function of the system's theme library at run time, so that a missing library leaves a
 * null pointer instead of stopping the program. Each InitWindowTheme needs its own
 * DoneWindowTheme.
 */
#include "skin/paint/WindowTheme.h"

#include "platform/system/Modules.h"

namespace skin {

cl::TSetWindowTheme SetWindowThemeProc = nullptr;

namespace {
win::HMODULE g_uxtheme = nullptr;
}  // namespace

void InitWindowTheme() {
  g_uxtheme = win::LoadLibraryA("UXTHEME");
  SetWindowThemeProc =
      g_uxtheme ? reinterpret_cast<cl::TSetWindowTheme>(win::GetProcAddress(g_uxtheme, "SetWindowTheme")) : nullptr;
}

void DoneWindowTheme() {
  if (g_uxtheme) win::FreeLibrary(g_uxtheme);
  g_uxtheme = nullptr;
  // The address lies inside the released library, so it must not outlive it.
  SetWindowThemeProc = nullptr;
}

}  // namespace skin
