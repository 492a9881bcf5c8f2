/*
 * Shows message boxes by translating a kind and a button set into platform flags and choosing a
 * caption. All the helpers end in ShowSkinMessageBoxAt, which publishes the wanted position in two
 * globals for the time the box is up. Those globals are shared by the whole process, so they
 * describe one box at a time.
 */
#include "skin/data/SkinMessageBoxes.h"

#include "classlib/dialogs/Dialogs.h"
#include "classlib/forms/Application.h"

namespace skin {

int MessageBoxLeft = -1;
int MessageBoxTop = -1;

namespace {

// The position holds for one box only, also when the box ends with an exception: a position left
// behind would move the next, unrelated box.
class BoxPosition {
 public:
  BoxPosition(int left, int top) {
    MessageBoxLeft = left;
    MessageBoxTop = top;
  }
  // Resets to -1 rather than to the earlier values, so a box opened while another is up also
  // clears the outer one's position.
  ~BoxPosition() {
    MessageBoxLeft = -1;
    MessageBoxTop = -1;
  }
  // A copy would reset the position when it is destroyed, possibly while the box is still up.
  BoxPosition(const BoxPosition&) = delete;
  BoxPosition& operator=(const BoxPosition&) = delete;
};

}  // namespace

const char* MessageKindCaption(MessageKind Kind) {
  switch (Kind) {
    case MessageKind::Warning: return "Warning";
    case MessageKind::Error: return "Error";
    case MessageKind::Information: return "Information";
    case MessageKind::Confirmation: return "Confirm";
    case MessageKind::Custom: break;
  }
  // Reached for Custom and for values outside the enumeration.
  return "";
}

// The kinds and the button bits are the class library's message dialog's, value for value.
static_assert(static_cast<int>(MessageKind::Warning) == cl::mtWarning &&
              static_cast<int>(MessageKind::Error) == cl::mtError &&
              static_cast<int>(MessageKind::Information) == cl::mtInformation &&
              static_cast<int>(MessageKind::Confirmation) == cl::mtConfirmation &&
              static_cast<int>(MessageKind::Custom) == cl::mtCustom);
static_assert(MessageButton::Yes == cl::mbYes && MessageButton::No == cl::mbNo && MessageButton::OK == cl::mbOK &&
              MessageButton::Cancel == cl::mbCancel && MessageButton::Abort == cl::mbAbort &&
              MessageButton::Retry == cl::mbRetry && MessageButton::Ignore == cl::mbIgnore &&
              MessageButton::Help == cl::mbHelp);

win::UINT MessageBoxFlags(MessageKind Kind, MessageButtons Buttons) {
  // The plain cast and the untranslated button bits rely on the assertions above.
  return cl::MessageDlgFlags(static_cast<cl::TMsgDlgType>(Kind), Buttons);
}

int ShowSkinMessageBoxAt(const std::string& Caption, const std::string& Msg, MessageKind Kind, MessageButtons Buttons,
                         int /*HelpContext*/, int Left, int Top, const std::string& /*HelpFileName*/) {
  const std::string caption = Caption.empty() ? MessageKindCaption(Kind) : Caption;
  const win::UINT flags = MessageBoxFlags(Kind, Buttons);
  // Must be a named object: a temporary would be destroyed at the end of this statement, before
  // the box opens.
  const BoxPosition position(Left, Top);
  if (cl::Application) return cl::Application->MessageBox(Msg, caption, flags);
  return cl::PlatformMessageBox(nullptr, Msg, caption, flags);
}

int ShowSkinMessageBox(const std::string& Msg, MessageKind Kind, MessageButtons Buttons, int HelpContext) {
  // The empty caption selects the kind's own, so a Custom box has none.
  return ShowSkinMessageBoxAt("", Msg, Kind, Buttons, HelpContext, -1, -1, "");
}

void ShowWarning(const std::string& Msg) { ShowSkinMessageBox(Msg, MessageKind::Warning, MessageButton::OK, 0); }

void ShowError(const std::string& Msg) { ShowSkinMessageBox(Msg, MessageKind::Error, MessageButton::OK, 0); }

}  // namespace skin
