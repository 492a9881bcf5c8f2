#pragma once
// TObject: the root of the class library with its run-time class information. Every class names
// itself with CL_CLASS, which gives it a static descriptor chained to its parent's, so code can ask
// an object for its class name and ancestry (the skin engine matches class names against lists).
#include <string_view>

#include "classlib/Types.h"

namespace cl {

struct TClassInfo {
  const char* Name;
  const TClassInfo* Parent;  // nullptr for TObject

  bool InheritsFrom(const TClassInfo& ancestor) const;
  bool InheritsFrom(std::string_view ancestorName) const;
};

#define CL_CLASS(Self, Base)                                                   \
 public:                                                                       \
  static const ::cl::TClassInfo& StaticClass() {                               \
    static const ::cl::TClassInfo info{#Self, &Base::StaticClass()};           \
    return info;                                                               \
  }                                                                            \
  const ::cl::TClassInfo& ClassType() const override { return StaticClass(); } \
                                                                               \
 private:

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }

  String ClassName() const { return ClassType().Name; }
  // The class library compares class names without regard to letter case here.
  bool ClassNameIs(std::string_view name) const;
  const TClassInfo* ClassParent() const { return ClassType().Parent; }
  bool InheritsFrom(const TClassInfo& ancestor) const { return ClassType().InheritsFrom(ancestor); }
  // Exact, case-sensitive match of a name in the class chain.
  bool InheritsFrom(std::string_view ancestorName) const { return ClassType().InheritsFrom(ancestorName); }
};

}  // namespace cl
