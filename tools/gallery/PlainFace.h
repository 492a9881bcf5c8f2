#pragma once
// How much of a picture is still the platform's plain button face, the colour an unskinned control
// shows: what the gallery's checks measure.
#include "platform/gdi/PixelView.h"

namespace gallery {

inline constexpr win::COLORREF PlainButtonFace = 0x00C8D0D4;  // (212, 208, 200)

// The share (0 .. 1) of the pixels of Area (clipped to the picture) that are exactly the plain face.
double PlainFaceShare(const win::gdi::PixelView& Picture, win::RECT Area);

}  // namespace gallery
