// Regions are made and kept by the region engine; the object calls hand their handles over to it.
#include "platform/gdi/ObjectSelection.h"

namespace win::gdi {

BOOL DeleteForeignObject(HGDIOBJ) { return FALSE; }
DWORD ForeignObjectType(HGDIOBJ) { return 0; }
HGDIOBJ SelectForeignObject(HDC, HGDIOBJ) { return nullptr; }

}  // namespace win::gdi
