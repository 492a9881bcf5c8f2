/*
 * Passes an action's new property values on to a menu item, property by property, while the item
 * still follows the action. Each test asks the base link and then compares the item's present
 * value with the action's. No flag records a broken link: an item given a differing value stops
 * following, and follows again once the two values are equal.
 */
#include "classlib/menus/MenuActionLink.h"

#include "classlib/menus/Hotkeys.h"
#include "classlib/menus/MenuItem.h"

namespace cl {

TMenuActionLink::TMenuActionLink(TMenuItem* client) : TActionLink(client), m_item(client) {}

bool TMenuActionLink::IsCaptionLinked() const {
  return TActionLink::IsCaptionLinked() && AnsiSameCaption(m_item->Caption(), CustomAction()->Caption());
}
bool TMenuActionLink::IsCheckedLinked() const {
  return TActionLink::IsCheckedLinked() && m_item->Checked() == CustomAction()->Checked();
}
bool TMenuActionLink::IsEnabledLinked() const {
  return TActionLink::IsEnabledLinked() && m_item->Enabled() == CustomAction()->Enabled();
}
bool TMenuActionLink::IsHintLinked() const {
  return TActionLink::IsHintLinked() && m_item->Hint() == CustomAction()->Hint();
}
bool TMenuActionLink::IsImageIndexLinked() const {
  return TActionLink::IsImageIndexLinked() && m_item->ImageIndex() == CustomAction()->ImageIndex();
}
bool TMenuActionLink::IsShortCutLinked() const {
  return TActionLink::IsShortCutLinked() && m_item->ShortCut() == CustomAction()->ShortCut();
}
bool TMenuActionLink::IsVisibleLinked() const {
  return TActionLink::IsVisibleLinked() && m_item->Visible() == CustomAction()->Visible();
}

// Has to run while the action still holds its old caption. With both at "Open", a new "Close"
// passes the test and is written; had the action changed first, the two would differ and the item
// would be left behind. The other setters rest on the same order.
void TMenuActionLink::SetCaption(const String& value) {
  if (IsCaptionLinked()) m_item->SetCaption(value);
}
void TMenuActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) m_item->SetChecked(value);
}
void TMenuActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) m_item->SetEnabled(value);
}
void TMenuActionLink::SetHint(const String& value) {
  if (IsHintLinked()) m_item->SetHint(value);
}
void TMenuActionLink::SetImageIndex(int value) {
  if (IsImageIndexLinked()) m_item->SetImageIndex(value);
}
void TMenuActionLink::SetShortCut(TShortCut value) {
  if (IsShortCutLinked()) m_item->SetShortCut(value);
}
void TMenuActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) m_item->SetVisible(value);
}

}  // namespace cl
