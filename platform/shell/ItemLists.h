#pragma once
// Item identifier lists as this platform makes them: one item per component of a program path, the
// component's UTF-16 text after the item's size. Shared by the shell calls and the folder objects.
#include <string>
#include <vector>

#include "platform/shell/ShellFolders.h"

namespace win::shell {

using PathComponents = std::vector<std::u16string>;

IMalloc& Allocator();

// "C:\a\b" -> "C:", "a", "b"; "\a\b" -> "\", "a", "b"; "a\b" -> "a", "b".
PathComponents SplitProgramPath(std::u16string_view path);
// The program path of components from the desktop ("C:" gives "C:\"); empty when they are none.
std::u16string JoinProgramPath(const PathComponents& parts);
// A new list from the shell's allocator; null when it has no room.
LPITEMIDLIST NewList(const PathComponents& parts);
// The components of a list (those of the desktop's empty list are none); false for an item that is
// no path component. A "\" item may only come first, and only where the list starts at the desktop.
bool ListComponents(LPCITEMIDLIST list, bool fromDesktop, PathComponents& parts);

}  // namespace win::shell
