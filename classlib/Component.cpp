#include "classlib/Component.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/SysUtils.h"
#include "platform/ScopeGuard.h"

namespace cl {

void TComponentDeleter::operator()(TComponent* component) const {
  component->BeforeDestruction();
  component->AnnounceDestruction();
  std::default_delete<TComponent>()(component);
}

bool IsValidIdent(const String& ident) {
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (ident.empty() || !alpha(ident[0])) return false;
  return std::all_of(ident.begin() + 1, ident.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner) {
  // The owner's list takes this object as it is being built; should a notification fail, the
  // list lets go again before the exception leaves (the caller's new frees the memory).
  if (!owner) return;
  win::DismissableScopeGuard letGo([&] {
    if (m_owner) owner->Detach(this).release();
  });
  owner->Adopt(TOwned<TComponent>(this));
  letGo.Dismiss();
}

TComponent::~TComponent() {
  Destroying();
  while (!m_freeNotifies.empty()) {
    TComponent* other = m_freeNotifies.back();
    m_freeNotifies.pop_back();
    std::erase(other->m_freeNotifies, this);
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  // Already going: the owner's list only lets go of this object.
  if (m_owner) m_owner->RemoveComponent(this).release();
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError(Format(SListIndexError, {index}));
  return m_components[static_cast<std::size_t>(index)].get();
}

int TComponent::ComponentIndex() const {
  if (!m_owner) return -1;
  const auto& list = m_owner->m_components;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

TComponent* TComponent::FindComponent(const String& name) const {
  if (name.empty()) return nullptr;
  for (const auto& component : m_components)
    if (SameText(component->m_name, name)) return component.get();
  return nullptr;
}

void TComponent::ValidateRename(const TComponent* component, const String& currentName, const String& newName) const {
  if (component && !SameText(currentName, newName) && component->m_owner == this && FindComponent(newName))
    throw EComponentError(Format(SDuplicateName, {newName}));
}

void TComponent::SetName(const String& name) {
  if (name == m_name) return;
  if (!name.empty() && !IsValidIdent(name)) throw EComponentError(Format(SInvalidName, {name}));
  if (m_owner) m_owner->ValidateRename(this, m_name, name);
  m_name = name;
}

void TComponent::Adopt(TOwned<TComponent> component) {
  TComponent* added = component.get();
  added->m_owner = this;
  m_components.push_back(std::move(component));
  if (HasState(csDesigning)) added->SetDesigning(true);
  Notification(added, opInsert);
}

void TComponent::InsertComponent(TOwned<TComponent> component) {
  if (!component) return;
  if (FindComponent(component->m_name)) throw EComponentError(Format(SDuplicateName, {component->m_name}));
  TComponent* added = component.get();
  win::DismissableScopeGuard release([&] { Detach(added); });  // frees it: the caller handed it over
  Adopt(std::move(component));
  release.Dismiss();
}

TOwned<TComponent> TComponent::Detach(TComponent* component) {
  const auto it = std::find_if(m_components.begin(), m_components.end(),
                               [&](const auto& owned) { return owned.get() == component; });
  if (it == m_components.end()) return nullptr;
  TOwned<TComponent> detached = std::move(*it);
  m_components.erase(it);
  detached->m_owner = nullptr;
  return detached;
}

TOwned<TComponent> TComponent::RemoveComponent(TComponent* component) {
  // Looked up by address before it is touched: a component freed earlier is simply not found.
  const bool owned =
      std::any_of(m_components.begin(), m_components.end(), [&](const auto& kept) { return kept.get() == component; });
  if (!component || !owned) return nullptr;
  Notification(component, opRemove);
  return Detach(component);
}

void TComponent::DestroyComponents() {
  while (!m_components.empty()) {
    TComponent* last = m_components.back().get();
    // Only a component that asked for it has its going announced to the others here.
    TOwned<TComponent> doomed = last->HasState(csFreeNotification) ? RemoveComponent(last) : Detach(last);
    doomed.reset();
  }
}

void TComponent::SetDesigning(bool designing, bool setChildren) {
  if (designing)
    m_state |= csDesigning;
  else
    m_state &= ~csDesigning;
  if (setChildren)
    for (const auto& component : m_components) component->SetDesigning(designing, true);
}

void TComponent::AnnounceDestruction() {
  AnnounceDestructionTo(*this);
  const std::vector<TComponent*> others = m_freeNotifies;
  for (TComponent* other : others) {
    // One of its own has heard it already; one that let go meanwhile hears nothing.
    if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), other) == m_freeNotifies.end()) continue;
    bool own = false;
    for (const TComponent* owner = other->m_owner; owner && !own; owner = owner->m_owner) own = owner == this;
    if (!own) other->BeforeComponentDestruction(this);
  }
}

void TComponent::AnnounceDestructionTo(const TComponent& owner) {
  // The lists may shrink while the news goes round: each step goes on below the end they have then.
  for (int i = owner.ComponentCount() - 1; i >= 0; i = std::min(i, owner.ComponentCount()) - 1) {
    TComponent* component = owner.m_components[static_cast<std::size_t>(i)].get();
    component->BeforeComponentDestruction(this);
    if (i < owner.ComponentCount() && owner.m_components[static_cast<std::size_t>(i)].get() == component)
      AnnounceDestructionTo(*component);
  }
}

void TComponent::Destroying() {
  if (HasState(csDestroying)) return;
  m_state |= csDestroying;
  for (const auto& component : m_components) component->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  // Components of one owner hear of each other through the owner already.
  if (!m_owner || component->m_owner != m_owner) {
    if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), component) == m_freeNotifies.end()) {
      m_freeNotifies.push_back(component);
      component->FreeNotification(this);
    }
  }
  m_state |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  std::erase(m_freeNotifies, component);
  std::erase(component->m_freeNotifies, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component) RemoveFreeNotification(component);
  // The list may shrink while the news goes round: each step goes on below the end it has then.
  for (int i = ComponentCount() - 1; i >= 0; i = std::min(i, ComponentCount()) - 1)
    m_components[static_cast<std::size_t>(i)]->Notification(component, operation);
}

}  // namespace cl
