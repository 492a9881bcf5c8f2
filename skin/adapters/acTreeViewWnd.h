#pragma once
// TacTreeViewWnd: a tree view on top of the edit adapter, in its section's hot colours.
#include "skin/adapters/acEditWnd.h"

namespace skin {

class TacTreeViewWnd : public TacEditWnd {
  CL_CLASS(TacTreeViewWnd, TacEditWnd)
 public:
  void RestoreStandardColors() override;
  void ApplySkinColors() override;
  void AdapterWndProc(cl::TMessage& Message) override;

 private:
  void OnEraseBackground(cl::TMessage& Message);
  // The section's hot colour, clWindow for a foreign dialog's tree.
  cl::TColor BackgroundColor() const;
};

}  // namespace skin
