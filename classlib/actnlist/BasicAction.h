#pragma once
// TBasicAction: a command that controls and menu items run instead of a click handler of their
// own. Each client reaches its action through a link; the action tells its links when it changes
// and cuts them loose when it is freed, so a client never holds a dangling action.
#include <functional>
#include <memory>
#include <vector>

#include "classlib/Component.h"

namespace cl {

class TBasicAction;

class TBasicActionLink {
 public:
  explicit TBasicActionLink(TObject* client) : m_client(client) {}
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;
  virtual ~TBasicActionLink();

  TObject* Client() const { return m_client; }
  TBasicAction* Action() const { return m_action; }
  void SetAction(TBasicAction* action);

  // Runs the action on behalf of target, which is the action's ActionComponent meanwhile.
  virtual bool Execute(TComponent* target = nullptr);
  virtual bool Update();

 protected:
  friend class TBasicAction;
  // The action changed in a way the client may want to see.
  virtual void Change() {}

 private:
  TObject* m_client;
  TBasicAction* m_action = nullptr;
};

class TBasicAction : public TComponent {
  CL_CLASS(TBasicAction, TComponent)
 public:
  explicit TBasicAction(TComponent* owner);
  ~TBasicAction() override;

  // False when nobody handled it.
  virtual bool Execute();
  virtual bool Update();

  // The client that runs the action at the moment, nil outside a run through a link.
  TComponent* ActionComponent() const { return m_actionComponent; }
  void SetActionComponent(TComponent* component);
  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 protected:
  // Every link that is still registered when its turn comes (a client may drop its link meanwhile).
  void ForEachClient(const std::function<void(TBasicActionLink*)>& visit);
  void Change();

 private:
  friend class TBasicActionLink;
  void RegisterChanges(TBasicActionLink* link);
  void UnRegisterChanges(TBasicActionLink* link);

  std::vector<TBasicActionLink*> m_clients;
  TComponent* m_actionComponent = nullptr;
  // Expires with the action: a run can tell whether its handler freed the action.
  std::shared_ptr<char> m_lifetime = std::make_shared<char>();
};

// How a client takes an action: through its link, made by create on first use; no action drops
// the link. changed(action, loading) lets the client take over what the action shows.
template <class Link, class Create, class Changed>
void LinkAction(std::unique_ptr<Link>& link, TBasicAction* action, Create create, Changed changed) {
  if (!action) {
    link.reset();
    return;
  }
  if (!link) link = create();
  link->SetAction(action);
  changed(action, action->HasState(csLoading));
}

}  // namespace cl
