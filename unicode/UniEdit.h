#pragma once
// TUniEdit: the class library's edit on a Unicode window. Characters typed beyond the system code
// page reach the window unmangled, and the text and hint read and write wide.
#include "classlib/stdctrls/Edit.h"

namespace uni {

class TUniCustomEdit : public cl::TCustomEdit {
  CL_CLASS(TUniCustomEdit, cl::TCustomEdit)
 public:
  using cl::TCustomEdit::TCustomEdit;

  cl::WideString Text();
  void SetText(const cl::WideString& text);
  cl::WideString Hint();
  void SetHint(const cl::WideString& hint);

 protected:
  void CreateWindowHandle(const cl::TCreateParams& params) override;
};

class TUniEdit : public TUniCustomEdit {
  CL_CLASS(TUniEdit, TUniCustomEdit)
 public:
  using TUniCustomEdit::TUniCustomEdit;
};

}  // namespace uni
