/*
 * Writes the class and text properties on our windows and searches the display for windows that
 * carry them. A search walks the root's children and, where a child doesn't match, that child's
 * own children. Matches reads the properties back, so the writers and the search must agree on
 * property names and encoding.
 */
#include "platform/display/x11/XWindowDirectory.h"

#include <algorithm>

#include "platform/display/x11/XConnection.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace win::x11 {
namespace {

// The length 1024 counts 32-bit units, so at most 4096 bytes are read. A missing property gives
// nullopt, while one that exists but is empty gives an empty string.
std::optional<std::string> ReadString(XConnection& connection, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(connection.Get(), window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success ||
      !data) {
    return std::nullopt;
  }
  std::optional<std::string> text;
  if (format == 8) text = std::string(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return text;
}

// A window without the class property is rejected even when both filters are null, which keeps
// foreign windows out of the results. A missing text property compares as an empty title.
bool Matches(XConnection& connection, Window window, const std::string* className, const std::u16string* title) {
  const auto windowClass = WindowClassOf(connection, window);
  if (!windowClass) return false;
  if (className && FoldCaseUtf8(*className) != FoldCaseUtf8(*windowClass)) return false;
  if (title) {
    const auto text = ReadString(connection, window, connection.Intern("_VESP_WINDOW_TEXT"));
    if (text.value_or("") != WideToUtf8(*title)) return false;
  }
  return true;
}

std::vector<Window> Children(XConnection& connection, Window parent) {
  Window root = 0, parentOut = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> out;
  // A window that is already gone makes the query fail and yields an empty list, so the search
  // simply moves on.
  if (XQueryTree(connection.Get(), parent, &root, &parentOut, &children, &count) && children) {
    out.assign(children, children + count);
    XFree(children);
  }
  std::reverse(out.begin(), out.end());  // XQueryTree lists bottom first
  return out;
}

}  // namespace

void SetWindowClassProperty(XConnection& connection, Window window, const std::string& className) {
  XChangeProperty(connection.Get(), window, connection.Intern("_VESP_WINDOW_CLASS"), XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(className.data()), static_cast<int>(className.size()));
}

void SetWindowTextProperty(XConnection& connection, Window window, const std::u16string& text) {
  const std::string utf8 = WideToUtf8(text);
  XChangeProperty(connection.Get(), window, connection.Intern("_VESP_WINDOW_TEXT"), connection.Intern("UTF8_STRING"), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

std::optional<std::string> WindowClassOf(XConnection& connection, Window window) {
  return ReadString(connection, window, connection.Intern("_VESP_WINDOW_CLASS"));
}

// Looks two levels deep at most. The children of a matching window are not searched, and frames
// are visited from the top down, which gives the result its stacking order.
std::vector<Window> FindTopLevelWindows(XConnection& connection, const std::string* className,
                                        const std::u16string* title) {
  // Windows of other processes may go at any moment; errors about them only mean "not found".
  XErrorTrap trap(connection.Get());
  std::vector<Window> found;
  for (Window child : Children(connection, connection.Root())) {
    if (Matches(connection, child, className, title)) {
      found.push_back(child);
      continue;
    }
    // A reparenting window manager puts each top-level window into a frame of its own.
    for (Window grandchild : Children(connection, child)) {
      if (Matches(connection, grandchild, className, title)) found.push_back(grandchild);
    }
  }
  return found;
}

}  // namespace win::x11
