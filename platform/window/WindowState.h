#pragma once
// The window manager's own records (not part of the API). A Window is found again by handle after
// every call into a window procedure: any procedure may destroy any window.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/Types.h"
#include "platform/region/Region.h"
#include "platform/window/OwnedObjects.h"
#include "platform/window/WindowTypes.h"

namespace win::wm {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  bool unicode = false;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::u16string menuName;
  std::vector<std::uint8_t> extra;
};

struct Property {
  std::u16string name;  // compared without regard to case
  HANDLE value;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  HWND parent = nullptr;  // the desktop for top-level windows
  HWND owner = nullptr;
  std::vector<HWND> children;  // z-order, top first
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT window;  // relative to the parent's client area (the screen for top-level windows)
  RECT client;  // same coordinates
  WNDPROC proc = nullptr;
  bool unicode = false;
  LONG_PTR userData = 0;
  UINT_PTR id = 0;  // child id, or the menu of a top-level window
  HINSTANCE instance = nullptr;
  std::vector<std::uint8_t> extra;
  std::u16string text;
  std::vector<Property> props;
  // What controls and the class library attach (WindowOwned.h): released with this record, after
  // the window's WM_NCDESTROY.
  OwnedObjects owned;
  RECT restoreRect;         // where a minimized or maximized window returns to
  HICON iconBig = nullptr;  // WM_SETICON
  HICON iconSmall = nullptr;
  bool wasMaximized = false;   // a minimized window that restores to maximized
  bool captionActive = false;  // the last WM_NCACTIVATE the default procedure saw
  // WS_HSCROLL / WS_VSCROLL as far as the default WM_NCCALCSIZE last kept room for them: the frame
  // paints only those bars, so a subclass that computes the frame without them paints its own.
  DWORD framedScrollBars = 0;

  // Painting: the update region in window coordinates and what the next paint must do.
  Region update;
  bool eraseNeeded = false;
  bool frameNeeded = false;
  bool internalPaint = false;
  std::optional<Region> shape;  // the window region, window coordinates

  bool sizeSent = false;  // WM_SIZE/WM_MOVE already reached the window during its creation
  bool messageOnly = false;
  bool hiddenByOwner = false;  // hidden because its owner was minimized; shown again on restore
  bool frozen = false;         // WM_SETREDRAW took WS_VISIBLE away while the window was shown
  bool destroying = false;
  bool hasSurface = false;
  bool isDesktop = false;
};

Window* Find(HWND hwnd);
// Find for the calls that report a dead or unknown handle as ERROR_INVALID_WINDOW_HANDLE, so that a
// caller can tell it touched a window that is gone.
Window* FindLive(HWND hwnd);
Window& Desktop();
HWND DesktopHandle();
bool IsTopLevel(const Window& w);
// Screen position of a window's top-left corner and of its client area's top-left corner.
POINT WindowOrigin(const Window& w);
POINT ClientOrigin(const Window& w);
RECT ScreenWindowRect(const Window& w);
RECT ScreenClientRect(const Window& w);
HWND TopLevelOf(HWND hwnd);
bool IsVisibleChain(const Window& w);  // the window and all its ancestors have WS_VISIBLE

// Calls a window procedure, converting text between the caller's and the procedure's character set.
LRESULT CallProc(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool callerUnicode);
void ForEachWindow(const std::function<void(Window&)>& fn);
// A posted message reaches the procedure alone; a sent one is then shown to the WH_CALLWNDPROCRET hooks.
LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode = true);
LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode = true);

}  // namespace win::wm
