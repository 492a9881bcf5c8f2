#pragma once
// The class library's exception classes. Each carries the library's own message text and its class
// name, which is what the application's default handler shows.
#include <exception>

#include "classlib/Consts.h"
#include "classlib/Object.h"

namespace cl {

class Exception : public TObject, public std::exception {
  CL_CLASS(Exception, TObject)
 public:
  explicit Exception(String message) : m_message(std::move(message)) {}
  Exception(const Exception& other) : TObject(), std::exception(other), m_message(other.m_message) {}

  const String& Message() const { return m_message; }
  void SetMessage(String message) { m_message = std::move(message); }
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  String m_message;
};

// A class that only renames its base.
#define CL_EXCEPTION(Self, Base) \
  class Self : public Base {     \
    CL_CLASS(Self, Base)         \
   public:                       \
    using Base::Base;            \
  }

// A class whose message is the library's fixed text unless one is given.
#define CL_EXCEPTION_TEXT(Self, Base, Text) \
  class Self : public Base {                \
    CL_CLASS(Self, Base)                    \
   public:                                  \
    using Base::Base;                       \
    Self() : Base(Text) {}                  \
  }

// SysUtils
CL_EXCEPTION_TEXT(EAbort, Exception, SOperationAborted);
CL_EXCEPTION(EConvertError, Exception);
CL_EXCEPTION_TEXT(EOutOfMemory, Exception, SOutOfMemory);
CL_EXCEPTION(EExternal, Exception);
// A failed platform call; ErrorCode is the call's last error (0 when it set none).
class EOSError : public Exception {
  CL_CLASS(EOSError, Exception)
 public:
  EOSError(String message, win::DWORD errorCode) : Exception(std::move(message)), ErrorCode(errorCode) {}
  win::DWORD ErrorCode;
};
CL_EXCEPTION(EIntError, EExternal);
CL_EXCEPTION_TEXT(ERangeError, EIntError, SRangeError);
CL_EXCEPTION_TEXT(EIntOverflow, EIntError, SIntOverflow);

// Classes
CL_EXCEPTION(EListError, Exception);
CL_EXCEPTION(EStringListError, Exception);
CL_EXCEPTION(EStreamError, Exception);
CL_EXCEPTION(EFileStreamError, EStreamError);
CL_EXCEPTION(EFCreateError, EFileStreamError);
CL_EXCEPTION(EFOpenError, EFileStreamError);
CL_EXCEPTION(EFilerError, EStreamError);
CL_EXCEPTION_TEXT(EReadError, EFilerError, SReadError);
CL_EXCEPTION_TEXT(EWriteError, EFilerError, SWriteError);
CL_EXCEPTION(EResNotFound, Exception);
CL_EXCEPTION(EComponentError, Exception);
CL_EXCEPTION(EInvalidOperation, Exception);
// A failed Assert: the message is the asserted condition's text.
CL_EXCEPTION(EAssertionFailed, Exception);

// Published properties
CL_EXCEPTION(EPropertyConvertError, Exception);

// Registry
CL_EXCEPTION(ERegistryException, Exception);

// Graphics
CL_EXCEPTION(EInvalidGraphic, Exception);
CL_EXCEPTION(EInvalidGraphicOperation, Exception);
CL_EXCEPTION_TEXT(EOutOfResources, EOutOfMemory, SOutOfResources);

// Menus
CL_EXCEPTION(EMenuError, Exception);

// Grids
CL_EXCEPTION(EInvalidGridOperation, Exception);

}  // namespace cl
