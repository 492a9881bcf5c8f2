// Device contexts: the table, memory DCs, the state stack, origins, attributes and clipping.
#include "platform/HandleTable.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelection.h"
#include "platform/gdi/WindowSurfaces.h"
#include "platform/system/ObjectCounts.h"

namespace win {
namespace gdi {
namespace {

HandleTable<HDC, DeviceContext>& Contexts() {
  // Built at the first call, so the table is ready even for code that runs during static
  // initialisation.
  static HandleTable<HDC, DeviceContext> table;
  return table;
}

// The clip in device coordinates before the view's own bounds: the application's region, if any,
// within what the DC can reach.
Region DeviceClip(const DeviceContext& dc, bool withClipRegion, const RECT& deviceBounds) {
  const Region bounds(deviceBounds);
  return withClipRegion && dc.state.hasClip ? dc.state.clip.Intersected(bounds) : bounds;
}

// What the clip functions classify for their return value. It knows the clip region and the DC's
// bounds, but not which part of a window is visible; TargetAsRead adds that for drawing.
Region DeviceClip(const DeviceContext& dc) { return DeviceClip(dc, true, dc.DeviceBounds()); }

// Clip operations on a DC without a clip region start from everything the DC can reach.
Region& ClipToChange(DeviceContext& dc) {
  // Without hasClip the DC is unrestricted, whatever the clip member holds. Filling in the bounds
  // first makes that explicit, so that subtracting a rectangle leaves the rest of the area.
  if (!dc.state.hasClip) {
    dc.state.clip = Region(dc.DeviceBounds());
    dc.state.hasClip = true;
  }
  return dc.state.clip;
}

// Moves the mark that says which DC holds a bitmap. SelectObject and RestoreDC rely on it to keep
// a bitmap in one DC at a time. Stock bitmaps are never marked, so several DCs can hold one at
// once.
void Rebind(HDC handle, DeviceContext& dc, HGDIOBJ from, HGDIOBJ to) {
  if (from == to) return;
  // The mark is cleared only if it names this DC; another DC's hold on the bitmap is left alone.
  if (auto* old = FindObjectAs<BitmapObject>(from); old && old->selectedInto == handle) old->selectedInto = nullptr;
  if (auto* now = FindObjectAs<BitmapObject>(to); now && !now->IsStock()) now->selectedInto = handle;
  (void)dc;
}

}  // namespace

DeviceContext* FindDC(HDC dc) { return dc ? Contexts().Find(dc) : nullptr; }

HDC AddDC(std::unique_ptr<DeviceContext> dc) {
  dc->state.pen = GetStockObject(BLACK_PEN);
  dc->state.brush = GetStockObject(WHITE_BRUSH);
  dc->state.font = GetStockObject(SYSTEM_FONT);
  // Stored directly, without Rebind, so the default bitmap is not marked as held by the new DC.
  if (dc->Kind() == DcKind::Memory) dc->state.bitmap = DefaultBitmap();
  return Contexts().Add(std::move(dc));
}

bool RemoveDC(HDC handle) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return false;
  // Must happen before the DC leaves the table. A mark naming a removed DC would make SelectObject
  // refuse the bitmap everywhere else.
  if (auto* bitmap = FindObjectAs<BitmapObject>(dc->state.bitmap); bitmap && bitmap->selectedInto == handle)
    bitmap->selectedInto = nullptr;
  Contexts().Remove(handle);
  return true;
}

std::size_t CountMemoryDCs() {
  std::size_t n = 0;
  Contexts().ForEach([&](HDC, const DeviceContext& dc) { n += dc.Kind() == DcKind::Memory ? 1 : 0; });
  return n;
}

bool IsSelectedAnywhere(HGDIOBJ object) {
  bool found = false;
  // Looks at the current state of each DC; objects that are only in a SaveDC level do not count as
  // selected.
  Contexts().ForEach([&](HDC, const DeviceContext& dc) {
    const DcState& s = dc.state;
    if (s.pen == object || s.brush == object || s.font == object || s.bitmap == object) found = true;
  });
  return found;
}

BitmapObject* DeviceContext::SelectedBitmap() const {
  // The handle is looked up at each call, and no pointer to the bitmap is kept in the DC.
  return m_kind == DcKind::Memory ? FindObjectAs<BitmapObject>(state.bitmap) : nullptr;
}

RECT DeviceContext::DeviceBounds() const {
  switch (m_kind) {
    case DcKind::Memory: {
      const BitmapObject* bitmap = SelectedBitmap();
      return bitmap ? bitmap->View().Bounds() : RECT{};
    }
    case DcKind::Screen: return RECT{0, 0, screenWidth, screenHeight};
    default: {
      WindowDcPlacement placement;
      // A DC whose window cannot be placed reaches nothing, so its bounds are empty.
      return QueryWindowDc(*this, placement) ? placement.bounds : RECT{};
    }
  }
}

DrawTarget DeviceContext::Target(bool withClipRegion) const {
  // Drawing may land anywhere, so the whole screen is requested. This has to come before
  // TargetAsRead, which only wraps the pixels already held.
  if (m_kind == DcKind::Screen) ReadScreenPixels(*this, DeviceBounds());
  return TargetAsRead(withClipRegion);
}

DrawTarget DeviceContext::SourceTarget(const RECT& area) const {
  // The area arrives in logical coordinates and the screen is read in device ones; swapped edges
  // are put in order on the way.
  if (m_kind == DcKind::Screen) ReadScreenPixels(*this, Normalized(LogicalToDevice(area)));
  return TargetAsRead(false);
}

// Builds the view and its clip in step. The clip starts in device coordinates, moves by
// deviceOrigin into pixel coordinates where the view needs it, and is finally cut to the view. A
// DC with nothing to draw on comes back with an empty view, which Visible() reports as false.
DrawTarget DeviceContext::TargetAsRead(bool withClipRegion) const {
  DrawTarget target;
  POINT deviceOrigin{};
  // A window DC's placement is asked once: it gives both the bounds and the visible part.
  WindowDcPlacement placement;
  const bool windowDc = m_kind == DcKind::Window || m_kind == DcKind::Client;
  const bool placed = windowDc && QueryWindowDc(*this, placement);
  Region clip = DeviceClip(*this, withClipRegion, windowDc ? placement.bounds : DeviceBounds());
  switch (m_kind) {
    case DcKind::Memory:
      if (BitmapObject* bitmap = SelectedBitmap()) {
        target.view = bitmap->View();
        target.bitmap = bitmap;
      }
      break;
    case DcKind::Screen:
      if (!screenPixels.empty()) {
        // The pixels start at the top-left corner of the part read.
        target.view.row0 = const_cast<std::uint8_t*>(screenPixels.data());
        target.view.width = screenArea.right - screenArea.left;
        target.view.height = screenArea.bottom - screenArea.top;
        // Four bytes per pixel and no padding between rows.
        target.view.stride = static_cast<std::ptrdiff_t>(target.view.width) * 4;
        target.view.bitsPerPixel = 32;
        // If the part read starts at (100, 50), device point (120, 60) is pixel (20, 10). The clip
        // must move by the same amount, or it would let through the wrong pixels.
        deviceOrigin = POINT{-screenArea.left, -screenArea.top};
        clip.Offset(deviceOrigin.x, deviceOrigin.y);
      }
      break;
    default: {
      // Leaves before the clip is filled in, so the target has neither a view nor a rectangle.
      if (!placed) return target;
      target.view = placement.view;
      deviceOrigin = placement.origin;
      clip.Offset(deviceOrigin.x, deviceOrigin.y);
      // The visible part is already in pixel coordinates, so it can be applied only after the
      // shift.
      clip.Intersect(placement.visible);
      break;
    }
  }
  // The last cut keeps every rectangle inside the pixel buffer, also when the clip region or the
  // window reaches beyond it.
  target.clip = clip.Intersected(Region(target.view.Bounds())).Rects();
  // Joins both steps from logical point to pixel. With a device origin of 8, a viewport origin of
  // 5 and a window origin of 2 the offset is 11, so logical x = 10 lands on pixel 21.
  target.offset = POINT{deviceOrigin.x + state.viewportOrg.x - state.windowOrg.x,
                        deviceOrigin.y + state.viewportOrg.y - state.windowOrg.y};
  return target;
}

}  // namespace gdi

