/*
 * Opens a font file twice, once in FreeType for outlines and tables and once in HarfBuzz for
 * shaping, and keeps both at the same pixel size so that glyph ids and positions from one fit the
 * bitmaps of the other. Open does all the steps that can fail before it constructs the object; the
 * constructor then takes over the handles and measures the font. After that, Shape turns text into
 * glyph ids and whole-pixel positions, and Glyph rasterises an id when it is first asked for.
 * Synthetic bold touches three places that must agree: the metrics, the advances and the outlines.
 */
#include "platform/gdi/text/OutlineFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdi/text/HarfBuzz.h"

namespace win {
namespace {

constexpr FT_Pos kEmboldenStrength = 64;  // one pixel wider, as synthetic bold is one pixel wider

// Rounds to the nearest pixel, halves away from zero: 1900 units at 16 pixels per 2048 units are
// 14.84, so 15.
int Scale(long fontUnits, double scale) {
  return static_cast<int>(std::lround(static_cast<double>(fontUnits) * scale));
}

int Round26Dot6(hb_position_t v) { return static_cast<int>(std::lround(v / 64.0)); }

// Parsed once, on the first call, and shared by all faces. The minus sign switches a feature off;
// -1 says that the string ends at its NUL.
const std::array<hb_feature_t, 3>& ShapingFeatures() {
  static const std::array<hb_feature_t, 3> features = [] {
    std::array<hb_feature_t, 3> f{};
    HarfBuzz().hb_feature_from_string("-kern", -1, &f[0]);
    HarfBuzz().hb_feature_from_string("-liga", -1, &f[1]);
    HarfBuzz().hb_feature_from_string("-clig", -1, &f[2]);
    return f;
  }();
  return features;
}

}  // namespace

std::unique_ptr<OutlineFace> OutlineFace::Open(FT_LibraryRec_* library, const FontFile& file, int emPixels,
                                               bool monochrome) {
  if (library == nullptr || emPixels <= 0) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
  // From here on the face is open but no object owns it yet, so a failure has to close it by hand.
  if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  if (file.oblique) {
    // 16.16 fixed point: 0x366A / 0x10000 is 0.2126, so a point 10 pixels above the baseline moves
    // about 2.1 pixels to the right. FreeType applies the transform in each later FT_Load_Glyph;
    // the advances come from HarfBuzz and stay unslanted.
    FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
    FT_Set_Transform(face, &shear, nullptr);
  }
  // HarfBuzz objects are reference counted: the face holds the blob and the font holds the face,
  // so dropping our own references right away leaves the shaper as the single handle to release.
  hb_blob_t* blob = HarfBuzz().hb_blob_create_from_file(file.path.c_str());
  hb_face_t* hbFace = HarfBuzz().hb_face_create(blob, static_cast<unsigned>(file.index));
  HarfBuzz().hb_blob_destroy(blob);
  hb_font_t* shaper = HarfBuzz().hb_font_create(hbFace);
  HarfBuzz().hb_face_destroy(hbFace);
  HarfBuzz().hb_font_set_scale(shaper, emPixels * 64, emPixels * 64);
  HarfBuzz().hb_font_set_ppem(shaper, static_cast<unsigned>(emPixels), static_cast<unsigned>(emPixels));
  return std::unique_ptr<OutlineFace>(new OutlineFace(face, shaper, file, monochrome));
}

// Takes ownership of face and shaper. The pixel size must already be set on face, because Measure
// reads it.
OutlineFace::OutlineFace(FT_FaceRec_* face, hb_font_t* shaper, const FontFile& file, bool monochrome)
    : m_face(face),
      m_shaper(shaper),
      m_buffer(HarfBuzz().hb_buffer_create()),
      m_embolden(file.embolden),
      m_monochrome(monochrome) {
  Measure();
}

// Runs shaped by this face point back to it through PlacedGlyph::source, so they must not be drawn
// after this.
OutlineFace::~OutlineFace() {
  HarfBuzz().hb_buffer_destroy(m_buffer);
  HarfBuzz().hb_font_destroy(m_shaper);
  FT_Done_Face(m_face);
}

// Fills m_metrics from the font's tables, converting font units to pixels. Each table may be
// absent, so each value taken from one has a fallback or is left at its default.
void OutlineFace::Measure() {
  const int em = m_face->size->metrics.y_ppem;
  const double scale = static_cast<double>(em) / m_face->units_per_EM;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_HHEA));
  const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_POST));

  // The cell is the Windows ascent and descent of the OS/2 table: what the system's own metrics use.
  long ascent = m_face->ascender;
  // FreeType's descender is negative below the baseline, while the metrics count descent as a
  // positive distance.
  long descent = -m_face->descender;
  // FreeType marks a missing OS/2 table with version 0xFFFF. The sum is checked so that a table
  // with empty fields does not give a cell of height 0.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  }
  m_metrics.emPixels = em;
  m_metrics.ascent = Scale(ascent, scale);
  m_metrics.descent = Scale(descent, scale);
  if (hhea != nullptr) {
    // Descender is negative, so subtracting it adds the depth. With 1900, -500 and 100 the spacing
    // is 2500 units; a cell of 1900 + 500 leaves 100, which at 16/2048 rounds to 1 pixel of
    // leading.
    const long lineSpacing = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
    m_metrics.externalLeading = std::max(0, Scale(lineSpacing - ascent - descent, scale));
    m_metrics.maxCharWidth = Scale(hhea->advance_Width_Max, scale);
  }
  if (os2 != nullptr && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) {
    m_metrics.aveCharWidth = Scale(os2->xAvgCharWidth, scale);
  } else {
    m_metrics.aveCharWidth = std::max(1, em / 2);
  }
  // Matches the extra pixel that Shape adds to the advance of each emboldened glyph.
  if (m_embolden) {
    m_metrics.aveCharWidth += 1;
    m_metrics.maxCharWidth += 1;
  }

  // The table's position is negative below the baseline; negated, it becomes a distance downwards,
  // as underlineOffset counts it.
  const long underlinePosition = post != nullptr ? -post->underlinePosition : m_face->units_per_EM / 10;
  const long underlineThickness = post != nullptr ? post->underlineThickness : m_face->units_per_EM / 14;
  m_metrics.underlineThickness = std::max(1, Scale(underlineThickness, scale));
  m_metrics.underlineOffset = std::max(1, Scale(underlinePosition, scale) - m_metrics.underlineThickness / 2);
  // Keep the line inside the cell, where a clipped line of text can still show it.
  if (m_metrics.underlineOffset + m_metrics.underlineThickness > m_metrics.descent) {
    // With descent 3, thickness 1 and offset 3 the line would end at 4, so the offset becomes 2. A
    // line thicker than the descent starts at the baseline.
    m_metrics.underlineOffset = std::max(0, m_metrics.descent - m_metrics.underlineThickness);
  }
  // Strikeout positions count upwards from the baseline, opposite to the underline. The fallback
  // is a quarter em up, with the underline's thickness.
  long strikePosition = m_face->units_per_EM / 4;
  long strikeThickness = underlineThickness;
  if (os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    strikePosition = os2->yStrikeoutPosition;
    strikeThickness = os2->yStrikeoutSize;
  }
  m_metrics.strikeoutThickness = std::max(1, Scale(strikeThickness, scale));
  m_metrics.strikeoutOffset = Scale(strikePosition, scale);
}

