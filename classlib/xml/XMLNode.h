#pragma once
// The node operations of a loaded document. Nodes and their child lists belong to the document and
// stay valid until it is deactivated. Whitespace between elements forms no nodes.
#include <string>
#include <vector>

struct _xmlNode;

namespace cl {

class TXMLDocument;
class IXMLNode;

class IXMLNodeList {
 public:
  int Count() const { return static_cast<int>(m_nodes.size()); }
  IXMLNode* Nodes(int index) const;
  IXMLNode* First() const { return m_nodes.empty() ? nullptr : m_nodes.front(); }
  // The first child of that name (names compare exactly), or nullptr.
  IXMLNode* FindNode(const std::u16string& name) const;

 private:
  friend class IXMLNode;
  std::vector<IXMLNode*> m_nodes;
};

class IXMLNode {
 public:
  IXMLNode(TXMLDocument& document, _xmlNode* node) : m_document(document), m_node(node) {}

  std::u16string NodeName() const;
  // The text content of the node and its descendants, entities expanded within the document's budget.
  std::u16string Text() const;
  IXMLNodeList& ChildNodes();
  IXMLNode* NextSibling();

 private:
  friend class IXMLNodeList;
  TXMLDocument& m_document;
  _xmlNode* m_node;
  bool m_childrenListed = false;
  IXMLNodeList m_children;
  IXMLNode* m_next = nullptr;
  bool m_nextFound = false;
};

}  // namespace cl
