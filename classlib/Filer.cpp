/*
 * Moves an object's extra values to and from a list of named strings by calling the object's own
 * DefineProperties. The reader calls it once per stored value and lets only the definition with
 * the matching name act; the writer calls it once and collects an entry from each definition that
 * has data.
 */
#include "classlib/Filer.h"

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/SysUtils.h"
#include "platform/system/CodePage.h"

namespace cl {

TReader::TReader(TComponent* owner, TFilerValues values) : m_owner(owner), m_values(std::move(values)) {}

void TReader::ReadProperties(TPersistent* instance) {
  for (const auto& [name, value] : m_values) {
    m_currentName = &name;
    m_current = &value;
    // Cleared for each value, so that it tells afterwards whether a definition claimed this one.
    m_taken = false;
    instance->DefineProperties(this);
    m_current = nullptr;
    m_currentName = nullptr;
    if (!m_taken) throw EReadError(Format(SUnknownProperty, {name}));
  }
}

// Valid only inside a readData callback, while m_current points at a value.
String TReader::ReadString() const {
  return m_current->Type == TValueType::vaString ? m_current->Text : win::WideToAnsi(m_current->WideText);
}

WideString TReader::ReadWideString() const {
  return m_current->Type == TValueType::vaWString ? m_current->WideText : win::AnsiToWide(m_current->Text);
}

void TReader::DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc&, bool) {
  // The first matching definition wins; later ones of the same name are passed over.
  if (m_taken || !m_current || !readData || !SameText(name, *m_currentName)) return;
  m_taken = true;
  readData(*this);
}

TFilerValues TWriter::WriteProperties(TPersistent* instance) {
  m_values.clear();
  instance->DefineProperties(this);
  return std::move(m_values);
}

// Fills the entry DefineProperty has just appended, so call it only from a writeData callback; a
// second write replaces the first.
void TWriter::WriteString(const String& value) { m_values.back().second = {TValueType::vaString, value, {}}; }

void TWriter::WriteWideString(const WideString& value) { m_values.back().second = {TValueType::vaWString, {}, value}; }

void TWriter::DefineProperty(const String& name, const TReaderProc&, const TWriterProc& writeData, bool hasData) {
  if (!hasData || !writeData) return;
  m_values.emplace_back(name, TFilerValue{});
  writeData(*this);
}

}  // namespace cl
