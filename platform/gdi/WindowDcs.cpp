// Window and client device contexts draw into the surface of their top-level window, and the paint
// cycle of the window manager gets its DCs from here.
#include <algorithm>

#include "platform/display/DisplayBackend.h"
#include "platform/display/Surface.h"
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/gdi/WindowSurfaces.h"
#include "platform/region/RegionApi.h"
#include "platform/window/DcGeometry.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace win {
namespace gdi {
namespace {

HDC NewWindowDc(HWND hwnd, DcKind kind, DWORD flags) {
  if (!IsWindow(hwnd)) return nullptr;
  auto dc = std::make_unique<DeviceContext>(kind);
  dc->SetWindow(hwnd, flags);
  return AddDC(std::move(dc));
}

HDC NewScreenDc() {
  auto dc = std::make_unique<DeviceContext>(DcKind::Screen);
  const SIZE size = CurrentDisplay().ScreenSize();
  dc->screenWidth = size.cx;
  dc->screenHeight = size.cy;
  return AddDC(std::move(dc));
}

// The screen position of a DC's device origin.
POINT DeviceOriginOnScreen(HWND hwnd, bool wholeWindow) {
  RECT r{};
  if (wholeWindow) {
    GetWindowRect(hwnd, &r);
    return POINT{r.left, r.top};
  }
  POINT p{0, 0};
  ClientToScreen(hwnd, &p);
  return p;
}

HDC BeginPaintDc(HWND hwnd, const Region& updateClient) {
  const HDC handle = NewWindowDc(hwnd, DcKind::Client, 0);
  if (DeviceContext* dc = FindDC(handle)) {
    dc->hasPaintClip = true;
    dc->paintClip = updateClient;
  }
  return handle;
}

void EndPaintDc(HWND hwnd, HDC dc) { ReleaseDC(hwnd, dc); }

bool EraseBackground(HWND hwnd, HDC dc, HBRUSH brush) {
  if (!brush) return false;
  RECT client{};
  GetClientRect(hwnd, &client);
  return FillRect(dc, &client, brush) != 0;
}

void ShiftOrigin(HDC dc, int dx, int dy) { OffsetViewportOrgEx(dc, dx, dy, nullptr); }

// The paint cycle finds its DCs here as soon as this file is linked, which every program that draws
// does: device contexts reach their windows through QueryWindowDc below. USER32's run-time entry
// points are registered on the same occasion.
const bool kRegistered = [] {
  RegisterUser32Procs();
  PaintDcProvider provider;
  provider.beginPaint = BeginPaintDc;
  provider.endPaint = EndPaintDc;
  provider.eraseBackground = EraseBackground;
  provider.shiftOrigin = ShiftOrigin;
  SetPaintDcProvider(provider);
  return true;
}();

}  // namespace

bool QueryWindowDc(const DeviceContext& dc, WindowDcPlacement& placement) {
  DcGeometry geometry;
  const bool wholeWindow = dc.Kind() == DcKind::Window;
  if (!QueryDcGeometry(dc.Window(), wholeWindow, geometry)) return false;
  placement.view = ViewOf(*geometry.surface);
  placement.origin = geometry.origin;
  RECT area{};
  if (wholeWindow)
    GetWindowRect(dc.Window(), &area);
  else
    GetClientRect(dc.Window(), &area);
  placement.bounds = RECT{0, 0, area.right - area.left, area.bottom - area.top};
  placement.visible = geometry.clip;
  if (dc.hasPaintClip) {
    Region paint = dc.paintClip;
    paint.Offset(geometry.origin.x, geometry.origin.y);
    placement.visible = placement.visible.Intersected(paint);
  }
  return true;
}

void ReadScreenPixels(const DeviceContext& dc, const RECT& area) {
  const RECT wanted = Intersection(area, RECT{0, 0, dc.screenWidth, dc.screenHeight});
  if (IsEmptyRect(wanted) || Intersection(wanted, dc.screenArea) == wanted) return;
  // Beyond what was read: the screen is read again over both, so the pixels stay one rectangle.
  const RECT& had = dc.screenArea;
  const RECT read = IsEmptyRect(had) ? wanted
                                     : RECT{std::min(had.left, wanted.left), std::min(had.top, wanted.top),
                                            std::max(had.right, wanted.right), std::max(had.bottom, wanted.bottom)};
  Surface screen;
  if (!CurrentDisplay().ReadScreen(read, screen)) ComposeScreen(read, screen);
  if (screen.width != read.right - read.left || screen.height != read.bottom - read.top) return;
  dc.screenPixels = std::move(screen.pixels);
  dc.screenArea = read;
}

}  // namespace gdi

HDC GetDC(HWND hwnd) { return hwnd ? gdi::NewWindowDc(hwnd, gdi::DcKind::Client, 0) : gdi::NewScreenDc(); }

HDC GetWindowDC(HWND hwnd) { return hwnd ? gdi::NewWindowDc(hwnd, gdi::DcKind::Window, 0) : gdi::NewScreenDc(); }

// The region (screen coordinates) narrows the DC with DCX_INTERSECTRGN or DCX_EXCLUDERGN.
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (!hwnd) return gdi::NewScreenDc();
  const bool wholeWindow = (flags & DCX_WINDOW) != 0;
  const HDC handle = gdi::NewWindowDc(hwnd, wholeWindow ? gdi::DcKind::Window : gdi::DcKind::Client, flags);
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  const Region* region = FindRegion(clip);
  if (!dc || !region || !(flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) return handle;
  const POINT origin = gdi::DeviceOriginOnScreen(hwnd, wholeWindow);
  Region local = *region;
  local.Offset(-origin.x, -origin.y);
  const Region everything(dc->DeviceBounds());
  dc->hasPaintClip = true;
  dc->paintClip = (flags & DCX_INTERSECTRGN) ? everything.Intersected(local) : everything.Subtracted(local);
  return handle;
}

int ReleaseDC(HWND, HDC handle) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || dc->Kind() == gdi::DcKind::Memory) return 0;
  gdi::WindowDcPlacement placement;
  if (dc->Kind() != gdi::DcKind::Screen && gdi::QueryWindowDc(*dc, placement) && !placement.visible.IsEmpty())
    CurrentDisplay().Present(GetAncestor(dc->Window(), GA_ROOT), placement.visible.Bounds());
  gdi::RemoveDC(handle);
  return 1;
}

HWND WindowFromDC(HDC handle) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  return dc ? dc->Window() : nullptr;
}

}  // namespace win
