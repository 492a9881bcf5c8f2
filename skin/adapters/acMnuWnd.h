#pragma once
// TacMnuWnd: the adapter of a popup menu window ("#32768"), hung on every one as it is created. The
// items are drawn by the menu skinner; the adapter paints what they do not cover, the background and
// the 3-pixel frame, while the menu on screen is a skinned one.
#include <vector>

#include "skin/adapters/acScrollWnd.h"

namespace skin {

class TacMnuWnd : public TacScrollWnd {
  CL_CLASS(TacMnuWnd, TacScrollWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;
  // The picture of the whole window from the "MAINMENU" section, made again when BGChanged.
  void PrepareCache();

  // Marked as shown with its region (CmdSetAnimated) and not erased or destroyed since.
  bool Animated = false;

 private:
  void OnDestroy(cl::TMessage& Message);
  void OnEraseBackground(cl::TMessage& Message);
  void OnNcPaint();
};

// Hangs a popup adapter with the "MAINMENU" section of Manager on the popup menu window Wnd, unless
// the window answers CmdIsHandled already. Called by the hook for every popup window created.
TacMnuWnd* AttachPopupMenuAdapter(win::HWND Wnd, TsSkinManager* Manager);
// The adapters of the popup windows still open.
std::vector<TacMnuWnd*> LivePopupMenuAdapters();
// Frees every popup adapter (their windows are left as they are) and ends the skinned menu; when the
// hook goes.
void ClearMenuAdapters();

}  // namespace skin
