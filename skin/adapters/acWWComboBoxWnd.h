#pragma once
// TacWWComboBoxWnd: the combo box adapter for another library's combo-like edits; it differs only in
// when the drop-down button is there: always, except for a plain class-library combo box of a style
// without a drop-down list.
//
// Made with CreateAdapter<TacWWComboBoxWnd>(Params); the control is the skin state's owner control.
#include "skin/adapters/acComboBoxWnd.h"

namespace skin {

class TacWWComboBoxWnd : public TacComboBoxWnd {
  CL_CLASS(TacWWComboBoxWnd, TacComboBoxWnd)
 public:
  void Create(const TacCreateParams& Params) override;
  void ButtonRect(cl::TRect& R) override;

  bool HasButton = true;
};

}  // namespace skin
