// Regions are made and kept by the region engine; the object calls hand their handles over to it.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelection.h"
#include "platform/region/RegionApi.h"

namespace win::gdi {

BOOL DeleteForeignObject(HGDIOBJ object) { return DeleteRegion(static_cast<HRGN>(object)) ? TRUE : FALSE; }

DWORD ForeignObjectType(HGDIOBJ object) { return FindRegion(static_cast<HRGN>(object)) ? OBJ_REGION : 0; }

HGDIOBJ SelectForeignObject(HDC dc, HGDIOBJ object) {
  // Selecting a region sets the clip and answers the region kind in place of an object.
  if (!FindRegion(static_cast<HRGN>(object))) return nullptr;
  const int kind = SelectClipRgn(dc, static_cast<HRGN>(object));
  return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
}

}  // namespace win::gdi
