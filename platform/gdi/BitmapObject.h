#pragma once
// A bitmap: device-independent pixel memory with rows padded to 4 bytes. Compatible bitmaps are
// 32-bit top-down; DIB sections keep the row order and depth they were made with.
#include <memory>
#include <vector>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/PixelMemory.h"
#include "platform/gdi/PixelView.h"

namespace win::gdi {

class BitmapObject final : public GdiObject {
 public:
  struct Format {
    int width = 0;
    int height = 0;  // always positive; topDown says the row order
    int bitsPerPixel = 32;
    bool topDown = true;
    bool dibSection = false;  // made by CreateDIBSection: GetObject reports its bits and header
    bool monochrome = false;  // a one-bit device bitmap: colours map through text and background colours
  };

  // Null when the size is absurd; a zero or negative width or height gives an empty bitmap. The pixels
  // start black unless the caller says it writes every byte of them next.
  static std::unique_ptr<BitmapObject> Make(const Format& format, const RGBQUAD* palette = nullptr, int paletteSize = 0,
                                            PixelMemory::Start start = PixelMemory::Start::Zeroed);

  DWORD Kind() const override { return OBJ_BITMAP; }
  int Describe(int size, void* out) const override;

  const Format& GetFormat() const { return m_format; }
  const PixelView& View() const { return m_view; }
  std::uint8_t* Bits() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  std::size_t BitsSize() const { return m_pixels.size(); }
  std::ptrdiff_t Stride() const { return DibStride(m_format.width, m_format.bitsPerPixel); }

  std::vector<RGBQUAD>& Palette() { return m_palette; }
  void SetPalette(const RGBQUAD* colours, int count, int first = 0);

  SIZE dimension;              // SetBitmapDimensionEx, in 0.1 mm; kept only
  HDC selectedInto = nullptr;  // a bitmap is selected into one memory DC at a time

 private:
  BitmapObject() = default;
  void Rebind();

  Format m_format;
  PixelMemory m_pixels;
  std::vector<RGBQUAD> m_palette;
  PixelView m_view;
};

}  // namespace win::gdi
