/*
 * Defines extra named values beside the wide properties of an object as it is read or written.
 * DefineWideProperties walks the property list and gives each wide string or character to a filer
 * of its kind. The filer stores the instance and property in its members, and its callbacks work
 * on those.
 */
#include "unicode/WidePropertyFilers.h"

#include "classlib/Component.h"
#include "classlib/Exceptions.h"
#include "classlib/SysUtils.h"
#include "classlib/TypInfo.h"
#include "unicode/UniSystem.h"

namespace uni {

bool ReadLegacyWideStrings = false;

void DefineWideProperties(cl::TFiler* filer, cl::TPersistent* instance) {
  for (const cl::TPropInfo* prop : cl::GetPropList(instance)) {
    // Each filer is a temporary that its callbacks reach through this, so they may run only until
    // the statement ends.
    if (prop->Kind == cl::TTypeKind::WString)
      TUniWideStringPropertyFiler().DefineProperties(filer, instance, prop);
    else if (prop->Kind == cl::TTypeKind::WChar)
      TUniWideCharPropertyFiler().DefineProperties(filer, instance, prop);
  }
}

void TUniWideStringPropertyFiler::ReadLegacy(cl::TReader& reader, cl::WideString (*decode)(const cl::String&)) {
  // Read before the switch is looked at: a dropped value must still be consumed, or the reader
  // would stand in the wrong place for what follows.
  const cl::String text = reader.ReadString();
  const bool allowed = ReadLegacyWideStrings && reader.Owner() && !reader.Owner()->HasState(cl::csDesigning);
  if (allowed) cl::SetWideStrProp(m_instance, m_propInfo, decode(text));
}

void TUniWideStringPropertyFiler::DefineProperties(cl::TFiler* filer, cl::TPersistent* instance,
                                                   const cl::TPropInfo* propInfo) {
  m_instance = instance;
  m_propInfo = propInfo;
  // With no writer and no data reported, this name is only ever read.
  filer->DefineProperty(
      propInfo->Name + "W", [this](cl::TReader& reader) { ReadLegacy(reader, cl::UTF8Decode); }, nullptr, false);
  // Written only on request: the property itself carries the value.
  filer->DefineProperty(
      propInfo->Name + "_UTF7",
      [this](cl::TReader& reader) { ReadLegacy(reader, [](const cl::String& text) { return DecodeUTF7(text); }); },
      [this](cl::TWriter& writer) { writer.WriteString(EncodeUTF7(cl::GetWideStrProp(m_instance, m_propInfo))); },
      false);
}

bool TUniWideCharPropertyFiler::HasData(const cl::TFiler* filer) const {
  const cl::Int64 value = cl::GetOrdProp(m_instance, m_propInfo);
  // Against an ancestor the inherited value counts, not the default: with default 0 and ancestor
  // 65, a value of 65 is left out and 0 is written.
  if (filer->Ancestor()) return value != cl::GetOrdProp(filer->Ancestor(), m_propInfo);
  return value != m_propInfo->Default;
}

void TUniWideCharPropertyFiler::DefineProperties(cl::TFiler* filer, cl::TPersistent* instance,
                                                 const cl::TPropInfo* propInfo) {
  m_instance = instance;
  m_propInfo = propInfo;
  filer->DefineProperty(
      propInfo->Name + "W",
      [this](cl::TReader& reader) {
        const cl::WideString text = reader.ReadWideString();
        if (text.empty()) throw cl::ERangeError();
        // Counted in UTF-16 units, so a surrogate pair is refused too.
        if (text.size() > 1) throw cl::EReadError(cl::SInvalidPropertyValue);
        cl::SetOrdProp(m_instance, m_propInfo, text[0]);
      },
      [this](cl::TWriter& writer) {
        // A value of 0 still gives a string of length one, not the empty one that the reader above
        // rejects.
        writer.WriteWideString(cl::WideString(1, static_cast<char16_t>(cl::GetOrdProp(m_instance, m_propInfo))));
      },
      HasData(filer));
  filer->DefineProperty(
      propInfo->Name + "_UTF7",
      [this](cl::TReader& reader) {
        const cl::WideString text = DecodeUTF7(reader.ReadString());
        // More lenient than "W": an empty text gives 0, and units after the first are ignored.
        cl::SetOrdProp(m_instance, m_propInfo, text.empty() ? 0 : text[0]);
      },
      nullptr, false);
}

}  // namespace uni
