/*
 * Draws a label from its wide caption and answers accelerator and hint messages from the wide
 * texts. The label has no fields for these texts: getters and setters forward to shared control
 * helpers. Painting takes its text from the virtual GetWideLabelText, so a subclass can change
 * what is shown, while DialogChar matches against Caption itself.
 */
#include "unicode/UniStdCtrls.h"

#include "classlib/TypInfo.h"
#include "classlib/controls/ControlActionLink.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/HintWindow.h"
#include "classlib/stdctrls/AccelChar.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/system/CaseFold.h"
#include "unicode/UniPlatform.h"
#include "unicode/UniSystem.h"
#include "unicode/WideActionLinks.h"
#include "unicode/WideControlText.h"
#include "unicode/WideHint.h"
#include "unicode/WidePropertyFilers.h"

namespace uni {
namespace {

// The comma expression runs the registration during static initialisation; the constant itself is
// only a carrier for it.
const bool g_published =
    (cl::PublishProperties(TUniLabel::StaticClass(),
                           {cl::WideStringProperty("Caption", &TUniCustomLabel::Caption, &TUniCustomLabel::SetCaption),
                            cl::WideStringProperty("Hint", &TUniCustomLabel::Hint, &TUniCustomLabel::SetHint)}),
     true);

}  // namespace

cl::WideString TUniCustomLabel::Caption() { return GetWideControlText(this); }

void TUniCustomLabel::SetCaption(const cl::WideString& caption) { SetWideControlText(this, caption); }

cl::WideString TUniCustomLabel::Hint() { return GetWideControlHint(this); }

void TUniCustomLabel::SetHint(const cl::WideString& hint) { SetWideControlHint(this, hint); }

void TUniCustomLabel::DefineProperties(cl::TFiler* filer) {
  cl::TCustomLabel::DefineProperties(filer);
  DefineWideProperties(filer, this);
}

cl::WideString TUniCustomLabel::GetWideLabelText() { return Caption(); }

void TUniCustomLabel::DoDrawText(win::HDC dc, win::RECT& r, win::UINT flags) {
  cl::WideString text = GetWideLabelText();
  // An empty or accelerator-only label still takes one line's height.
  if ((flags & win::DT_CALCRECT) && (text.empty() || (ShowAccelChar() && text == u"&"))) text += u' ';
  // Without this flag DrawText takes "&" as a prefix, and "A&B" would appear as "AB" with the B
  // underlined.
  if (!ShowAccelChar()) flags |= win::DT_NOPREFIX;
  DrawLabelText(dc, r, flags, [&](win::RECT& at) { WideDrawText(dc, text, -1, &at, flags); });
}

bool TUniCustomLabel::DialogChar(cl::TMessage& message) {
  cl::TWinControl* target = FocusControl();
  if (!target || !ShowAccelChar() || !Enabled()) return false;
  const char16_t accel = cl::AccelCharOf<char16_t>(Caption());
  // Both sides are compared as wide characters: byte 0xE9 typed on a keyboard whose code page is
  // 1251 becomes U+0439, which can equal the caption's character.
  const char16_t key = KeyCharToWide(static_cast<unsigned>(message.WParam));
  // A zero accel means the caption has no accelerator and must not match a zero key. Folding lets
  // "&N" answer to both "n" and "N".
  if (!accel || win::FoldChar(accel) != win::FoldChar(key) || !target->CanFocus()) return false;
  target->SetFocus();
  message.Result = 1;
  return true;
}

void TUniCustomLabel::WndProc(cl::TMessage& message) {
  switch (message.Msg) {
    case cl::CM_DIALOGCHAR:
      // The wide caption decides; the 8-bit one would match "?" for characters it lacks.
      if (!DialogChar(message)) cl::TGraphicControl::WndProc(message);
      // Returning here keeps TCustomLabel's own handler from running, as the call above goes past
      // it to TGraphicControl.
      return;
    case cl::CM_HINTSHOW:
      // The hint info is changed in place before the base class handles the same message.
      if (message.LParam) PrepareWideHint(this, *reinterpret_cast<cl::THintInfo*>(message.LParam));
      break;
    default: break;
  }
  cl::TCustomLabel::WndProc(message);
}

std::unique_ptr<cl::TControlActionLink> TUniCustomLabel::CreateActionLink() { return MakeWideControlActionLink(this); }

void TUniCustomLabel::ActionChange(cl::TBasicAction* sender, bool checkDefaults) {
  WideControlActionChange(this, sender, checkDefaults);
  cl::TCustomLabel::ActionChange(sender, checkDefaults);
}

}  // namespace uni
