/*
 * Builds modal dialogs in code, sizing them from the dialog font before a window is shown.
 * MessageDlg hands its arguments to CreateMessageDialog, which measures the text, fixes the client
 * size, then adds the icon, the label and the buttons; the result of ShowModal is the answer.
 * InputQuery lays out a form of its own in the same dialog units. Both set the form's look first,
 * because every measurement depends on its font.
 */
#include "classlib/dialogs/Dialogs.h"

#include <algorithm>

#include "classlib/dialogs/MessageForm.h"
#include "classlib/extctrls/Image.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Screen.h"
#include "classlib/graphics/Icon.h"
#include "classlib/graphics/Picture.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "platform/Api.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/text/Text.h"

namespace cl {
namespace {

// Text measured in a font on the screen, for laying a dialog out before it has a window.
class TScreenText {
 public:
  // m_dc is declared before m_old and so is initialised first; SelectObject needs it. The font has
  // to outlive this object, since it stays selected until the destructor runs.
  explicit TScreenText(TFont* font) : m_dc(win::GetDC(nullptr)), m_old(win::SelectObject(m_dc, font->Handle())) {}
  ~TScreenText() {
    // The old font goes back before the DC is released, so that the caller's font is no longer
    // selected in it.
    win::SelectObject(m_dc, m_old);
    win::ReleaseDC(nullptr, m_dc);
  }
  TScreenText(const TScreenText&) = delete;
  TScreenText& operator=(const TScreenText&) = delete;

  // The dialog unit base: the average letter's width and the line's height.
  TPoint AverageCharSize() const {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    win::SIZE size;
    win::GetTextExtentPoint32A(m_dc, kLetters, 52, &size);
    // This is the width of 52 letters divided by 52 and rounded: a width of 290 gives 290 / 26 =
    // 11, then (11 + 1) / 2 = 6.
    return {(size.cx / 26 + 1) / 2, size.cy};
  }
  // The text wrapped at maxWidth.
  TRect Wrapped(const String& text, int maxWidth) const {
    // DT_CALCRECT draws nothing and only adjusts the rectangle: bottom becomes the height, and
    // right moves to the widest line, which can exceed maxWidth when a single word is too long to
    // break.
    TRect r{0, 0, maxWidth, 0};
    win::DrawTextA(m_dc, text.c_str(), static_cast<int>(text.size()), &r,
                   win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_EXPANDTABS | win::DT_NOPREFIX);
    return r;
  }

 private:
  win::HDC m_dc;
  win::HGDIOBJ m_old;
};

// Sizes in dialog units: x in quarters of the average letter's width, y in eighths of the line.
struct TDialogUnits {
  TPoint base;
  // Multiplying before dividing keeps the precision: with a base of 6 by 13, X(50) is 300 / 4 = 75
  // and Y(14) is 182 / 8 = 22.
  int X(int units) const { return units * base.x / 4; }
  int Y(int units) const { return units * base.y / 8; }
};

void UseDialogLook(TForm& form, const String& caption) {
  form.SetBorderStyle(bsDialog);
  form.SetPosition(poScreenCenter);
  form.Font()->SetName("Tahoma");
  form.Font()->SetHeight(-11);
  form.SetCaption(caption);
}

// The form is both the owner given to the new control and the parent it sits on, so callers use
// the returned pointer without deleting it.
template <class T>
T* AddControl(TForm& form, const String& name) {
  T* control = NewComponent<T>(&form);
  control->SetName(name);
  control->SetParent(&form);
  return control;
}

struct TButtonKind {
  TMsgDlgBtn button;
  const char* name;
  const char* caption;
  TModalResult result;
};

// The order of the rows is the order of the buttons from left to right. Help carries mrNone, so it
// stands for no answer.
constexpr TButtonKind kButtonKinds[] = {
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Yes to &All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
};

// Null, for mtCustom, makes CreateMessageDialog leave out the icon and the space for it.
win::LPCSTR IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return win::MAKEINTRESOURCEA(win::IDI_EXCLAMATION_ID);
    case mtError: return win::MAKEINTRESOURCEA(win::IDI_HAND_ID);
    case mtInformation: return win::MAKEINTRESOURCEA(win::IDI_ASTERISK_ID);
    case mtConfirmation: return win::MAKEINTRESOURCEA(win::IDI_QUESTION_ID);
    case mtCustom: break;
  }
  return nullptr;
}

