#pragma once
// TMessageForm: the class library's own message form (window class "TMessageForm"), an icon, a
// wrapped message and a row of buttons, made by CreateMessageDialog.
#include "classlib/forms/Form.h"

namespace cl {

class TMessageForm : public TForm {
  CL_CLASS(TMessageForm, TForm)
 public:
  using TForm::TForm;
};

}  // namespace cl
