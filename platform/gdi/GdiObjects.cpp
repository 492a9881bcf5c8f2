// The object table, stock objects and the calls that work on any kind of object.
#include <array>

#include "platform/HandleTable.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BrushObject.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/ObjectSelection.h"
#include "platform/gdi/PenObject.h"
#include "platform/gdi/Raster.h"
#include "platform/system/ObjectCounts.h"

namespace win {
namespace gdi {
namespace {

// The table is a function-local static, so it is constructed on first use and an object can be
// registered even while other globals are still being initialised.
HandleTable<HGDIOBJ, GdiObject>& Objects() {
  static HandleTable<HGDIOBJ, GdiObject> table;
  return table;
}

}  // namespace

// Walks the whole table and leaves out objects marked as stock, so the result reflects what
// callers created and have not yet deleted.
std::size_t CountObjects() {
  std::size_t n = 0;
  Objects().ForEach([&](HGDIOBJ, const GdiObject& object) { n += object.IsStock() ? 0 : 1; });
  return n;
}

namespace {

// Built once, on the first call. Slots given no brush or pen here, such as SYSTEM_FONT (13), start
// null and stay so until SetStockObject fills them.
std::array<HGDIOBJ, STOCK_LAST + 1>& StockTable() {
  static std::array<HGDIOBJ, STOCK_LAST + 1> table = [] {
    std::array<HGDIOBJ, STOCK_LAST + 1> t{};
    auto stock = [](std::unique_ptr<GdiObject> object) {
      // Marked before its handle exists, so DeleteObject can never remove a stock object that a
      // caller got hold of.
      object->MarkStock();
      return AddObject(std::move(object));
    };
    t[WHITE_BRUSH] = stock(std::make_unique<BrushObject>(BS_SOLID, RGB(255, 255, 255)));
    t[LTGRAY_BRUSH] = stock(std::make_unique<BrushObject>(BS_SOLID, RGB(192, 192, 192)));
    t[GRAY_BRUSH] = stock(std::make_unique<BrushObject>(BS_SOLID, RGB(128, 128, 128)));
    t[DKGRAY_BRUSH] = stock(std::make_unique<BrushObject>(BS_SOLID, RGB(64, 64, 64)));
    t[BLACK_BRUSH] = stock(std::make_unique<BrushObject>(BS_SOLID, RGB(0, 0, 0)));
    t[NULL_BRUSH] = stock(std::make_unique<BrushObject>(BS_NULL, 0));
    t[WHITE_PEN] = stock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(255, 255, 255)));
    t[BLACK_PEN] = stock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(0, 0, 0)));
    t[NULL_PEN] = stock(std::make_unique<PenObject>(PS_NULL, 1, 0));
    // The DC brush and pen take their colour from the DC they are selected into.
    t[DC_BRUSH] = stock(std::make_unique<BrushObject>(BS_SOLID, RGB(255, 255, 255)));
    t[DC_PEN] = stock(std::make_unique<PenObject>(PS_SOLID, 1, RGB(0, 0, 0)));
    return t;
  }();
  return table;
}

}  // namespace

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) { return object ? Objects().Add(std::move(object)) : nullptr; }

GdiObject* FindObject(HGDIOBJ handle) { return handle ? Objects().Find(handle) : nullptr; }

// An index outside 0 to STOCK_LAST is ignored. The object is marked as stock, which from then on
// exempts it from deletion and from CountObjects. An object previously in the slot stays in the
// table with its mark.
void SetStockObject(int index, HGDIOBJ object) {
  if (index < 0 || index > STOCK_LAST) return;
  if (GdiObject* found = FindObject(object)) found->MarkStock();
  // StockTable() fills in its defaults before this store, so a registration made before any other
  // use is not overwritten later.
  StockTable()[index] = object;
}

// One shared 1x1 monochrome bitmap, made on the first call. Being stock, it survives a
// DeleteObject from whoever receives its handle.
HGDIOBJ DefaultBitmap() {
  static const HGDIOBJ bitmap = [] {
    BitmapObject::Format format;
    format.width = 1;
    format.height = 1;
    format.bitsPerPixel = 1;
    format.monochrome = true;
    auto object = BitmapObject::Make(format);
    object->MarkStock();
    return AddObject(std::move(object));
  }();
  return bitmap;
}

}  // namespace gdi

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index > STOCK_LAST) return nullptr;
  return gdi::StockTable()[index];
}

// The order of the tests matters: a handle not in this table, null included, goes to
// DeleteForeignObject, and stock objects report success before the selection test, so deleting one
// succeeds even while it is selected.
BOOL DeleteObject(HGDIOBJ object) {
  gdi::GdiObject* found = gdi::FindObject(object);
  if (!found) return gdi::DeleteForeignObject(object);
  if (found->IsStock()) return TRUE;
  // An object still selected into a DC stays alive; the caller deselects it first.
  if (gdi::IsSelectedAnywhere(object)) return FALSE;
  gdi::Objects().Remove(object);
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
  const gdi::GdiObject* found = gdi::FindObject(object);
  // A null `out` is let through on purpose, because Describe then answers with the record's size.
  if (!found || size < 0) return 0;
  return found->Describe(size, out);
}

DWORD GetObjectType(HGDIOBJ object) {
  if (const gdi::GdiObject* found = gdi::FindObject(object)) return found->Kind();
  return gdi::ForeignObjectType(object);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  // The mask keeps the three colour bytes and drops the top one: 0x020000FF is stored as
  // 0x000000FF, plain red.
  return static_cast<HBRUSH>(gdi::AddObject(std::make_unique<gdi::BrushObject>(BS_SOLID, colour & 0x00FFFFFF)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  // Returns the shared stock handle rather than a new object, so a caller's later DeleteObject
  // leaves it in place.
  if (brush->lbStyle == BS_NULL) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  // For a pattern, lbHatch carries a bitmap handle, and lbColor is not used.
  if (brush->lbStyle == BS_PATTERN) return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
  // Hatched brushes are drawn as their colour.
  return CreateSolidBrush(brush->lbColor);
}

// The brush gets its own copy of the pixels, so it does not depend on the bitmap afterwards. A
// handle that is not a bitmap, or a bitmap with an empty view, gives null.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  auto* source = gdi::FindObjectAs<gdi::BitmapObject>(bitmap);
  if (!source || source->View().Empty()) return nullptr;
  const gdi::PixelView& view = source->View();
  // Rows are packed without padding: an 8x8 pattern takes 64 entries and row 3 starts at entry 24.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(view.width) * view.height);
  // A monochrome pattern paints its zero bits in black and its one bits in white until drawn.
  for (int y = 0; y < view.height; ++y) gdi::LoadRow(view, 0, y, view.width, pixels.data() + y * view.width);
  auto brush = std::make_unique<gdi::BrushObject>(BS_PATTERN, 0);
  brush->SetPattern(view.width, view.height, std::move(pixels));
  return static_cast<HBRUSH>(gdi::AddObject(std::move(brush)));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  return static_cast<HPEN>(gdi::AddObject(std::make_unique<gdi::PenObject>(style, width, colour & 0x00FFFFFF)));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  // Only the x part of lopnWidth is the width; y is ignored.
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

}  // namespace win
