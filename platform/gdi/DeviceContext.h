#pragma once
// The state behind an HDC, for the code that draws into device contexts (GDI itself and text).
// Logical coordinates map to device ones by device = logical - window origin + viewport origin;
// clip rectangles are kept in device coordinates, as the platform does.
#include <memory>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/PixelView.h"
#include "platform/region/Region.h"

namespace win::gdi {

class BitmapObject;

struct DcState {
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;  // memory DCs only
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  COLORREF dcBrushColor = 0xFFFFFF;
  COLORREF dcPenColor = 0x000000;
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int textCharacterExtra = 0;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  POINT currentPosition;
  POINT viewportOrg;
  POINT windowOrg;
  POINT brushOrg;
  bool hasClip = false;  // false: no clip region of the application's own
  Region clip;           // device coordinates
};

// Where drawing lands: a pixel view, the offset that turns a logical point into a pixel position,
// and the effective clip (visible area of the window, the DC's clip region and the view's bounds)
// as disjoint rectangles in pixel coordinates. No rectangle: nothing is visible.
struct DrawTarget {
  PixelView view;
  POINT offset;
  std::vector<RECT> clip;
  BitmapObject* bitmap = nullptr;  // the memory DC's bitmap, when there is one

  bool Visible() const { return !view.Empty() && !clip.empty(); }
  POINT ToPixel(POINT logical) const { return POINT{logical.x + offset.x, logical.y + offset.y}; }
  RECT ToPixel(const RECT& r) const {
    return RECT{r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
  }
};

enum class DcKind { Memory, Window, Client, Screen };

class DeviceContext {
 public:
  explicit DeviceContext(DcKind kind) : m_kind(kind) {}

  DcKind Kind() const { return m_kind; }
  HWND Window() const { return m_window; }
  void SetWindow(HWND window, DWORD flags) {
    m_window = window;
    m_flags = flags;
  }
  DWORD Flags() const { return m_flags; }

  DcState state;
  std::vector<DcState> saved;  // SaveDC stack, oldest first

  POINT LogicalToDevice(POINT p) const {
    return POINT{p.x - state.windowOrg.x + state.viewportOrg.x, p.y - state.windowOrg.y + state.viewportOrg.y};
  }
  RECT LogicalToDevice(const RECT& r) const {
    const POINT a = LogicalToDevice(POINT{r.left, r.top}), b = LogicalToDevice(POINT{r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
  }

  BitmapObject* SelectedBitmap() const;
  // Sources of blits ignore the DC's clip region and are bounded only by what the DC can reach.
  DrawTarget Target(bool withClipRegion = true) const;
  // The source of a blit that copies `area` (logical): a screen DC reads only that part of the screen.
  DrawTarget SourceTarget(const RECT& area) const;
  // The device area the DC can reach before its clip region: the bitmap, or the window's part.
  RECT DeviceBounds() const;

  // A BeginPaint DC paints only the update region (device coordinates), under any clip of its own.
  bool hasPaintClip = false;
  Region paintClip;

  // Pixels of the screen DC: what the screen showed in `screenArea` (screen coordinates) when it was
  // first drawn on or read from there. Most screen DCs only serve as a reference for compatible DCs,
  // so the screen is read on demand, and a blit from it reads only the part it copies.
  mutable std::vector<std::uint8_t> screenPixels;
  mutable RECT screenArea{};
  int screenWidth = 0;
  int screenHeight = 0;

 private:
  // The target over what the DC holds now, without reading the screen.
  DrawTarget TargetAsRead(bool withClipRegion) const;

  DcKind m_kind;
  HWND m_window = nullptr;
  DWORD m_flags = 0;
};

DeviceContext* FindDC(HDC dc);
// New DCs start with the black pen, the white brush, the system font and (memory DCs) the default bitmap.
HDC AddDC(std::unique_ptr<DeviceContext> dc);
bool RemoveDC(HDC dc);

}  // namespace win::gdi
