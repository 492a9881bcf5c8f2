#pragma once
// The symbols that menus draw with the "Webdings" face: "0" minimise (a bar on the baseline),
// "1" maximise (a window frame), "2" restore (two overlapping frames), "r" close (a cross), and for
// the plain menu look "a" check mark, "n" radio bullet and "4" submenu arrow (a triangle to the right).
// We draw them ourselves, sized from the em: each sits in a square of 0.6 em on the baseline,
// with a quarter em of space around it, anti-aliased by 4 x 4 sampling.
#include <array>
#include <cstdint>

#include "platform/gdi/text/GlyphBitmap.h"

namespace win {

class MenuSymbolFace final : public GlyphSource {
 public:
  explicit MenuSymbolFace(int emPixels);

  // The glyph id of a character, 0 for characters that are not one of the four symbols.
  static std::uint32_t SymbolFor(char16_t ch);
  int Advance() const { return m_advance; }
  const GlyphBitmap& Glyph(std::uint32_t id) override;

 private:
  int m_side;
  int m_stroke;
  int m_advance;
  std::array<GlyphBitmap, 8> m_glyphs;  // index 0 stays empty
};

}  // namespace win
