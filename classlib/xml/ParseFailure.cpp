#include "classlib/xml/ParseFailure.h"

#include <string_view>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace cl {
namespace {

void Ignore(void*, const char*, ...) {}

// The encoding the parser was reading in: the one it was told, the one the document declared, or the
// default.
std::string EncodingOf(const xmlParserCtxt& context) {
  if (context.encoding) return reinterpret_cast<const char*>(context.encoding);
  if (context.input && context.input->encoding) return reinterpret_cast<const char*>(context.input->encoding);
  return "UTF-8";
}

}  // namespace

TParserReports::TParserReports()
    : m_savedGeneric(xmlGenericError),
      m_savedGenericContext(xmlGenericErrorContext),
      m_savedStructured(xmlStructuredError),
      m_savedStructuredContext(xmlStructuredErrorContext) {
  xmlSetGenericErrorFunc(nullptr, Ignore);
  xmlSetStructuredErrorFunc(this, Note);
}

TParserReports::~TParserReports() {
  xmlSetStructuredErrorFunc(m_savedStructuredContext, m_savedStructured);
  xmlSetGenericErrorFunc(m_savedGenericContext, m_savedGeneric);
}

void TParserReports::Note(void* self, xmlError* error) {
  if (error->domain == XML_FROM_I18N || (error->domain == XML_FROM_IO && error->code == XML_IO_ENCODER))
    static_cast<TParserReports*>(self)->m_encodingFailed = true;
}

std::string ReasonOfFailedParse(const xmlParserCtxt& context, const TParserReports& reports) {
  if (reports.EncodingFailed()) return "its text is not valid " + EncodingOf(context);
  const xmlError* error = &context.lastError;
  if (error->code == XML_ERR_OK || !error->message || error->code == XML_ERR_DOCUMENT_EMPTY)
    return "it is not an XML document";
  std::string_view message = error->message;
  message = message.substr(0, message.find('\n'));
  // The parser finds bytes that are no UTF-8 one character at a time; its report ends in hex bytes.
  if (error->code == XML_ERR_INVALID_CHAR && message.starts_with("Input is not proper UTF-8"))
    return "its text is not valid UTF-8 (line " + std::to_string(error->line) + ")";
  return "it is not well-formed XML (line " + std::to_string(error->line) + ", column " + std::to_string(error->int2) +
         "): " + std::string(message);
}

}  // namespace cl
