#pragma once
// Published properties by name: the few properties a class chooses to publish can be read and written
// by code that only knows their names, as the skin adapters do with controls of any class. Each class
// registers what it adds; a lookup walks the class chain from the object's own class upwards and finds
// names without regard to letter case. Ordinal, set, object, wide-string, wide-character and method
// (event) properties are enough here.
#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "classlib/Object.h"

namespace cl {

enum class TTypeKind { Ordinal, Set, Class, WString, WChar, Method };

struct TPropInfo {
  String Name;
  TTypeKind Kind = TTypeKind::Ordinal;
  std::function<Int64(const TObject&)> GetOrd;        // Ordinal, Set and WChar
  std::function<void(TObject&, Int64)> SetOrd;        // Ordinal, Set and WChar; empty for a read-only property
  Int64 Default = 0;                                  // WChar: the declared default
  std::function<WideString(const TObject&)> GetWStr;  // WString
  std::function<void(TObject&, const WideString&)> SetWStr;
  std::function<TObject*(const TObject&)> GetObject;  // Class
  std::vector<String> ElementNames;                   // Set: the name of element i, bit i of the value
  // Method: the event as a std::any holding its TEvent, an empty std::any while it is unassigned; set
  // from the same.
  std::function<std::any(const TObject&)> GetMethod;
  std::function<void(TObject&, const std::any&)> SetMethod;
};

// The properties Class publishes in addition to its ancestors'. Called once per class, at start-up.
void PublishProperties(const TClassInfo& Class, std::vector<TPropInfo> Properties);

// Every property the object's class publishes, its ancestors' first, each class's in the order given.
std::vector<const TPropInfo*> GetPropList(const TObject* Instance);

// nullptr when the object's class publishes no property of that name.
const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view Name);

// Ordinal, set and wide-character properties read and write as numbers.
inline bool IsOrdinalProp(const TPropInfo* p) {
  return p && (p->Kind == TTypeKind::Ordinal || p->Kind == TTypeKind::Set || p->Kind == TTypeKind::WChar);
}

Int64 GetOrdProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetOrdProp(TObject* Instance, const TPropInfo* PropInfo, Int64 Value);
TObject* GetObjectProp(const TObject* Instance, const TPropInfo* PropInfo);
WideString GetWideStrProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetWideStrProp(TObject* Instance, const TPropInfo* PropInfo, const WideString& Value);
// An assigned event as a std::any that holds the property's TEvent type; an empty std::any for an
// unassigned event or no such property.
std::any GetMethodProp(const TObject* Instance, const TPropInfo* PropInfo);
// A std::any of another type than the property's event, or an empty one, clears the event.
void SetMethodProp(TObject* Instance, const TPropInfo* PropInfo, const std::any& Value);
// A set as text: its element names in element order, separated by "," (no brackets).
String GetSetProp(const TObject* Instance, const TPropInfo* PropInfo);
// The set named by the text, brackets optional; EPropertyConvertError for a name the set lacks.
void SetSetProp(TObject* Instance, const TPropInfo* PropInfo, const String& Value);
// Index of the element named Name (letter case ignored), -1 when there is none.
int GetEnumValue(const TPropInfo* PropInfo, std::string_view Name);

// Building blocks for PublishProperties.
template <class T, class V>
TPropInfo OrdProperty(String name, V (T::*get)() const, void (T::*set)(V)) {
  TPropInfo p;
  p.Name = std::move(name);
  p.GetOrd = [get](const TObject& o) { return static_cast<Int64>((static_cast<const T&>(o).*get)()); };
  p.SetOrd = [set](TObject& o, Int64 v) { (static_cast<T&>(o).*set)(static_cast<V>(v)); };
  return p;
}

template <class T, class V>
TPropInfo SetProperty(String name, V (T::*get)() const, void (T::*set)(V), std::vector<String> elementNames) {
  TPropInfo p = OrdProperty(std::move(name), get, set);
  p.Kind = TTypeKind::Set;
  p.ElementNames = std::move(elementNames);
  return p;
}

template <class T, class V>
TPropInfo WideCharProperty(String name, V (T::*get)() const, void (T::*set)(V), char16_t defaultValue) {
  TPropInfo p = OrdProperty(std::move(name), get, set);
  p.Kind = TTypeKind::WChar;
  p.Default = defaultValue;
  return p;
}

template <class T, class V, class A>
TPropInfo WideStringProperty(String name, V (T::*get)() const, void (T::*set)(A)) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::WString;
  p.GetWStr = [get](const TObject& o) { return WideString((static_cast<const T&>(o).*get)()); };
  p.SetWStr = [set](TObject& o, const WideString& v) { (static_cast<T&>(o).*set)(v); };
  return p;
}

// For a getter that is not const (one that asks the control's window, as Text does).
template <class T, class V, class A>
TPropInfo WideStringProperty(String name, V (T::*get)(), void (T::*set)(A)) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::WString;
  p.GetWStr = [get](const TObject& o) { return WideString((const_cast<T&>(static_cast<const T&>(o)).*get)()); };
  p.SetWStr = [set](TObject& o, const WideString& v) { (static_cast<T&>(o).*set)(v); };
  return p;
}

template <class T, class Signature>
TPropInfo MethodProperty(String name, TEvent<Signature> T::*field) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::Method;
  p.GetMethod = [field](const TObject& o) {
    const TEvent<Signature>& event = static_cast<const T&>(o).*field;
    return event ? std::any(event) : std::any();
  };
  p.SetMethod = [field](TObject& o, const std::any& v) {
    const auto* event = std::any_cast<TEvent<Signature>>(&v);
    static_cast<T&>(o).*field = event ? *event : TEvent<Signature>();
  };
  return p;
}

template <class T, class O>
TPropInfo ObjectProperty(String name, O* (T::*get)() const) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TTypeKind::Class;
  p.GetObject = [get](const TObject& o) -> TObject* { return (static_cast<const T&>(o).*get)(); };
  return p;
}

}  // namespace cl
