#pragma once
// TacSpinWnd: an up-down control painted as two skinned buttons with arrow glyphs; the half under the
// cursor is hot, or pressed while the left button is down on the control.
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacSpinWnd : public TacMainWnd {
  CL_CLASS(TacSpinWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;
  // Up and down halves unless the window has UDS_HORZ.
  virtual bool IsVertical() const;
  void PaintSpin(cl::TMessage& Message);
  // Both halves and their arrows into the cache, over the parent's background.
  void PrepareCache();

  bool Pressed = false;
  int FirstState = 0;
  int SecondState = 0;
  // A strip this wide at the left shows the parent's background: in a dialog the buttons keep apart
  // from the box beside them.
  int LeftInset = 0;

 private:
  // The hot half follows the cursor: the window becomes the hot one, or repaints when it already is.
  void TrackHotHalf();
  // Where the buttons lie: the window without the left inset, in the window's or the screen's
  // coordinates.
  cl::TRect ButtonsRect() const;
  cl::TRect ButtonsOnScreen() const;
};

}  // namespace skin
