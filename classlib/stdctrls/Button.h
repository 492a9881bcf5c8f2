#pragma once
// TButton: a push button. A click sets the form's ModalResult (when the button has one) before
// OnClick. The default button takes Enter unless another button has the focus; the cancel button
// takes Escape.
#include "classlib/stdctrls/ButtonControl.h"

namespace cl {

class TButton : public TButtonControl {
  CL_CLASS(TButton, TButtonControl)
 public:
  explicit TButton(TComponent* owner);

  bool Default() const { return m_default; }
  void SetDefault(bool value);
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool value) { m_cancel = value; }
  int ModalResult() const { return m_modalResult; }
  void SetModalResult(int value) { m_modalResult = value; }

  void Click() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;
  // Whether Enter presses this button now.
  bool Active() const { return m_active; }
  virtual void SetButtonStyle(bool isDefault);

 private:
  bool m_default = false;
  bool m_cancel = false;
  bool m_active = false;
  int m_modalResult = 0;
};

}  // namespace cl
