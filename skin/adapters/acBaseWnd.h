#pragma once
// TacBaseWnd: the scroll-bar adapter of the edit family and the MDI client. While skinned it keeps
// the background cache stale on resizes, lets the control choose its own cursor, and refreshes the
// skinned bars after anything that may have scrolled the window.
#include "skin/adapters/acScrollWnd.h"

namespace skin {

class TacBaseWnd : public TacScrollWnd {
  CL_CLASS(TacBaseWnd, TacScrollWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

 protected:
  // A skin command's LParam names the manager this adapter follows.
  bool IsOwnManager(win::LPARAM LParam) const;
};

}  // namespace skin
