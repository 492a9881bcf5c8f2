#pragma once
// TacComboBoxWnd: skins a combo box. The control paints itself, then the adapter paints the frame
// from its cache and a drop-down button of its own over it. When the control first asks for its
// list's colours, the list gets an adapter of its own (TacComboListWnd) and the skin's colours.
#include <memory>

#include "classlib/graphics/GdiHandle.h"
#include "skin/adapters/acEditWnd.h"

namespace skin {

class TacComboListWnd;

class TacComboBoxWnd : public TacEditWnd {
  CL_CLASS(TacComboBoxWnd, TacEditWnd)
  // The brush answered to the list's first colour question. Declared first, so that it goes last,
  // after the list adapter.
  cl::TGdiHandle<win::HBRUSH> m_listBrush;

 public:
  ~TacComboBoxWnd() override;
  void AdapterWndProc(cl::TMessage& Message) override;
  // The drop-down button in window coordinates.
  virtual void ButtonRect(cl::TRect& R);

  // The button painted now, on the window DC.
  void RepaintComboButton();

  win::HWND ListWindow = nullptr;
  TacAdapterPtr<TacComboListWnd> ListAdapter;

 private:
  bool IsSimple() const;
  void PaintComboButton(win::HDC DC);
  void SetUpList(cl::TMessage& Message);
  void OnPaint(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
  void PrepareCache();
};

}  // namespace skin
