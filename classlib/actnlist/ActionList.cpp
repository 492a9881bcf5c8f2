/*
 * Connects actions with the list that can handle them centrally, and routes execution, updates and
 * shortcuts between the two. Membership is recorded on both sides, in the action's pointer and the
 * list's vector, and SetActionList changes both together. A handler reports success through its
 * Handled flag, which decides whether the next candidate is asked.
 */
#include "classlib/actnlist/ActionList.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/actnlist/Action.h"
#include "classlib/forms/Application.h"
#include "platform/window/MessageQueue.h"

namespace cl {

TContainedAction::TContainedAction(TComponent* owner) : TBasicAction(owner) {}

// Leaves the list, which would otherwise keep a pointer to a destroyed action.
TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TActionList* list) {
  if (list == m_actionList) return;
  // Leaves the old list before joining the new one, so an action is in one list at most; it joins
  // at the end.
  if (m_actionList) std::erase(m_actionList->m_actions, this);
  m_actionList = list;
  if (m_actionList) m_actionList->m_actions.push_back(this);
}

int TContainedAction::Index() const {
  if (!m_actionList) return -1;
  const auto& actions = m_actionList->m_actions;
  return static_cast<int>(std::find(actions.begin(), actions.end(), this) - actions.begin());
}

// Nobody nearer handled it: the application offers it to the components of its forms.
bool TContainedAction::Execute() {
  // Evaluation stops at the first that reports success. SendMessage returns only after the message
  // is processed, so passing this as a bare pointer works; a reply other than 1 counts as
  // unhandled.
  return (m_actionList && m_actionList->ExecuteAction(this)) || TBasicAction::Execute() ||
         (Application && Application->Handle() &&
          win::SendMessageA(Application->Handle(), CM_ACTIONEXECUTE, 0, reinterpret_cast<win::LPARAM>(this)) == 1);
}

bool TContainedAction::Update() { return (m_actionList && m_actionList->UpdateAction(this)) || TBasicAction::Update(); }

TActionList::TActionList(TComponent* owner) : TComponent(owner) {}

TActionList::~TActionList() {
  // Clears the pointers directly, since SetActionList would erase from the vector being walked.
  for (TContainedAction* action : m_actions) action->m_actionList = nullptr;
}

TContainedAction* TActionList::Actions(int index) const {
  if (index < 0 || index >= ActionCount()) throw EListError(Format(SListIndexError, {index}));
  return m_actions[static_cast<std::size_t>(index)];
}

bool TActionList::ExecuteAction(TBasicAction* action) {
  // Stays false without a handler, or when the handler leaves it alone.
  bool handled = false;
  CallEvent(OnExecute, action, handled);
  return handled;
}

bool TActionList::UpdateAction(TBasicAction* action) {
  bool handled = false;
  CallEvent(OnUpdate, action, handled);
  return handled;
}

bool TActionList::IsShortCut(TShortCut shortCut) {
  // Actions start out with scNone, so without this test a key with no shortcut would run the first
  // of them.
  if (shortCut == scNone) return false;
  for (TContainedAction* action : m_actions) {
    auto* custom = dynamic_cast<TCustomAction*>(action);
    // The first match settles the result: if it is disabled, later actions with the same shortcut
    // are not tried.
    if (custom && custom->ShortCut() == shortCut) return custom->Execute();
  }
  return false;
}

}  // namespace cl
