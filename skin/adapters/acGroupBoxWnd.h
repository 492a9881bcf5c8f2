#pragma once
// TacGroupBoxWnd: a group box drawn as the skin's frame with its caption cut into the top edge. In a
// foreign dialog it paints its frame and caption in WM_NCPAINT and lets the dialog paint its inside;
// otherwise it paints the whole box in WM_PAINT, leaving its child windows out.
//
// Made with CreateAdapter<TacGroupBoxWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacGroupBoxWnd : public TacMainWnd {
  CL_CLASS(TacGroupBoxWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  // Into the DC of WParam when LParam is 1 (printing), else into the window's own.
  void PaintGroupBox(cl::TMessage& Message);
  // The caption's place in the top edge: its text measured in the cache's font, 6 pixels in.
  cl::TRect CaptionRect();

 private:
  // A foreign dialog's box: only its frame and caption, the inside left to the dialog.
  void PaintForeignFrame();
  void PrepareCache();
  void DrawCaption(const cl::TRect& C);
  void OnSetText(cl::TMessage& Message);
  void OnSkinCommand(cl::TMessage& Message);
};

}  // namespace skin
