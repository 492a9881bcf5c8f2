/*
 * Parses INI lines into sections of key and value entries, and serves reads and writes from
 * memory. Sections stand in a vector in order of arrival, while a hash index maps each name to its
 * position there; code that adds or removes sections must keep the two in step. The typed reads
 * fetch their text through ReadString and then convert it, and the typed writes end in
 * WriteString. Changes reach the disk only when UpdateFile is called.
 */
#include "classlib/MemIniFile.h"

#include <algorithm>
#include <utility>

#include "classlib/Streams.h"
#include "classlib/StringList.h"
#include "classlib/SysUtils.h"

namespace cl {

// Must agree with SameName: two names that AnsiSameText holds equal need equal hashes, or the
// index would miss one of them.
std::size_t TMemIniFile::NameHash::operator()(const String& name) const { return AnsiTextHash(name); }

bool TMemIniFile::SameName::operator()(const String& a, const String& b) const { return AnsiSameText(a, b); }

const TMemIniFile::Entry* TMemIniFile::Section::Find(const String& key) const {
  const auto it =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return AnsiSameText(e.key, key); });
  // The pointer leads into the entries vector, so adding or erasing an entry may invalidate it.
  return it == entries.end() ? nullptr : &*it;
}

TMemIniFile::Entry* TMemIniFile::Section::Find(const String& key) {
  return const_cast<Entry*>(std::as_const(*this).Find(key));
}

TMemIniFile::TMemIniFile(const String& fileName) : m_fileName(fileName) { LoadFile(); }

void TMemIniFile::LoadFile() {
  TStringList lines;
  // Without a file the list stays empty, and SetStrings below still runs, so a reload also drops
  // the old text.
  if (const auto file = TFileStream::OpenExisting(m_fileName, fmOpenRead | fmShareDenyWrite))
    lines.LoadFromStream(*file);
  SetStrings(lines);
}

void TMemIniFile::Rename(const String& fileName, bool reload) {
  m_fileName = fileName;
  if (reload) LoadFile();
}

void TMemIniFile::UpdateFile() const {
  TStringList lines;
  // The text is rebuilt from the sections, so comments and lines skipped in parsing are not
  // written back.
  GetStrings(lines);
  lines.SaveToFile(m_fileName);
}

void TMemIniFile::Clear() {
  m_sections.clear();
  m_sectionIndex.clear();
}

void TMemIniFile::IndexSections() {
  m_sectionIndex.clear();
  for (std::size_t i = 0; i < m_sections.size(); ++i) m_sectionIndex.emplace(m_sections[i].name, i);
}

const TMemIniFile::Section* TMemIniFile::FindSection(const String& name) const {
  const auto it = m_sectionIndex.find(name);
  return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

TMemIniFile::Section* TMemIniFile::FindSection(const String& name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

TMemIniFile::Section& TMemIniFile::AddSection(const String& name) {
  // The reference returned here or below points into m_sections and lasts only until a section is
  // added or erased.
  if (Section* existing = FindSection(name)) return *existing;
  // The size before the push is the new section's position: with 2 sections present, the new one
  // is stored under 2.
  m_sectionIndex.emplace(name, m_sections.size());
  m_sections.push_back(Section{name, {}});
  return m_sections.back();
}

void TMemIniFile::SetStrings(const TStrings& lines) {
  Clear();
  Section* current = nullptr;
  for (int i = 0; i < lines.Count(); ++i) {
    const String line = Trim(lines.Strings(i));
    if (line.empty() || line[0] == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // Adding a section may move the vector's storage, but current is replaced by the result at
      // once and so doesn't dangle.
      current = &AddSection(Trim(line.substr(1, line.size() - 2)));
      continue;
    }
    const auto eq = line.find('=');
    if (!current || eq == String::npos) continue;
    // Only the whole line was trimmed, so "a = b" gives the key "a " and the value " b", and a
    // lookup of "a" does not find it.
    const String key = line.substr(0, eq);
    if (!current->Find(key)) current->entries.push_back(Entry{key, line.substr(eq + 1)});
  }
}

void TMemIniFile::GetStrings(TStrings& lines) const {
  TStringsUpdate update(lines);
  lines.Clear();
  for (const Section& section : m_sections) {
    lines.Add("[" + section.name + "]");
    for (const Entry& entry : section.entries) lines.Add(entry.key + "=" + entry.value);
    lines.Add("");
  }
}

String TMemIniFile::ReadString(const String& section, const String& ident, const String& defaultValue) const {
  const Section* s = FindSection(section);
  const Entry* e = s ? s->Find(ident) : nullptr;
  // An entry with an empty value returns that empty value; the default is for a missing section or
  // key.
  return e ? e->value : defaultValue;
}

void TMemIniFile::WriteString(const String& section, const String& ident, const String& value) {
  Section& s = AddSection(section);
  // An existing entry keeps its place and the spelling of its key; only the value changes.
  if (Entry* e = s.Find(ident))
    e->value = value;
  else
    s.entries.push_back(Entry{ident, value});
}

Integer TMemIniFile::ReadInteger(const String& section, const String& ident, Integer defaultValue) const {
  String text = ReadString(section, ident, "");
  // Rewrites the prefix to the "$" form that StrToIntDef takes as hexadecimal: "0x1F" becomes
  // "$1F". A bare "0x" is passed on unchanged.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
  return StrToIntDef(text, defaultValue);
}

void TMemIniFile::WriteInteger(const String& section, const String& ident, Integer value) {
  WriteString(section, ident, IntToStr(value));
}

bool TMemIniFile::ReadBool(const String& section, const String& ident, bool defaultValue) const {
  // The default travels as 1 or 0, so text that is not an integer still ends in the caller's
  // default.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const String& section, const String& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TMemIniFile::ReadFloat(const String& section, const String& ident, double defaultValue) const {
  return ReadFloat(section, ident, defaultValue, TFormatSettings{DecimalSeparator});
}

double TMemIniFile::ReadFloat(const String& section, const String& ident, double defaultValue,
                              const TFormatSettings& settings) const {
  return StrToFloatDef(ReadString(section, ident, ""), defaultValue, settings);
}

void TMemIniFile::ReadSection(const String& section, TStrings& idents) const {
  TStringsUpdate update(idents);
  idents.Clear();
  if (const Section* s = FindSection(section))
    for (const Entry& entry : s->entries) idents.Add(entry.key);
}

void TMemIniFile::ReadSections(TStrings& sections) const {
  TStringsUpdate update(sections);
  sections.Clear();
  for (const Section& section : m_sections) sections.Add(section.name);
}

void TMemIniFile::ReadSectionValues(const String& section, TStrings& values) const {
  TStringsUpdate update(values);
  values.Clear();
  if (const Section* s = FindSection(section))
    for (const Entry& entry : s->entries) values.Add(entry.key + "=" + entry.value);
}

bool TMemIniFile::SectionExists(const String& section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(const String& section, const String& ident) const {
  const Section* s = FindSection(section);
  return s && s->Find(ident);
}

void TMemIniFile::EraseSection(const String& section) {
  std::erase_if(m_sections, [&](const Section& s) { return AnsiSameText(s.name, section); });
  // Erasing shifts the later sections down, so their stored positions are stale: removing position
  // 1 of 3 moves the section at 2 to 1.
  IndexSections();
}

void TMemIniFile::DeleteKey(const String& section, const String& ident) {
  // The section stays even when its last entry goes, so SectionExists remains true and the index
  // needs no rebuild.
  if (Section* s = FindSection(section))
    std::erase_if(s->entries, [&](const Entry& e) { return AnsiSameText(e.key, ident); });
}

}  // namespace cl
