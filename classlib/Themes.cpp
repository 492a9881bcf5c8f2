/*
 * Binds to uxtheme.dll at run time, so a system without that library just leaves styles reported
 * as off. A refresh goes through Unload first, then looks the entries up again.
 */
#include "classlib/Themes.h"

#include "platform/system/Modules.h"

namespace cl {
namespace {
using TThemeQuery = win::BOOL (*)();
}

TThemeServices::TThemeServices() { UpdateThemes(); }

TThemeServices::~TThemeServices() { Unload(); }

void TThemeServices::Unload() {
  if (m_library) win::FreeLibrary(m_library);
  m_library = nullptr;
  m_setWindowTheme = nullptr;
  m_enabled = false;
}

void TThemeServices::UpdateThemes() {
  // Releases the earlier load, keeping the library's reference count balanced, and leaves
  // everything cleared if loading fails below.
  Unload();
  m_library = win::LoadLibraryA("uxtheme.dll");
  if (!m_library) return;
  m_setWindowTheme = reinterpret_cast<TSetWindowTheme>(win::GetProcAddress(m_library, "SetWindowTheme"));
  const auto isAppThemed = reinterpret_cast<TThemeQuery>(win::GetProcAddress(m_library, "IsAppThemed"));
  const auto isThemeActive = reinterpret_cast<TThemeQuery>(win::GetProcAddress(m_library, "IsThemeActive"));
  // Both pointers are tested before either is called.
  m_enabled = isAppThemed && isThemeActive && isAppThemed() && isThemeActive();
}

TThemeServices& ThemeServices() {
  static TThemeServices services;
  return services;
}

}  // namespace cl
