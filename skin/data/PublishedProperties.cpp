/*
 * Looks a property up by name in the object's type information on each call, then reads or writes
 * it through the class library's accessors. Set properties are tested by bit but changed through
 * their comma-separated text, which is split, edited, joined and written back.
 */
#include "skin/data/PublishedProperties.h"

#include <algorithm>
#include <vector>

#include "classlib/TypInfo.h"

namespace skin {

namespace {

std::vector<std::string> SplitElements(const std::string& text) {
  std::vector<std::string> elements;
  std::size_t start = 0;
  // Empty pieces are dropped, so "a,,b" gives two elements and an empty text none. The last piece
  // ends at the text's size, which moves start past it and ends the loop.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) elements.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return elements;
}

std::string JoinElements(const std::vector<std::string>& elements) {
  std::string text;
  for (const auto& e : elements) text += (text.empty() ? "" : ",") + e;
  return text;
}

}  // namespace

bool HasProperty(const cl::TObject* Obj, const std::string& Name) { return cl::GetPropInfo(Obj, Name) != nullptr; }

cl::TObject* GetObjectProperty(const cl::TObject* Obj, const std::string& Name) {
  return cl::GetObjectProp(Obj, cl::GetPropInfo(Obj, Name));
}

bool MethodAssigned(const cl::TObject* Obj, const std::string& Name) {
  // An unassigned event reads as an empty std::any, so holding a value means assigned.
  return GetMethodProperty(Obj, Name).has_value();
}

std::any GetMethodProperty(const cl::TObject* Obj, const std::string& Name) {
  return cl::GetMethodProp(Obj, cl::GetPropInfo(Obj, Name));
}

void SetMethodProperty(cl::TObject* Obj, const std::string& Name, const std::any& Value) {
  cl::SetMethodProp(Obj, cl::GetPropInfo(Obj, Name), Value);
}

std::int64_t GetOrdProperty(const cl::TObject* Obj, const std::string& Name) {
  const cl::TPropInfo* p = cl::GetPropInfo(Obj, Name);
  // A property whose real value is -1 reads the same as a missing one; HasProperty tells them
  // apart.
  return cl::IsOrdinalProp(p) ? cl::GetOrdProp(Obj, p) : -1;
}

void SetOrdProperty(cl::TObject* Obj, const std::string& Name, std::int64_t Value) {
  cl::SetOrdProp(Obj, cl::GetPropInfo(Obj, Name), Value);
}

bool SetPropertyContains(const cl::TObject* Obj, const std::string& Name, const std::string& Element) {
  const cl::TPropInfo* p = cl::GetPropInfo(Obj, Name);
  if (!p || p->Kind != cl::TTypeKind::Set) return false;
  const auto value = static_cast<std::uint64_t>(cl::GetOrdProp(Obj, p));
  // Bit i of the value stands for element i: a value of 5 holds elements 0 and 2.
  for (std::size_t i = 0; i < p->ElementNames.size() && i < 32; ++i)
    if (p->ElementNames[i] == Element) return (value >> i & 1) != 0;
  return false;
}

// Whole element names are compared: a name that is only part of a longer one ("Draw" in
// "hoOwnerDraw") is neither found nor cut out of it.
void ChangeSetProperty(cl::TObject* Obj, const std::string& Name, const std::string& Element, bool Include) {
  const cl::TPropInfo* p = cl::GetPropInfo(Obj, Name);
  if (!p || p->Kind != cl::TTypeKind::Set || cl::GetEnumValue(p, Element) < 0) return;
  auto elements = SplitElements(cl::GetSetProp(Obj, p));
  const auto found = std::find(elements.begin(), elements.end(), Element);
  // Past this line the element is absent when including and present when excluding, so no
  // duplicate is inserted and erase gets a valid position.
  if (Include == (found != elements.end())) return;
  if (Include)
    elements.insert(elements.begin(), Element);
  else
    elements.erase(found);
  cl::SetSetProp(Obj, p, JoinElements(elements));
}

}  // namespace skin
