/*
 * Reads and writes a control's wide text wherever it currently lives: in the 8-bit text, in a
 * Unicode window, or in a helper while there is no window. The caption's getter and setter apply
 * the same tests in the same order, so a text is looked for where it was put. Hints have no window
 * to live in and depend on the platform and the helper alone.
 */
#include "unicode/WideControlText.h"

#include "classlib/controls/WinControl.h"
#include "platform/system/CodePage.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "unicode/SyncedWideString.h"
#include "unicode/UniPlatform.h"
#include "unicode/WideControlHelper.h"

namespace uni {
namespace {

// A windowed control whose window holds only 8-bit text.
bool HasAnsiWindow(cl::TControl* control) {
  // The cast gives null for a control that is not windowed, and HandleAllocated is asked before
  // Handle so that only an existing window is queried.
  auto* windowed = dynamic_cast<cl::TWinControl*>(control);
  return windowed && windowed->HandleAllocated() && !win::IsWindowUnicode(windowed->Handle());
}

bool HasUnicodeWindow(cl::TControl* control) {
  auto* windowed = dynamic_cast<cl::TWinControl*>(control);
  return windowed && windowed->HandleAllocated() && win::IsWindowUnicode(windowed->Handle());
}

}  // namespace

cl::WideString GetWideControlText(cl::TControl* control) {
  if (!IsUnicodePlatform() || HasAnsiWindow(control)) return win::AnsiToWide(control->Text());
  if (HasUnicodeWindow(control)) {
    const win::HWND window = static_cast<cl::TWinControl*>(control)->Handle();
    // One unit more for the terminating null: a length of 5 gives a buffer of 6. The count that
    // GetWindowTextW returns leaves the null out and sets the final size.
    cl::WideString text(static_cast<std::size_t>(win::GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(win::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
  }
  // No window (yet): the helper's text, unless the class library changed the 8-bit one since.
  TWideControlHelper* helper = FindWideControlHelper(control, false);
  // Reading makes no helper; without one the 8-bit text is all there is.
  if (!helper) return win::AnsiToWide(control->Text());
  return SyncWideString(helper->WideCaption, control->Text());
}

void SetWideControlText(cl::TControl* control, const cl::WideString& text) {
  if (!IsUnicodePlatform() || HasAnsiWindow(control)) {
    control->SetText(win::WideToAnsi(text));
  } else if (HasUnicodeWindow(control)) {
    // An unchanged text is not set again and sends no CM_TEXTCHANGED.
    if (GetWideControlText(control) == text) return;
    WideSetWindowText(static_cast<cl::TWinControl*>(control)->Handle(), text);
    // The text went straight to the window, past the control's SetText, so the control is told of
    // the change here.
    control->Perform(cl::CM_TEXTCHANGED, 0, 0);
  } else {
    TWideControlHelper* helper = FindWideControlHelper(control, true);
    SetSyncedWideString(text, helper->WideCaption, control->Text(),
                        [control](const cl::String& ansi) { control->SetText(ansi); });
  }
}

cl::WideString GetWideControlHint(cl::TControl* control) {
  TWideControlHelper* helper = IsUnicodePlatform() ? FindWideControlHelper(control, false) : nullptr;
  if (!helper) return win::AnsiToWide(control->Hint());
  return SyncWideString(helper->WideHint, control->Hint());
}

void SetWideControlHint(cl::TControl* control, const cl::WideString& hint) {
  if (!IsUnicodePlatform()) {
    control->SetHint(win::WideToAnsi(hint));
    return;
  }
  TWideControlHelper* helper = FindWideControlHelper(control, true);
  SetSyncedWideString(hint, helper->WideHint, control->Hint(),
                      [control](const cl::String& ansi) { control->SetHint(ansi); });
}

cl::WideString WideControlChainHint(cl::TControl* control) {
  for (; control; control = control->Parent()) {
    cl::WideString hint = GetWideControlHint(control);
    if (!hint.empty()) return hint;
  }
  return {};
}

// "Save|Save the file" gives "Save", and "|Save the file" gives an empty short hint.
cl::WideString WideShortHint(const cl::WideString& hint) {
  const auto bar = hint.find(u'|');
  return bar == cl::WideString::npos ? hint : hint.substr(0, bar);
}

// Only the first bar divides: "a|b|c" gives "b|c".
cl::WideString WideLongHint(const cl::WideString& hint) {
  const auto bar = hint.find(u'|');
  return bar == cl::WideString::npos ? hint : hint.substr(bar + 1);
}

}  // namespace uni
