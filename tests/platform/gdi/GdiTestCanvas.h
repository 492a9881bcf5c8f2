/*
 * Sets up a DC with a DIB section selected into it, filled with one colour, and reads the pixels
 * back for drawing tests. Drawing goes through Dc() or Fill(), while At() and Raw() go round the
 * DC to the bitmap's memory. Constructor and destructor bracket the life of the DC and the bitmap.
 */
#pragma once
// A memory DC holding a fresh DIB section, for drawing tests.
#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Raster.h"

namespace win::test {

class TestCanvas {
 public:
  TestCanvas(int width, int height, int bitsPerPixel = 32, bool topDown = true, COLORREF fill = RGB(255, 255, 255)) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_old = SelectObject(m_dc, m_bitmap);
    const RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(fill);
    ::win::FillRect(m_dc, &all, brush);
    DeleteObject(brush);
  }
  ~TestCanvas() {
    // A bitmap can't be deleted while a DC has it selected, so the previous one goes back first.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  // A copy would free the same handles twice.
  TestCanvas(const TestCanvas&) = delete;
  TestCanvas& operator=(const TestCanvas&) = delete;

  HDC Dc() const { return m_dc; }
  HBITMAP Bitmap() const { return m_bitmap; }
  void* Bits() const { return m_bits; }
  const gdi::PixelView& View() const { return gdi::FindObjectAs<gdi::BitmapObject>(m_bitmap)->View(); }
  int Width() const { return View().width; }
  int Height() const { return View().height; }
  // The pixel as a COLORREF, read straight from memory (no clip, no DC).
  COLORREF At(int x, int y) const { return gdi::ColorRefFromBgra(gdi::ReadPixel(View(), x, y) & 0x00FFFFFF); }
  gdi::Bgra Raw(int x, int y) const { return gdi::ReadPixel(View(), x, y); }
  void Fill(const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    ::win::FillRect(m_dc, &r, brush);
    DeleteObject(brush);
  }

 private:
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
};

}  // namespace win::test
