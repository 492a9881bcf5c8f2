#include "classlib/xml/XMLNode.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <libxml/entities.h>
#include <libxml/tree.h>

#include "classlib/xml/XMLDocument.h"
#include "platform/system/CodePage.h"

namespace cl {
namespace {

std::u16string Utf16Of(const xmlChar* text) {
  if (!text) return std::u16string();
  // ASCII, the usual name and often the whole text, widens without the converter.
  const xmlChar* end = text;
  while (*end && *end < 0x80) ++end;
  if (!*end) return std::u16string(text, end);
  return win::Utf8ToWide(reinterpret_cast<const char*>(text));
}

bool IsBlank(const xmlChar* text) {
  if (!text) return true;
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') return false;
  return true;
}

// Nodes that the document's child lists show: elements, text with content, comments and the like.
bool IsListed(const xmlNode* node) {
  if (node->type == XML_TEXT_NODE) return !IsBlank(node->content);
  return node->type == XML_ELEMENT_NODE || node->type == XML_CDATA_SECTION_NODE || node->type == XML_COMMENT_NODE ||
         node->type == XML_PI_NODE || node->type == XML_ENTITY_REF_NODE;
}

constexpr int kMaxEntityDepth = 8;

void AppendText(const xmlNode* first, std::string& out, std::size_t& budget, int depth);

void AppendNodeText(const xmlNode* node, std::string& out, std::size_t& budget, int depth) {
  switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE: {
      if (!node->content) return;
      const auto* text = reinterpret_cast<const char*>(node->content);
      const std::size_t length = std::strlen(text);
      if (depth > 0) {
        // Only text that came out of entities counts against the budget.
        if (length > budget) return;
        budget -= length;
      }
      out.append(text, length);
      return;
    }
    case XML_ELEMENT_NODE: AppendText(node->children, out, budget, depth); return;
    case XML_ENTITY_REF_NODE: {
      if (depth >= kMaxEntityDepth) return;
      const xmlEntity* entity = xmlGetDocEntity(node->doc, node->name);
      // External entities are never read: their text is simply absent.
      if (entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY) AppendText(entity->children, out, budget, depth + 1);
      return;
    }
    default: return;
  }
}

void AppendText(const xmlNode* first, std::string& out, std::size_t& budget, int depth) {
  for (const xmlNode* node = first; node; node = node->next) AppendNodeText(node, out, budget, depth);
}

// The first listed node from `node` on, or nullptr.
xmlNode* FirstListed(xmlNode* node) {
  while (node && !IsListed(node)) node = node->next;
  return node;
}

// Whether the terminated `text` (null: empty) is `name`; reads no further than the first difference.
bool IsText(const xmlChar* text, std::string_view name) {
  if (!text) return name.empty();
  std::size_t i = 0;
  for (; i < name.size(); ++i)
    if (!text[i] || static_cast<char>(text[i]) != name[i]) return false;
  return !text[i];
}

// Whether a node's name, as NodeName gives it ("#text" and the like, or "prefix:local"), is `name`
// (UTF-8).
bool HasName(const xmlNode* node, std::string_view name) {
  switch (node->type) {
    case XML_TEXT_NODE: return name == "#text";
    case XML_CDATA_SECTION_NODE: return name == "#cdata-section";
    case XML_COMMENT_NODE: return name == "#comment";
    default: break;
  }
  if (!node->ns || !node->ns->prefix) return IsText(node->name, name);
  const std::string_view local = node->name ? reinterpret_cast<const char*>(node->name) : "";
  const std::string_view prefix = reinterpret_cast<const char*>(node->ns->prefix);
  return name.size() == prefix.size() + 1 + local.size() && name.starts_with(prefix) && name[prefix.size()] == ':' &&
         name.ends_with(local);
}

// Whether an element is `local` in the namespace `uri` (both UTF-8, "" for no namespace).
bool HasLocalName(const xmlNode* node, std::string_view local, std::string_view uri) {
  if (node->type != XML_ELEMENT_NODE || !IsText(node->name, local)) return false;
  return node->ns && node->ns->href ? IsText(node->ns->href, uri) : uri.empty();
}

// The name looked for in UTF-8; ASCII names, the usual case, are narrowed without the converter.
std::string Utf8Name(std::u16string_view name) {
  if (std::any_of(name.begin(), name.end(), [](char16_t c) { return c >= 0x80; })) return win::WideToUtf8(name);
  return std::string(name.begin(), name.end());
}

}  // namespace

