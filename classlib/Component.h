#pragma once
// TComponent: an object with an owner, a name and a tag. The owner frees the components it owns, in
// reverse order of creation; a component that goes tells its owner (which tells the owner's other
// components) and every component that asked for free notification.
//
// Freeing runs BeforeDestruction, then tells every component the going one owns, directly or
// deeper, and every other component that asked for its free notification that it goes
// (BeforeComponentDestruction), while it is still whole; only then do the destructors run. A component that hooked into
// another (its window method, say) lets go of it there: by the time its Notification(opRemove) comes, or it is freed
// with its owner, only the TComponent part of the other is left.
//
// Making components: NewComponent<T>(owner, ...) for a component its owner frees (the pointer
// returned does not own), MakeComponent<T>(...) for one without owner (a TOwned, whose deleter runs
// BeforeDestruction first). Both call AfterConstruction once the object is complete. Every component
// class takes its owner as the first constructor argument.
#include <memory>
#include <stdexcept>
#include <vector>

#include "classlib/Persistent.h"
#include "platform/ScopeGuard.h"

namespace cl {

enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csWriting = 1u << 2,
  csDestroying = 1u << 3,
  csDesigning = 1u << 4,
  csAncestor = 1u << 5,
  csUpdating = 1u << 6,
  csFixups = 1u << 7,
  csFreeNotification = 1u << 8,
  csInline = 1u << 9,
};
using TComponentState = unsigned;

enum TOperation { opInsert, opRemove };

class TBasicAction;
class TComponent;

// Frees a component the library's way: BeforeDestruction (which marks it as going) runs before any
// destructor, so every destructor of the chain sees csDestroying.
struct TComponentDeleter {
  void operator()(TComponent* component) const;
};
template <typename T>
using TOwned = std::unique_ptr<T, TComponentDeleter>;

class TComponent : public TPersistent {
  CL_CLASS(TComponent, TPersistent)
 public:
  // Joins owner's components (the owner then frees this one). Notification(this, opInsert) goes to
  // the owner and its components while this object is still being built.
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  // Runs after the constructor of the most derived class (through NewComponent / MakeComponent).
  virtual void AfterConstruction() {}
  // Runs before the destructor of the most derived class; marks the component as going.
  virtual void BeforeDestruction() { Destroying(); }
  // component (an owner of this one, directly or further up, or one this one asked free
  // notification of) goes: its BeforeDestruction has run and none of its destructors yet. What this
  // one holds of it that needs more than its TComponent part is given back here.
  virtual void BeforeComponentDestruction(TComponent* component) { (void)component; }

  TComponent* Owner() const { return m_owner; }
  int ComponentCount() const { return static_cast<int>(m_components.size()); }
  // EListError "List index out of bounds (%d)" outside 0..ComponentCount - 1.
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // Case-insensitive search among the owned components; nullptr when absent.
  TComponent* FindComponent(const String& name) const;

  // Takes ownership of a component that has no owner; Notification(component, opInsert) follows.
  // Moving between owners: newOwner->InsertComponent(oldOwner->RemoveComponent(c)).
  void InsertComponent(TOwned<TComponent> component);
  // Gives up ownership after Notification(component, opRemove): the caller gets the component
  // (dropping the result frees it). Empty when component is not owned by this one.
  TOwned<TComponent> RemoveComponent(TComponent* component);
  // Frees every owned component, the last created first.
  void DestroyComponents();

  const String& Name() const { return m_name; }
  // An identifier or empty; unique among the owner's components without regard to case
  // (EComponentError otherwise).
  virtual void SetName(const String& name);
  std::intptr_t Tag() const { return m_tag; }
  void SetTag(std::intptr_t tag) { m_tag = tag; }

  TComponentState ComponentState() const { return m_state; }
  bool HasState(TComponentState flags) const { return (m_state & flags) != 0; }
  // The streaming of a form marks its components as loading, then calls Loaded on each once all
  // of them exist.
  void Loading() { m_state |= csLoading | csReading; }
  virtual void Loaded() { m_state &= ~(csLoading | csReading); }
  void SetDesigning(bool designing, bool setChildren = true);
  // Marks this component and its owned components as going.
  void Destroying();

  // Asks that this component be told (Notification opRemove) when component goes, and the other way
  // round.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // The default passes the news to every owned component, the last first.
  virtual void Notification(TComponent* component, TOperation operation);

  // An action that reached the application unhandled is offered to the components of its forms;
  // true when this one carried it out.
  virtual bool ExecuteAction(TBasicAction*) { return false; }

  TPersistent* GetOwner() const override { return m_owner; }

 private:
  friend struct TComponentDeleter;
  // Tells the owned components, the last first and each before its own, and then the other
  // components that asked for free notification that this one goes (BeforeComponentDestruction).
  void AnnounceDestruction();
  // Tells owner's components, and theirs, that this one goes.
  void AnnounceDestructionTo(const TComponent& owner);
  void ValidateRename(const TComponent* component, const String& currentName, const String& newName) const;
  void Adopt(TOwned<TComponent> component);
  // Forgets an owned component without freeing it or telling anyone.
  TOwned<TComponent> Detach(TComponent* component);

  TComponent* m_owner = nullptr;
  std::vector<TOwned<TComponent>> m_components;
  std::vector<TComponent*> m_freeNotifies;
  String m_name;
  std::intptr_t m_tag = 0;
  TComponentState m_state = 0;
};

template <typename T, typename... Args>
T* NewComponent(TComponent* owner, Args&&... args) {
  static_assert(std::is_base_of_v<TComponent, T>);
  if (!owner) throw std::invalid_argument("NewComponent needs an owner; use MakeComponent");
  // The constructor has put the object into owner's list; ownership lives there from now on.
  T* component = std::make_unique<T>(owner, std::forward<Args>(args)...).release();
  win::DismissableScopeGuard release([&] { owner->RemoveComponent(component); });  // frees it
  component->AfterConstruction();
  release.Dismiss();
  return component;
}

template <typename T, typename... Args>
TOwned<T> MakeComponent(Args&&... args) {
  static_assert(std::is_base_of_v<TComponent, T>);
  TOwned<T> component(std::make_unique<T>(nullptr, std::forward<Args>(args)...).release());
  component->AfterConstruction();
  return component;
}

bool IsValidIdent(const String& ident);

}  // namespace cl
