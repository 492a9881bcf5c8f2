#pragma once
// An in-memory bitmap: pixel format, palette, transparent colour and scan lines padded to 4 bytes,
// row 0 at the top.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "skin/data/PngTarget.h"

class PngBitmap : public PngTarget {
 public:
  inline static constexpr win::COLORREF clNone = 0x1FFFFFFF;

  PngBitmap() = default;
  PngBitmap(const PngBitmap& other);
  PngBitmap& operator=(const PngBitmap& other);

  void Clear() override;
  TPixelFormat PixelFormat() const override { return m_format; }
  void SetPixelFormat(TPixelFormat format) override;
  void SetPalette(Palette palette) override { m_palette = std::move(palette); }
  void SetSize(int width, int height) override;
  std::uint8_t* ScanLine(int y) override { return m_pixels.get() + static_cast<std::size_t>(y) * m_stride; }
  void FillRows(int first, int last, win::COLORREF colour) override;
  void SetTransparentColor(win::COLORREF colour) override;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Empty() const { return m_width == 0 || m_height == 0; }
  std::size_t Stride() const { return m_stride; }
  const std::uint8_t* ScanLine(int y) const { return m_pixels.get() + static_cast<std::size_t>(y) * m_stride; }
  const Palette& Colors() const { return m_palette; }
  bool Transparent() const { return m_transparent; }
  win::COLORREF TransparentColor() const { return m_transparentColor; }
  // The colour of pixel (x, y) as red + green*256 + blue*65536, through the palette on indexed
  // formats (an index beyond the palette reads black).
  win::COLORREF PixelColor(int x, int y) const;
  // The raw value of pixel (x, y): the palette index, or the packed bytes of the pixel in memory order.
  std::uint32_t PixelValue(int x, int y) const;

 private:
  std::uint32_t NearestIndex(win::COLORREF colour) const;

  TPixelFormat m_format = TPixelFormat::pfDevice;
  Palette m_palette;
  int m_width = 0;
  int m_height = 0;
  std::size_t m_stride = 0;
  std::unique_ptr<std::uint8_t[]> m_pixels;
  bool m_transparent = false;
  win::COLORREF m_transparentColor = clNone;
};
