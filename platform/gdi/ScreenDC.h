#pragma once
// The screen's device context for the length of a scope, handed back when the scope ends, also when
// the work in it raises.
#include "platform/gdi/Gdi.h"

namespace win {

class ScreenDC {
 public:
  ScreenDC() : m_dc(GetDC(nullptr)) {}
  ~ScreenDC() { ReleaseDC(nullptr, m_dc); }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;

  HDC Get() const { return m_dc; }

 private:
  HDC m_dc;
};

}  // namespace win
