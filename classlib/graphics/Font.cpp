/*
 * Keeps a font's properties and the Windows handle built from them in step. Handle builds one from
 * LogFont when none exists; setters for properties that shape the font store the value and call
 * HandleChanged, which drops the handle so that the next use builds another. SetHandle works the
 * other way and reads the properties out of a given handle. Listeners on OnChange are told while
 * the old handle still exists, so a canvas can deselect it first.
 */
#include "classlib/graphics/Font.h"

#include <algorithm>
#include <cstring>

#include "classlib/TypInfo.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/MulDiv.h"

namespace cl {
namespace {

// The variable gives the registration a place to run during static initialisation; the comma
// operator supplies its value.
const bool g_published =
    (PublishProperties(TFont::StaticClass(), {OrdProperty("Color", &TFont::Color, &TFont::SetColor),
                                              OrdProperty("Height", &TFont::Height, &TFont::SetHeight),
                                              SetProperty("Style", &TFont::Style, &TFont::SetStyle,
                                                          {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})}),
     true);

Byte PitchBits(TFontPitch pitch) {
  switch (pitch) {
    case fpVariable: return win::VARIABLE_PITCH;
    case fpFixed: return win::FIXED_PITCH;
    case fpDefault: break;
  }
  return win::DEFAULT_PITCH;
}

TFontPitch PitchOf(Byte pitchAndFamily) {
  // The high four bits hold the font family, which is not kept: 0x22 is masked to 2, variable
  // pitch.
  switch (pitchAndFamily & 0x0F) {
    case win::VARIABLE_PITCH: return fpVariable;
    case win::FIXED_PITCH: return fpFixed;
    default: return fpDefault;
  }
}

}  // namespace

void TFont::Assign(const TPersistent* source) {
  const auto* font = dynamic_cast<const TFont*>(source);
  if (!font) {
    TGraphicsObject::Assign(source);
    return;
  }
  if (font == this) return;
  m_name = font->m_name;
  m_height = font->m_height;
  m_style = font->m_style;
  m_charset = font->m_charset;
  m_pitch = font->m_pitch;
  m_orientation = font->m_orientation;
  m_pixelsPerInch = font->m_pixelsPerInch;
  m_color = font->m_color;
  // Called once, after all fields are copied, so listeners see the complete new font. The handle
  // is not shared; this font builds its own.
  HandleChanged();
}

win::LOGFONTA TFont::LogFont() const {
  win::LOGFONTA lf{};
  lf.lfHeight = m_height;
  lf.lfEscapement = m_orientation;
  lf.lfOrientation = m_orientation;
  lf.lfWeight = (m_style & fsBold) ? win::FW_BOLD : win::FW_NORMAL;
  lf.lfItalic = (m_style & fsItalic) ? 1 : 0;
  lf.lfUnderline = (m_style & fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (m_style & fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = m_charset;
  lf.lfOutPrecision = win::OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = win::CLIP_DEFAULT_PRECIS;
  lf.lfQuality = win::DEFAULT_QUALITY;
  lf.lfPitchAndFamily = PitchBits(m_pitch);
  // lf starts zeroed and at most 31 bytes are copied, so the name stays terminated and a longer
  // one is cut.
  const std::size_t length = std::min<std::size_t>(m_name.size(), win::LF_FACESIZE - 1);
  std::memcpy(lf.lfFaceName, m_name.data(), length);
  return lf;
}

win::HFONT TFont::Handle() {
  if (!m_handle) {
    const win::LOGFONTA lf = LogFont();
    m_handle = TGdiHandle<win::HFONT>(win::CreateFontIndirectA(&lf), true);
  }
  return m_handle.Get();
}

void TFont::SetHandle(win::HFONT handle) {
  if (handle == m_handle.Get()) return;
  win::LOGFONTA lf{};
  // If the handle cannot be read as a font, the properties stay as they were, but the handle is
  // still taken over.
  if (handle && win::GetObjectA(handle, sizeof lf, &lf) == static_cast<int>(sizeof lf)) {
    m_name.assign(lf.lfFaceName, strnlen(lf.lfFaceName, win::LF_FACESIZE));
    m_height = lf.lfHeight;
    // A weight of 600 reads as not bold, so a handle rebuilt later gets FW_NORMAL.
    m_style = (lf.lfWeight >= win::FW_BOLD ? fsBold : 0u) | (lf.lfItalic ? fsItalic : 0u) |
              (lf.lfUnderline ? fsUnderline : 0u) | (lf.lfStrikeOut ? fsStrikeOut : 0u);
    m_charset = lf.lfCharSet;
    m_pitch = PitchOf(lf.lfPitchAndFamily);
    m_orientation = lf.lfOrientation;
  }
  TGdiHandle<win::HFONT> old = std::move(m_handle);
  m_handle = TGdiHandle<win::HFONT>(handle, true);
  Changed();
}

void TFont::HandleChanged() {
  // Moving empties m_handle, so a listener that asks for Handle gets a new font; the old one is
  // deleted when this local goes, after Changed.
  TGdiHandle<win::HFONT> old = std::move(m_handle);
  Changed();
}

void TFont::SetName(const TFontName& name) {
  if (name.empty() || name == m_name) return;
  m_name = name;
  HandleChanged();
}

void TFont::SetHeight(int height) {
  if (height == m_height) return;
  m_height = height;
  HandleChanged();
}

// Height -11 at 96 pixels per inch gives 8.25, rounded to 8 points; SetSize(8) gives 10.67,
// rounded to -11 again.
int TFont::Size() const { return -win::MulDiv(m_height, 72, m_pixelsPerInch); }

void TFont::SetSize(int size) { SetHeight(-win::MulDiv(size, m_pixelsPerInch, 72)); }

void TFont::SetColor(TColor color) {
  if (color == m_color) return;
  m_color = color;
  // The handle holds no colour, so it is kept and only the listeners are told.
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == m_style) return;
  m_style = style;
  HandleChanged();
}

void TFont::SetCharset(TFontCharset charset) {
  if (charset == m_charset) return;
  m_charset = charset;
  HandleChanged();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == m_pitch) return;
  m_pitch = pitch;
  HandleChanged();
}

void TFont::SetOrientation(int orientation) {
  if (orientation == m_orientation) return;
  m_orientation = orientation;
  HandleChanged();
}

}  // namespace cl
