#pragma once
// What a top-level X window tells the desktop's window manager: that we draw our own frame, the
// taskbar title and icon, the program's class, its stacking and the kind of window it is.
#include <cstdint>
#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

// Motif hints with no decorations: the platform paints caption and borders itself.
void SetNoDecorations(XConnection& connection, Window window);
// _NET_WM_NAME in UTF-8 and WM_NAME in Latin-1 for older window managers.
void SetWindowTitle(XConnection& connection, Window window, const std::u16string& title);
// _NET_WM_ICON: width, height, then one 0xAARRGGBB value per pixel, rows top-down.
void SetWindowIcon(XConnection& connection, Window window, int width, int height,
                   const std::vector<std::uint32_t>& argb);
void SetWindowClass(XConnection& connection, Window window, const std::string& name, const std::string& className);
void SetWindowPid(XConnection& connection, Window window);
// _NET_WM_WINDOW_TYPE, by its atom's name.
void SetWindowType(XConnection& connection, Window window, const char* type);
// Tool windows stay off the taskbar and the pager.
void SetToolWindow(XConnection& connection, Window window);
// One _NET_WM_STATE of the window ("_NET_WM_STATE_ABOVE" ...): before mapping the property itself,
// afterwards by asking the window manager (the root window gets the request).
void SetWindowState(XConnection& connection, Window window, const char* state, bool on, bool mapped);
// Stays above normal windows.
void SetKeepAbove(XConnection& connection, Window window, bool above, bool mapped);
// The window the desktop keeps this one above and groups it with (0: none).
void SetTransientFor(XConnection& connection, Window window, Window parent);
// WM_HINTS: takes the keyboard when given it, and comes up iconified (or normal) when next mapped.
void SetStartIconic(XConnection& connection, Window window, bool iconic);
// The window manager's WM_STATE of a window: NormalState, IconicState, or WithdrawnState when it
// says nothing.
long ReadWmState(XConnection& connection, Window window);
// True when a window manager that follows the desktop conventions runs (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRunning(XConnection& connection);
// The window manager's iconify, restore and focus.
void IconifyWindow(XConnection& connection, Window window);
void ActivateWindow(XConnection& connection, Window window);

}  // namespace win::x11
