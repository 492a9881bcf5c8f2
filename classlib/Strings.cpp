/*
 * Builds the general list operations on a few virtual primitives, so a descendant has to supply
 * little more than storage. Text, files and streams meet in Text and SetText: loading reads bytes
 * and hands them to SetText, saving writes what Text returns. Operations that make several changes
 * hold a TStringsUpdate, so that listeners hear of them once. The update count behind it nests.
 */
#include "classlib/Strings.h"

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/Streams.h"
#include "classlib/SysUtils.h"

namespace cl {

void TStrings::IndexError(int index) { throw EStringListError(Format(SListIndexError, {index})); }

TObject* TStrings::Objects(int index) const {
  // This default keeps no objects but still rejects a bad index.
  if (index < 0 || index >= Count()) IndexError(index);
  return nullptr;
}

void TStrings::SetString(int index, const String& s) {
  // The object is fetched before Delete, since replacing the string removes the whole item.
  TObject* object = Objects(index);
  Delete(index);
  InsertObject(index, s, object);
}

void TStrings::SetObject(int, TObject*) {}

int TStrings::Add(const String& s) {
  const int index = Count();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const String& s, TObject* object) {
  // The index comes from Add because a sorted descendant chooses the place itself.
  const int index = Add(s);
  SetObject(index, object);
  return index;
}

void TStrings::InsertObject(int index, const String& s, TObject* object) {
  Insert(index, s);
  SetObject(index, object);
}

void TStrings::AddStrings(const TStrings& strings) {
  TStringsUpdate update(*this);
  for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Strings(i), strings.Objects(i));
}

void TStrings::Exchange(int index1, int index2) {
  TStringsUpdate update(*this);
  // The first item is copied before it is overwritten by the second.
  const String s1 = Strings(index1);
  TObject* o1 = Objects(index1);
  SetString(index1, Strings(index2));
  SetObject(index1, Objects(index2));
  SetString(index2, s1);
  SetObject(index2, o1);
}

void TStrings::Move(int currentIndex, int newIndex) {
  if (currentIndex == newIndex) return;
  TStringsUpdate update(*this);
  const String s = Strings(currentIndex);
  TObject* object = Objects(currentIndex);
  Delete(currentIndex);
  // The new index counts after the removal: moving 0 to 2 in A, B, C, D gives B, C, A, D.
  InsertObject(newIndex, s, object);
}

int TStrings::CompareStrings(const String& a, const String& b) const { return AnsiCompareText(a, b); }

int TStrings::IndexOf(const String& s) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Strings(i), s) == 0) return i;
  return -1;
}

int TStrings::IndexOfName(const String& name) const {
  for (int i = 0; i < Count(); ++i) {
    const String line = Strings(i);
    const auto eq = line.find('=');
    // A line that starts with "=" has an empty name, so searching for an empty name finds it.
    if (eq != String::npos && CompareStrings(line.substr(0, eq), name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == object) return i;
  return -1;
}

String TStrings::Names(int index) const {
  const String line = Strings(index);
  const auto eq = line.find('=');
  return eq == String::npos ? String() : line.substr(0, eq);
}

String TStrings::ValueFromIndex(int index) const {
  const String line = Strings(index);
  const auto eq = line.find('=');
  // Only the first "=" splits the line: a=b=c has the value b=c.
  return eq == String::npos ? String() : line.substr(eq + 1);
}

String TStrings::Values(const String& name) const {
  const int index = IndexOfName(name);
  // An absent name and an empty value both give an empty string; IndexOfName tells them apart.
  return index < 0 ? String() : ValueFromIndex(index);
}

void TStrings::SetValue(const String& name, const String& value) {
  const int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
  } else if (index < 0) {
    Add(name + "=" + value);
  } else {
    SetString(index, name + "=" + value);
  }
}

String TStrings::Text() const {
  String text;
  for (int i = 0; i < Count(); ++i) text.append(Strings(i)).append("\r\n");
  return text;
}

void TStrings::SetText(const String& text) {
  TStringsUpdate update(*this);
  Clear();
  // Without a NUL, find returns npos and the minimum is the text's size.
  const std::size_t end = std::min(text.find('\0'), text.size());
  std::size_t pos = 0;
  while (pos < end) {
    std::size_t stop = pos;
    while (stop < end && text[stop] != '\r' && text[stop] != '\n') ++stop;
    Add(text.substr(pos, stop - pos));
    pos = stop;
    // CR followed by LF is skipped as one break, so "a\r\n\r\nb" gives a, an empty line and b. LF
    // followed by CR counts as two breaks.
    if (pos < end && text[pos] == '\r') ++pos;
    if (pos < end && text[pos] == '\n') ++pos;
  }
}

void TStrings::LoadFromStream(TStream& stream) {
  const Int64 size = stream.Size() - stream.Position();
  // A position past the end would make the size negative; it is treated as nothing left to read.
  String text(static_cast<std::size_t>(std::max<Int64>(size, 0)), '\0');
  stream.ReadBuffer(text.data(), static_cast<Int64>(text.size()));
  SetText(text);
}

void TStrings::SaveToStream(TStream& stream) const {
  const String text = Text();
  stream.WriteBuffer(text.data(), static_cast<Int64>(text.size()));
}

void TStrings::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TStrings::SaveToFile(const String& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TStrings::Assign(const TPersistent* source) {
  if (const auto* strings = dynamic_cast<const TStrings*>(source)) {
    // Assigning a list to itself would clear the items before they could be copied.
    if (strings == this) return;
    TStringsUpdate update(*this);
    Clear();
    AddStrings(*strings);
    return;
  }
  // A null source also lands here, as the cast of null gives null.
  TPersistent::Assign(source);
}

bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) != other.Strings(i)) return false;
  return true;
}

void TStrings::BeginUpdate() {
  // The call precedes the increment so that a descendant that checks UpdateCount() still sees 0
  // and can announce the change. EndUpdate mirrors this by decrementing first.
  if (m_updateCount == 0) SetUpdateState(true);
  ++m_updateCount;
}

void TStrings::EndUpdate() {
  if (--m_updateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

}  // namespace cl
