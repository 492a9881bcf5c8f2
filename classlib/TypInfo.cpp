/*
 * Keeps a process-wide table from class record to the property descriptors that class registered,
 * and reads or writes objects through the accessor functions stored in them. Lookups follow the
 * Parent links from the object's class and hand out pointers into the table, which the get and set
 * routines then take. Those routines check the object and the property's kind first, so a mismatch
 * yields an empty result or does nothing.
 */
#include "classlib/TypInfo.h"

#include <map>

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/SysUtils.h"

namespace cl {
namespace {

// A function-local static is built on first use, so registration works even from the initialisers
// of static objects elsewhere.
std::map<const TClassInfo*, std::vector<TPropInfo>>& Published() {
  static std::map<const TClassInfo*, std::vector<TPropInfo>> table;
  return table;
}

}  // namespace

void PublishProperties(const TClassInfo& Class, std::vector<TPropInfo> Properties) {
  auto& own = Published()[&Class];
  // Appends, so a second call for the same class adds to the first. Growth can move the
  // descriptors, which invalidates pointers handed out earlier for this class.
  for (auto& p : Properties) own.push_back(std::move(p));
}

std::vector<const TPropInfo*> GetPropList(const TObject* Instance) {
  std::vector<const TClassInfo*> chain;
  if (Instance)
    for (const TClassInfo* c = &Instance->ClassType(); c; c = c->Parent) chain.push_back(c);
  std::vector<const TPropInfo*> list;
  const auto& table = Published();
  // The chain was gathered from the object's class up to the root; walking it backwards puts
  // ancestors first.
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    const auto found = table.find(*c);
    if (found == table.end()) continue;
    for (const auto& p : found->second) list.push_back(&p);
  }
  return list;
}

const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view Name) {
  if (!Instance) return nullptr;
  const String name(Name);
  const auto& table = Published();
  // Starts at the object's own class, so a name published again by a descendant hides the
  // ancestor's entry, while GetPropList returns both.
  for (const TClassInfo* c = &Instance->ClassType(); c; c = c->Parent) {
    const auto found = table.find(c);
    if (found == table.end()) continue;
    for (const auto& p : found->second)
      if (SameText(p.Name, name)) return &p;
  }
  return nullptr;
}

Int64 GetOrdProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Instance && IsOrdinalProp(PropInfo) ? PropInfo->GetOrd(*Instance) : 0;
}

void SetOrdProp(TObject* Instance, const TPropInfo* PropInfo, Int64 Value) {
  // A read-only property has an empty SetOrd, and calling an empty std::function would throw, so
  // the write is dropped.
  if (Instance && IsOrdinalProp(PropInfo) && PropInfo->SetOrd) PropInfo->SetOrd(*Instance, Value);
}

TObject* GetObjectProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Instance && PropInfo && PropInfo->Kind == TTypeKind::Class ? PropInfo->GetObject(*Instance) : nullptr;
}

WideString GetWideStrProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Instance && PropInfo && PropInfo->Kind == TTypeKind::WString ? PropInfo->GetWStr(*Instance) : WideString();
}

void SetWideStrProp(TObject* Instance, const TPropInfo* PropInfo, const WideString& Value) {
  if (Instance && PropInfo && PropInfo->Kind == TTypeKind::WString && PropInfo->SetWStr)
    PropInfo->SetWStr(*Instance, Value);
}

std::any GetMethodProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Instance && PropInfo && PropInfo->Kind == TTypeKind::Method ? PropInfo->GetMethod(*Instance) : std::any();
}

void SetMethodProp(TObject* Instance, const TPropInfo* PropInfo, const std::any& Value) {
  if (Instance && PropInfo && PropInfo->Kind == TTypeKind::Method && PropInfo->SetMethod)
    PropInfo->SetMethod(*Instance, Value);
}

int GetEnumValue(const TPropInfo* PropInfo, std::string_view Name) {
  if (!PropInfo) return -1;
  const String name(Name);
  for (std::size_t i = 0; i < PropInfo->ElementNames.size(); ++i)
    if (SameText(PropInfo->ElementNames[i], name)) return static_cast<int>(i);
  return -1;
}

String GetSetProp(const TObject* Instance, const TPropInfo* PropInfo) {
  if (!Instance || !PropInfo || PropInfo->Kind != TTypeKind::Set) return {};
  const auto value = static_cast<std::uint64_t>(PropInfo->GetOrd(*Instance));
  String text;
  // Stops at 64 because shifting a 64-bit value by its width or more is undefined. With names a,
  // b, c a value of 5 (bits 0 and 2) gives "a,c"; bits beyond the named elements are left out.
  for (std::size_t i = 0; i < PropInfo->ElementNames.size() && i < 64; ++i) {
    if (!(value >> i & 1)) continue;
    if (!text.empty()) text += ',';
    text += PropInfo->ElementNames[i];
  }
  return text;
}

void SetSetProp(TObject* Instance, const TPropInfo* PropInfo, const String& Value) {
  if (!Instance || !PropInfo || PropInfo->Kind != TTypeKind::Set) return;
  std::uint64_t value = 0;
  std::size_t pos = 0;
  // Brackets and blanks count as separators like the comma, so "[a, c]" and "a,c" read the same:
  // with names a, b, c both give 1 | 4 = 5.
  auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '[' || c == ']'; };
  while (pos < Value.size()) {
    while (pos < Value.size() && isSeparator(Value[pos])) ++pos;
    std::size_t end = pos;
    while (end < Value.size() && !isSeparator(Value[end])) ++end;
    // Reached after trailing separators, as with the closing bracket: no name is left.
    if (end == pos) break;
    const String name = Value.substr(pos, end - pos);
    const int element = GetEnumValue(PropInfo, name);
    // Throws before anything is written, so a bad name leaves the property as it was.
    if (element < 0 || element >= 64) throw EPropertyConvertError(Format(SInvalidPropertyElement, {name}));
    value |= std::uint64_t{1} << element;
    pos = end;
  }
  // Text without names arrives here with 0 and clears the set.
  SetOrdProp(Instance, PropInfo, static_cast<Int64>(value));
}

}  // namespace cl
