#include "platform/gdi/IconObject.h"

#include "platform/HandleTable.h"

namespace win::gdi {
namespace {

HandleTable<HICON, IconObject>& Icons() {
  static HandleTable<HICON, IconObject> table;
  return table;
}

}  // namespace

HICON AddIcon(std::unique_ptr<IconObject> icon) { return icon ? Icons().Add(std::move(icon)) : nullptr; }

IconObject* FindIcon(HICON icon) { return icon ? Icons().Find(icon) : nullptr; }

bool RemoveIcon(HICON icon) { return Icons().Remove(icon) != nullptr; }

}  // namespace win::gdi
