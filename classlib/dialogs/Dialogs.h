#pragma once
// The class library's ready-made dialogs: a message, a message with a kind and a choice of buttons,
// and a one-line text question. All are modal and go through the platform's dialogs, owned by the
// application window.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace cl {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons are a set of bits.
enum TMsgDlgBtn : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbHelp = 1u << 10,
};
using TMsgDlgButtons = unsigned;

// The caption of each kind: "Warning", "Error", "Information", "Confirm", and none for mtCustom.
String MessageDlgCaption(TMsgDlgType type);
// The platform box's flags for a kind and a set of buttons: the icon of the kind, and the first
// button row that holds the buttons asked for (OK [+Cancel]; Abort/Retry/Ignore; Yes/No [+Cancel];
// Retry/Cancel; else OK), with Help added.
win::UINT MessageDlgFlags(TMsgDlgType type, TMsgDlgButtons buttons);

// A box with the application's title and an OK button.
void ShowMessage(const String& message);
// The answer is the modal result of the button pressed (mrYes, mrOk, ...).
int MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

// True when the user pressed OK, with `value` edited; false (and `value` kept) on Cancel.
bool InputQuery(const String& caption, const String& prompt, String& value);
// The edited text on OK, `defaultValue` on Cancel.
String InputBox(const String& caption, const String& prompt, const String& defaultValue);

}  // namespace cl
