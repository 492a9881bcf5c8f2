/*
 * Offers regions through HRGN handles. One table owns every Region; the functions look a handle
 * up, work on the object in place and mostly report the resulting kind as a code. Unknown handles
 * are answered with ERROR, FALSE or null before anything is changed. Rectangles given by callers
 * have their edges sorted first, because Region itself would treat inverted ones as empty.
 */
#include "platform/region/RegionApi.h"

#include <memory>

#include "platform/HandleTable.h"
#include "platform/region/Region.h"
#include "platform/system/ObjectCounts.h"

namespace win {
namespace {

// Created on first use, so it is ready even for calls made during static initialisation.
HandleTable<HRGN, Region>& Regions() {
  static HandleTable<HRGN, Region> table;
  return table;
}

// 10,10,0,0 becomes 0,0,10,10. Equal edges stay equal, which makes an empty region behind a valid
// handle.
RECT Normalized(int left, int top, int right, int bottom) {
  RECT r{left, top, right, bottom};
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

}  // namespace

int RegionKindCode(const Region& region) {
  switch (region.GetKind()) {
    case Region::Kind::Null: return NULLREGION;
    case Region::Kind::Simple: return SIMPLEREGION;
    case Region::Kind::Complex: return COMPLEXREGION;
  }
  return ERROR;
}

// The pointer is borrowed from the table and must not be kept beyond DeleteRegion.
const Region* FindRegion(HRGN rgn) { return Regions().Find(rgn); }
Region* FindMutableRegion(HRGN rgn) { return Regions().Find(rgn); }

// Stores a copy, so later changes to the caller's region do not reach the handle.
HRGN CreateRegionHandle(const Region& region) { return Regions().Add(std::make_unique<Region>(region)); }

bool DeleteRegion(HRGN rgn) { return Regions().Remove(rgn) != nullptr; }

std::size_t CountRegions() { return Regions().Count(); }

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return CreateRegionHandle(Region(Normalized(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

// Replaces the contents but keeps the handle, so everyone holding it sees the new shape.
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  Region* region = FindMutableRegion(rgn);
  if (!region) return FALSE;
  region->SetRect(Normalized(left, top, right, bottom));
  return TRUE;
}

// The destination must already be a valid region, and it may be the same handle as either source.
// Every check comes before the first write, so a bad handle or mode leaves it untouched.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  Region* target = FindMutableRegion(dest);
  const Region* a = FindRegion(src1);
  if (!target || !a) return ERROR;
  // Copying needs only the first source; src2 is not even looked up and may be null.
  if (mode == RGN_COPY) {
    *target = *a;
    return RegionKindCode(*target);
  }
  const Region* b = FindRegion(src2);
  if (!b) return ERROR;
  Region::Op op;
  switch (mode) {
    case RGN_AND: op = Region::Op::And; break;
    case RGN_OR: op = Region::Op::Or; break;
    case RGN_XOR: op = Region::Op::Xor; break;
    case RGN_DIFF: op = Region::Op::Diff; break;
    default: return ERROR;
  }
  Region::Combine(*a, *b, op, *target);
  return RegionKindCode(*target);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  Region* region = FindMutableRegion(rgn);
  if (!region) return ERROR;
  region->Offset(dx, dy);
  return RegionKindCode(*region);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  const Region* region = FindRegion(rgn);
  return region && region->Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
  const Region* region = FindRegion(rgn);
  if (!region || !rect) return FALSE;
  const RECT r = Normalized(rect->left, rect->top, rect->right, rect->bottom);
  return region->Intersects(r) ? TRUE : FALSE;
}

// An empty region gives an all-zero box and NULLREGION; on ERROR the box is not written.
int GetRgnBox(HRGN rgn, RECT* box) {
  const Region* region = FindRegion(rgn);
  if (!region || !box) return ERROR;
  *box = region->Bounds();
  return RegionKindCode(*region);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const Region* ra = FindRegion(a);
  const Region* rb = FindRegion(b);
  // ERROR has the value 0, so to the caller a bad handle looks the same as unequal regions.
  if (!ra || !rb) return ERROR;
  return *ra == *rb ? TRUE : FALSE;
}

}  // namespace win
