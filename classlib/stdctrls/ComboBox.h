#pragma once
// TComboBox over the "ComboBox" window class. Items and ItemIndex survive the window; picking an
// item in the list raises OnClick, then OnSelect (OnChange when there is no OnSelect); typing into
// a drop-down's field raises OnChange. Setting ItemIndex by code raises nothing.
#include <memory>

#include "classlib/controls/WinControl.h"
#include "classlib/stdctrls/ControlItems.h"

namespace cl {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
  CL_CLASS(TComboBox, TWinControl)
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;

  TComboBoxStyle Style() const { return m_style; }
  void SetStyle(TComboBoxStyle style);
  TStrings* Items() const { return m_items.get(); }
  void SetItems(const TStrings* items) { m_items->Assign(items); }
  // -1: no item.
  int ItemIndex();
  void SetItemIndex(int index);
  // How many items the dropped list shows at once.
  int DropDownCount() const { return m_dropDownCount; }
  void SetDropDownCount(int count);
  bool DroppedDown();
  void SetDroppedDown(bool value);
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void WndProc(TMessage& message) override;
  virtual void Change();
  virtual void Select();

 private:
  // Gives the window the height of its dropped list.
  void AdjustDropDown();

  TComboBoxStyle m_style = csDropDown;
  std::unique_ptr<TControlItems> m_items;
  int m_itemIndex = -1;
  int m_dropDownCount = 8;
};

}  // namespace cl
