#pragma once
// TMainMenu: a form's menu bar. AttachTo puts it on a form, whose own window method then hands the
// menu's messages to the menu (so a replaced WindowProc in front of it sees them first); a change of
// the items shows on the bar at once.
#include <vector>

#include "classlib/menus/Menu.h"

namespace cl {

class TCustomForm;

class TMainMenu : public TMenu {
  CL_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  void AttachTo(TCustomForm* form);
  TCustomForm* Form() const { return m_form; }

  // Shows another menu's items among this one's by GroupIndex (an MDI form takes in the menu of its
  // active child), on one bar at a time and never on a bar whose items this one shows (this one
  // leaves that bar); Unmerge takes them out again. Commands of merged items reach their own items,
  // and a change of the merged menu shows on this bar at once.
  void Merge(TMainMenu* menu);
  void Unmerge(TMainMenu* menu);
  TMainMenu* Merged() const { return m_merged; }
  // A menu message for this menu's items or the merged menu's, handled; false for any other.
  bool DispatchBarMessage(TMessage& message);
  // The visible items in the order the menu bar shows them, the merged menu's among them.
  std::vector<TMenuItem*> BarItems() const;

 protected:
  win::HMENU CreateMenuHandle() override;
  void FillHandle(win::HMENU menu) override;
  void MenuChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Detach();

  TCustomForm* m_form = nullptr;
  TMainMenu* m_merged = nullptr;
  // The menu whose bar shows this one's items.
  TMainMenu* m_mergedInto = nullptr;
};

}  // namespace cl
