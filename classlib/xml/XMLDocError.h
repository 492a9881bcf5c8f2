#pragma once
#include <string>

#include "classlib/Exceptions.h"

namespace cl {

// Raised when a document cannot be fetched or parsed; the message says why.
CL_EXCEPTION(EXMLDocError, Exception);

// The error of a document that could not be loaded, as one sentence naming its address (UTF-8; empty
// for a document given as bytes) and ending in one full stop whatever the reason ends in.
EXMLDocError DocumentError(const std::string& address, const std::string& reason);

}  // namespace cl
