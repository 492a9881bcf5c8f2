#pragma once
// TTabControl over the "SysTabControl32" window class: a strip of tabs (its Tabs, one text each)
// without pages of its own; TabIndex is the chosen tab. With MultiLine the tabs wrap into rows.
#include <vector>

#include "classlib/controls/WinControl.h"

namespace cl {

class TTabControl : public TWinControl {
  CL_CLASS(TTabControl, TWinControl)
 public:
  explicit TTabControl(TComponent* owner);

  const std::vector<String>& Tabs() const { return m_tabs; }
  void AddTab(const String& text);
  int TabIndex() const { return m_tabIndex; }
  void SetTabIndex(int index);
  bool MultiLine() const { return m_multiLine; }
  void SetMultiLine(bool value);

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;

 private:
  void InsertTab(int index);

  std::vector<String> m_tabs;
  int m_tabIndex = -1;
  bool m_multiLine = false;
};

}  // namespace cl
