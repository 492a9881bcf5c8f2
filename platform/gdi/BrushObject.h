#pragma once
// A brush: a solid colour, nothing (NULL_BRUSH), or an 8 x 8-style pattern taken from a bitmap.
#include <cstdint>
#include <vector>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"

namespace win::gdi {

class BrushObject final : public GdiObject {
 public:
  BrushObject(UINT style, COLORREF colour) : m_style(style), m_colour(colour) {}

  DWORD Kind() const override { return OBJ_BRUSH; }
  int Describe(int size, void* out) const override;

  UINT Style() const { return m_style; }
  COLORREF Colour() const { return m_colour; }
  bool IsNull() const { return m_style == BS_NULL; }

  // Pattern brushes keep their own copy of the pattern's pixels (0xAARRGGBB words, top-down).
  void SetPattern(int width, int height, std::vector<std::uint32_t> pixels);
  bool HasPattern() const { return !m_pattern.empty(); }
  std::uint32_t PatternAt(int x, int y) const;

 private:
  UINT m_style;
  COLORREF m_colour;
  int m_patternWidth = 0;
  int m_patternHeight = 0;
  std::vector<std::uint32_t> m_pattern;
};

}  // namespace win::gdi
