#pragma once
// TFont: a logical font. The font handle is made from the properties on first use and made again
// after any of them changes; Color is applied by the canvas, not by the handle.
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/GdiHandle.h"
#include "classlib/graphics/GraphicsObject.h"
#include "platform/gdi/text/LogFont.h"

namespace cl {

enum TFontStyle : unsigned {
  fsBold = 1u << 0,
  fsItalic = 1u << 1,
  fsUnderline = 1u << 2,
  fsStrikeOut = 1u << 3,
};
using TFontStyles = unsigned;

enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = Byte;
using TFontName = String;

// The logical resolution that turns point sizes into pixel heights.
inline constexpr int ScreenPixelsPerInch = 96;

// The font a new TFont stands for.
inline constexpr const char* DefaultFontName = "MS Sans Serif";
inline constexpr int DefaultFontHeight = -11;

class TFont : public TGraphicsObject {
  CL_CLASS(TFont, TGraphicsObject)
 public:
  TFont() = default;

  // Copies name, height, pitch, style, charset, orientation and colour from another font.
  void Assign(const TPersistent* source) override;

  // Made on first use; a new handle after every change of the properties it depends on.
  win::HFONT Handle();
  // Takes the handle over (it is deleted with the font) and reads its properties from it.
  void SetHandle(win::HFONT handle);
  bool HandleAllocated() const { return static_cast<bool>(m_handle); }

  const TFontName& Name() const { return m_name; }
  void SetName(const TFontName& name);
  // Character height in pixels, negative; a positive value is a cell height.
  int Height() const { return m_height; }
  void SetHeight(int height);
  // Size in points: -Height at PixelsPerInch, rounded.
  int Size() const;
  void SetSize(int size);
  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  TFontStyles Style() const { return m_style; }
  void SetStyle(TFontStyles style);
  TFontCharset Charset() const { return m_charset; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return m_pitch; }
  void SetPitch(TFontPitch pitch);
  // Angle of the text in tenths of a degree.
  int Orientation() const { return m_orientation; }
  void SetOrientation(int orientation);
  int PixelsPerInch() const { return m_pixelsPerInch; }
  void SetPixelsPerInch(int pixelsPerInch) { m_pixelsPerInch = pixelsPerInch; }

  win::LOGFONTA LogFont() const;

 private:
  // A property the handle depends on changed: listeners hear of it before the old handle goes.
  void HandleChanged();

  TGdiHandle<win::HFONT> m_handle;
  TFontName m_name = DefaultFontName;
  int m_height = DefaultFontHeight;
  TColor m_color = clWindowText;
  TFontStyles m_style = 0;
  TFontCharset m_charset = win::DEFAULT_CHARSET;
  TFontPitch m_pitch = fpDefault;
  int m_orientation = 0;
  int m_pixelsPerInch = ScreenPixelsPerInch;
};

}  // namespace cl
