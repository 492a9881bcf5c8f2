#pragma once
// A tree node that owns the record of its item: the record goes when the node goes, so clearing
// the tree can never leave a record behind or read one already freed.
#include <utility>

#include "app/RSSFeedData.h"
#include "classlib/comctrls/TreeView.h"

namespace app {

class TRSSNode : public cl::TTreeNode {
  CL_CLASS(TRSSNode, cl::TTreeNode)
 public:
  using cl::TTreeNode::TTreeNode;

  // Hands the record to the node and hangs it on the node's data pointer.
  void Adopt(TRSSFeedData&& record) {
    m_record = std::move(record);
    SetData(&m_record);
  }

 private:
  TRSSFeedData m_record;
};

}  // namespace app
