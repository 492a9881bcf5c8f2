#pragma once
// One unit's hold on the visual-styles library: the library loaded at run time and 45 of its entry
// points resolved into a table for drawing with visual styles.
#include <array>

#include "platform/system/Modules.h"

namespace theme {

inline constexpr int kThemeApiCount = 45;
using TThemeApiTable = std::array<win::FARPROC, kThemeApiCount>;

// The entry points, in table order.
extern const std::array<const char*, kThemeApiCount> ThemeApiNames;

class TThemeApiBinding {
 public:
  // Loads the library and fills the table; nothing when bound already or when the library is not
  // there. A library lacking one of the entry points is given back and the binding stays unbound:
  // the program runs on without visual styles rather than failing at start-up.
  void Bind();
  // Gives the library back.
  void Unbind();

  bool Loaded() const { return m_loaded; }
  win::HMODULE Library() const { return m_library; }
  const TThemeApiTable& Table() const { return m_table; }

 private:
  bool m_loaded = false;
  win::HMODULE m_library = nullptr;
  TThemeApiTable m_table{};
};

}  // namespace theme
