#pragma once
// Region handles. The engine behind them is win::Region; GDI reaches a handle's region through
// FindRegion and frees it through DeleteRegion (its DeleteObject dispatches there for HRGN values).
#include "platform/Types.h"

namespace win {

class Region;

inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// dest may be one of the sources. Returns the kind of the result, or ERROR on a bad handle or mode.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rect);
int GetRgnBox(HRGN rgn, RECT* box);
BOOL EqualRgn(HRGN a, HRGN b);

// For GDI and the window manager: the region behind a handle (nullptr when dead or not a region),
// a new handle owning a copy of a region, and freeing a handle.
const Region* FindRegion(HRGN rgn);
Region* FindMutableRegion(HRGN rgn);
HRGN CreateRegionHandle(const Region& region);
bool DeleteRegion(HRGN rgn);
int RegionKindCode(const Region& region);

}  // namespace win
