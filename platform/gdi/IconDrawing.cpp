// DrawIconEx: icons by their AND mask, or blended by their alpha, clipped like every other drawing.
#include <climits>
#include <optional>

#include "platform/gdi/ClipRects.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/IconObject.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/Resample.h"
#include "platform/window/Metrics.h"

namespace win {
namespace {

using gdi::Bgra;

constexpr Bgra kOpaque = 0xFF000000u;
constexpr Bgra kColourBits = 0x00FFFFFFu;

// Straight-alpha source over the destination; the destination's alpha grows like paint over paper.
Bgra BlendOver(Bgra s, Bgra d) {
  const unsigned a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  auto channel = [a](unsigned sc, unsigned dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
  Bgra out = 0;
  for (int shift = 0; shift < 24; shift += 8) out |= channel((s >> shift) & 0xFF, (d >> shift) & 0xFF) << shift;
  const unsigned da = d >> 24;
  return out | ((a + (da * (255 - a) + 127) / 255) << 24);
}

// What one destination pixel becomes. Pixels that drawing paints end opaque on 32-bit targets; the
// mask's transparent pixels keep the destination whole, alpha included.
Bgra DrawnPixel(Bgra colour, std::uint8_t andBit, Bgra d, UINT flags, bool blend) {
  if (blend) return BlendOver(colour, d);
  const bool image = flags & DI_IMAGE, mask = flags & DI_MASK;
  if (image && mask) return andBit ? d ^ (colour & kColourBits) : (colour & kColourBits) | kOpaque;
  if (image) return (colour & kColourBits) | kOpaque;
  return (andBit ? kColourBits : 0) | kOpaque;
}

}  // namespace

BOOL DrawIconEx(HDC handle, int x, int y, HICON iconHandle, int width, int height, UINT, HBRUSH flickerFreeBrush,
                UINT flags) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  const gdi::IconObject* icon = gdi::FindIcon(iconHandle);
  if (!dc || !icon || width < 0 || height < 0 || (flags & DI_NORMAL) == 0) return FALSE;
  const bool defaultSize = flags & DI_DEFAULTSIZE;
  if (width == 0) width = defaultSize ? GetSystemMetrics(SM_CXICON) : icon->width;
  if (height == 0) height = defaultSize ? GetSystemMetrics(SM_CYICON) : icon->height;
  if (static_cast<long long>(x) + width > INT_MAX || static_cast<long long>(y) + height > INT_MAX) return FALSE;
  const RECT logical{x, y, x + width, y + height};
  if (flickerFreeBrush) FillRect(handle, &logical, flickerFreeBrush);
  const bool blend = icon->hasAlpha && (flags & DI_IMAGE);
  // Shrinking alpha icons are averaged once; everything else maps each pixel to its nearest source.
  std::optional<gdi::IconObject> shrunk;
  if (icon->hasAlpha && width <= icon->width && height <= icon->height &&
      (width < icon->width || height < icon->height)) {
    shrunk.emplace(*icon);
    gdi::ResizeIcon(*shrunk, width, height);
    icon = &*shrunk;
  }

  const gdi::DrawTarget target = dc->Target();
  if (!target.Visible()) return TRUE;
  const RECT area = target.ToPixel(logical);
  std::vector<Bgra> row;
  for (const RECT& clip : target.clip) {
    const RECT part = gdi::Intersection(clip, area);
    if (gdi::IsEmptyRect(part)) continue;
    const int n = part.right - part.left;
    row.resize(static_cast<std::size_t>(n));
    for (int py = part.top; py < part.bottom; ++py) {
      gdi::LoadRow(target.view, part.left, py, n, row.data());
      const auto sourceRow = static_cast<std::size_t>(gdi::NearestSource(py - area.top, icon->height, height));
      for (int i = 0; i < n; ++i) {
        const std::size_t at =
            sourceRow * icon->width + gdi::NearestSource(part.left - area.left + i, icon->width, width);
        row[i] = DrawnPixel(icon->colour[at], icon->andMask[at], row[i], flags, blend);
      }
      gdi::StoreRow(target.view, part.left, py, n, row.data());
    }
  }
  return TRUE;
}

}  // namespace win
