#pragma once
#include "classlib/Exceptions.h"

namespace cl {

// Raised when a document cannot be fetched or parsed; the message says why.
CL_EXCEPTION(EXMLDocError, Exception);

}  // namespace cl
