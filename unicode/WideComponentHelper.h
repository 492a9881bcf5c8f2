#pragma once
// A helper object that keeps wide values for a component of the class library. Helpers of one kind
// live in a list sorted by component address; a helper goes when its component goes.
#include <vector>

#include "classlib/Component.h"

namespace uni {

class TWideComponentHelperList;

class TWideComponentHelper : public cl::TComponent {
  CL_CLASS(TWideComponentHelper, cl::TComponent)
 public:
  // Helpers are made only for a component and a list (MakeWideComponentHelper); this raises
  // EUniInternalError.
  explicit TWideComponentHelper(cl::TComponent* owner);
  TWideComponentHelper(cl::TComponent* owner, cl::TComponent* component, TWideComponentHelperList* list);

  cl::TComponent* Component() const { return m_component; }

  void Notification(cl::TComponent* component, cl::TOperation operation) override;

 private:
  cl::TComponent* m_component = nullptr;
  TWideComponentHelperList* m_list = nullptr;
};

// Owns its helpers; kept sorted by their components' addresses.
class TWideComponentHelperList {
 public:
  TWideComponentHelperList() = default;
  TWideComponentHelperList(const TWideComponentHelperList&) = delete;
  TWideComponentHelperList& operator=(const TWideComponentHelperList&) = delete;
  ~TWideComponentHelperList();

  int Count() const { return static_cast<int>(m_items.size()); }
  TWideComponentHelper* Items(int index) const { return m_items[static_cast<std::size_t>(index)].get(); }

  struct SearchResult {
    bool Found;
    int Index;  // where the component's helper is, or would be inserted
  };
  SearchResult Search(const cl::TComponent* component) const;
  // The component's helper; nullptr when it has none.
  TWideComponentHelper* Find(const cl::TComponent* component) const;

  // Takes a new helper at its sorted place.
  void Insert(cl::TOwned<TWideComponentHelper> helper);
  // Frees helper.
  void Release(TWideComponentHelper* helper);

 private:
  std::vector<cl::TOwned<TWideComponentHelper>> m_items;
};

// Makes the helper of type T for component and files it in list.
template <class T, class... Args>
T* MakeWideComponentHelper(cl::TComponent* component, TWideComponentHelperList& list, Args&&... args) {
  auto helper = cl::MakeComponent<T>(component, &list, std::forward<Args>(args)...);
  T* result = helper.get();
  list.Insert(std::move(helper));
  return result;
}

}  // namespace uni