// The argument is not used: the memory DC is the same for any reference DC, and its depth comes
// from the bitmap selected into it.
HDC CreateCompatibleDC(HDC) { return gdi::AddDC(std::make_unique<gdi::DeviceContext>(gdi::DcKind::Memory)); }

BOOL DeleteDC(HDC dc) {
  gdi::DeviceContext* found = gdi::FindDC(dc);
  // Only memory DCs can be deleted here; window, client and screen DCs are refused and stay in the
  // table.
  if (!found || found->Kind() != gdi::DcKind::Memory) return FALSE;
  return gdi::RemoveDC(dc) ? TRUE : FALSE;
}

// The kind of the object decides which slot it goes into. The previous handle is returned so that
// the caller can select it back later; null means that nothing changed, except for handles passed
// on to SelectForeignObject.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  gdi::GdiObject* found = gdi::FindObject(object);
  if (!dc) return nullptr;
  if (!found) return gdi::SelectForeignObject(handle, object);
  gdi::DcState& s = dc->state;
  HGDIOBJ old = nullptr;
  switch (found->Kind()) {
    case OBJ_PEN:
      old = s.pen;
      s.pen = object;
      break;
    case OBJ_BRUSH:
      old = s.brush;
      s.brush = object;
      break;
    case OBJ_FONT:
      old = s.font;
      s.font = object;
      break;
    case OBJ_BITMAP: {
      if (dc->Kind() != gdi::DcKind::Memory) return nullptr;
      auto* bitmap = static_cast<gdi::BitmapObject*>(found);
      // A bitmap held by another DC is refused; selecting it again into the same DC is allowed.
      if (bitmap->selectedInto && bitmap->selectedInto != handle) return nullptr;
      old = s.bitmap;
      gdi::Rebind(handle, *dc, old, object);
      s.bitmap = object;
      break;
    }
    default: return nullptr;
  }
  return old;
}

