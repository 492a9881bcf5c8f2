#pragma once
// TList: an ordered list of untyped pointers (nil entries allowed). The list does not own them.
#include <vector>

#include "classlib/Object.h"

namespace cl {

class TList : public TObject {
  CL_CLASS(TList, TObject)
 public:
  // Index errors raise EListError "List index out of bounds (%d)".
  int Count() const { return static_cast<int>(m_items.size()); }
  // Growing fills with nil; EListError "List count out of bounds (%d)" below 0.
  void SetCount(int count);
  void* Items(int index) const;
  void SetItem(int index, void* item);
  template <typename T>
  T* ItemAs(int index) const {
    return static_cast<T*>(Items(index));
  }

  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  // Removes the first occurrence; its former index or -1.
  int Remove(void* item);
  // Removes the first occurrence and returns it (nil when absent).
  void* Extract(void* item);
  void Clear() { m_items.clear(); }
  int IndexOf(const void* item) const;
  void Exchange(int index1, int index2);
  void Move(int currentIndex, int newIndex);
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  // Drops the nil entries.
  void Pack();

 private:
  void CheckIndex(int index, int limit) const;

  std::vector<void*> m_items;
};

}  // namespace cl
