/*
 * Ties helper objects to components through an owning vector ordered by component address. Find
 * and Insert both rest on the binary search in Search. The notification requested in the
 * constructor later leads to Release, which ends the helper along with its component.
 */
#include "unicode/WideComponentHelper.h"

#include <algorithm>
#include <functional>

#include "unicode/UniErrors.h"

namespace uni {

TWideComponentHelper::TWideComponentHelper(cl::TComponent* owner) : cl::TComponent(owner) {
  throw EUniInternalError("Unicode Layer Internal Error: TWideComponentHelper.Create should never be encountered.");
}

// The owner is ignored and the base gets none, as the list alone owns the helper; a second owner
// would free it again.
TWideComponentHelper::TWideComponentHelper(cl::TComponent* /*owner*/, cl::TComponent* component,
                                           TWideComponentHelperList* list)
    : cl::TComponent(nullptr), m_component(component), m_list(list) {
  if (!component || !list)
    throw EUniInternalError("Unicode Layer Internal Error: TWideComponentHelper.Create should never be encountered.");
  // Without this request the helper could outlive its component, and its stale address could match
  // a later component placed there.
  component->FreeNotification(this);
}

void TWideComponentHelper::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TComponent::Notification(component, operation);
  if (operation != cl::opRemove || component != m_component) return;
  m_component = nullptr;
  // Frees this object: nothing of it may be touched afterwards.
  m_list->Release(this);
}

TWideComponentHelperList::~TWideComponentHelperList() {
  // The last first, as an owner frees its components.
  while (!m_items.empty()) m_items.pop_back();
}

TWideComponentHelperList::SearchResult TWideComponentHelperList::Search(const cl::TComponent* component) const {
  // std::less orders unrelated pointers consistently, which the built-in comparison does not
  // promise.
  const std::less<const cl::TComponent*> below;
  int low = 0;
  int high = Count() - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const cl::TComponent* key = Items(middle)->Component();
    if (below(key, component))
      low = middle + 1;
    else if (below(component, key))
      high = middle - 1;
    else
      return {true, middle};
  }
  // low is now the insertion place. With keys 10, 20, 30 and 25 sought, middle 1 moves low to 2,
  // middle 2 moves high to 1, and index 2 lies between 20 and 30.
  return {false, low};
}

TWideComponentHelper* TWideComponentHelperList::Find(const cl::TComponent* component) const {
  const SearchResult result = Search(component);
  return result.Found ? Items(result.Index) : nullptr;
}

void TWideComponentHelperList::Insert(cl::TOwned<TWideComponentHelper> helper) {
  const SearchResult result = Search(helper->Component());
  if (result.Found) throw EUniInternalError("Unicode Layer Internal Error: a component has two helpers of one kind.");
  m_items.insert(m_items.begin() + result.Index, std::move(helper));
}

void TWideComponentHelperList::Release(TWideComponentHelper* helper) {
  // Searched by the helper's own address: Notification has already cleared its component, so the
  // sorted search could not find it.
  const auto it =
      std::find_if(m_items.begin(), m_items.end(), [helper](const auto& item) { return item.get() == helper; });
  if (it == m_items.end()) return;
  // Out of the list before it goes, so that its destruction never sees itself listed.
  cl::TOwned<TWideComponentHelper> doomed = std::move(*it);
  m_items.erase(it);
}

}  // namespace uni
