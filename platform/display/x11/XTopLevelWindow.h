#pragma once
// The X window behind one top-level window of ours. It is created without decorations (we draw the
// frame), carries the class name and title other processes search by, and shows the window's
// surface through an XPresenter.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/display/x11/PixelView.h"
#include "platform/display/x11/XVisuals.h"

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;
class XPresenter;

struct XTopLevelOptions {
  RECT bounds{0, 0, 1, 1};        // screen coordinates
  bool overrideRedirect = false;  // popup menus, glows, overlays: placed exactly, never managed
  bool layered = false;           // per-pixel alpha through the ARGB visual when there is one
  bool toolWindow = false;
  bool topmost = false;
  bool clickThrough = false;  // clicks fall through to what lies below (glows)
  std::string className;      // the window class; other processes find the window by it
  std::u16string title;
};

class XTopLevelWindow {
 public:
  XTopLevelWindow(XConnection& connection, const XTopLevelOptions& options);
  ~XTopLevelWindow();
  XTopLevelWindow(const XTopLevelWindow&) = delete;
  XTopLevelWindow& operator=(const XTopLevelWindow&) = delete;

  Window Id() const { return m_window; }
  bool Argb() const { return m_visual.argb; }
  // Shown or iconified: the window manager has it (not withdrawn).
  bool Mapped() const { return m_mapped; }

  // Maps the window; `iconic` hands it to the window manager as an icon (a taskbar entry only).
  void Show(bool iconic = false);
  // Withdraws it, also from the window manager's icons.
  void Hide();
  void Move(const RECT& bounds);
  // The window's own text; the desktop shows it unless a taskbar title stands in its place.
  void SetTitle(const std::u16string& title);
  void SetTaskbarTitle(const std::optional<std::u16string>& title);
  void SetTopmost(bool topmost);
  // What the desktop's taskbar and window manager make of the window: an entry of its own or none,
  // the window it belongs above (0: none), and whether it keeps that window from the user.
  void SetSkipTaskbar(bool skip);
  // A dialog (it belongs to another window) rather than a normal window.
  void SetDialog(bool dialog);
  void SetTransientFor(Window parent);
  void SetModal(bool modal);
  void SetShape(std::span<const RECT> rects);
  void ClearShape();
  void SetClickThrough(bool through);
  // Sends the damaged parts of an opaque surface.
  void Present(const PixelView& view, std::span<const RECT> damaged);
  // Shows a premultiplied BGRA picture as the whole window. With a compositing manager the alpha
  // reaches the screen; without one the picture is blended over what the screen shows beneath the
  // window at that moment, and pixels of alpha 0 are cut away by the window's shape.
  void PresentLayered(const PixelView& bgra);

  // Asks the window manager to run a move (hitTest HTCAPTION) or size (HTLEFT .. HTBOTTOMRIGHT)
  // drag from the given screen point. False when no window manager offers it; the caller then
  // moves the window itself as the mouse goes.
  bool BeginManagedDrag(int hitTest, int screenX, int screenY, int button);

 private:
  void ReadBeneath(int width, int height);

  XConnection& m_connection;
  XVisualChoice m_visual;
  Window m_window = 0;
  bool m_overrideRedirect;
  bool m_mapped = false;
  std::u16string m_title;
  std::optional<std::u16string> m_taskbarTitle;
  std::optional<bool> m_skipTaskbar;  // unknown until first set
  std::optional<bool> m_dialog;
  Window m_transientFor = 0;
  bool m_modal = false;
  bool m_clickThrough = false;
  RECT m_bounds;
  std::unique_ptr<XPresenter> m_presenter;
  std::vector<std::uint8_t> m_beneath;  // BGRX of the screen under a layered window without compositor
  int m_beneathWidth = 0;
  int m_beneathHeight = 0;
};

// True when a compositing manager owns the screen's _NET_WM_CM_S<n> selection.
bool CompositorRunning(XConnection& connection);

}  // namespace win::x11
