#include "skin/data/SkinMessageBoxes.h"

#include "classlib/forms/Application.h"
#include "platform/dialogs/MessageBox.h"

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
  ~BoxPosition() {
    MessageBoxLeft = -1;
    MessageBoxTop = -1;
  }
  BoxPosition(const BoxPosition&) = delete;
  BoxPosition& operator=(const BoxPosition&) = delete;
};

win::UINT IconFlags(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return win::MB_ICONWARNING;
    case MessageKind::Error: return win::MB_ICONERROR;
    case MessageKind::Information: return win::MB_ICONINFORMATION;
    case MessageKind::Confirmation: return win::MB_ICONQUESTION;
    case MessageKind::Custom: break;
  }
  return 0;
}

win::UINT ButtonFlags(MessageButtons b) {
  using namespace MessageButton;
  if (b & OK) return (b & Cancel) ? win::MB_OKCANCEL : win::MB_OK;
  if (b & (Abort | Ignore)) return win::MB_ABORTRETRYIGNORE;
  if (b & (Yes | No)) return (b & Cancel) ? win::MB_YESNOCANCEL : win::MB_YESNO;
  if (b & Retry) return win::MB_RETRYCANCEL;
  return win::MB_OK;
}

}  // namespace

const char* MessageKindCaption(MessageKind Kind) {
  switch (Kind) {
    case MessageKind::Warning: return "Warning";
    case MessageKind::Error: return "Error";
    case MessageKind::Information: return "Information";
    case MessageKind::Confirmation: return "Confirm";
    case MessageKind::Custom: break;
  }
  return "";
}

win::UINT MessageBoxFlags(MessageKind Kind, MessageButtons Buttons) {
  win::UINT flags = IconFlags(Kind) | ButtonFlags(Buttons);
  if (Buttons & MessageButton::Help) flags |= win::MB_HELP;
  return flags;
}

int ShowSkinMessageBoxAt(const std::string& Caption, const std::string& Msg, MessageKind Kind, MessageButtons Buttons,
                         int /*HelpContext*/, int Left, int Top, const std::string& /*HelpFileName*/) {
  const std::string caption = Caption.empty() ? MessageKindCaption(Kind) : Caption;
  const win::UINT flags = MessageBoxFlags(Kind, Buttons);
  const BoxPosition position(Left, Top);
  if (cl::Application) return cl::Application->MessageBox(Msg, caption, flags);
  return cl::PlatformMessageBox(nullptr, Msg, caption, flags);
}

int ShowSkinMessageBox(const std::string& Msg, MessageKind Kind, MessageButtons Buttons, int HelpContext) {
  return ShowSkinMessageBoxAt("", Msg, Kind, Buttons, HelpContext, -1, -1, "");
}

void ShowWarning(const std::string& Msg) { ShowSkinMessageBox(Msg, MessageKind::Warning, MessageButton::OK, 0); }

void ShowError(const std::string& Msg) { ShowSkinMessageBox(Msg, MessageKind::Error, MessageButton::OK, 0); }
