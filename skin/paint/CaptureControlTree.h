#pragma once
// Painting a control and its windowed descendants off-screen, each at its place, as the screen
// would show them once they are revealed.
namespace cl {
class TBitmap;
class TControl;
}  // namespace cl

namespace skin {

// Into Bitmap's canvas with Control's top-left corner at (0, 0), clipped to Control's size. A
// skinned windowed control paints its skinned look (WM_PRINT to its window), any other windowed one
// paints itself with its children; a windowless control only gets WM_PRINT. Nothing for a hidden
// control.
void CaptureControlTree(cl::TBitmap* Bitmap, cl::TControl* Control);

}  // namespace skin
