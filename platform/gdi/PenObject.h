/*
 * Holds values that are set once by the constructor and only read afterwards.
 */
#pragma once
// A cosmetic pen: style (PS_SOLID, PS_NULL, ...), width in pixels and colour.
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"

namespace win::gdi {

class PenObject final : public GdiObject {
 public:
  // Keeps only the style bits under the mask, so IsNull can compare directly, and raises widths
  // below 1 to 1: a width of 0 is stored as 1.
  PenObject(int style, int width, COLORREF colour)
      : m_style(style & PS_STYLE_MASK), m_width(width < 1 ? 1 : width), m_colour(colour) {}

  DWORD Kind() const override { return OBJ_PEN; }
  int Describe(int size, void* out) const override;

  int Style() const { return m_style; }
  int Width() const { return m_width; }
  COLORREF Colour() const { return m_colour; }
  bool IsNull() const { return m_style == PS_NULL; }

 private:
  int m_style;
  int m_width;
  COLORREF m_colour;
};

}  // namespace win::gdi
