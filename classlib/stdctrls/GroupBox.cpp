/*
 * Makes a BUTTON window with the BS_GROUPBOX style and, through csAcceptsControls, lets other
 * controls be placed inside it; colours follow the parent.
 */
#include "classlib/stdctrls/GroupBox.h"

#include "platform/controls/Button.h"

namespace cl {

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
  SetBounds(0, 0, 185, 105);
  SetParentColor(true);
}

void TGroupBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "BUTTON");
  params.Style |= win::BS_GROUPBOX;
}

}  // namespace cl
