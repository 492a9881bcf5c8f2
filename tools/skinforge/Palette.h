#pragma once
// The named colours of a skin: lines "name = #RRGGBB"; blank lines and lines starting with "#" followed
// by a blank are notes.
#include <map>
#include <string>

#include "tools/skinforge/Raster.h"

class Palette {
 public:
  static Palette Parse(const std::string& Text);
  // Throws std::out_of_range naming the colour when the palette lacks it.
  Rgb operator[](const std::string& Name) const;
  const std::map<std::string, Rgb>& Colors() const { return m_colors; }

 private:
  std::map<std::string, Rgb> m_colors;
};
