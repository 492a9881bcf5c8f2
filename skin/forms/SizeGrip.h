#pragma once
// The skin's size grip in the bottom-right corner of a form, inside the frame.
#include <memory>

#include "classlib/Types.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct TsMaskData;
class TsSkinProvider;

// Grip holds the form's background under the grip at At (window coordinates). The columns and rows
// that lie in the right and bottom margins of the form's border come from the cache instead, so the
// frame stays whole under the grip; the grip's image goes over all of it.
void ComposeSizeGrip(cl::TBitmap* Grip, cl::TBitmap* Cache, cl::TPoint At, int FormHeight, int BorderRight,
                     int BorderBottom, const TsMaskData& GripMask);

// The skin's grip over the form's background, to go at the provider's GripPosition (window
// coordinates); nil without a grip in the skin or a window image.
std::unique_ptr<cl::TBitmap> SizeGripPicture(TsSkinProvider& Provider);

}  // namespace skin
