#include "skin/adapters/DisabledLook.h"

#include "classlib/graphics/Bitmap.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/Blends.h"

namespace skin {
namespace {

constexpr double kOwnWeight = 0.4;
// A key whose top byte is $FF matches no pixel: the whole parent picture takes part.
constexpr auto kNoKey = static_cast<cl::TColor>(0xFF000000u);

}  // namespace

void ApplyDisabledLook(cl::TBitmap& Picture, const CacheRef& Parent, cl::TPoint ControlPos) {
  if (Parent.Ready && Parent.Bitmap) {
    const int x = ControlPos.x + Parent.X, y = ControlPos.y + Parent.Y;
    const cl::TRect behind{x, y, x + Picture.Width() - 1, y + Picture.Height() - 1};
    BlendBitmapByFactor(&Picture, 0, 0, Parent.Bitmap, behind, kOwnWeight, kNoKey);
  } else {
    BlendToColorKeyed(&Picture, Parent.FillColor, TransparentKeyColor, kOwnWeight);
  }
}

}  // namespace skin
