#pragma once
// TCustomEdit and TEdit: a single-line edit over the "Edit" window class. The window holds the text;
// every change of it, by typing or by code, raises OnChange (not while the window is being made).
#include "classlib/controls/WinControl.h"

namespace cl {

class TCustomEdit : public TWinControl {
  CL_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* owner);

  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool value);
  // 0: no limit.
  int MaxLength() const { return m_maxLength; }
  void SetMaxLength(int value);
  int SelStart();
  void SetSelStart(int value);
  int SelLength();
  void SetSelLength(int value);
  void SelectAll();
  bool Modified();
  void SetModified(bool value);

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  virtual void Change();

 private:
  bool m_readOnly = false;
  int m_maxLength = 0;
  bool m_creating = false;
};

class TEdit : public TCustomEdit {
  CL_CLASS(TEdit, TCustomEdit)
 public:
  using TCustomEdit::TCustomEdit;
};

}  // namespace cl
