#pragma once
// The class library's ready-made dialogs: a message, a message with a kind and a choice of buttons,
// and a one-line text question. All are class-library forms shown modally, centred on the screen.
#include "classlib/Component.h"
#include "classlib/Types.h"
#include "platform/Types.h"

namespace cl {

class TMessageForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons are a set of bits, shown in this order.
enum TMsgDlgBtn : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbNoToAll = 1u << 8,
  mbYesToAll = 1u << 9,
  mbHelp = 1u << 10,
};
using TMsgDlgButtons = unsigned;

// The caption of each kind: "Warning", "Error", "Information", "Confirm", and none for mtCustom.
String MessageDlgCaption(TMsgDlgType type);
// The platform message box's flags for a kind and a set of buttons, for code that shows that box
// with the class library's kinds: the icon of the kind, and the first button row that holds the
// buttons asked for (OK [+Cancel]; Abort/Retry/Ignore; Yes/No [+Cancel]; Retry/Cancel; else OK),
// with Help added.
win::UINT MessageDlgFlags(TMsgDlgType type, TMsgDlgButtons buttons);

// The message form, not shown yet: the kind's icon and caption (the application's title for
// mtCustom), the message wrapped at half the screen's width, and the buttons in set order. OK, else
// Yes, else Retry is the default button and has the focus; Cancel, else No, else OK answers Escape.
TOwned<TMessageForm> CreateMessageDialog(const String& message, TMsgDlgType type, TMsgDlgButtons buttons);

// A message form with the application's title and an OK button.
void ShowMessage(const String& message);
// The answer is the modal result of the button pressed (mrYes, mrOk, ...); closing the form
// answers mrCancel.
int MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

// True when the user pressed OK, with `value` edited; false (and `value` kept) on Cancel.
bool InputQuery(const String& caption, const String& prompt, String& value);
// The edited text on OK, `defaultValue` on Cancel.
String InputBox(const String& caption, const String& prompt, const String& defaultValue);

}  // namespace cl