HGDIOBJ GetCurrentObject(HDC handle, UINT kind) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return nullptr;
  switch (kind) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    default: return nullptr;
  }
}

int SaveDC(HDC handle) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return 0;
  // The whole state is copied, clip region included. The new depth is the level number, so levels
  // count from 1 and 0 is free to mean failure.
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int level) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // Positive: the state that SaveDC numbered so; negative: counted back from the latest.
  const int index = level > 0 ? level - 1 : depth + level;
  // With three saved states level 2 gives index 1 and level -1 gives index 2, while -4 gives -1
  // and is refused.
  if (level == 0 || index < 0 || index >= depth) return FALSE;
  gdi::DcState restored = std::move(dc->saved[index]);
  // The restored level and all later ones are dropped, so each level can be restored once. The
  // state was moved out first because this destroys its slot.
  dc->saved.resize(index);
  if (restored.bitmap != dc->state.bitmap) {
    auto* wanted = gdi::FindObjectAs<gdi::BitmapObject>(restored.bitmap);
    // A bitmap that went into another DC meanwhile cannot come back; the current one stays.
    if (wanted && wanted->selectedInto && wanted->selectedInto != handle) restored.bitmap = dc->state.bitmap;
    // Has to run while dc->state still names the bitmap being replaced. If the current bitmap
    // stays, both handles are equal and nothing happens.
    gdi::Rebind(handle, *dc, dc->state.bitmap, restored.bitmap);
  }
  dc->state = std::move(restored);
  return TRUE;
}

namespace {

// The shared lookup for the point functions: an unknown DC gives FALSE and fn is not called.
template <typename Fn>
BOOL WithState(HDC handle, Fn&& fn) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  fn(dc->state);
  return TRUE;
}

BOOL SetPoint(HDC handle, POINT gdi::DcState::*member, int x, int y, POINT* old) {
  return WithState(handle, [&](gdi::DcState& s) {
    // The old point is handed out before the new one is stored. The member pointer lets the
    // viewport, window and brush origins share this code.
    if (old) *old = s.*member;
    s.*member = POINT{x, y};
  });
}

BOOL GetPoint(HDC handle, POINT gdi::DcState::*member, POINT* out) {
  return WithState(handle, [&](gdi::DcState& s) {
    // A null out is accepted and the call still succeeds.
    if (out) *out = s.*member;
  });
}

