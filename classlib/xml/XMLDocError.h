#pragma once
#include <stdexcept>
#include <string>

namespace cl {

// Raised when a document cannot be fetched or parsed; the message says why.
class EXMLDocError : public std::runtime_error {
 public:
  explicit EXMLDocError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cl
