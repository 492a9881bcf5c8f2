#pragma once
// Playing a change of a control's look as a short cross-fade: the screen under the control is
// photographed, the control is painted off-screen with its children, and an overlay placed over it
// shows blends from the old picture to the new one before the real control is revealed. One
// animation at a time, synchronously on the GUI thread; the overlay and the photograph live for one
// animation and are gone when it ends, however it ends.
#include <cstdint>

#include "platform/Types.h"

namespace cl {
class TWinControl;
}

namespace skin {

class TsSkinProvider;

// Photographs the screen under Control (unless a photograph is held) and shows the overlay over it
// (making it, owned by Control, unless one exists). A failure leaves neither behind.
void PrepareOutputWindow(cl::TWinControl* Control);
// The cross-fade over Time milliseconds: Time div 8 + 1 frames 8 ms apart, the old picture's weight
// falling from 255 by an even step, then the new picture; below 8 ms the new picture at once.
void AnimatedShowControl(cl::TWinControl* Control, std::uint16_t Time);

// True while an animated show plays; refreshes of child controls wait for its end.
bool AnimationRunning();
// The device context the control tree is being captured into, else 0: a control painting into it
// paints for the animation, not for the screen.
win::HDC AnimationCaptureDC();

// The window region of a form's skin provider (the form's rectangle less its see-through corners)
// as a new region for the caller, built afresh. The form skinning installs it; without it a form's
// overlay stays rectangular.
using TProviderWindowRegion = win::HRGN (*)(TsSkinProvider* Provider);
void SetProviderWindowRegion(TProviderWindowRegion Region);

}  // namespace skin