BOOL OffsetPoint(HDC handle, POINT gdi::DcState::*member, int dx, int dy, POINT* old) {
  return WithState(handle, [&](gdi::DcState& s) {
    if (old) *old = s.*member;
    s.*member = POINT{(s.*member).x + dx, (s.*member).y + dy};
  });
}

template <typename T>
T Exchange(HDC handle, T gdi::DcState::*member, T value, T failure) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return failure;
  T old = dc->state.*member;
  dc->state.*member = value;
  return old;
}

template <typename T>
T Read(HDC handle, T gdi::DcState::*member, T failure) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  return dc ? dc->state.*member : failure;
}

}  // namespace

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &gdi::DcState::viewportOrg, x, y, old); }
BOOL GetViewportOrgEx(HDC dc, POINT* origin) { return GetPoint(dc, &gdi::DcState::viewportOrg, origin); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
  return OffsetPoint(dc, &gdi::DcState::viewportOrg, dx, dy, old);
}
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &gdi::DcState::windowOrg, x, y, old); }
BOOL GetWindowOrgEx(HDC dc, POINT* origin) { return GetPoint(dc, &gdi::DcState::windowOrg, origin); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* old) {
  return OffsetPoint(dc, &gdi::DcState::windowOrg, dx, dy, old);
}
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &gdi::DcState::brushOrg, x, y, old); }

BOOL LPtoDP(HDC handle, POINT* points, int count) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !points || count < 0) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->LogicalToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC handle, POINT* points, int count) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !points || count < 0) return FALSE;
  // The mapping is a pure shift, so the image of the logical origin is all that is needed to undo
  // it. With window origin 10 and viewport origin 30 the shift is 20, and device x = 50 goes back
  // to 30.
  const POINT shift = dc->LogicalToDevice(POINT{0, 0});
  for (int i = 0; i < count; ++i) points[i] = POINT{points[i].x - shift.x, points[i].y - shift.y};
  return TRUE;
}

