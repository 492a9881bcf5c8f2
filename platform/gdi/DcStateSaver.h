#pragma once
// Painting code that changes a DC it was lent (origin, clip, colours, objects) gives it back as it
// found it, also when the painting raises.
#include "platform/gdi/Gdi.h"

namespace win {

// SaveDC now, RestoreDC to that level when the scope ends.
class DcStateSaver {
 public:
  explicit DcStateSaver(HDC dc) : m_dc(dc), m_saved(SaveDC(dc)) {}
  ~DcStateSaver() { RestoreDC(m_dc, m_saved); }
  DcStateSaver(const DcStateSaver&) = delete;
  DcStateSaver& operator=(const DcStateSaver&) = delete;

 private:
  HDC m_dc;
  int m_saved;
};

}  // namespace win
