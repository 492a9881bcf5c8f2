/*
 * Puts a menu's items on a form's bar and can mix a second menu's items among them. The links
 * m_merged and m_mergedInto mirror each other, so a change in the merged menu travels up to the
 * menu whose bar shows it and on to that menu's form. Merge sets both links before it rebuilds the
 * bar, and BarItems gives the order in which FillHandle appends the entries.
 */
#include "classlib/menus/MainMenu.h"

#include "classlib/forms/Form.h"
#include "classlib/menus/MenuMerge.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/Menus.h"

namespace cl {

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
  // The links go first: the merged menu forgets this one, then the host rebuilds its bar without
  // these items while they still exist.
  if (m_merged) m_merged->m_mergedInto = nullptr;
  if (m_mergedInto) m_mergedInto->Unmerge(this);
  Detach();
}

win::HMENU TMainMenu::CreateMenuHandle() { return win::CreateMenu(); }

void TMainMenu::AttachTo(TCustomForm* form) {
  if (form == m_form) return;
  // A menu sits on one form at a time, so it leaves the old one first; a null form just detaches
  // it.
  Detach();
  if (!form) return;
  m_form = form;
  form->FreeNotification(this);
  form->SetMainMenu(this);
  form->SetMenuHandle(Handle());
}

bool TMainMenu::DispatchBarMessage(TMessage& message) {
  // The merged menu is asked second, since each menu accepts only its own items. One level is
  // enough, because BarItems takes no deeper ones either.
  return DispatchMenuMessage(message) || (m_merged && m_merged->DispatchMenuMessage(message));
}

void TMainMenu::Detach() {
  if (!m_form) return;
  TCustomForm* form = m_form;
  // Cleared before the form is called, so that anything calling back finds this menu already
  // detached.
  m_form = nullptr;
  if (form->Menu() == this) form->SetMainMenu(nullptr);
  if (!form->HasState(csDestroying)) form->SetMenuHandle(nullptr);
  form->RemoveFreeNotification(this);
}

void TMainMenu::MenuChanged() {
  if (HasState(csDestroying)) return;
  TMenu::MenuChanged();
  // The bar that shows these items holds their popups, which went with the handle.
  if (m_mergedInto) m_mergedInto->MenuChanged();
  if (!m_form) return;
  m_form->SetMenuHandle(Handle());
  // A form without a window has no bar to redraw yet; it keeps the handle just set.
  if (m_form->HandleAllocated()) m_form->Perform(CM_MENUCHANGED, 0, 0);
}

void TMainMenu::Merge(TMainMenu* menu) {
  if (menu == m_merged || menu == this) return;
  if (m_merged) {
    m_merged->m_mergedInto = nullptr;
    m_merged->RemoveFreeNotification(this);
  }
  // A menu shows on one bar at a time, so its former host drops it and rebuilds before the new
  // links are made.
  if (menu && menu->m_mergedInto) menu->m_mergedInto->Unmerge(menu);
  // A bar that shows, however far up, this one's items is not shown on this one's bar in turn: the
  // ring would pass each change round for ever. This one leaves the bar it is on instead.
  for (const TMainMenu* up = m_mergedInto; menu && up; up = up->m_mergedInto)
    if (up == menu) {
      // If A shows B and B now merges A, the walk up from B meets A, and A drops B before B takes
      // A in. The loop must stop there, because the links it follows have just changed.
      m_mergedInto->Unmerge(this);
      break;
    }
  m_merged = menu;
  if (m_merged) {
    m_merged->m_mergedInto = this;
    m_merged->FreeNotification(this);
  }
  MenuChanged();
}

void TMainMenu::Unmerge(TMainMenu* menu) {
  // Null, or a menu that is not the merged one, changes nothing.
  if (menu && menu == m_merged) Merge(nullptr);
}

namespace {
std::vector<TMenuItem*> VisibleItems(const TMenu& menu) {
  std::vector<TMenuItem*> items;
  for (int i = 0; i < menu.Items()->Count(); ++i)
    if (menu.Items()->Items(i)->Visible()) items.push_back(menu.Items()->Items(i));
  return items;
}

std::vector<int> GroupsOf(const std::vector<TMenuItem*>& items) {
  std::vector<int> groups;
  for (const TMenuItem* item : items) groups.push_back(item->GroupIndex());
  return groups;
}
}  // namespace

std::vector<TMenuItem*> TMainMenu::BarItems() const {
  const std::vector<TMenuItem*> own = VisibleItems(*this);
  if (!m_merged) return own;
  const std::vector<TMenuItem*> other = VisibleItems(*m_merged);
  std::vector<TMenuItem*> items;
  // The merge works on positions in the two visible lists, so groups and items have to come from
  // the same lists. An entry from the other menu with index 1 is the second visible item there,
  // hidden ones not counted.
  for (const TMergedEntry& entry : MergeByGroupIndex(GroupsOf(own), GroupsOf(other)))
    items.push_back((entry.FromOther ? other : own)[static_cast<std::size_t>(entry.Index)]);
  return items;
}

void TMainMenu::FillHandle(win::HMENU menu) {
  if (!m_merged) return TMenu::FillHandle(menu);
  // Items of the merged menu keep that menu's owner-draw setting, whatever this one has.
  for (TMenuItem* item : BarItems())
    AppendEntry(menu, item, item->GetParentMenu() == m_merged ? m_merged->OwnerDraw() : OwnerDraw());
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == m_form) {
    m_form = nullptr;  // its window method goes with it
  }
  // The bar still holds the departing menu's entries, so it is rebuilt through Merge and not just
  // unlinked.
  if (operation == opRemove && component == m_merged) Merge(nullptr);
  if (operation == opRemove && component == m_mergedInto) m_mergedInto = nullptr;
}

}  // namespace cl
