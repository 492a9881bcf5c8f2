#pragma once
// TRadioButton: checking one turns off every other radio button of the same parent and raises
// OnClick; unchecking raises nothing. A click on the window checks it.
#include "classlib/stdctrls/ButtonControl.h"

namespace cl {

class TRadioButton : public TButtonControl {
  CL_CLASS(TRadioButton, TButtonControl)
 public:
  explicit TRadioButton(TComponent* owner);

  bool Checked() const override { return m_checked; }
  void SetChecked(bool value) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Clicked() override { SetChecked(true); }

 private:
  void TurnSiblingsOff();

  bool m_checked = false;
};

}  // namespace cl
