#pragma once
// A logical font made concrete: the faces that draw it at its pixel size, its text metrics, and
// shaped runs of text (cached, since the same captions are drawn on every repaint).
//
// Height: a negative lfHeight is the em (character) height in pixels, a positive one the cell height
// (ascent + descent: the largest size whose cell is not taller), 0 a cell of 16 pixels. Escapement is honoured in
// quarter turns: 900 reads upwards, 2700 downwards, -900 equals 2700 and -2700 equals 900; other angles round to the
// nearest quarter turn. lfWidth is not honoured: glyphs keep their natural widths. NONANTIALIASED_QUALITY draws 1-bit
// glyphs, every other quality grey anti-aliased ones.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/text/FaceMetrics.h"
#include "platform/gdi/text/GlyphRun.h"
#include "platform/gdi/text/LogFont.h"
#include "platform/gdi/text/MenuSymbolFace.h"
#include "platform/gdi/text/TextMetric.h"

namespace win {

class FontLibrary;
class OutlineFace;

class RealizedFont {
 public:
  RealizedFont(FontLibrary& library, const LOGFONTW& logFont);

  const LOGFONTW& LogFont() const { return m_logFont; }
  const TEXTMETRICW& Metrics() const { return m_metrics; }
  const FaceMetrics& Face() const { return m_faceMetrics; }
  bool Underlined() const { return m_logFont.lfUnderline != 0; }
  bool StruckOut() const { return m_logFont.lfStrikeOut != 0; }
  int QuarterTurns() const { return m_quarterTurns; }  // counter-clockwise, 0..3

  const GlyphRun& Shape(std::u16string_view text);
  int Width(std::u16string_view text) { return Shape(text).advance; }

 private:
  void ShapeInto(std::u16string_view text, GlyphRun& run);
  OutlineFace* FaceForCharacter(char32_t ch);

  FontLibrary& m_library;
  LOGFONTW m_logFont;
  OutlineFace* m_face = nullptr;  // owned by the library; null when no font could be opened
  std::unique_ptr<MenuSymbolFace> m_symbols;
  TEXTMETRICW m_metrics;
  FaceMetrics m_faceMetrics;
  int m_quarterTurns = 0;
  int m_weight = FW_NORMAL;
  bool m_monochrome = false;
  std::unordered_map<std::u16string, GlyphRun> m_runs;
};

}  // namespace win
