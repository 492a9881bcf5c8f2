#pragma once
// TCheckBox: a check box whose state the control keeps (the window only shows it). A click steps
// unchecked -> checked (-> grayed when AllowGrayed) -> unchecked; every state change raises OnClick.
#include "classlib/stdctrls/ButtonControl.h"

namespace cl {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TButtonControl {
  CL_CLASS(TCheckBox, TButtonControl)
 public:
  explicit TCheckBox(TComponent* owner);

  TCheckBoxState State() const { return m_state; }
  void SetState(TCheckBoxState state);
  bool Checked() const override { return m_state == cbChecked; }
  void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return m_allowGrayed; }
  void SetAllowGrayed(bool value) { m_allowGrayed = value; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Clicked() override;

 private:
  TCheckBoxState m_state = cbUnchecked;
  bool m_allowGrayed = false;
};

}  // namespace cl
