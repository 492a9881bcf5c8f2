#pragma once
// An adapter's cache bitmap: its background painted over the parent's, and the see-through corners
// of its border letting the parent's background show.
#include "platform/window/WindowTypes.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TacMainWnd;
class TsCommonData;

// The flat look of a foreign dialog's field: the window colour inside a one-pixel frame of the
// default skin's border colour; False, the cache untouched, when the skin has no border colour.
bool PaintFlatCache(cl::TBitmap& Cache);
// Paints the section over the parent's background into the cache (of Wnd's size) when BGChanged is
// set. Flat: a plain window-coloured cache framed in the skin's border colour when the skin has one,
// else the section without its corner images. A window without a parent keeps BGChanged set.
void PrepareAdapterCache(TsCommonData* SkinData, win::HWND Wnd, bool Flat);
// The key pixels of the border mask's four corner pieces (state State), put at the corners of the
// cache, take the background behind the window; reads the adapter's WndSize and ParentPos
// (GetParentOffset). Nothing for a foreign-dialog child, a window under 2 x 2, or a parent whose colour
// is the key colour.
void FillTransparentCorners(TsCommonData& SkinData, int State, const TacMainWnd& Adapter);

}  // namespace skin
