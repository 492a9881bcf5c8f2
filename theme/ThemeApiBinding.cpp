/*
 * Loads the visual-styles library at run time and looks up its entry points by name. Binding is
 * all or nothing: the members change only when every name was found, so Loaded also vouches for
 * each table entry. Unbind returns the object to its initial state, after which it can be bound
 * again.
 */
#include "theme/ThemeApiBinding.h"

#include <cstdint>

namespace theme {

// The position of a name is also its index in the table, so the order must stay in step with
// whoever reads the table by index.
const std::array<const char*, kThemeApiCount> ThemeApiNames = {
    "OpenThemeData",
    "CloseThemeData",
    "DrawThemeBackground",
    "DrawThemeText",
    "GetThemeBackgroundContentRect",
    "GetThemeBackgroundExtent",
    "GetThemeTextExtent",
    "GetThemeTextMetrics",
    "GetThemeBackgroundRegion",
    "HitTestThemeBackground",
    "DrawThemeEdge",
    "DrawThemeIcon",
    "IsThemePartDefined",
    "IsThemeBackgroundPartiallyTransparent",
    "GetThemeColor",
    "GetThemeMetric",
    "GetThemeString",
    "GetThemeBool",
    "GetThemeInt",
    "GetThemeEnumValue",
    "GetThemePosition",
    "GetThemeFont",
    "GetThemeRect",
    "GetThemeMargins",
    "GetThemeIntList",
    "SetWindowTheme",
    "GetThemeFilename",
    "GetThemeSysColor",
    "GetThemeSysColorBrush",
    "GetThemeSysBool",
    "GetThemeSysSize",
    "GetThemeSysFont",
    "GetThemeSysString",
    "GetThemeSysInt",
    "IsThemeActive",
    "IsAppThemed",
    "GetWindowTheme",
    "EnableThemeDialogTexture",
    "IsThemeDialogTextureEnabled",
    "GetThemeAppProperties",
    "SetThemeAppProperties",
    "GetCurrentThemeName",
    "GetThemeDocumentationProperty",
    "DrawThemeParentBackground",
    "EnableTheming",
};

void TThemeApiBinding::Bind() {
  if (m_loaded) return;
  const win::HMODULE library = win::LoadLibraryA("UXTHEME.DLL");
  // Handles below 32 are the old systems' failure codes.
  if (reinterpret_cast<std::uintptr_t>(library) < 32) return;
  // Filled locally first, so a name that is not found leaves the members untouched.
  TThemeApiTable table{};
  for (int i = 0; i < kThemeApiCount; ++i) {
    table[i] = win::GetProcAddress(library, ThemeApiNames[i]);
    if (!table[i]) {
      win::FreeLibrary(library);
      return;
    }
  }
  m_library = library;
  m_table = table;
  m_loaded = true;
}

void TThemeApiBinding::Unbind() {
  // Keeps the library from being given back twice, or without having been loaded.
  if (!m_loaded) return;
  win::FreeLibrary(m_library);
  m_library = nullptr;
  m_table = {};
  m_loaded = false;
}

}  // namespace theme