const std::vector<IXMLNode*>& IXMLNodeList::All() const {
  if (!m_listed) {
    m_listed = true;
    if (m_parent->type == XML_ELEMENT_NODE)
      for (xmlNode* child = FirstListed(m_parent->children); child; child = FirstListed(child->next))
        m_nodes.push_back(m_document.WrapNode(child));
  }
  return m_nodes;
}

IXMLNode* IXMLNodeList::Nodes(int index) const {
  return index >= 0 && index < Count() ? All()[static_cast<std::size_t>(index)] : nullptr;
}

IXMLNode* IXMLNodeList::First() const {
  if (m_listed || m_parent->type != XML_ELEMENT_NODE) return m_nodes.empty() ? nullptr : m_nodes.front();
  xmlNode* first = FirstListed(m_parent->children);
  return first ? m_document.WrapNode(first) : nullptr;
}

IXMLNode* IXMLNodeList::FindNode(std::u16string_view name) const {
  if (m_parent->type != XML_ELEMENT_NODE) return nullptr;
  const std::string wanted = Utf8Name(name);
  for (xmlNode* child = FirstListed(m_parent->children); child; child = FirstListed(child->next))
    if (HasName(child, wanted)) return m_document.WrapNode(child);
  return nullptr;
}

IXMLNode* IXMLNodeList::FindNode(std::u16string_view localName, std::u16string_view namespaceURI) const {
  if (m_parent->type != XML_ELEMENT_NODE) return nullptr;
  const std::string local = Utf8Name(localName);
  const std::string uri = Utf8Name(namespaceURI);
  for (xmlNode* child = m_parent->children; child; child = child->next)
    if (HasLocalName(child, local, uri)) return m_document.WrapNode(child);
  return nullptr;
}

std::u16string IXMLNode::NodeName() const {
  switch (m_node->type) {
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    default: break;
  }
  if (!m_node->ns || !m_node->ns->prefix) return Utf16Of(m_node->name);
  return Utf16Of(m_node->ns->prefix) + u":" + Utf16Of(m_node->name);
}

std::u16string IXMLNode::LocalName() const {
  return m_node->type == XML_ELEMENT_NODE ? Utf16Of(m_node->name) : NodeName();
}

std::u16string IXMLNode::NamespaceURI() const {
  return m_node->type == XML_ELEMENT_NODE && m_node->ns ? Utf16Of(m_node->ns->href) : std::u16string();
}

std::u16string IXMLNode::Text() const {
  // An element holding one piece of text, the usual case, converts it in place.
  const xmlNode* only = m_node->type == XML_ELEMENT_NODE ? m_node->children : nullptr;
  if (only && !only->next && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE))
    return Utf16Of(only->content);
  return win::Utf8ToWide(TextUtf8());
}

std::string IXMLNode::TextUtf8() const {
  std::string text;
  AppendNodeText(m_node, text, m_document.ExpansionBudget(), 0);
  return text;
}

IXMLNodeList& IXMLNode::ChildNodes() { return m_children; }

IXMLNode* IXMLNode::NextSibling() {
  if (!m_nextFound) {
    m_nextFound = true;
    if (xmlNode* next = FirstListed(m_node->next)) m_next = m_document.WrapNode(next);
  }
  return m_next;
}

}  // namespace cl
