/*
 * Keeps an action and the links that use it tied together from both ends. SetAction enters or
 * removes the link in the action's client list, and the action's destructor clears the back
 * pointer of the links still listed, so either side may be destroyed first. A run through a link
 * also lends the action a target component until the handler returns.
 */
#include "classlib/actnlist/BasicAction.h"

#include <algorithm>

namespace cl {

TBasicActionLink::~TBasicActionLink() { SetAction(nullptr); }

void TBasicActionLink::SetAction(TBasicAction* action) {
  if (action == m_action) return;
  if (m_action) m_action->UnRegisterChanges(this);
  m_action = action;
  if (m_action) m_action->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* target) {
  // The handler may free the client (and with it this link) or the action itself.
  TBasicAction* const action = m_action;
  if (!action) return false;
  // Watches m_lifetime, which dies with the action. The guard below uses only locals, because the
  // link itself may be gone when it runs.
  const std::weak_ptr<char> alive = action->m_lifetime;
  action->SetActionComponent(target);
  struct Reset {
    TBasicAction* action;
    const std::weak_ptr<char>& alive;
    ~Reset() {
      if (!alive.expired()) action->SetActionComponent(nullptr);
    }
  } reset{action, alive};
  return action->Execute();
}

bool TBasicActionLink::Update() { return m_action && m_action->Update(); }

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
  // Written directly: SetAction(nullptr) would call UnRegisterChanges and erase from m_clients
  // while this loop walks it.
  for (TBasicActionLink* link : m_clients) link->m_action = nullptr;
  m_clients.clear();
  if (m_actionComponent) m_actionComponent->RemoveFreeNotification(this);
}

// The handlers run from copies: a handler may free the action and with it the event.
bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  const TNotifyEvent handler = OnExecute;
  handler(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  const TNotifyEvent handler = OnUpdate;
  handler(this);
  return true;
}

void TBasicAction::SetActionComponent(TComponent* component) {
  if (component == m_actionComponent) return;
  if (m_actionComponent) RemoveFreeNotification(m_actionComponent);
  m_actionComponent = component;
  if (m_actionComponent) FreeNotification(m_actionComponent);
}

void TBasicAction::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == m_actionComponent) m_actionComponent = nullptr;
}

void TBasicAction::ForEachClient(const std::function<void(TBasicActionLink*)>& visit) {
  // Walks a copy, since a visit may alter m_clients. With links A, B and C, if A's visit destroys
  // B, the lookup no longer finds B and the walk goes on to C.
  const std::vector<TBasicActionLink*> clients = m_clients;
  for (TBasicActionLink* link : clients)
    if (std::find(m_clients.begin(), m_clients.end(), link) != m_clients.end()) visit(link);
}

void TBasicAction::Change() {
  ForEachClient([](TBasicActionLink* link) { link->Change(); });
}

void TBasicAction::RegisterChanges(TBasicActionLink* link) { m_clients.push_back(link); }

void TBasicAction::UnRegisterChanges(TBasicActionLink* link) {
  m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), link), m_clients.end());
}

}  // namespace cl
