#pragma once
// The X window behind one top-level window of ours. It is created without decorations (we draw the
// frame), carries the class name and title other processes search by, and shows the window's
// surface through an XPresenter.
#include <memory>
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
  bool Mapped() const { return m_mapped; }

  void Show();
  void Hide();
  void Move(const RECT& bounds);
  void SetTitle(const std::u16string& title);
  void SetTopmost(bool topmost);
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
