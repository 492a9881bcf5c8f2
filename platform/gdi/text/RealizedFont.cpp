/*
 * Turns a LOGFONTW into a usable font and lays out text with it. The constructor runs in dependent
 * steps: substitute the face name, find a file, settle the em size, open the face at that size,
 * then derive the text metrics. Shape looks a text up in the run cache and on a miss has ShapeInto
 * cut it into pieces, each appended to the run by the source that draws it. The pieces share
 * run.advance as their pen position, so they must be appended in text order.
 */
#include "platform/gdi/text/RealizedFont.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/text/FontLibrary.h"
#include "platform/gdi/text/FontSubstitutes.h"
#include "platform/gdi/text/OutlineFace.h"
#include "platform/gdi/text/Utf16.h"
#include "platform/system/CodePage.h"

namespace win {
namespace {

// Treated like a positive lfHeight, so it means a cell of 16 pixels, not an em of 16.
constexpr int kDefaultCellHeight = 16;
constexpr long long kLargestHeight = 2048;  // a bigger request is unreasonable and would exhaust memory
constexpr std::size_t kRunCacheLimit = 2048;

// A name that fills the whole array has no NUL, so the scan also stops at LF_FACESIZE. The view
// points into logFont and must not outlive it.
std::u16string_view FaceName(const LOGFONTW& logFont) {
  const WCHAR* name = logFont.lfFaceName;
  std::size_t length = 0;
  while (length < LF_FACESIZE && name[length] != 0) ++length;
  return {name, length};
}

// Units are tenths of a degree: 449 gives 0, 450 rounds to 1 and 3600 wraps to 0. In C++ the
// remainder of a negative number is negative, so -450 gives -1, and adding 4 makes it 3.
int QuarterTurnsOf(LONG escapement) {
  const long long turns = std::llround(static_cast<double>(escapement) / 900.0);
  return static_cast<int>(((turns % 4) + 4) % 4);
}

}  // namespace

RealizedFont::RealizedFont(FontLibrary& library, const LOGFONTW& logFont)
    : m_library(library),
      m_logFont(logFont),
      m_quarterTurns(QuarterTurnsOf(logFont.lfEscapement)),
      m_weight(logFont.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(logFont.lfWeight, FW_THIN, FW_HEAVY)),
      m_monochrome(logFont.lfQuality == NONANTIALIASED_QUALITY) {
  const FaceChoice choice = SubstituteFace(WideToUtf8(FaceName(logFont)), library.StandInsInUse());
  const bool italic = logFont.lfItalic != 0;
  // A substitute that names its files is opened from those; otherwise the locator searches by
  // family.
  const auto file = choice.file.empty() ? library.Locator().Find(choice.family, m_weight, italic)
                                        : library.Locator().FromFiles(choice.file, choice.boldFile, m_weight, italic);

  long long height = logFont.lfHeight == 0 ? kDefaultCellHeight : logFont.lfHeight;
  // Clamped before the sign is dropped, and in long long, so that even the smallest LONG can be
  // negated.
  height = std::clamp(height, -kLargestHeight, kLargestHeight);
  int em = static_cast<int>(height < 0 ? -height : height);
  if (height > 0 && file) {
    // A cell is usually taller than its em, so the em has to be looked up for this file. If no
    // size is found, the requested height itself serves as the em.
    const int fitting = library.EmForCellHeight(*file, em);
    if (fitting > 0) em = fitting;
  }
  em = std::max(em, 1);

  // The symbol face comes in addition to the normal one, which still supplies the metrics and all
  // characters that are not symbols.
  if (file) m_face = library.Face(*file, em, m_monochrome);
  if (choice.kind == FaceKind::MenuSymbols) m_symbols = std::make_unique<MenuSymbolFace>(em);
  if (m_face != nullptr) {
    m_faceMetrics = m_face->Metrics();
  } else {
    // No font at all: keep the metrics sane so that layout still works, drawing nothing.
    m_faceMetrics.emPixels = em;
    m_faceMetrics.ascent = em;
    // A fifth of the em, rounded up: an em of 16 gives descent 4 and a cell of 20.
    m_faceMetrics.descent = (em + 4) / 5;
    m_faceMetrics.aveCharWidth = std::max(1, em / 2);
    m_faceMetrics.maxCharWidth = em;
  }

  TEXTMETRICW& tm = m_metrics;
  tm.tmAscent = m_faceMetrics.ascent;
  tm.tmDescent = m_faceMetrics.descent;
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  // The part of the cell beyond the em: a cell of 19 with an em of 16 gives 3.
  tm.tmInternalLeading = std::max(0, static_cast<int>(tm.tmHeight) - em);
  tm.tmExternalLeading = m_faceMetrics.externalLeading;
  tm.tmAveCharWidth = m_faceMetrics.aveCharWidth;
  tm.tmMaxCharWidth = m_faceMetrics.maxCharWidth;
  tm.tmWeight = m_weight;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  // The character limits are fixed values, not read from the face.
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = italic ? 255 : 0;
  tm.tmUnderlined = logFont.lfUnderline != 0 ? 255 : 0;
  tm.tmStruckOut = logFont.lfStrikeOut != 0 ? 255 : 0;
  tm.tmPitchAndFamily =
      static_cast<BYTE>(TMPF_FIXED_PITCH | TMPF_VECTOR | TMPF_TRUETYPE | (m_symbols ? FF_DECORATIVE : FF_SWISS));
  tm.tmCharSet = logFont.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : logFont.lfCharSet;
}

// The reference lasts until the cache is emptied, which a later call may do when it meets a new
// text at the limit. Don't hold one run while shaping another.
const GlyphRun& RealizedFont::Shape(std::u16string_view text) {
  if (const auto found = m_runs.find(std::u16string(text)); found != m_runs.end()) return found->second;
  if (m_runs.size() >= kRunCacheLimit) m_runs.clear();
  GlyphRun run;
  ShapeInto(text, run);
  return m_runs.emplace(std::u16string(text), std::move(run)).first->second;
}

// Returns null only when there is no chosen face. Control characters are never looked up
// elsewhere, and a character that no other face can supply stays with the chosen one. Fallback
// faces open at the same em, so mixed text keeps one size.
OutlineFace* RealizedFont::FaceForCharacter(char32_t ch) {
  if (m_face == nullptr || m_face->Covers(ch) || ch < 0x20) return m_face;
  const auto fallback = m_library.Locator().FindCovering(ch, m_weight, m_logFont.lfItalic != 0);
  OutlineFace* face = fallback ? m_library.Face(*fallback, m_faceMetrics.emPixels, m_monochrome) : nullptr;
  return face != nullptr ? face : m_face;
}

// The text is cut into pieces that one source draws: the symbols, the chosen face, or a face that
// has a character the chosen one lacks. Combining marks stay with the piece of their base; a mark
// that face lacks takes its base along to a face that has both, so that it sits on it.
void RealizedFont::ShapeInto(std::u16string_view text, GlyphRun& run) {
  // text[start..i) is the pending piece for pieceFace; baseAt and base remember the last character
  // that marks can attach to.
  std::size_t start = 0;
  std::size_t baseAt = 0;
  char32_t base = 0;
  OutlineFace* pieceFace = nullptr;
  auto flush = [&](std::size_t end) {
    if (pieceFace != nullptr && end > start) pieceFace->Shape(text.substr(start, end - start), run);
    start = end;
  };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t units = 1;
    const char32_t ch = CodePointAt(text, i, &units);
    const std::uint32_t symbol = m_symbols ? MenuSymbolFace::SymbolFor(text[i]) : 0;
    if (symbol != 0) {
      // Text before the symbol must be shaped first, because the symbol is placed at run.advance.
      flush(i);
      pieceFace = nullptr;
      run.glyphs.push_back(PlacedGlyph{m_symbols.get(), symbol, run.advance, 0});
      run.advance += m_symbols->Advance();
      start = i + units;
    } else if (i == start || !IsCombiningMark(ch)) {
      // A mark at the very start of a piece has no base there, so it is treated as a base itself.
      OutlineFace* face = FaceForCharacter(ch);
      if (face != pieceFace) {
        flush(i);
        pieceFace = face;
      }
      baseAt = i;
      base = ch;
    } else if (pieceFace != nullptr && !pieceFace->Covers(ch)) {
      OutlineFace* face = FaceForCharacter(ch);
      if (face != pieceFace && face->Covers(base)) {
        // Example: for x, e and an accent the first face lacks, baseAt is 1, so x goes out with
        // the old face and the new piece starts again at e. If the other face lacks e, nothing
        // changes and the accent stays in the current piece.
        flush(baseAt);
        pieceFace = face;
      }
    }
    i += units;
  }
  // The last piece has no successor to trigger its flush.
  flush(text.size());
}

}  // namespace win
