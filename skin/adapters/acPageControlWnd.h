#pragma once
// TacPageControlWnd: a skinned page control; its pages (the control's child windows) get page
// adapters, which it owns.
#include <vector>

#include "skin/adapters/acPageWnd.h"
#include "skin/adapters/acTabControlWnd.h"

namespace skin {

class TacPageControlWnd : public TacTabControlWnd {
  CL_CLASS(TacPageControlWnd, TacTabControlWnd)
 public:
  void Destroy() override;
  void AdapterWndProc(cl::TMessage& Message) override;
  // Every direct child window without an adapter gets a page adapter.
  void AttachPages();

  std::vector<TacAdapterPtr<TacPageWnd>> PageAdapters;
};

}  // namespace skin
