#include "classlib/xml/XMLNode.h"

#include "classlib/xml/XMLDocument.h"
#include "platform/system/CodePage.h"

#include <libxml/entities.h>
#include <libxml/tree.h>

#include <cstring>

namespace cl {
namespace {

std::u16string Utf16Of(const xmlChar* text) {
  return text ? win::Utf8ToWide(reinterpret_cast<const char*>(text)) : std::u16string();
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
  return node->type == XML_ELEMENT_NODE || node->type == XML_CDATA_SECTION_NODE ||
         node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE || node->type == XML_ENTITY_REF_NODE;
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
    case XML_ELEMENT_NODE:
      AppendText(node->children, out, budget, depth);
      return;
    case XML_ENTITY_REF_NODE: {
      if (depth >= kMaxEntityDepth) return;
      const xmlEntity* entity = xmlGetDocEntity(node->doc, node->name);
      // External entities are never read: their text is simply absent.
      if (entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY)
        AppendText(entity->children, out, budget, depth + 1);
      return;
    }
    default:
      return;
  }
}

void AppendText(const xmlNode* first, std::string& out, std::size_t& budget, int depth) {
  for (const xmlNode* node = first; node; node = node->next) AppendNodeText(node, out, budget, depth);
}

}  // namespace

IXMLNode* IXMLNodeList::Nodes(int index) const {
  return index >= 0 && index < Count() ? m_nodes[static_cast<std::size_t>(index)] : nullptr;
}

IXMLNode* IXMLNodeList::FindNode(const std::u16string& name) const {
  for (IXMLNode* node : m_nodes)
    if (node->NodeName() == name) return node;
  return nullptr;
}

std::u16string IXMLNode::NodeName() const {
  switch (m_node->type) {
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    default: break;
  }
  std::u16string name;
  if (m_node->ns && m_node->ns->prefix) name = Utf16Of(m_node->ns->prefix) + u":";
  return name + Utf16Of(m_node->name);
}

std::u16string IXMLNode::Text() const {
  std::string text;
  AppendNodeText(m_node, text, m_document.ExpansionBudget(), 0);
  return win::Utf8ToWide(text);
}

IXMLNodeList& IXMLNode::ChildNodes() {
  if (!m_childrenListed) {
    m_childrenListed = true;
    if (m_node->type == XML_ELEMENT_NODE)
      for (xmlNode* child = m_node->children; child; child = child->next)
        if (IsListed(child)) m_children.m_nodes.push_back(m_document.WrapNode(child));
  }
  return m_children;
}

IXMLNode* IXMLNode::NextSibling() {
  if (!m_nextFound) {
    m_nextFound = true;
    for (xmlNode* next = m_node->next; next; next = next->next)
      if (IsListed(next)) {
        m_next = m_document.WrapNode(next);
        break;
      }
  }
  return m_next;
}

}  // namespace cl
