#pragma once
// TToolBar over the "ToolbarWindow32" window class, and its buttons (TToolButton). A button joins
// the bar by taking it as parent, in the order the buttons join; the window places the buttons and
// each button's bounds follow the place it got. The window handles the mouse: a click raises the
// button's OnClick, a check button's Down follows the window's checked state, and a drop-down
// button (or a button with a menu) drops its menu below itself.
#include <vector>

#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"

namespace cl {

class TCustomImageList;
class TMenuItem;
class TPopupMenu;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator };

class TToolButton : public TGraphicControl {
  CL_CLASS(TToolButton, TGraphicControl)
 public:
  explicit TToolButton(TComponent* owner);
  ~TToolButton() override;

  TToolBar* ToolBar() const { return m_toolBar; }
  void SetToolBar(TToolBar* bar);
  void SetParent(TWinControl* parent) override;
  // Position among the bar's buttons; -1 off a bar.
  int Index() const;

  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int index);
  TToolButtonStyle Style() const { return m_style; }
  void SetStyle(TToolButtonStyle style);
  bool Down() const { return m_down; }
  void SetDown(bool down);
  // A grouped check button stays down once pressed and lets the others of its group up; a group
  // is a run of neighbouring grouped check buttons.
  bool Grouped() const { return m_grouped; }
  void SetGrouped(bool grouped);
  TPopupMenu* DropdownMenu() const { return m_dropdownMenu; }
  void SetDropdownMenu(TPopupMenu* menu);
  // The button takes the item's caption and Enabled; a click drops the item's entries or, without
  // entries, runs the item when the button has no OnClick of its own.
  TMenuItem* MenuItem() const { return m_menuItem; }
  void SetMenuItem(TMenuItem* item);

  // A separator keeps the width it is given; other buttons take the place the bar gives them.
  void SetBounds(int left, int top, int width, int height) override;
  void Click() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void WndProc(TMessage& message) override;

 private:
  friend class TToolBar;

  TToolBar* m_toolBar = nullptr;
  int m_imageIndex = -1;
  TToolButtonStyle m_style = tbsButton;
  bool m_down = false;
  bool m_grouped = false;
  int m_separatorWidth = 8;
  TPopupMenu* m_dropdownMenu = nullptr;
  TMenuItem* m_menuItem = nullptr;
};

class TToolBar : public TWinControl {
  CL_CLASS(TToolBar, TWinControl)
 public:
  explicit TToolBar(TComponent* owner);
  ~TToolBar() override;

  int ButtonCount() const { return static_cast<int>(m_buttons.size()); }
  // EListError outside 0..ButtonCount - 1.
  TToolButton* Buttons(int index) const;

  TCustomImageList* Images() const { return m_images; }
  void SetImages(TCustomImageList* list);
  TCustomImageList* HotImages() const { return m_hotImages; }
  void SetHotImages(TCustomImageList* list);
  TCustomImageList* DisabledImages() const { return m_disabledImages; }
  void SetDisabledImages(TCustomImageList* list);
  // The least size of a button; captions or larger images may need more.
  int ButtonWidth() const { return m_buttonWidth; }
  void SetButtonWidth(int width);
  int ButtonHeight() const { return m_buttonHeight; }
  void SetButtonHeight(int height);
  bool ShowCaptions() const { return m_showCaptions; }
  void SetShowCaptions(bool value);
  bool Flat() const { return m_flat; }
  void SetFlat(bool value);
  // Captions right of the images instead of below them.
  bool List() const { return m_list; }
  void SetList(bool value);
  // Buttons that do not fit go on to a new row.
  bool Wrapable() const { return m_wrapable; }
  void SetWrapable(bool value);

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;

 private:
  friend class TToolButton;
  void InsertButton(TToolButton* button);
  void RemoveButton(TToolButton* button);
  void SetImageList(TCustomImageList*& field, TCustomImageList* list);
  // Hands every button to the window again.
  void RebuildButtons();
  // Hands one button's look (state, style, image, text) to the window.
  void UpdateButton(TToolButton* button);
  // Moves each button to the place the window gave it.
  void PlaceButtons();
  // Reads the checked states back after the window changed them.
  void ReadDownStates();
  void ButtonCommand(int index);
  void DropDown(TToolButton* button);
  void SendImageLists();

  std::vector<TToolButton*> m_buttons;
  TCustomImageList* m_images = nullptr;
  TCustomImageList* m_hotImages = nullptr;
  TCustomImageList* m_disabledImages = nullptr;
  int m_buttonWidth = 23;
  int m_buttonHeight = 22;
  bool m_showCaptions = false;
  bool m_flat = false;
  bool m_list = false;
  bool m_wrapable = true;
  bool m_placing = false;
};

}  // namespace cl
