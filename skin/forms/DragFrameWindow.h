#pragma once
// The frame of a border drag, shown by a window of its own: a click-through, topmost window cut to a
// ring two pixels wide, dark outside and light inside, so that it shows over anything. A frame
// inverted on the desktop's device context shows nowhere when another program composes the desktop.
#include "classlib/controls/Control.h"
#include "platform/Types.h"

namespace cl {
class TForm;
}

namespace skin {

class TDragFrameWindow {
 public:
  TDragFrameWindow() = default;
  ~TDragFrameWindow();
  TDragFrameWindow(const TDragFrameWindow&) = delete;
  TDragFrameWindow& operator=(const TDragFrameWindow&) = delete;

  // Shows the frame around Bounds (screen), without activating it; the window is made on first use.
  void Place(const win::RECT& Bounds);
  // The window, nil before the first Place.
  cl::TForm* Window() const { return m_form; }

 private:
  void Paint();

  cl::TForm* m_form = nullptr;
  cl::TWndMethod m_savedProc;
};

}  // namespace skin
