#pragma once
// TBitmap: a picture in memory. A device-independent bitmap (HandleType bmDIB) has a pixel format
// and rows that ScanLine reaches directly, bottom-up as the platform stores them; a device bitmap
// (bmDDB, pixel format pfDevice) has the screen's format. Changing the pixel format converts the
// pixels; changing the size keeps the pixels that still fit. A new bitmap is empty and pfDevice.
#include <memory>
#include <vector>

#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/GdiHandle.h"
#include "classlib/graphics/Graphic.h"
#include "classlib/graphics/PixelFormat.h"

namespace cl {

enum TBitmapHandleType { bmDIB, bmDDB };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
  CL_CLASS(TBitmap, TGraphic)
 public:
  TBitmap();
  ~TBitmap() override;
  std::unique_ptr<TGraphic> NewInstance() const override { return std::make_unique<TBitmap>(); }

  // A copy of another bitmap's pixels, format, colour table and transparency; nil empties this one.
  void Assign(const TPersistent* source) override;

  bool Empty() const override { return m_width == 0 || m_height == 0; }
  int Width() const override { return m_width; }
  void SetWidth(int width) override { SetSize(width, m_height); }
  int Height() const override { return m_height; }
  void SetHeight(int height) override { SetSize(m_width, height); }
  void SetSize(int width, int height);

  TPixelFormat PixelFormat() const { return m_pixelFormat; }
  // pf1bit, pf4bit, pf8bit, pf24bit, pf32bit or pfDevice; others raise EInvalidGraphic. Indexed
  // formats take a fresh colour table: black and white, the 16 standard colours, or 256 greys.
  void SetPixelFormat(TPixelFormat format);
  TBitmapHandleType HandleType() const { return m_pixelFormat == pfDevice ? bmDDB : bmDIB; }
  // bmDIB turns a device bitmap into a 32-bit one; bmDDB makes it pfDevice.
  void SetHandleType(TBitmapHandleType type);

  // The colour table of an indexed format (empty for the others, where setting one changes
  // nothing). Setting it on an empty bitmap keeps it for the pixels to come; missing entries are black.
  const std::vector<win::RGBQUAD>& ColorTable() const { return m_colorTable; }
  void SetColorTable(const std::vector<win::RGBQUAD>& colours);

  // Null while the bitmap is empty. The canvas lets go of the bitmap first, so that the caller may
  // select it into a context of its own.
  win::HBITMAP Handle();
  // Takes the bitmap over, with its size, format and colour table.
  void SetHandle(win::HBITMAP handle);
  // Gives the bitmap away (the caller deletes it); this one is empty afterwards.
  win::HBITMAP ReleaseHandle();

  // Start of pixel row `row` (0 = top); a device bitmap becomes a 32-bit one first.
  // EInvalidGraphicOperation "Scan line index out of range" outside 0 .. Height - 1.
  void* ScanLine(int row);

  TCanvas* Canvas();

  // Transparent drawing leaves out the pixels of TransparentColor: in tmAuto the bottom-left
  // pixel's colour, in tmFixed the colour set.
  TColor TransparentColor();
  void SetTransparentColor(TColor color);
  TTransparentMode TransparentMode() const { return m_transparentMode; }
  void SetTransparentMode(TTransparentMode mode);

  // A BMP file; EInvalidGraphic "Bitmap image is not valid" when the data is none.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;

  void Draw(TCanvas* canvas, const TRect& rect) override;

 private:
  class TBitmapCanvas;

  // Replaces the pixels by a bitmap of the given size, format and table, copying what fits.
  void Rebuild(int width, int height, TPixelFormat format, std::vector<win::RGBQUAD> colours);
  void Adopt(win::HBITMAP handle);
  void DrawTransparent(win::HDC dst, const TRect& rect);
  // The canvas lets go of the bitmap (its context goes) before the handle changes.
  void FreeContext();

  TGdiHandle<win::HBITMAP> m_handle;
  std::uint8_t* m_bits = nullptr;  // DIB sections only
  std::ptrdiff_t m_stride = 0;
  bool m_topDown = false;
  int m_width = 0;
  int m_height = 0;
  TPixelFormat m_pixelFormat = pfDevice;
  std::vector<win::RGBQUAD> m_colorTable;
  std::unique_ptr<TBitmapCanvas> m_canvas;
  TColor m_transparentColor = clDefault;
  TTransparentMode m_transparentMode = tmAuto;
};

}  // namespace cl
