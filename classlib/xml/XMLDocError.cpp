#include "classlib/xml/XMLDocError.h"

#include <cstring>

namespace cl {

EXMLDocError DocumentError(const std::string& address, const std::string& reason) {
  std::string text =
      address.empty() ? "Could not read the document: " + reason : "Could not load \"" + address + "\": " + reason;
  // Reasons from libraries end in a line break, a full stop, or " !"; the sentence gets one full stop.
  while (!text.empty() && std::strchr(" \t\r\n.!:;,", text.back())) text.pop_back();
  return EXMLDocError(text + ".");
}

}  // namespace cl
