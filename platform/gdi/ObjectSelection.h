#pragma once
// Links between the object table and the device contexts that select objects, and the handles
// that live outside the table (regions belong to the region engine).
#include "platform/Types.h"

namespace win::gdi {

// The 1 x 1 monochrome bitmap that every new memory DC holds.
HGDIOBJ DefaultBitmap();
bool IsSelectedAnywhere(HGDIOBJ object);
BOOL DeleteForeignObject(HGDIOBJ object);
DWORD ForeignObjectType(HGDIOBJ object);
HGDIOBJ SelectForeignObject(HDC dc, HGDIOBJ object);

}  // namespace win::gdi
