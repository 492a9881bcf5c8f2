#pragma once
// Extra resource values of wide properties. For a wide-string property P a resource may carry "PW"
// (UTF-8) and "P_UTF7" (UTF-7) beside P itself; for a wide-character property P, "PW" (a one-character
// string) and "P_UTF7".
#include "classlib/Filer.h"

namespace cl {
struct TPropInfo;
}

namespace uni {

// Whether "PW" and "P_UTF7" of wide-string properties are applied when read. Off: resources of
// older versions carry them, and P, stored beside them, is what counts; they are read and dropped.
extern bool ReadLegacyWideStrings;

// The definitions for every wide published property of instance, in property order.
void DefineWideProperties(cl::TFiler* filer, cl::TPersistent* instance);

class TUniWideStringPropertyFiler {
 public:
  void DefineProperties(cl::TFiler* filer, cl::TPersistent* instance, const cl::TPropInfo* propInfo);

 private:
  // A legacy value: decoded into the property when the switch allows it outside the designer,
  // otherwise read and dropped.
  void ReadLegacy(cl::TReader& reader, cl::WideString (*decode)(const cl::String&));
  cl::TPersistent* m_instance = nullptr;
  const cl::TPropInfo* m_propInfo = nullptr;
};

class TUniWideCharPropertyFiler {
 public:
  void DefineProperties(cl::TFiler* filer, cl::TPersistent* instance, const cl::TPropInfo* propInfo);

 private:
  bool HasData(const cl::TFiler* filer) const;
  cl::TPersistent* m_instance = nullptr;
  const cl::TPropInfo* m_propInfo = nullptr;
};

}  // namespace uni
