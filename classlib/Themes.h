#pragma once
// The class library's view of visual styles: whether the theme library is there and styles are
// in use, and its SetWindowTheme bound when the library offers it. Code that switches styles off
// for a window calls the bound entry only when it is set.
#include "platform/Types.h"

namespace cl {

using TSetWindowTheme = win::HRESULT (*)(win::HWND wnd, win::LPCWSTR subAppName, win::LPCWSTR subIdList);

class TThemeServices {
 public:
  TThemeServices();
  ~TThemeServices();
  TThemeServices(const TThemeServices&) = delete;
  TThemeServices& operator=(const TThemeServices&) = delete;

  // The theme library could be loaded.
  bool ThemesAvailable() const { return m_library != nullptr; }
  // Styles are in use: the library is there and says the theme is active for this program.
  bool ThemesEnabled() const { return m_enabled; }
  // Null when the library lacks it.
  TSetWindowTheme SetWindowTheme() const { return m_setWindowTheme; }

  // Reads the state again, after a theme change.
  void UpdateThemes();

 private:
  void Unload();

  win::HMODULE m_library = nullptr;
  TSetWindowTheme m_setWindowTheme = nullptr;
  bool m_enabled = false;
};

TThemeServices& ThemeServices();

}  // namespace cl
