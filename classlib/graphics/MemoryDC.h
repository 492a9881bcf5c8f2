#pragma once
// A memory device context holding one bitmap for as long as it lives: for copies between bitmaps
// that no canvas holds.
#include "platform/gdi/Gdi.h"

namespace cl {

class TMemoryDC {
 public:
  explicit TMemoryDC(win::HBITMAP bitmap) : m_dc(win::CreateCompatibleDC(nullptr)) {
    m_old = win::SelectObject(m_dc, bitmap);
  }
  ~TMemoryDC() {
    win::SelectObject(m_dc, m_old);
    win::DeleteDC(m_dc);
  }
  TMemoryDC(const TMemoryDC&) = delete;
  TMemoryDC& operator=(const TMemoryDC&) = delete;

  win::HDC Handle() const { return m_dc; }

 private:
  win::HDC m_dc;
  win::HGDIOBJ m_old = nullptr;
};

}  // namespace cl
