/*
 * Reports a brush as a LOGBRUSH and looks up pattern pixels by device position.
 */
#include "platform/gdi/BrushObject.h"

#include <cstring>

namespace win::gdi {

int BrushObject::Describe(int size, void* out) const {
  // A null buffer asks for the size needed; one that is too small gets 0 and stays untouched.
  if (!out) return static_cast<int>(sizeof(LOGBRUSH));
  if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
  LOGBRUSH lb;
  lb.lbStyle = m_style;
  lb.lbColor = m_colour;
  std::memcpy(out, &lb, sizeof lb);
  return static_cast<int>(sizeof lb);
}

void BrushObject::SetPattern(int width, int height, std::vector<std::uint32_t> pixels) {
  m_patternWidth = width;
  m_patternHeight = height;
  m_pattern = std::move(pixels);
}

// Needs HasPattern(): before SetPattern both sizes are 0 and cannot divide.
std::uint32_t BrushObject::PatternAt(int x, int y) const {
  // The pattern repeats from the device origin; negative coordinates wrap the same way.
  int px = x % m_patternWidth, py = y % m_patternHeight;
  // In a pattern 8 wide, x = -3 leaves -3 and becomes column 5.
  if (px < 0) px += m_patternWidth;
  if (py < 0) py += m_patternHeight;
  return m_pattern[static_cast<std::size_t>(py) * m_patternWidth + px];
}

}  // namespace win::gdi
