/*
 * Keeps a process-wide table of named atoms, each with a reference count. One map leads from atom
 * to entry, the other from folded name to atom, and both must gain and lose a name together. Names
 * such as "#123" bypass the table and are not counted.
 */
#include "platform/system/Atoms.h"

#include <map>
#include <optional>
#include <string>

#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/system/LastError.h"

namespace win {
namespace {

constexpr ATOM kFirstStringAtom = 0xC000;
constexpr std::size_t kMaxNameLength = 255;

struct Entry {
  // Keeps the spelling of the first add: "Foo" then "FOO" give one atom with two references, still
  // called "Foo".
  std::u16string name;
  int references = 0;
};

struct AtomTable {
  std::map<ATOM, Entry> entries;
  std::map<std::u16string, ATOM> byFoldedName;
};

AtomTable& Table() {
  static AtomTable table;
  return table;
}

// "#<decimal>" names the integer atom of that value; nullopt for every other name.
std::optional<ATOM> IntegerAtom(std::u16string_view name) {
  if (name.size() < 2 || name[0] != u'#') return std::nullopt;
  unsigned value = 0;
  for (char16_t c : name.substr(1)) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    // Checked at each digit so that value can't overflow. "#49151" is an integer atom, while
    // "#49152" becomes an ordinary string name.
    if (value >= kFirstStringAtom) return std::nullopt;
  }
  return static_cast<ATOM>(value);
}

bool ValidName(std::u16string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return true;
}

ATOM Add(std::u16string_view name) {
  if (!ValidName(name)) return 0;
  if (const auto integer = IntegerAtom(name)) {
    // Zero is the failure value, so "#0" can't name an atom.
    if (*integer == 0) SetLastError(ERROR_INVALID_PARAMETER);
    return *integer;
  }
  auto& table = Table();
  const std::u16string folded = FoldCase(name);
  if (const auto found = table.byFoldedName.find(folded); found != table.byFoldedName.end()) {
    ++table.entries[found->second].references;
    return found->second;
  }
  ATOM atom = kFirstStringAtom;
  while (table.entries.count(atom)) {
    // Tested before the increment, since a 16-bit ATOM would wrap to 0 after 0xFFFF.
    if (atom == 0xFFFF) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    ++atom;
  }
  table.entries[atom] = Entry{std::u16string(name), 1};
  table.byFoldedName[folded] = atom;
  return atom;
}

// Takes no reference, so the atom found can still vanish when its holders delete it.
ATOM Find(std::u16string_view name) {
  if (!ValidName(name)) return 0;
  if (const auto integer = IntegerAtom(name)) return *integer;
  const auto& table = Table();
  const auto found = table.byFoldedName.find(FoldCase(name));
  if (found != table.byFoldedName.end()) return found->second;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return 0;
}

}  // namespace

ATOM GlobalAddAtomA(LPCSTR name) { return name ? Add(AnsiToWide(name)) : 0; }
ATOM GlobalAddAtomW(LPCWSTR name) { return name ? Add(name) : 0; }
ATOM GlobalFindAtomA(LPCSTR name) { return name ? Find(AnsiToWide(name)) : 0; }
ATOM GlobalFindAtomW(LPCWSTR name) { return name ? Find(name) : 0; }

ATOM GlobalDeleteAtom(ATOM atom) {
  // Integer atoms have no count, so deleting one changes nothing and succeeds.
  if (atom < kFirstStringAtom) return 0;
  auto& table = Table();
  const auto found = table.entries.find(atom);
  if (found == table.entries.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return atom;
  }
  if (--found->second.references == 0) {
    // The folded name must go first: it is computed from the entry that the next line destroys.
    table.byFoldedName.erase(FoldCase(found->second.name));
    table.entries.erase(found);
  }
  return 0;
}

UINT GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string name;
  // Atom 0 goes to the lookup instead and fails there, as the table's keys start at 0xC000.
  if (atom != 0 && atom < kFirstStringAtom) {
    name = "#" + std::to_string(atom);
  } else {
    const auto found = Table().entries.find(atom);
    if (found == Table().entries.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    name = WideToAnsi(found->second.name);
  }
  return static_cast<UINT>(CopyToBuffer(name, buffer, static_cast<std::size_t>(size)));
}

}  // namespace win
