#pragma once
// TacStaticWnd: a static text of a foreign dialog painted over the skinned background in the system's
// message font, aligned and with or without prefixes as its style says. Statics the skinned look
// cannot draw (see StaticKeepsOwnLook) keep their own look: every message goes straight to them.
// The picture is made when the window is erased; WM_PAINT only validates it.
//
// Made with CreateAdapter<TacStaticWnd>(Params).
#include <string>

#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacStaticWnd : public TacMainWnd {
  CL_CLASS(TacStaticWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  // The background and content into the DC of WParam, or the window's own.
  void PaintStatic(cl::TMessage& Message);

 protected:
  // What stands on the skinned background: the caption.
  virtual void PaintContent();
  // Text in the static's flags and rectangle, in the system's message font and the section's colours.
  void PaintText(const std::string& Text);

 private:
  void OnEraseBackground(cl::TMessage& Message);
  void OnSetText(cl::TMessage& Message);
  void OnMove(cl::TMessage& Message);
};

}  // namespace skin
