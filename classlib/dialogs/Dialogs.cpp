#include "classlib/dialogs/Dialogs.h"

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/Static.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/AnsiText.h"

#include <algorithm>

namespace cl {
namespace {

win::HWND DialogOwner() {
  if (win::HWND active = win::GetActiveWindow()) return active;
  return Application ? Application->Handle() : nullptr;
}

int ShowBox(const String& text, const String& caption, win::UINT flags) {
  return PlatformMessageBox(DialogOwner(), text, caption, flags);
}

String ApplicationTitle() { return Application ? Application->Title() : String(); }

// The input box's layout, in pixels.
constexpr int kMargin = 8;
constexpr int kWidth = 300;
constexpr int kPromptHeight = 16;
constexpr int kEditHeight = 21;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kEditId = 100;

struct InputState {
  String* value;
};

win::INT_PTR InputProc(win::HWND dialog, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_INITDIALOG) {
    win::SetWindowLongPtrW(dialog, win::DWLP_USER, lp);
    win::SetDlgItemTextA(dialog, kEditId, reinterpret_cast<InputState*>(lp)->value->c_str());
    win::SendDlgItemMessageW(dialog, kEditId, win::EM_SETSEL, 0, -1);
    return win::TRUE;
  }
  if (msg != win::WM_COMMAND || win::HIWORD(wp) != win::BN_CLICKED) return win::FALSE;
  if (win::LOWORD(wp) == win::IDOK) {
    auto* state = reinterpret_cast<InputState*>(win::GetWindowLongPtrW(dialog, win::DWLP_USER));
    const win::HWND edit = win::GetDlgItem(dialog, kEditId);
    String text(static_cast<std::size_t>(win::GetWindowTextLengthA(edit)) + 1, '\0');
    text.resize(static_cast<std::size_t>(win::GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
    *state->value = text;
    win::EndDialog(dialog, mrOk);
  } else if (win::LOWORD(wp) == win::IDCANCEL) {
    win::EndDialog(dialog, mrCancel);
  }
  return win::TRUE;
}

win::dialogs::DialogSpec InputSpec(const String& caption, const String& prompt) {
  win::dialogs::DialogSpec spec;
  spec.title = win::wm::Widen(caption);
  spec.style = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME;
  spec.exStyle = win::WS_EX_DLGMODALFRAME;
  spec.font = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
  const int inner = kWidth - 2 * kMargin;
  int y = kMargin;
  spec.items.push_back({u"Static", win::wm::Widen(prompt), win::SS_LEFT | win::WS_VISIBLE, 0,
                        {kMargin, y, kMargin + inner, y + kPromptHeight}, 0xFFFF, nullptr});
  y += kPromptHeight + 4;
  spec.items.push_back({u"Edit", u"", win::ES_AUTOHSCROLL | win::WS_BORDER | win::WS_TABSTOP | win::WS_VISIBLE, 0,
                        {kMargin, y, kMargin + inner, y + kEditHeight}, kEditId, nullptr});
  y += kEditHeight + 2 * kMargin;
  int x = kWidth / 2 - kButtonWidth - 4;
  spec.items.push_back({u"Button", u"OK", win::BS_DEFPUSHBUTTON | win::WS_TABSTOP | win::WS_GROUP | win::WS_VISIBLE, 0,
                        {x, y, x + kButtonWidth, y + kButtonHeight}, win::IDOK, nullptr});
  x += kButtonWidth + 8;
  spec.items.push_back({u"Button", u"Cancel", win::BS_PUSHBUTTON | win::WS_TABSTOP | win::WS_VISIBLE, 0,
                        {x, y, x + kButtonWidth, y + kButtonHeight}, win::IDCANCEL, nullptr});
  win::RECT frame{0, 0, kWidth, y + kButtonHeight + kMargin};
  win::AdjustWindowRectEx(&frame, spec.style, win::FALSE, spec.exStyle);
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  // Centred on the screen, as the class library places its own dialogs.
  const int left = (win::GetSystemMetrics(win::SM_CXSCREEN) - w) / 2, top = (win::GetSystemMetrics(win::SM_CYSCREEN) - h) / 2;
  spec.windowRect = {left, top, left + w, top + h};
  return spec;
}

}  // namespace

String MessageDlgCaption(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    case mtCustom: break;
  }
  return String();
}

win::UINT MessageDlgFlags(TMsgDlgType type, TMsgDlgButtons buttons) {
  win::UINT flags = 0;
  switch (type) {
    case mtWarning: flags = win::MB_ICONWARNING; break;
    case mtError: flags = win::MB_ICONERROR; break;
    case mtInformation: flags = win::MB_ICONINFORMATION; break;
    case mtConfirmation: flags = win::MB_ICONQUESTION; break;
    case mtCustom: break;
  }
  if (buttons & mbOK) flags |= (buttons & mbCancel) ? win::MB_OKCANCEL : win::MB_OK;
  else if (buttons & (mbAbort | mbIgnore)) flags |= win::MB_ABORTRETRYIGNORE;
  else if (buttons & (mbYes | mbNo)) flags |= (buttons & mbCancel) ? win::MB_YESNOCANCEL : win::MB_YESNO;
  else if (buttons & mbRetry) flags |= win::MB_RETRYCANCEL;
  if (buttons & mbHelp) flags |= win::MB_HELP;
  return flags;
}

void ShowMessage(const String& message) { ShowBox(message, ApplicationTitle(), win::MB_OK); }

int MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  const String caption = type == mtCustom ? ApplicationTitle() : MessageDlgCaption(type);
  return ShowBox(message, caption, MessageDlgFlags(type, buttons));
}

bool InputQuery(const String& caption, const String& prompt, String& value) {
  String edited = value;
  InputState state{&edited};
  const win::HWND owner = win::dialogs::ModalOwner(DialogOwner());
  const win::HWND dialog = win::dialogs::Build(InputSpec(caption, prompt), owner, InputProc, reinterpret_cast<win::LPARAM>(&state));
  if (!dialog) return false;
  if (win::dialogs::RunModal(dialog, owner) != mrOk) return false;
  value = edited;
  return true;
}

String InputBox(const String& caption, const String& prompt, const String& defaultValue) {
  String value = defaultValue;
  InputQuery(caption, prompt, value);
  return value;
}

}  // namespace cl