// mbRetry is also the fallback when the set lacks it, as with mbYesToAll alone; no button then
// matches, and the form gets neither a default button nor an active control from here.
TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons) {
  if (buttons & mbOK) return mbOK;
  if (buttons & mbYes) return mbYes;
  return mbRetry;
}

TMsgDlgBtn CancelButtonOf(TMsgDlgButtons buttons) {
  if (buttons & mbCancel) return mbCancel;
  if (buttons & mbNo) return mbNo;
  return mbOK;
}

String ApplicationTitle() { return Application ? Application->Title() : String(); }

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
  // The first match wins, so mbOK with mbYes gives an OK box. A row can hold more than was asked
  // for: mbAbort alone still brings Retry and Ignore. mbAll, mbNoToAll and mbYesToAll select no
  // row.
  if (buttons & mbOK)
    flags |= (buttons & mbCancel) ? win::MB_OKCANCEL : win::MB_OK;
  else if (buttons & (mbAbort | mbIgnore))
    flags |= win::MB_ABORTRETRYIGNORE;
  else if (buttons & (mbYes | mbNo))
    flags |= (buttons & mbCancel) ? win::MB_YESNOCANCEL : win::MB_YESNO;
  else if (buttons & mbRetry)
    flags |= win::MB_RETRYCANCEL;
  if (buttons & mbHelp) flags |= win::MB_HELP;
  return flags;
}

TOwned<TMessageForm> CreateMessageDialog(const String& message, TMsgDlgType type, TMsgDlgButtons buttons) {
  auto form = MakeComponent<TMessageForm>();
  UseDialogLook(*form, type == mtCustom ? ApplicationTitle() : MessageDlgCaption(type));
  // Declared after the form, so it is destroyed first and lets go of the font while the font still
  // exists.
  const TScreenText measure(form->Font());
  const TDialogUnits units{measure.AverageCharSize()};
  // With a base of 6 by 13 the margins are 12 and 13, the spacings 15 and 16, and a button is 75
  // by 22 with gaps of 6.
  const int horzMargin = units.X(8), vertMargin = units.Y(8), horzSpacing = units.X(10), vertSpacing = units.Y(10);
  const int buttonWidth = units.X(50), buttonHeight = units.Y(14), buttonSpacing = units.X(4);

  const int screenWidth = Screen ? Screen->Width() : win::GetSystemMetrics(win::SM_CXSCREEN);
  const TRect text = measure.Wrapped(message, screenWidth / 2);
  const win::LPCSTR iconId = IconOf(type);
  constexpr int kIconSize = 32;
  int iconTextWidth = text.right, iconTextHeight = text.bottom;
  if (iconId) {
    iconTextWidth += kIconSize + horzSpacing;
    iconTextHeight = std::max(iconTextHeight, kIconSize);
  }
  int buttonCount = 0;
  for (const TButtonKind& kind : kButtonKinds)
    if (buttons & kind.button) ++buttonCount;
  // Two buttons of 75 with a gap of 6 take 156. Without the test for zero, an empty set would give
  // a negative width.
  const int buttonGroupWidth = buttonCount > 0 ? buttonCount * buttonWidth + (buttonCount - 1) * buttonSpacing : 0;
  // The wider of the two rows decides: text 200 wide with an icon needs 200 + 32 + 15 = 247, more
  // than 156 for two buttons, so the client width is 247 + 24 = 271.
  form->SetClientWidth(std::max(iconTextWidth, buttonGroupWidth) + 2 * horzMargin);
  form->SetClientHeight(iconTextHeight + buttonHeight + vertSpacing + 2 * vertMargin);

  if (iconId) {
    auto* image = AddControl<TImage>(*form, "Image");
    image->Picture()->Icon()->SetHandle(win::LoadIconA(nullptr, iconId));
    image->SetBounds(horzMargin, vertMargin, kIconSize, kIconSize);
  }
  auto* label = AddControl<TLabel>(*form, "Message");
  // An ampersand in the message shows as itself, which matches the DT_NOPREFIX used when the text
  // was measured.
  label->SetShowAccelChar(false);
  label->SetWordWrap(true);
  label->SetCaption(message);
  // The difference is the icon's share, 32 + 15 = 47, or 0 without an icon, so the label starts at
  // 59 or at 12.
  label->SetBounds(iconTextWidth - text.right + horzMargin, vertMargin, text.right, text.bottom);

  const TMsgDlgBtn defaultButton = DefaultButtonOf(buttons), cancelButton = CancelButtonOf(buttons);
  // In a client width of 271, a group of 156 starts at 115 / 2 = 57 and its second button at 57 +
  // 75 + 6 = 138.
  int x = (form->ClientWidth() - buttonGroupWidth) / 2;
  for (const TButtonKind& kind : kButtonKinds) {
    if (!(buttons & kind.button)) continue;
    auto* button = AddControl<TButton>(*form, kind.name);
    button->SetCaption(kind.caption);
    button->SetModalResult(kind.result);
    // One button can take both roles: a lone OK answers Enter as well as Escape.
    if (kind.button == cancelButton) button->SetCancel(true);
    if (kind.button == defaultButton) {
      button->SetDefault(true);
      form->SetActiveControl(button);
    }
    button->SetBounds(x, iconTextHeight + vertMargin + vertSpacing, buttonWidth, buttonHeight);
    x += buttonWidth + buttonSpacing;
  }
  return form;
}

