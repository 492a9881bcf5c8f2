/*
 * Settles in the constructor which device context to use and notes in m_taken whether it was
 * obtained here, so that the destructor releases only that one and leaves a given one to its
 * caller.
 */
#include "skin/adapters/AdapterDc.h"

#include "platform/gdi/Gdi.h"

namespace skin {
namespace {

win::HDC TakeDc(win::HWND Wnd, TAdapterDcArea Area) {
  return Area == TAdapterDcArea::Client ? win::GetDC(Wnd) : win::GetWindowDC(Wnd);
}

}  // namespace

TAdapterDc::TAdapterDc(win::HWND Wnd, win::HDC Given, TAdapterDcArea Area)
    : m_wnd(Wnd), m_dc(Given ? Given : TakeDc(Wnd, Area)), m_taken(Given == nullptr) {}

TAdapterDc::~TAdapterDc() {
  if (m_taken && m_dc) win::ReleaseDC(m_wnd, m_dc);
}

}  // namespace skin
