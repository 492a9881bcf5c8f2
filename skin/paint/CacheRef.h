#pragma once
// The parent's background as the painters take it: the parent's cache bitmap and this control's
// offset in it when Ready, otherwise a colour ($FF00FF = none).
#include "classlib/Types.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct CacheRef {
  cl::TBitmap* Bitmap = nullptr;
  int X = 0;
  int Y = 0;
  cl::TColor FillColor = 0xFF00FF;
  bool Ready = false;
};

inline CacheRef MakeCacheRef(cl::TBitmap* Bitmap, int X, int Y) { return CacheRef{Bitmap, X, Y, 0xFF00FF, true}; }

// Never ready and without a bitmap: for painters that must not use any parent background.
inline constexpr CacheRef EmptyCacheRef{};

}  // namespace skin
