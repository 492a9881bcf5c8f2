#include "skin/adapters/AdapterDc.h"

#include "platform/gdi/Gdi.h"

namespace skin {

TAdapterDc::TAdapterDc(win::HWND Wnd, win::HDC Given)
    : m_wnd(Wnd), m_dc(Given ? Given : win::GetWindowDC(Wnd)), m_taken(Given == nullptr) {}

TAdapterDc::~TAdapterDc() {
  if (m_taken && m_dc) win::ReleaseDC(m_wnd, m_dc);
}

}  // namespace skin
