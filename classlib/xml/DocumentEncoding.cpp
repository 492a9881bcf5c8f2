/*
 * Decides whether the charset sent by the server replaces the encoding a document declares, after
 * checking that libxml2 can convert from it.
 */
#include "classlib/xml/DocumentEncoding.h"

#include <libxml/encoding.h>

namespace cl {
namespace {

bool HasByteOrderMark(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xFF\xFE");
}

bool ParserKnows(const std::string& encoding) {
  xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler(encoding.c_str());
  if (!handler) return false;
  // The lookup can hand out a handler that holds converter state, so it is closed again here.
  xmlCharEncCloseFunc(handler);
  return true;
}

}  // namespace

std::string EncodingOverride(std::string_view bytes, const std::string& transportCharset) {
  if (transportCharset.empty() || HasByteOrderMark(bytes) || !ParserKnows(transportCharset)) return "";
  return transportCharset;
}

}  // namespace cl
