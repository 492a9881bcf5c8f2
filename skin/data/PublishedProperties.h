#pragma once
// Reading and writing a control's published properties by name, so that the skin can dress
// controls whose classes it does not know: a class without the property is left alone.
#include <any>
#include <cstdint>
#include <string>

namespace cl {
class TObject;
}

namespace skin {

bool HasProperty(const cl::TObject* Obj, const std::string& Name);
// nullptr when there is no such object property.
cl::TObject* GetObjectProperty(const cl::TObject* Obj, const std::string& Name);
// -1 when there is no such ordinal (or set) property.
std::int64_t GetOrdProperty(const cl::TObject* Obj, const std::string& Name);
void SetOrdProperty(cl::TObject* Obj, const std::string& Name, std::int64_t Value);

// An event property: assigned or not, read as a std::any of its event type (empty while unassigned),
// and set from one (an empty std::any clears it).
bool MethodAssigned(const cl::TObject* Obj, const std::string& Name);
std::any GetMethodProperty(const cl::TObject* Obj, const std::string& Name);
void SetMethodProperty(cl::TObject* Obj, const std::string& Name, const std::any& Value);

// Whether the set property holds the element named exactly Element (letter case counts); only the
// elements 0 to 31 are looked at.
bool SetPropertyContains(const cl::TObject* Obj, const std::string& Name, const std::string& Element);
// Adds or removes one element of a set property, through the set's text; a set that already is as
// asked, or a name that is no element of a set the property has, changes nothing.
void ChangeSetProperty(cl::TObject* Obj, const std::string& Name, const std::string& Element, bool Include);

}  // namespace skin
