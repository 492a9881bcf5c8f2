/*
 * Turns failed results into exceptions whose text is the caller's message, else a fixed text for a
 * few codes, else SOleError with the code.
 */
#include "classlib/ComObj.h"

#include "classlib/Format.h"

namespace cl {
namespace {

String SystemText(win::HRESULT code) {
  switch (static_cast<std::uint32_t>(code)) {
    case 0x80004001u: return "Not implemented";
    case 0x80004005u: return "Unspecified error";
    case 0x8007000Eu: return "Not enough storage is available to complete this operation.";
    case 0x80070057u: return "The parameter is incorrect.";
  }
  return {};
}

String OleMessage(const String& message, win::HRESULT code) {
  if (!message.empty()) return message;
  String text = SystemText(code);
  return text.empty() ? Format(SOleError, {code}) : text;
}

}  // namespace

EOleSysError::EOleSysError(const String& message, win::HRESULT errorCode)
    : EOleError(OleMessage(message, errorCode)), m_errorCode(errorCode) {}

void OleCheck(win::HRESULT result) {
  // Failure codes have the top bit set and so are negative; a positive success code such as 1
  // passes.
  if (result < 0) throw EOleSysError("", result);
}

}  // namespace cl
