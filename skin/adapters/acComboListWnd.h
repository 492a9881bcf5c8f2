#pragma once
// TacComboListWnd: skins the list of a combo box: the drop-down list gets a flat one-pixel frame and
// the skinned scroll bars; the permanent list of a simple combo box is painted like an edit.
#include "skin/adapters/acEditWnd.h"

namespace skin {

class TacComboListWnd : public TacEditWnd {
  CL_CLASS(TacComboListWnd, TacEditWnd)
 public:
  // A list made while its combo box has no items (Repaint False) keeps its visual styles.
  void Create(const TacCreateParams& Params) override;
  void AdapterWndProc(cl::TMessage& Message) override;
  // The list's cache: the edit's look for a simple list, a frame of ListFrameColor on ListBgColor
  // for a drop-down list.
  void PrepareListCache();
  // A drop-down list of no control keeps the mouse when a press on its bar ends.
  bool KeepsCaptureOnRelease() const override;

  // Between the combo box's start-tracking and end-tracking messages.
  bool ListTracking = false;
  // The list of a simple combo box, a permanent child of it.
  bool SimpleList = false;

 private:
  // The answer of the bars' hit test, or of the list's own, for a screen point.
  win::LRESULT HitTest(win::LPARAM ScreenPoint);
  void OnNcPaint(cl::TMessage& Message);
  void OnNcLButtonDown(cl::TMessage& Message);
  void OnLButtonUp(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
  // The part of a simple combo box below its list, from the background behind the list.
  void PaintStripBelowList();
};

}  // namespace skin
