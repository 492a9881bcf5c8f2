#pragma once
// What the window manager needs of a screen. The window manager owns the window tree and decides
// everything; a back end only keeps one pixel surface per top-level window, shows it where it is
// told, and reports input. Calls come from the GUI thread only.
//
// Contract:
//  - CreateSurface is called once per top-level window (hidden at first), DestroySurface when it
//    dies; GetSurface returns the surface until then. A surface always has the window's size:
//    PlaceSurface may resize it (contents are then undefined and the window manager repaints).
//  - ShowSurface maps or unmaps; Restack gives all top-level windows top first after any z change.
//  - SetShape gives the visible part of the window (window coordinates) or nullptr for all of it.
//  - Present says that the given window-relative rectangle of a surface changed.
//  - PollInput hands out pending input one event at a time; WaitForInput blocks until input may be
//    pending or `timeoutMs` passed (-1: no limit) and never busy-waits.
//  - Windows of other processes exist only on a shared screen: a back end without one finds none.
//    A foreign window is known by a proxy handle that no window of ours ever has.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/display/InputEvent.h"

namespace win {

struct Surface;
class Region;
class TrayHost;

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;

  virtual SIZE ScreenSize() const = 0;
  // The part of the screen that windows are placed and snapped in: the screen less the desktop's
  // panels (all of it when the desktop does not say).
  virtual RECT WorkArea() const;
  // The monitors the screen is made of, the primary one first; the whole screen when it is one.
  virtual std::vector<RECT> Monitors() const;

  virtual void CreateSurface(HWND hwnd, const RECT& screenRect, DWORD style, DWORD exStyle) = 0;
  virtual void DestroySurface(HWND hwnd) = 0;
  virtual Surface* GetSurface(HWND hwnd) = 0;
  virtual void PlaceSurface(HWND hwnd, const RECT& screenRect) = 0;
  virtual void ShowSurface(HWND hwnd, bool visible) = 0;
  virtual void Restack(const std::vector<HWND>& topToBottom) = 0;
  virtual void SetShape(HWND hwnd, const Region* shape) = 0;
  virtual void Present(HWND hwnd, const RECT& damage) = 0;

  virtual bool PollInput(InputEvent& event) = 0;
  virtual bool WaitForInput(int timeoutMs) = 0;

  // The desktop's notification area.
  virtual TrayHost& Tray() = 0;

  // A layered window's whole picture: premultiplied B, G, R, A of the window's size. Without
  // per-pixel alpha on the screen the picture is kept as the surface and shown opaque.
  virtual void PresentLayered(HWND hwnd, const Surface& picture);

  // The desktop's own ideas of a window: minimised (iconified) or not, and the active window. The
  // window manager tells; the back end reports the desktop's changes back as window messages.
  virtual void SetMinimized(HWND, bool) {}
  virtual void SetActive(HWND) {}
  // Hands a mouse drag of the caption (HTCAPTION) or a border (HTLEFT .. HTBOTTOMRIGHT) to the
  // desktop's window manager; false when it can't take it and the platform moves the window itself.
  virtual bool BeginManagedDrag(HWND, LRESULT, POINT) { return false; }

  // An open popup menu takes the pointer and the keyboard from every other program while it is up,
  // so that a click anywhere or Escape reaches it; false gives them back.
  virtual void GrabInput(HWND, bool) {}

  // The pointer's shape over our windows: an IDC_* id of a standard cursor, 0 for no cursor.
  virtual void SetCursorShape(WORD) {}

  // The title and icon the desktop shows for a top-level window (null icon: the class's).
  virtual void SetTitle(HWND, const std::u16string&) {}
  virtual void SetIcon(HWND, HICON) {}
  // What the screen shows inside `area` (screen coordinates); false when only the window manager's
  // own composition of our windows can say.
  virtual bool ReadScreen(const RECT&, Surface&) { return false; }

  // A top-level window of another process by class (without regard to case) and exact title; a null
  // pointer matches any. Null when there is none.
  virtual HWND FindForeignWindow(const std::u16string*, const std::u16string*) { return nullptr; }
  virtual bool IsForeignWindow(HWND) { return false; }
  // False when the window is gone.
  virtual bool PostForeign(HWND, UINT, WPARAM, LPARAM) { return false; }
  // Empty when the window is gone or did not answer within a short bound.
  virtual std::optional<LRESULT> SendForeign(HWND, UINT, WPARAM, LPARAM) { return std::nullopt; }
};

// The back end in force. Without one installed, a headless back end is made on first use.
DisplayBackend& CurrentDisplay();
void SetDisplayBackend(std::unique_ptr<DisplayBackend> backend);

}  // namespace win
