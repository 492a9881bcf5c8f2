#pragma once
// Which character encoding a fetched document is read in. XML over HTTP follows RFC 7303's order: a
// byte order mark, then the charset the server names, then the document's own declaration.
#include <string>
#include <string_view>

namespace cl {

// The encoding to read `bytes` in over whatever the document declares, or "" when a byte order mark or
// the declaration decides (no charset given, or one the parser does not know).
std::string EncodingOverride(std::string_view bytes, const std::string& transportCharset);

}  // namespace cl
