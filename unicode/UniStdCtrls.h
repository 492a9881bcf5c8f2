#pragma once
// TUniLabel: the class library's label with a wide caption and hint. The wide text is drawn as it
// is; the class library's 8-bit caption and hint hold the same texts in the system code page.
#include "classlib/stdctrls/Label.h"

namespace uni {

class TUniCustomLabel : public cl::TCustomLabel {
  CL_CLASS(TUniCustomLabel, cl::TCustomLabel)
 public:
  using cl::TCustomLabel::TCustomLabel;

  cl::WideString Caption();
  void SetCaption(const cl::WideString& caption);
  cl::WideString Hint();
  void SetHint(const cl::WideString& hint);

  void DefineProperties(cl::TFiler* filer) override;

 protected:
  virtual cl::WideString GetWideLabelText();
  void DoDrawText(win::HDC dc, win::RECT& r, win::UINT flags) override;
  void WndProc(cl::TMessage& message) override;
  // A wide action's caption and hint reach the label through the wide link.
  std::unique_ptr<cl::TControlActionLink> CreateActionLink() override;
  void ActionChange(cl::TBasicAction* sender, bool checkDefaults) override;

 private:
  bool DialogChar(cl::TMessage& message);
};

class TUniLabel : public TUniCustomLabel {
  CL_CLASS(TUniLabel, TUniCustomLabel)
 public:
  using TUniCustomLabel::TUniCustomLabel;
};

}  // namespace uni
