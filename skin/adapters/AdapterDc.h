#pragma once
// The device context an adapter paints into: the one handed in with the message, or else one of the
// window's own (its whole window, or its client area), taken here and released when the scope ends.
#include "platform/Types.h"

namespace skin {

enum class TAdapterDcArea { Window, Client };

class TAdapterDc {
 public:
  explicit TAdapterDc(win::HWND Wnd, win::HDC Given = nullptr, TAdapterDcArea Area = TAdapterDcArea::Window);
  ~TAdapterDc();
  TAdapterDc(const TAdapterDc&) = delete;
  TAdapterDc& operator=(const TAdapterDc&) = delete;

  win::HDC Dc() const { return m_dc; }

 private:
  win::HWND m_wnd;
  win::HDC m_dc;
  bool m_taken;
};

}  // namespace skin
