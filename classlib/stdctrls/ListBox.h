#pragma once
// TListBox over the "ListBox" window class. Items and ItemIndex survive the window; a selection
// made with mouse or keyboard raises OnClick.
#include <memory>

#include "classlib/controls/WinControl.h"
#include "classlib/stdctrls/ControlItems.h"

namespace cl {

class TListBox : public TWinControl {
  CL_CLASS(TListBox, TWinControl)
 public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;

  TStrings* Items() const { return m_items.get(); }
  void SetItems(const TStrings* items) { m_items->Assign(items); }
  // -1: no item.
  int ItemIndex();
  void SetItemIndex(int index);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void WndProc(TMessage& message) override;

 private:
  std::unique_ptr<TControlItems> m_items;
  int m_itemIndex = -1;
};

}  // namespace cl
