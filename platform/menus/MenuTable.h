#pragma once
// The process-wide table of menus, for the code that creates and destroys them.
#include "platform/HandleTable.h"
#include "platform/menus/MenuObject.h"

namespace win::menus {

HandleTable<HMENU, Menu>& MenuTable();
// Inserts before the item at a position (at the end past the last one) or before the item with a
// command (at the end for command 0xFFFFFFFF when there is none).
bool InsertItem(HMENU menu, UINT position, bool byPosition, MenuItem item);

}  // namespace win::menus
