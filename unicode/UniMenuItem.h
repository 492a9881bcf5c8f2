#pragma once
// TUniMenuItem: a menu item with a wide caption and hint. The class library builds the platform
// menu from its 8-bit caption; the item then writes its wide caption (with the tab and the wide
// shortcut text) into its entry, again whenever the entry is made anew or the keyboard layout
// changes, and draws it wide when the menu is owner-drawn.
#include "classlib/menus/MenuItem.h"
#include "platform/system/KeyboardLayout.h"

namespace uni {

class TUniMenuItem : public cl::TMenuItem {
  CL_CLASS(TUniMenuItem, cl::TMenuItem)
 public:
  using cl::TMenuItem::TMenuItem;

  // In step with the class library's caption; an accelerator that it moved moves here too.
  cl::WideString Caption() const;
  void SetCaption(const cl::WideString& caption);
  cl::WideString Hint() const;
  void SetHint(const cl::WideString& hint);

  void Loaded() override;
  void DefineProperties(cl::TFiler* filer) override;
  // Also writes the captions again when the keyboard layout changed since they were last written.
  void InitiateAction() override;

 protected:
  void ActionChange(cl::TBasicAction* sender, bool checkDefaults) override;
  std::unique_ptr<cl::TMenuActionLink> CreateActionLink() override;
  void EntryCreated(win::HMENU menu) override;
  win::SIZE CaptionExtent(cl::TCanvas* canvas) const override;
  void DrawCaption(win::HDC dc, win::RECT& rect, win::UINT format) const override;

 private:
  // Puts the wide caption and, after a tab, the wide shortcut text into the entry when it differs.
  void WriteCaption();

  mutable cl::WideString m_caption;
  mutable cl::WideString m_hint;
  win::HKL m_keyboardLayout = nullptr;
  win::HMENU m_entryMenu = nullptr;  // the platform menu holding this item's entry
};

}  // namespace uni
