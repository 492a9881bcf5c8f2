/*
 * Answers ancestry questions by following Parent links from a class's own descriptor upwards, so a
 * class counts as inheriting from itself.
 */
#include "classlib/Object.h"

#include "classlib/SysUtils.h"

namespace cl {

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == &ancestor) return true;
  return false;
}

bool TClassInfo::InheritsFrom(std::string_view ancestorName) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (ancestorName == c->Name) return true;
  return false;
}

const TClassInfo& TObject::StaticClass() {
  // The null parent ends both InheritsFrom walks.
  static const TClassInfo info{"TObject", nullptr};
  return info;
}

bool TObject::ClassNameIs(std::string_view name) const { return SameText(String(name), ClassName()); }

}  // namespace cl
