#pragma once
// TacBtnWnd: a push button painted from the skin (section "BUTTON" as a rule), for the buttons of
// foreign dialogs and the controls listed as buttons. The whole picture is made in the skin state's
// cache on every WM_PAINT and put on the window at once; the system never draws the button.
//
// Made with CreateAdapter<TacBtnWnd>(Params).
#include "platform/gdi/GdiTypes.h"
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacBtnWnd : public TacMainWnd {
  CL_CLASS(TacBtnWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  // The cache is made afresh and put into the DC of WParam, or the window's own.
  void PaintButton(cl::TMessage& Message);
  // 2 pushed (every glow then goes), 1 focused, hot or the default button, else 0.
  int ButtonState();
  bool IsPushed() const;

 protected:
  // The parts of the picture a glyph button changes.
  virtual void DrawCaption();
  virtual void DrawGlyph() {}
  virtual win::SIZE GlyphSize() { return {}; }
  virtual void DrawCaptionText(const cl::TRect& R, unsigned Flags);
  virtual cl::TRect CaptionRect();
  virtual int MaxCaptionWidth();
  virtual win::SIZE CaptionExtent();
  virtual void PrepareCache();

  // The button belongs to a control of the class library (it has an owner control).
  bool IsOwned() const;
  // The caption as the 8-bit text the painters write.
  std::string CaptionText() const;

 private:
  void Repaint();
  // The message goes on to the base with the window's redrawing held, so that only the skinned
  // picture reaches the screen.
  void FrozenPass(cl::TMessage& Message);
  void OnSkinCommand(cl::TMessage& Message);
  void OnMouseEnter(cl::TMessage& Message);
  void OnMouseLeave(cl::TMessage& Message);
  void OnMove(cl::TMessage& Message);
  void OnSetFocus(cl::TMessage& Message);
  void OnKillFocus(cl::TMessage& Message);
  void OnVisibleChange(cl::TMessage& Message);
  void OnSetState(cl::TMessage& Message);
  // After the base has seen a mouse move: the button is the hot window while the cursor is on it.
  void TrackHotWindow();
  bool IsDefaultButton() const;
};

}  // namespace skin
