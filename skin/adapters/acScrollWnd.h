#pragma once
// TacScrollWnd: the adapter of a window with standard scroll bars. Its bars are drawn from the skin in
// the room the adapter takes from the client area; the system keeps the scroll state, the adapter
// sends the window the scroll messages its own bars would. The base of the adapters of scrolling
// windows (edits, lists, trees, grids, combo lists, MDI clients) and the adapter of a form's own bars.
#include "skin/adapters/ScrollBarHost.h"
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacScrollWnd : public TacMainWnd, public TacScrollBarHost {
  CL_CLASS(TacScrollWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;
  // The bars are set up before the window is hooked; Repaint computes the frame again at once.
  void AttachHook(bool Repaint) override;
  // The bars go first, so that the frame computed again afterwards is the window's own.
  void DetachAdapter(bool RedrawFrame) override;
  void Destroy() override;

  win::HWND BarWindow() const override { return Handle; }
  TsCommonData* BarSkinData() const override { return SkinData; }
  TsSkinManager* BarSkinManager() const override;
  bool& InScrollMessageFlag() override { return InScrollMessage; }
  void PassOn(cl::TMessage& Message) override { TacMainWnd::PassOn(Message); }

 private:
  // The skin commands of a skinned scroll adapter.
  void OnSkinCommand(cl::TMessage& Message);
  void OnUpdateFinished();
};

// The bar of a window's adapter for SB_HORZ or SB_VERT; nil for any other value or without an adapter
// with bars.
TacScrollBar* GetScrollBarOfWindow(win::HWND Wnd, int Bar);
// MinThumbSize of SB_HORZ, SB_VERT or SB_BOTH; False when the window has no adapter with bars.
bool SetMinThumbSize(win::HWND Wnd, int Bar, int Size);
inline int GetMinThumbSize() { return DefaultMinThumbSize; }

// For a control (or a provider's form) whose scroll bars follow the skin: skinned, its flat bars go
// and it gets a scroll adapter (a new one for one that let go of its window); not skinned, the
// adapter goes and the flat bars come back. Nothing while the control loads, goes or is designed.
void RefreshScrollBarMode(TsCommonData* SkinData, TacAdapterPtr<TacScrollWnd>& ScrollAdapter);

}  // namespace skin
