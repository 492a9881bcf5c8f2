/*
 * Spreads changes of an action's properties to the controls or other clients linked to it. The
 * setters share one routine that passes the new value to the links, stores it and then reports the
 * change; running the action refreshes its state first.
 */
#include "classlib/actnlist/Action.h"

namespace cl {

// Null when the link's action is of a plainer class without these properties, which makes the
// tests below answer false.
TCustomAction* TActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(Action()); }

bool TActionLink::IsCaptionLinked() const { return CustomAction() != nullptr; }
bool TActionLink::IsCheckedLinked() const { return CustomAction() != nullptr; }
bool TActionLink::IsEnabledLinked() const { return CustomAction() != nullptr; }
bool TActionLink::IsHintLinked() const { return CustomAction() != nullptr; }
bool TActionLink::IsImageIndexLinked() const { return CustomAction() != nullptr; }
bool TActionLink::IsShortCutLinked() const { return CustomAction() != nullptr; }
bool TActionLink::IsVisibleLinked() const { return CustomAction() != nullptr; }

TCustomAction::TCustomAction(TComponent* owner) : TContainedAction(owner) {}

// The order matters: links compare their client with the action's current value, so the field is
// stored after the loop. When a caption goes from "Open" to "Save", Caption() still returns "Open"
// while the links run. An equal value returns early, with no client touched and no Change.
template <class V, class Setter>
void TCustomAction::Propagate(V& field, const V& value, Setter set) {
  if (field == value) return;
  ForEachClient([&](TBasicActionLink* client) {
    // Links of other kinds have no such setters and are passed over.
    if (auto* link = dynamic_cast<TActionLink*>(client)) (link->*set)(value);
  });
  field = value;
  Change();
}

void TCustomAction::SetCaption(const String& value) { Propagate(m_caption, value, &TActionLink::SetCaption); }
void TCustomAction::SetChecked(bool value) { Propagate(m_checked, value, &TActionLink::SetChecked); }
void TCustomAction::SetEnabled(bool value) { Propagate(m_enabled, value, &TActionLink::SetEnabled); }
void TCustomAction::SetHint(const String& value) { Propagate(m_hint, value, &TActionLink::SetHint); }
void TCustomAction::SetImageIndex(int value) { Propagate(m_imageIndex, value, &TActionLink::SetImageIndex); }
void TCustomAction::SetShortCut(TShortCut value) { Propagate(m_shortCut, value, &TActionLink::SetShortCut); }
void TCustomAction::SetVisible(bool value) { Propagate(m_visible, value, &TActionLink::SetVisible); }

void TCustomAction::Assign(const TPersistent* source) {
  const auto* action = dynamic_cast<const TCustomAction*>(source);
  if (!action) {
    TContainedAction::Assign(source);
    return;
  }
  // Goes through the setters so that this action's own clients follow; the handlers below are
  // plain fields and are copied directly.
  SetCaption(action->m_caption);
  SetChecked(action->m_checked);
  SetEnabled(action->m_enabled);
  SetHint(action->m_hint);
  SetImageIndex(action->m_imageIndex);
  SetShortCut(action->m_shortCut);
  SetVisible(action->m_visible);
  OnExecute = action->OnExecute;
  OnUpdate = action->OnUpdate;
}

bool TCustomAction::Execute() {
  // The update handler may switch m_enabled, so it has to run before the test; its result does not
  // matter here.
  Update();
  return m_enabled && TContainedAction::Execute();
}

}  // namespace cl
