#include "classlib/stdctrls/ButtonControl.h"

#include "platform/controls/Button.h"

namespace cl {

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetControlStyle(csSetCaption | csDoubleClicks);
}

void TButtonControl::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    if (message.WParamHi() == win::BN_CLICKED) Clicked();
    else if (message.WParamHi() == win::BN_DOUBLECLICKED) DblClick();
    return;
  }
  TWinControl::WndProc(message);
}

}  // namespace cl
