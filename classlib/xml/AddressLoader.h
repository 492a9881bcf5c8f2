#pragma once
// Fetches the bytes behind a document address: http:// and https:// over the network, file:// and
// plain paths from disk. Every failure is raised with a reason a user can act on.
#include <cstddef>
#include <string>

namespace cl {

struct AddressLimits {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  // A transfer that receives nothing for this long ends, whatever time the total limit leaves.
  long stallTimeoutMs = 10000;
  long maxRedirects = 5;
  std::size_t maxBytes = 16u * 1024 * 1024;
};

struct FetchedDocument {
  std::string bytes;
  // The charset of the server's Content-Type, empty when it names none (and for files).
  std::string charset;
};

// Throws EXMLDocError; `address` is UTF-8.
FetchedDocument LoadAddress(const std::string& address, const AddressLimits& limits = {});

}  // namespace cl
