// Rectangle fills, frames, pattern blits and single pixels.
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Paint.h"
#include "platform/region/Region.h"

namespace win {
namespace {

// Raster operation codes in which 0xF0 stands for the pattern and 0xAA for the destination; 0x55
// is therefore the inverted destination and uses no pattern.
constexpr std::uint8_t kPatCopy = 0xF0;
constexpr std::uint8_t kDstInvert = 0x55;

}  // namespace

int FillRect(HDC handle, const RECT* r, HBRUSH brush) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !r) return 0;
  const gdi::DrawTarget target = dc->Target();
  const gdi::BrushPaint paint = gdi::ResolveBrush(*dc, target, brush);
  // A brush that paints nothing gives 0, whereas an empty rectangle still counts as success and
  // gives 1.
  if (paint.none) return 0;
  // The rectangle is half-open; a reversed one paints nothing.
  const RECT pixel = target.ToPixel(*r);
  if (!gdi::IsEmptyRect(pixel)) gdi::PaintRect(target, pixel, paint, kPatCopy);
  return 1;
}

// Draws the frame as four strips one pixel thick, measured after conversion to pixels, inside the
// rectangle.
int FrameRect(HDC handle, const RECT* r, HBRUSH brush) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !r) return 0;
  const gdi::DrawTarget target = dc->Target();
  const gdi::BrushPaint paint = gdi::ResolveBrush(*dc, target, brush);
  if (paint.none) return 0;
  const RECT p = target.ToPixel(*r);
  if (gdi::IsEmptyRect(p)) return 1;
  gdi::PaintRect(target, RECT{p.left, p.top, p.right, p.top + 1}, paint, kPatCopy);
  gdi::PaintRect(target, RECT{p.left, p.bottom - 1, p.right, p.bottom}, paint, kPatCopy);
  // The sides leave out the rows already painted: with top 0 and bottom 5 they cover rows 1 to 3.
  // At a height of 1 or 2 nothing remains between the strips.
  if (p.bottom - p.top > 2) {
    gdi::PaintRect(target, RECT{p.left, p.top + 1, p.left + 1, p.bottom - 1}, paint, kPatCopy);
    gdi::PaintRect(target, RECT{p.right - 1, p.top + 1, p.right, p.bottom - 1}, paint, kPatCopy);
  }
  return 1;
}

BOOL InvertRect(HDC handle, const RECT* r) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !r) return FALSE;
  const gdi::DrawTarget target = dc->Target();
  const RECT pixel = target.ToPixel(*r);
  // A default paint is enough because the operation ignores the pattern. Inverting the same pixels
  // again restores them.
  if (!gdi::IsEmptyRect(pixel)) gdi::PaintRect(target, pixel, gdi::BrushPaint{}, kDstInvert);
  return TRUE;
}

BOOL FillRgn(HDC handle, HRGN rgn, HBRUSH brush) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  const Region* region = FindRegion(rgn);
  if (!dc || !region) return FALSE;
  const gdi::DrawTarget target = dc->Target();
  const gdi::BrushPaint paint = gdi::ResolveBrush(*dc, target, brush);
  // Each rectangle is converted from logical coordinates on its own, with the brush resolved once
  // for all of them.
  for (const RECT& r : region->Rects()) gdi::PaintRect(target, target.ToPixel(r), paint, kPatCopy);
  return TRUE;
}

BOOL PaintRgn(HDC handle, HRGN rgn) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  // The context is looked up here only to reach its selected brush; FillRgn checks the region.
  return dc ? FillRgn(handle, rgn, static_cast<HBRUSH>(dc->state.brush)) : FALSE;
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  const gdi::DrawTarget target = dc->Target();
  const gdi::BrushPaint paint = gdi::ResolveBrush(*dc, target, dc->state.brush);
  // A negative width or height extends the rectangle to the left or upwards.
  const RECT pixel = gdi::Normalized(target.ToPixel(RECT{x, y, x + width, y + height}));
  // Unlike FillRect, a reversed rectangle does paint: x = 10 with width -4 covers columns 6 to 9.
  gdi::PaintRect(target, pixel, paint, gdi::RopIndex(rop));
  return TRUE;
}

namespace {

// Clip rectangles are half-open pixel rectangles, so one from 0 to 10 holds 9 but not 10. An empty
// clip list holds no pixel.
bool PixelInClip(const gdi::DrawTarget& target, POINT p) {
  for (const RECT& c : target.clip)
    if (p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom) return true;
  return false;
}

}  // namespace

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return CLR_INVALID;
  const gdi::DrawTarget target = dc->Target();
  const POINT p = target.ToPixel(POINT{x, y});
  // The clip test has to come before the pixel is touched, as the write below uses the coordinates
  // directly.
  if (!PixelInClip(target, p)) return CLR_INVALID;
  gdi::WritePixel(target.view, p.x, p.y, gdi::BgraFromColorRef(colour & 0x00FFFFFF));
  // Reading the pixel back returns the colour the surface now holds, which may differ from the one
  // asked for.
  return gdi::ColorRefFromBgra(gdi::ReadPixel(target.view, p.x, p.y));
}

BOOL SetPixelV(HDC handle, int x, int y, COLORREF colour) {
  // Relies on CLR_INVALID having a nonzero top byte, which no red, green and blue value has.
  return SetPixel(handle, x, y, colour) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC handle, int x, int y) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return CLR_INVALID;
  const gdi::DrawTarget target = dc->Target();
  const POINT p = target.ToPixel(POINT{x, y});
  // A pixel outside the clip gives the same result as an unknown context, so callers can't tell
  // the two apart.
  if (!PixelInClip(target, p)) return CLR_INVALID;
  return gdi::ColorRefFromBgra(gdi::ReadPixel(target.view, p.x, p.y));
}

}  // namespace win
