#pragma once
// Top-level windows are visible to every process on the display. Each of ours carries its window
// class in the _VESP_WINDOW_CLASS property and its own text in _VESP_WINDOW_TEXT (the name the
// desktop shows may differ), so another process can find it the way FindWindow finds a window: class
// compared without regard to case, title exactly.
#include <optional>
#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

void SetWindowClassProperty(XConnection& connection, Window window, const std::string& className);
void SetWindowTextProperty(XConnection& connection, Window window, const std::u16string& text);
// In stacking order from the top. A null class or title matches any.
std::vector<Window> FindTopLevelWindows(XConnection& connection, const std::string* className,
                                        const std::u16string* title);
std::optional<std::string> WindowClassOf(XConnection& connection, Window window);

}  // namespace win::x11
