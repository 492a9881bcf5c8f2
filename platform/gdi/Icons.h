#pragma once
// Icons and image copies. An icon is a colour image with an AND mask (or a 32-bit image with
// alpha); it is drawn by its mask, or blended by its alpha when it has one.
#include "platform/gdi/GdiTypes.h"

namespace win {

// Copies both bitmaps: the caller keeps (and deletes) its own. The icon takes the colour bitmap's
// size; the mask must be at least as large. Without a colour bitmap the mask is twice as high:
// AND half on top, XOR half below. Null when a bitmap is missing, dead or too small.
HICON CreateIconIndirect(const ICONINFO* info);
// Fills `info` with new bitmaps the caller deletes: a 32-bit colour bitmap (alpha as stored) and a
// one-bit mask; a monochrome icon gives no colour bitmap and its double-height mask.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
// Shared icons (from LoadIcon) survive and the call still succeeds.
BOOL DestroyIcon(HICON icon);

// Draws at (x, y) in logical units, width x height (0: the icon's own size, or the system icon
// size with DI_DEFAULTSIZE), scaled like CopyImage scales icons. A flicker-free brush fills the rectangle
// first. DI_IMAGE with DI_MASK: alpha icons blend over the destination, others go through the AND
// mask and then XOR their colour; DI_IMAGE alone copies the colour (still blended for alpha icons);
// DI_MASK alone copies the mask in black and white. On 32-bit targets painted pixels end opaque,
// blended ones take alpha "over" the destination's, and transparent ones keep the destination whole.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flickerFreeBrush,
                UINT flags);

// Only the system's own icons (instance 0): IDI_APPLICATION and the message box's IDI_HAND, IDI_QUESTION,
// IDI_EXCLAMATION and IDI_ASTERISK, drawn by this platform.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
inline HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }

// IMAGE_ICON or IMAGE_BITMAP, resized to width x height (0 keeps a side, or with LR_DEFAULTSIZE takes
// the system icon size): icons with alpha that shrink are averaged over the area of each pixel, all
// else takes the nearest pixel. Bitmaps keep their depth, palette and row order; LR_CREATEDIBSECTION makes
// the copy a DIB section. LR_COPYDELETEORG destroys the original, LR_COPYRETURNORG returns it when
// nothing would change.
HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags);

}  // namespace win