void ShowMessage(const String& message) { MessageDlg(message, mtCustom, mbOK); }

int MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  return CreateMessageDialog(message, type, buttons)->ShowModal();
}

bool InputQuery(const String& caption, const String& prompt, String& value) {
  auto form = MakeComponent<TForm>();
  UseDialogLook(*form, caption);
  const TDialogUnits units{TScreenText(form->Font()).AverageCharSize()};
  form->SetClientWidth(units.X(180));

  auto* label = AddControl<TLabel>(*form, "Prompt");
  label->SetWordWrap(true);
  label->SetBounds(units.X(8), units.Y(8), units.X(164), label->Height());
  label->SetCaption(prompt);

  auto* edit = AddControl<TEdit>(*form, "Edit");
  // The top is computed after the prompt is set, so any height the label gains from wrapping moves
  // the edit and the buttons down with it.
  edit->SetBounds(label->Left(), label->Top() + label->Height() + 5, units.X(164), edit->Height());
  edit->SetText(value);
  edit->SelectAll();
  form->SetActiveControl(edit);

  const int buttonTop = edit->Top() + edit->Height() + 15;
  const int buttonWidth = units.X(50), buttonHeight = units.Y(14);
  auto* ok = AddControl<TButton>(*form, "OK");
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  // The pair is centred in the 180 units: 38 + 50 = 88, a gap of 4, then 92 + 50 = 142, which
  // leaves 38 on the right.
  ok->SetBounds(units.X(38), buttonTop, buttonWidth, buttonHeight);
  auto* cancel = AddControl<TButton>(*form, "Cancel");
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetBounds(units.X(92), buttonTop, buttonWidth, buttonHeight);
  form->SetClientHeight(buttonTop + buttonHeight + 13);

  if (form->ShowModal() != mrOk) return false;
  value = edit->Text();
  return true;
}

String InputBox(const String& caption, const String& prompt, const String& defaultValue) {
  // Works on a copy, which InputQuery leaves untouched unless OK is pressed, so its result needs
  // no test.
  String value = defaultValue;
  InputQuery(caption, prompt, value);
  return value;
}

}  // namespace cl
