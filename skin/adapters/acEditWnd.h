#pragma once
// TacEditWnd: skins edit-like windows (edits, memos, list boxes, and the edit, list and combo-list
// windows of other libraries and foreign dialogs). It paints the border from its cache into the
// non-client area, replaces the scroll bars, gives the control the skin's colours and leaves the
// client area to the control. The list view, grid, tree and combo adapters derive from it.
#include "classlib/graphics/Colors.h"
#include "skin/adapters/acBaseWnd.h"

namespace skin {

class TacEditWnd : public TacBaseWnd {
  CL_CLASS(TacEditWnd, TacBaseWnd)
 public:
  // The base's creation, with the scroll bars attached; nothing for a window handle of 0. A list
  // view owner does not become opaque.
  void Create(const TacCreateParams& Params) override;
  void SaveStandardColors() override;
  void RestoreStandardColors() override;
  void ApplySkinColors() override;
  void AdapterWndProc(cl::TMessage& Message) override;

  // For a window without owner control: its background and the frame of a drop-down list.
  cl::TColor ListBgColor = cl::clWindow;
  cl::TColor SavedFocusColor = 0;
  cl::TColor ListFrameColor = 0;

 protected:
  // The handling of TacBaseWnd followed by the steps the edit family takes after it.
  void Inherited(cl::TMessage& Message);
  // DC's origin moved inside the frame and its clip cut to the client part left of and above the
  // bars, for printing the control's own content; the caller keeps DC's state.
  void MoveToClientArea(win::HDC DC);
  // The skin's colours given to the control the first time it paints under this adapter.
  void ApplyColorsOnce();

 private:
  bool HandleSkinCommand(cl::TMessage& Message);
  bool HandleWindowMessage(cl::TMessage& Message);
  void OnNcPaint();
  bool OnPaint(cl::TMessage& Message);
  bool OnEraseBkgnd(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
  void AfterInherited(const cl::TMessage& Message);
  void FocusChanged(bool Focused);
  void MouseEntered(bool Entered);
};

}  // namespace skin
