/*
 * Answers the pen as a LOGPEN: a null buffer asks for the size, and one too small gets 0 and no
 * bytes.
 */
#include "platform/gdi/PenObject.h"

#include <cstring>

namespace win::gdi {

int PenObject::Describe(int size, void* out) const {
  if (!out) return static_cast<int>(sizeof(LOGPEN));
  if (size < static_cast<int>(sizeof(LOGPEN))) return 0;
  LOGPEN lp;
  lp.lopnStyle = static_cast<UINT>(m_style);
  lp.lopnWidth = POINT{m_width, 0};
  lp.lopnColor = m_colour;
  std::memcpy(out, &lp, sizeof lp);
  return static_cast<int>(sizeof lp);
}

}  // namespace win::gdi
