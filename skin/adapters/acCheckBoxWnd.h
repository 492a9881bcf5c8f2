#pragma once
// TacCheckBoxWnd: a check box or radio button painted from the skin. Its section (as a rule
// "CHECKBOX") gives the background and the text colours; the check glyph is a mask of the skin's
// GLOBALINFO section chosen by kind and check state.
//
// Made with CreateAdapter<TacCheckBoxWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacCheckBoxWnd : public TacMainWnd {
  CL_CLASS(TacCheckBoxWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  // Painted into the DC of WParam, or into the window's own while it is visible.
  void PaintCheckBox(cl::TMessage& Message);

 private:
  void PrepareCache();
  void DrawCaption();
  void DrawCheckGlyph(int MaskIndex);
  // BM_GETSTATE as the button answers it.
  win::UINT ButtonState() const;
  // The message goes on to the base with the window's redrawing held, then the picture is made anew.
  void FrozenPassAndPaint(cl::TMessage& Message);
  void AfterBase(const cl::TMessage& Message);
  void Repaint();
};

}  // namespace skin
