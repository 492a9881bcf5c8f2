#pragma once
// TButtonControl: the base of the controls over the "Button" window class. A click of the window
// reaches the control as the reflected BN_CLICKED; code that sets a check state with
// ClicksDisabled on does not raise OnClick.
#include "classlib/controls/WinControl.h"

namespace cl {

class TButtonControl : public TWinControl {
  CL_CLASS(TButtonControl, TWinControl)
 public:
  explicit TButtonControl(TComponent* owner);

  virtual bool Checked() const { return false; }
  virtual void SetChecked(bool) {}

 protected:
  void WndProc(TMessage& message) override;
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
  void ActionChange(TBasicAction* sender, bool checkDefaults) override;
  // BN_CLICKED from the window.
  virtual void Clicked() { Click(); }
  // Clicks raised by state changes stay silent while streaming or while this is set.
  bool ClicksDisabled() const { return m_clicksDisabled || HasState(csLoading); }
  void SetClicksDisabled(bool value) { m_clicksDisabled = value; }
  void SetCheckedSilently(bool value);

 private:
  friend class TButtonActionLink;
  bool m_clicksDisabled = false;
};

}  // namespace cl
