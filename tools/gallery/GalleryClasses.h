#pragma once
// Controls that stand for those of other libraries: the skin knows them only by the class names the
// gallery lists for them.
#include "classlib/comctrls/TreeView.h"
#include "classlib/grids/StringGrid.h"
#include "classlib/stdctrls/ComboBox.h"

namespace gallery {

// A combo-like edit of another library.
class TLookupCombo : public cl::TComboBox {
  CL_CLASS(TLookupCombo, cl::TComboBox)
 public:
  using cl::TComboBox::TComboBox;
};

// A data grid of another library.
class TRecordGrid : public cl::TStringGrid {
  CL_CLASS(TRecordGrid, cl::TStringGrid)
 public:
  using cl::TStringGrid::TStringGrid;
};

// A virtual tree of another library.
class TOutlineTree : public cl::TTreeView {
  CL_CLASS(TOutlineTree, cl::TTreeView)
 public:
  using cl::TTreeView::TTreeView;
};

}  // namespace gallery
