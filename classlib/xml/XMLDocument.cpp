/*
 * Turns a document's bytes into a libxml2 tree and hands out wrappers for its nodes. Activation
 * fetches the address first, while LoadFromXML starts from memory; both end in Parse, which drops
 * the old tree before it reads the new one. The tree, its wrappers and the cached root go together
 * in Release, so node pointers obtained earlier must not be used after it.
 */
#include "classlib/xml/XMLDocument.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include "classlib/xml/DocumentEncoding.h"
#include "classlib/xml/HtmlEntities.h"
#include "classlib/xml/ParseFailure.h"
#include "classlib/xml/XMLDocError.h"
#include "platform/system/CodePage.h"

namespace cl {
namespace {

// Text pulled out of internal entities may grow to this many bytes per document, whatever the nesting.
constexpr std::size_t kEntityExpansionBudget = 1u << 20;

xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The entity loader is one setting for the whole process, so it is set once, after libxml2 is
// initialised.
void PrepareLibxml() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuseExternalEntity);
  });
}

// Hands the parser the bytes piece by piece: it keeps only a small window of them instead of a
// copy of the whole document.
struct BytesReader {
  const std::string& bytes;
  std::size_t at = 0;

  static int Read(void* context, char* buffer, int size) {
    auto& reader = *static_cast<BytesReader*>(context);
    // For 10 bytes and a size of 4 the calls give 4, 4, 2 and then 0, which libxml2 takes as the
    // end of the input.
    const std::size_t n = std::min(static_cast<std::size_t>(size), reader.bytes.size() - reader.at);
    std::memcpy(buffer, reader.bytes.data() + reader.at, n);
    reader.at += n;
    return static_cast<int>(n);
  }
};

}  // namespace

TXMLDocument::TXMLDocument(TComponent* owner) : TComponent(owner) {}

TXMLDocument::~TXMLDocument() { Release(); }

void TXMLDocument::SetActive(bool active) {
  if (active == Active()) return;
  if (!active) {
    Release();
    return;
  }
  const std::string address = win::WideToUtf8(m_fileName);
  // A failed fetch throws before Parse, so the object stays inactive.
  const FetchedDocument fetched = LoadAddress(address, m_limits);
  Parse(fetched.bytes, EncodingOverride(fetched.bytes, fetched.charset), address);
}

void TXMLDocument::LoadFromXML(const std::string& bytes) { Parse(bytes, "", ""); }

void TXMLDocument::Parse(const std::string& bytes, const std::string& encoding, const std::string& address) {
  PrepareLibxml();
  Release();
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!context) throw DocumentError(address, "the XML parser could not start");
  context->sax->getEntity = DeclaredOrHtmlEntity;
  // XML_PARSE_NOENT is left out, so references to the document's own entities stay as nodes and
  // Text() expands them within the budget. NOCDATA turns CDATA sections into plain text nodes.
  int options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
  // Without this flag the document's own declaration could replace the encoding passed in.
  if (!encoding.empty()) options |= XML_PARSE_IGNORE_ENC;
  BytesReader reader{bytes};
  TParserReports reports;
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlCtxtReadIO(context.get(), &BytesReader::Read, nullptr, &reader, nullptr,
                    encoding.empty() ? nullptr : encoding.c_str(), options),
      xmlFreeDoc);
  if (!doc || !context->wellFormed) throw DocumentError(address, ReasonOfFailedParse(*context, reports));
  if (!xmlDocGetRootElement(doc.get())) throw DocumentError(address, "it has no root element");
  // The object takes the tree only after both checks; a throw above frees it and leaves the
  // document inactive.
  m_doc = doc.release();
  m_expansionBudget = kEntityExpansionBudget;
}

IXMLNode* TXMLDocument::DocumentElement() {
  if (!m_doc) throw EXMLDocError("The document is not active.");
  if (!m_root) m_root = WrapNode(xmlDocGetRootElement(m_doc));
  return m_root;
}

IXMLNode* TXMLDocument::WrapNode(_xmlNode* node) {
  if (!node->_private) node->_private = &m_nodes.Make(*this, node);
  return static_cast<IXMLNode*>(node->_private);
}

void TXMLDocument::Release() {
  m_root = nullptr;
  // Wrappers point into the tree, so they are cleared before it is freed.
  m_nodes.Clear();
  if (m_doc) xmlFreeDoc(m_doc);
  m_doc = nullptr;
}

}  // namespace cl
