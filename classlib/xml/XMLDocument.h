#pragma once
// The XML document object: set FileName to an address, then Active := true fetches and parses it
// (the caller waits); Active := false releases it. Parsing never touches the network or the disk
// beyond the address itself: no DTD is loaded and no external entity is read. A form streams it
// like any other non-visual component.
#include <memory>
#include <string>

#include "classlib/Component.h"
#include "classlib/ObjectArena.h"
#include "classlib/xml/AddressLoader.h"
#include "classlib/xml/XMLNode.h"

struct _xmlDoc;
struct _xmlNode;

namespace cl {

class TXMLDocument : public TComponent {
  CL_CLASS(TXMLDocument, TComponent)
 public:
  explicit TXMLDocument(TComponent* owner = nullptr);
  ~TXMLDocument() override;

  const std::u16string& FileName() const { return m_fileName; }
  void SetFileName(const std::u16string& address) { m_fileName = address; }
  bool Active() const { return m_doc != nullptr; }
  void SetActive(bool active);
  // Parses bytes already in memory (the same rules as a fetched document).
  void LoadFromXML(const std::string& bytes);

  IXMLNode* DocumentElement();

  AddressLimits& Limits() { return m_limits; }

  // Node wrappers are made on demand, one per node, and owned here; a node keeps its wrapper in
  // its application pointer.
  IXMLNode* WrapNode(_xmlNode* node);
  // Bytes of entity expansion left for Text(); keeps hostile documents from exploding.
  std::size_t& ExpansionBudget() { return m_expansionBudget; }

 private:
  // `encoding`, when not empty, is read in over the document's own declaration; `address` names the
  // document in errors.
  void Parse(const std::string& bytes, const std::string& encoding, const std::string& address);
  void Release();

  std::u16string m_fileName;
  AddressLimits m_limits;
  _xmlDoc* m_doc = nullptr;
  TObjectArena<IXMLNode> m_nodes;
  IXMLNode* m_root = nullptr;
  std::size_t m_expansionBudget = 0;
};

}  // namespace cl
