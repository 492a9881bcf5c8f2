#pragma once
// TStringList: the string list that stores its items, optionally sorted. Objects hung on the items
// are not owned by the list.
#include <vector>

#include "classlib/Strings.h"

namespace cl {

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
  CL_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;
  TStringList(std::initializer_list<String> lines);

  int Count() const override { return static_cast<int>(m_items.size()); }
  String Strings(int index) const override;
  TObject* Objects(int index) const override;
  // SetString and Insert are not allowed while Sorted (EStringListError).
  void SetString(int index, const String& s) override;
  void SetObject(int index, TObject* object) override;
  void Insert(int index, const String& s) override;
  void Delete(int index) override;
  void Clear() override;
  // While Sorted, Add puts the string in its place and applies Duplicates.
  int Add(const String& s) override;
  void Exchange(int index1, int index2) override;

  int IndexOf(const String& s) const override;
  // Binary search of a sorted list: true when found; index is the match or the insertion point.
  bool Find(const String& s, int& index) const;
  void Sort();

  bool Sorted() const { return m_sorted; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return m_duplicates; }
  void SetDuplicates(TDuplicates duplicates) { m_duplicates = duplicates; }
  bool CaseSensitive() const { return m_caseSensitive; }
  void SetCaseSensitive(bool caseSensitive);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  int CompareStrings(const String& a, const String& b) const override;
  void SetUpdateState(bool updating) override;

 private:
  struct Item {
    String text;
    TObject* object = nullptr;
  };

  void CheckIndex(int index, int limit) const;
  void InsertItem(int index, const String& s, TObject* object);
  void Changing();
  void Changed();

  std::vector<Item> m_items;
  bool m_sorted = false;
  bool m_caseSensitive = false;
  TDuplicates m_duplicates = dupIgnore;
};

}  // namespace cl
