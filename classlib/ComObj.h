#pragma once
// Errors of the component runtime: a failure result becomes an exception that carries it.
#include "classlib/Exceptions.h"

namespace cl {

CL_EXCEPTION(EOleError, Exception);

class EOleSysError : public EOleError {
  CL_CLASS(EOleSysError, EOleError)
 public:
  // An empty message takes the system's text of the code, or "OLE error <code>".
  EOleSysError(const String& message, win::HRESULT errorCode);
  win::HRESULT ErrorCode() const { return m_errorCode; }

 private:
  win::HRESULT m_errorCode;
};

// Raises EOleSysError for a failure result; success passes.
void OleCheck(win::HRESULT result);

}  // namespace cl
