#pragma once
// One font file opened at one pixel size: FreeType rasterises its glyphs (light hinting, grey
// coverage, or 1-bit coverage when anti-aliasing is off), HarfBuzz shapes text with it. Glyph
// bitmaps are cached for the face's lifetime.
//
// Advances are the font's linear advances rounded to whole pixels per glyph, as the system's own
// text functions place characters on whole pixels; kerning and ligatures are not applied, so the
// width of a text is the sum of the widths of its characters. Combining marks keep the positions
// the font's mark tables give them.
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/text/FaceMetrics.h"
#include "platform/gdi/text/FontLocator.h"
#include "platform/gdi/text/GlyphBitmap.h"
#include "platform/gdi/text/GlyphRun.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace win {

class OutlineFace final : public GlyphSource {
 public:
  // Nothing when the file cannot be opened as a scalable face.
  static std::unique_ptr<OutlineFace> Open(FT_LibraryRec_* library, const FontFile& file, int emPixels,
                                           bool monochrome);
  ~OutlineFace() override;
  OutlineFace(const OutlineFace&) = delete;
  OutlineFace& operator=(const OutlineFace&) = delete;

  const FaceMetrics& Metrics() const { return m_metrics; }
  bool Covers(char32_t ch) const;
  // Appends the glyphs of text to run, starting at run.advance, and moves run.advance on.
  void Shape(std::u16string_view text, GlyphRun& run);
  const GlyphBitmap& Glyph(std::uint32_t id) override;

 private:
  OutlineFace(FT_FaceRec_* face, hb_font_t* shaper, const FontFile& file, bool monochrome);
  void Measure();

  FT_FaceRec_* m_face;
  hb_font_t* m_shaper;
  hb_buffer_t* m_buffer;
  bool m_embolden;
  bool m_monochrome;
  FaceMetrics m_metrics;
  std::unordered_map<std::uint32_t, GlyphBitmap> m_glyphs;
};

}  // namespace win
