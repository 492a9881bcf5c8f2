/*
 * Forwards text and hint to the shared wide control helpers, keeping no copy in the edit, and
 * creates the window from the EDIT class through the Unicode helper.
 */
#include "unicode/UniEdit.h"

#include "unicode/WideControlText.h"
#include "unicode/WinControlTrap.h"

namespace uni {

cl::WideString TUniCustomEdit::Text() { return GetWideControlText(this); }
void TUniCustomEdit::SetText(const cl::WideString& text) { SetWideControlText(this, text); }
cl::WideString TUniCustomEdit::Hint() { return GetWideControlHint(this); }
void TUniCustomEdit::SetHint(const cl::WideString& hint) { SetWideControlHint(this, hint); }

void TUniCustomEdit::CreateWindowHandle(const cl::TCreateParams& params) {
  CreateUnicodeWindowHandle(*this, params, u"EDIT");
}

}  // namespace uni