COLORREF SetTextColor(HDC dc, COLORREF c) { return Exchange(dc, &gdi::DcState::textColor, c, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &gdi::DcState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Exchange(dc, &gdi::DcState::bkColor, c, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &gdi::DcState::bkColor, CLR_INVALID); }
COLORREF SetDCBrushColor(HDC dc, COLORREF c) { return Exchange(dc, &gdi::DcState::dcBrushColor, c, CLR_INVALID); }
COLORREF SetDCPenColor(HDC dc, COLORREF c) { return Exchange(dc, &gdi::DcState::dcPenColor, c, CLR_INVALID); }
UINT SetTextAlign(HDC dc, UINT align) { return Exchange(dc, &gdi::DcState::textAlign, align, 0xFFFFFFFFu); }
UINT GetTextAlign(HDC dc) { return Read(dc, &gdi::DcState::textAlign, 0xFFFFFFFFu); }

int SetBkMode(HDC dc, int mode) {
  // An unknown mode is refused before anything is stored; neither valid mode is 0, so the result
  // tells failure from an old mode.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(dc, &gdi::DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &gdi::DcState::bkMode, 0); }

int SetROP2(HDC dc, int rop2) {
  // Keeps the stored mode within the defined range, so drawing code never meets another value.
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return Exchange(dc, &gdi::DcState::rop2, rop2, 0);
}
int GetROP2(HDC dc) { return Read(dc, &gdi::DcState::rop2, 0); }

int SetStretchBltMode(HDC dc, int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Exchange(dc, &gdi::DcState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return Read(dc, &gdi::DcState::stretchMode, 0); }

int GetDeviceCaps(HDC handle, int index) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return 0;
  switch (index) {
    case BITSPIXEL: {
      const gdi::BitmapObject* bitmap = dc->SelectedBitmap();
      // Only a memory DC has a bitmap to ask; all others count as 32 bits deep.
      return bitmap ? bitmap->GetFormat().bitsPerPixel : 32;
    }
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return dc->DeviceBounds().right;
    case VERTRES: return dc->DeviceBounds().bottom;
    default: return 0;
  }
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  // Sorted after mapping, so the caller may give the corners in either order.
  const RECT r = gdi::Normalized(dc->LogicalToDevice(RECT{left, top, right, bottom}));
  // Without a clip region the new one is the rectangle itself.
  dc->state.clip = dc->state.hasClip ? dc->state.clip.Intersected(Region(r)) : Region(r);
  dc->state.hasClip = true;
  // The stored clip may reach beyond the DC, but the result describes the part within its bounds.
  // On a bitmap 100 wide, a rectangle from 200 to 300 is kept as it is and classified as empty.
  return RegionKindCode(gdi::DeviceClip(*dc));
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  const RECT r = gdi::Normalized(dc->LogicalToDevice(RECT{left, top, right, bottom}));
  // Gives the region stored in the DC, by reference, so the subtraction below changes the DC
  // itself.
  Region& clip = gdi::ClipToChange(*dc);
  clip.Subtract(Region(r));
  return RegionKindCode(gdi::DeviceClip(*dc));
}

int ExtSelectClipRgn(HDC handle, HRGN rgn, int mode) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  const Region* region = FindRegion(rgn);
  if (!region) {
    // Only RGN_COPY takes no region: it removes the clip region.
    if (rgn || mode != RGN_COPY) return ERROR;
    // The flag lifts the restriction; emptying the region only drops rectangles that no longer
    // count.
    dc->state.hasClip = false;
    dc->state.clip.SetEmpty();
    return RegionKindCode(gdi::DeviceClip(*dc));
  }
  // The region's coordinates are device coordinates; it is copied, so the caller keeps its handle.
  if (mode == RGN_COPY) {
    dc->state.clip = *region;
    dc->state.hasClip = true;
    return RegionKindCode(gdi::DeviceClip(*dc));
  }
  Region::Op op;
  switch (mode) {
    case RGN_AND: op = Region::Op::And; break;
    case RGN_OR: op = Region::Op::Or; break;
    case RGN_XOR: op = Region::Op::Xor; break;
    case RGN_DIFF: op = Region::Op::Diff; break;
    default: return ERROR;
  }
  // Reached only with a known mode, so a refused call does not leave a clip region behind on a DC
  // that had none.
  Region& clip = gdi::ClipToChange(*dc);
  clip = Region::Combine(clip, *region, op);
  return RegionKindCode(gdi::DeviceClip(*dc));
}

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

int GetClipRgn(HDC handle, HRGN rgn) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  Region* out = FindMutableRegion(rgn);
  if (!dc || !out) return -1;
  // Here 0 means that there is no clip region, and the caller's region is left unchanged; -1
  // stands for a bad handle.
  if (!dc->state.hasClip) return 0;
  *out = dc->state.clip;
  return 1;
}

int OffsetClipRgn(HDC handle, int dx, int dy) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  // Without a clip region there is nothing to move, and the DC stays unrestricted.
  if (dc->state.hasClip) dc->state.clip.Offset(dx, dy);
  return RegionKindCode(gdi::DeviceClip(*dc));
}

int GetClipBox(HDC handle, RECT* box) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !box) return ERROR;
  // Uses the effective clip, so covered parts of a window are left out. On a screen DC this also
  // requests the screen's pixels.
  const gdi::DrawTarget target = dc->Target();
  if (target.clip.empty()) {
    *box = RECT{};
    return NULLREGION;
  }
  const Region visible(target.clip);
  // These bounds are in pixels; subtracting the target's offset turns them into the logical
  // coordinates the caller expects.
  const RECT b = visible.Bounds();
  *box = RECT{b.left - target.offset.x, b.top - target.offset.y, b.right - target.offset.x, b.bottom - target.offset.y};
  return RegionKindCode(visible);
}

BOOL RectVisible(HDC handle, const RECT* r) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !r) return FALSE;
  const gdi::DrawTarget target = dc->Target();
  const RECT pixel = gdi::Normalized(target.ToPixel(*r));
  // One overlapping rectangle is enough, so a partly visible rectangle counts as visible.
  for (const RECT& c : target.clip)
    if (!gdi::IsEmptyRect(gdi::Intersection(c, pixel))) return TRUE;
  return FALSE;
}

BOOL PtVisible(HDC handle, int x, int y) {
  // The edges are exclusive, so a point has to be a rectangle of 1 x 1; with equal edges it would
  // be empty and never visible.
  const RECT r{x, y, x + 1, y + 1};
  return RectVisible(handle, &r);
}

}  // namespace win