// Glyph index 0 is the font's missing-character glyph.
bool OutlineFace::Covers(char32_t ch) const { return FT_Get_Char_Index(m_face, ch) != 0; }

void OutlineFace::Shape(std::u16string_view text, GlyphRun& run) {
  if (text.empty()) return;
  HarfBuzz().hb_buffer_clear_contents(m_buffer);
  HarfBuzz().hb_buffer_add_utf16(m_buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                                 static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  // Clearing the buffer also forgot the direction, so it is set for each text. It has to come
  // before the guess, which fills in just what is unset: script and language are guessed, the
  // direction stays left to right.
  HarfBuzz().hb_buffer_set_direction(m_buffer, HB_DIRECTION_LTR);
  HarfBuzz().hb_buffer_guess_segment_properties(m_buffer);
  const auto& features = ShapingFeatures();
  HarfBuzz().hb_shape(m_shaper, m_buffer, features.data(), static_cast<unsigned>(features.size()));

  unsigned count = 0;
  const hb_glyph_info_t* infos = HarfBuzz().hb_buffer_get_glyph_infos(m_buffer, &count);
  const hb_glyph_position_t* positions = HarfBuzz().hb_buffer_get_glyph_positions(m_buffer, nullptr);
  run.glyphs.reserve(run.glyphs.size() + count);
  for (unsigned i = 0; i < count; ++i) {
    PlacedGlyph glyph;
    glyph.source = this;
    // After hb_shape, codepoint holds a glyph id, no longer a character.
    glyph.id = infos[i].codepoint;
    glyph.x = run.advance + Round26Dot6(positions[i].x_offset);
    glyph.y = -Round26Dot6(positions[i].y_offset);
    run.glyphs.push_back(glyph);
    int advance = Round26Dot6(positions[i].x_advance);
    // Glyphs without an advance, such as combining marks, stay at 0; a pixel added there would
    // push the following text away from the base.
    if (m_embolden && advance > 0) advance += 1;
    run.advance += advance;
  }
}

const GlyphBitmap& OutlineFace::Glyph(std::uint32_t id) {
  if (const auto found = m_glyphs.find(id); found != m_glyphs.end()) return found->second;
  // The entry is made before loading, so a glyph that fails stays cached as an empty bitmap and is
  // not tried again. References into an unordered_map survive later insertions, so bitmaps already
  // handed out stay valid.
  GlyphBitmap& bitmap = m_glyphs[id];

  const FT_Int32 target = m_monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
  // Embedded bitmaps are skipped so that there is an outline to embolden and render.
  if (FT_Load_Glyph(m_face, id, FT_LOAD_NO_BITMAP | target) != 0) return bitmap;
  FT_GlyphSlot slot = m_face->glyph;
  if (m_embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_EmboldenXY(&slot->outline, kEmboldenStrength, 0);
  if (FT_Render_Glyph(slot, m_monochrome ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return bitmap;

  const FT_Bitmap& source = slot->bitmap;
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    // pitch is the signed distance in bytes between rows and can differ from the width, so rows
    // are copied one at a time into the tightly packed coverage.
    const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    std::uint8_t* out = bitmap.coverage.data() + static_cast<std::size_t>(y) * bitmap.width;
    for (int x = 0; x < bitmap.width; ++x) {
      if (source.pixel_mode == FT_PIXEL_MODE_MONO) {
        // One bit per pixel, leftmost in the high bit: x = 10 reads byte 1 with mask 0x80 >> 2 =
        // 0x20.
        out[x] = (row[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
      } else {
        out[x] = row[x];
      }
    }
  }
  return bitmap;
}

}  // namespace win
