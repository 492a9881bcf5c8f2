#pragma once
// The node operations of a loaded document. Nodes and their child lists belong to the document and
// stay valid until it is deactivated. Whitespace between elements forms no nodes.
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;

namespace cl {

class TXMLDocument;
class IXMLNode;

// A node's children. Looking one up by name or taking the first wraps only that node; the whole
// list is wrapped the first time it is counted or indexed.
class IXMLNodeList {
 public:
  int Count() const { return static_cast<int>(All().size()); }
  IXMLNode* Nodes(int index) const;
  IXMLNode* First() const;
  // The first child of that name (names compare exactly), or nullptr.
  IXMLNode* FindNode(std::u16string_view name) const;
  // The first child element of that local name in that namespace ("" for none), whatever its prefix.
  IXMLNode* FindNode(std::u16string_view localName, std::u16string_view namespaceURI) const;

 private:
  friend class IXMLNode;
  IXMLNodeList(TXMLDocument& document, _xmlNode* parent) : m_document(document), m_parent(parent) {}
  const std::vector<IXMLNode*>& All() const;

  TXMLDocument& m_document;
  _xmlNode* m_parent;
  mutable bool m_listed = false;
  mutable std::vector<IXMLNode*> m_nodes;
};

class IXMLNode {
 public:
  IXMLNode(TXMLDocument& document, _xmlNode* node) : m_document(document), m_node(node), m_children(document, node) {}

  std::u16string NodeName() const;
  // The name without its prefix, and the namespace the prefix (or a default namespace) stands for,
  // empty for none.
  std::u16string LocalName() const;
  std::u16string NamespaceURI() const;
  // The text content of the node and its descendants, entities expanded within the document's budget.
  std::u16string Text() const;
  // The same text in UTF-8, as the document holds it.
  std::string TextUtf8() const;
  IXMLNodeList& ChildNodes();
  IXMLNode* NextSibling();

 private:
  friend class IXMLNodeList;
  TXMLDocument& m_document;
  _xmlNode* m_node;
  IXMLNodeList m_children;
  IXMLNode* m_next = nullptr;
  bool m_nextFound = false;
};

}  // namespace cl
