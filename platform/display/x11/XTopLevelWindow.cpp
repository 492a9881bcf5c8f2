/*
 * Wraps one top-level X window: its creation, its window manager properties, its shape and its
 * pixels. The constructor prepares an unmapped window; Show maps it, Hide withdraws it, and
 * m_mapped records which came last. Override-redirect windows bypass the window manager, so
 * stacking them is done here and several hints are skipped. Present hands pixels straight to the
 * presenter, while PresentLayered leaves blending to a compositor or does it here over a saved
 * copy of the screen. That copy is tied to the window's place and size, so Move discards it.
 */
#include "platform/display/x11/XTopLevelWindow.h"

#include <cerrno>
#include <vector>

#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XPresenter.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/display/x11/XWindowHints.h"
#include "platform/display/x11/XWindowShape.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace win::x11 {
namespace {

constexpr long kEventMask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | KeyPressMask | KeyReleaseMask | EnterWindowMask | LeaveWindowMask |
                            FocusChangeMask | PropertyChangeMask;

// Hit-test codes of our non-client model and the window manager's drag directions for them.
long DragDirection(int hitTest) {
  switch (hitTest) {
    case 2: return 8;   // HTCAPTION: move
    case 10: return 7;  // HTLEFT
    case 11: return 3;  // HTRIGHT
    case 12: return 1;  // HTTOP
    case 13: return 0;  // HTTOPLEFT
    case 14: return 2;  // HTTOPRIGHT
    case 15: return 5;  // HTBOTTOM
    case 16: return 6;  // HTBOTTOMLEFT
    case 17: return 4;  // HTBOTTOMRIGHT
    default: return -1;
  }
}

bool WindowManagerSupports(XConnection& connection, Atom wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(connection.Get(), connection.Root(), connection.Intern("_NET_SUPPORTED"), 0, 4096, False,
                         XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data) {
    // Xlib returns format-32 properties as an array of long, even where long has 64 bits, so the
    // items must not be read as 32-bit integers. A root without the property gives null data and
    // the answer false.
    const long* atoms = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = static_cast<Atom>(atoms[i]) == wanted;
    XFree(data);
  }
  return found;
}

// The source must be premultiplied, as only the lower pixel is scaled here. Adding 127 rounds the
// division to nearest: source 128, alpha 128 over 255 gives 128 + (255 * 127 + 127) / 255 = 128 +
// 127 = 255. A source above its alpha could overflow the byte.
std::uint8_t Blend(std::uint8_t source, std::uint8_t alpha, std::uint8_t under) {
  return static_cast<std::uint8_t>(source + (under * (255 - alpha) + 127) / 255);
}

}  // namespace

// By convention a compositor owns a selection named after its screen, _NET_WM_CM_S0 for screen 0.
// The owner is asked for on each call, so a compositor starting or stopping is noticed at the next
// layered frame.
bool CompositorRunning(XConnection& connection) {
  const std::string name = "_NET_WM_CM_S" + std::to_string(connection.Screen());
  return XGetSelectionOwner(connection.Get(), connection.Intern(name)) != None;
}

// The hints are set before the window is first mapped, so that the window manager finds them when
// it starts managing it. The presenter comes after the window because it creates its graphics
// context on it.
XTopLevelWindow::XTopLevelWindow(XConnection& connection, const XTopLevelOptions& options)
    : m_connection(connection),
      m_visual(options.layered ? ArgbVisualChoice(connection) : DefaultVisualChoice(connection)),
      m_overrideRedirect(options.overrideRedirect),
      m_bounds(options.bounds) {
  Display* display = connection.Get();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = options.overrideRedirect ? True : False;
  // A window whose depth differs from the root's cannot inherit colormap or border; without its
  // own values for both, the server rejects the creation with BadMatch.
  attributes.colormap = m_visual.colormap;
  attributes.border_pixel = 0;
  attributes.background_pixmap = None;  // we paint everything; no flash of a background colour
  attributes.event_mask = kEventMask;
  // X refuses windows of zero width or height, so empty bounds still make a 1 by 1 window.
  // m_bounds keeps the rectangle as given.
  const int width = std::max<LONG>(options.bounds.right - options.bounds.left, 1);
  const int height = std::max<LONG>(options.bounds.bottom - options.bounds.top, 1);
  m_window = XCreateWindow(display, connection.Root(), options.bounds.left, options.bounds.top, width, height, 0,
                           m_visual.depth, InputOutput, m_visual.visual,
                           CWOverrideRedirect | CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask, &attributes);
  SetNoDecorations(connection, m_window);
  // The taskbar groups by WM_CLASS; other processes find the window by its own class property.
  SetWindowClass(connection, m_window, program_invocation_short_name, "Vesperine");
  SetWindowClassProperty(connection, m_window, options.className);
  SetWindowPid(connection, m_window);
  SetTitle(options.title);
  Atom deleteWindow = connection.Intern("WM_DELETE_WINDOW");
  XSetWMProtocols(display, m_window, &deleteWindow, 1);
  // Placed where we say, not where the window manager would like it.
  XSizeHints hints{};
  // The user-specified flags stand beside the program ones because window managers commonly honour
  // a position the user chose and may override one a program merely suggests.
  hints.flags = USPosition | PPosition | USSize | PSize;
  hints.x = options.bounds.left;
  hints.y = options.bounds.top;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(display, m_window, &hints);
  if (options.toolWindow) SetToolWindow(connection, m_window);
  if (options.topmost) SetKeepAbove(connection, m_window, true, false);
  m_presenter = std::make_unique<XPresenter>(connection, m_window, m_visual.visual, m_visual.depth);
  SetClickThrough(options.clickThrough);
}

XTopLevelWindow::~XTopLevelWindow() {
  // The presenter goes first, releasing its graphics context and shared segment while the window
  // still exists. The colormap goes after the window that uses it.
  m_presenter.reset();
  XDestroyWindow(m_connection.Get(), m_window);
  if (m_visual.argb) XFreeColormap(m_connection.Get(), m_visual.colormap);
  XFlush(m_connection.Get());
}

void XTopLevelWindow::Show(bool iconic) {
  // The initial state is read when a window leaves the withdrawn state, so it must be set before
  // the map request. Override-redirect windows ignore iconic and are raised here instead, as no
  // window manager will place them.
  if (!m_overrideRedirect) SetStartIconic(m_connection, m_window, iconic);
  XMapWindow(m_connection.Get(), m_window);
  if (m_overrideRedirect) XRaiseWindow(m_connection.Get(), m_window);
  m_mapped = true;
  XFlush(m_connection.Get());
}

// An iconified window is not mapped at all: only the withdrawal's synthetic unmap tells the window
// manager to drop it.
void XTopLevelWindow::Hide() {
  XWithdrawWindow(m_connection.Get(), m_window, m_connection.Screen());
  // While this is false, PresentLayered without a compositor reads the screen beneath afresh for
  // each frame.
  m_mapped = false;
  XFlush(m_connection.Get());
}

void XTopLevelWindow::Move(const RECT& bounds) {
  m_bounds = bounds;
  // The saved pixels belong to the old place. Zero sizes match no non-empty frame, so the next
  // blended one reads again.
  m_beneathWidth = m_beneathHeight = 0;
  XMoveResizeWindow(m_connection.Get(), m_window, bounds.left, bounds.top,
                    std::max<LONG>(bounds.right - bounds.left, 1), std::max<LONG>(bounds.bottom - bounds.top, 1));
  XFlush(m_connection.Get());
}

// Two titles are kept apart: the text property always gets the real title, while the window
// manager is shown the taskbar title if one is set. With title A and taskbar title B, the property
// holds A and the taskbar shows B.
void XTopLevelWindow::SetTitle(const std::u16string& title) {
  m_title = title;
  SetWindowTextProperty(m_connection, m_window, title);
  SetWindowTitle(m_connection, m_window, m_taskbarTitle.value_or(title));
  XFlush(m_connection.Get());
}

void XTopLevelWindow::SetTaskbarTitle(const std::optional<std::u16string>& title) {
  if (title == m_taskbarTitle) return;
  m_taskbarTitle = title;
  // Clearing the taskbar title brings back the last one given to SetTitle, which is why m_title is
  // stored.
  SetWindowTitle(m_connection, m_window, m_taskbarTitle.value_or(m_title));
  XFlush(m_connection.Get());
}

void XTopLevelWindow::SetSkipTaskbar(bool skip) {
  if (m_skipTaskbar == skip) return;
  m_skipTaskbar = skip;
  // EWMH has a client write its state directly before mapping but ask the window manager by
  // message afterwards, so the helper is told whether the window is mapped.
  SetWindowState(m_connection, m_window, "_NET_WM_STATE_SKIP_TASKBAR", skip, m_mapped);
  XFlush(m_connection.Get());
}

void XTopLevelWindow::SetDialog(bool dialog) {
  // For override-redirect windows the request is dropped without being recorded, so m_dialog keeps
  // its former value.
  if (m_dialog == dialog || m_overrideRedirect) return;
  m_dialog = dialog;
  SetWindowType(m_connection, m_window, dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
  XFlush(m_connection.Get());
}

void XTopLevelWindow::SetTransientFor(Window parent) {
  if (parent == m_transientFor) return;
  m_transientFor = parent;
  // The qualifier is needed: inside the class the plain name finds this member, not the namespace
  // function.
  x11::SetTransientFor(m_connection, m_window, parent);
  XFlush(m_connection.Get());
}

void XTopLevelWindow::SetModal(bool modal) {
  if (modal == m_modal) return;
  m_modal = modal;
  SetWindowState(m_connection, m_window, "_NET_WM_STATE_MODAL", modal, m_mapped);
  XFlush(m_connection.Get());
}

// No earlier value is compared, so a repeated call raises an override-redirect window again. For
// such a window false changes nothing in the stacking order.
void XTopLevelWindow::SetTopmost(bool topmost) {
  if (m_overrideRedirect) {
    if (topmost) XRaiseWindow(m_connection.Get(), m_window);
  } else {
    SetKeepAbove(m_connection, m_window, topmost, m_mapped);
  }
  XFlush(m_connection.Get());
}

// A new shape sets the input shape too; a click-through window keeps its empty one.
void XTopLevelWindow::SetShape(std::span<const RECT> rects) {
  SetWindowShape(m_connection, m_window, rects);
  if (m_clickThrough) SetInputThrough(m_connection, m_window, true);
}

void XTopLevelWindow::ClearShape() {
  ClearWindowShape(m_connection, m_window);
  // As in SetShape, the empty input region is put back after the shape has changed.
  if (m_clickThrough) SetInputThrough(m_connection, m_window, true);
}

void XTopLevelWindow::SetClickThrough(bool through) {
  // An unchanged value returns early, so code that disturbs the input shape must call
  // SetInputThrough itself, as SetShape and ClearShape do.
  if (through == m_clickThrough) return;
  m_clickThrough = through;
  SetInputThrough(m_connection, m_window, through);
  XFlush(m_connection.Get());
}

void XTopLevelWindow::Present(const PixelView& view, std::span<const RECT> damaged) {
  m_presenter->Present(view, damaged);
}

// Expects premultiplied BGRA. With an alpha visual and a compositor the pixels go out as they are,
// and the shape is left alone. Otherwise one pass over the rows builds both the blended opaque
// frame and the list of visible runs that becomes the window's shape.
void XTopLevelWindow::PresentLayered(const PixelView& bgra) {
  const RECT whole{0, 0, bgra.width, bgra.height};
  if (m_visual.argb && CompositorRunning(m_connection)) {
    m_presenter->Present(bgra, {&whole, 1});
    return;
  }
  // No one blends for us: blend over the screen beneath, and cut the invisible pixels away. What
  // lies beneath is read while the window is hidden and kept while it stays where it is.
  if (!m_mapped || m_beneathWidth != bgra.width || m_beneathHeight != bgra.height) ReadBeneath(bgra.width, bgra.height);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(bgra.width) * bgra.height * 4);
  std::vector<RECT> visible;
  for (int y = 0; y < bgra.height; ++y) {
    int runStart = -1;
    // Runs one step past the row so that a run reaching the right edge is closed too. In row 3,
    // alphas 0, 9, 9, 0 give the rectangle {1, 3, 3, 4}; a fully visible row of width 4 closes at
    // x = 4.
    for (int x = 0; x <= bgra.width; ++x) {
      const bool opaque = x < bgra.width && bgra.pixels[static_cast<std::size_t>(y) * bgra.stride + x * 4 + 3] != 0;
      if (opaque && runStart < 0) runStart = x;
      if (!opaque && runStart >= 0) {
        visible.push_back({runStart, y, x, y + 1});
        runStart = -1;
      }
      // The extra step has no pixel behind it, so it must leave before the reads below.
      if (x == bgra.width) break;
      const std::uint8_t* s = bgra.pixels + static_cast<std::size_t>(y) * bgra.stride + x * 4;
      // The output and the saved screen pixels both have rows of exactly width * 4 bytes, so one
      // offset serves both; the source has its own stride.
      const std::size_t at = (static_cast<std::size_t>(y) * bgra.width + x) * 4;
      for (int c = 0; c < 3; ++c) pixels[at + c] = Blend(s[c], s[3], m_beneath[at + c]);
      pixels[at + 3] = 0xFF;
    }
  }
  // The shape is set before drawing because the server discards drawing outside the current shape,
  // and pixels that have just become visible would be lost.
  SetShape(visible);
  const PixelView blended{pixels.data(), bgra.width, bgra.height, bgra.width * 4};
  m_presenter->Present(blended, {&whole, 1});
}

void XTopLevelWindow::ReadBeneath(int width, int height) {
  // The size is recorded before the read is tried, so a failed read leaves black in place and is
  // not repeated for each frame while the window stays mapped and unmoved.
  m_beneathWidth = width;
  m_beneathHeight = height;
  m_beneath.assign(static_cast<std::size_t>(width) * height * 4, 0);
  XImage* image = nullptr;
  {
    // Fails (and leaves black) when the window reaches past the screen's edge.
    XErrorTrap trap(m_connection.Get());
    image = XGetImage(m_connection.Get(), m_connection.Root(), m_bounds.left, m_bounds.top, width, height, AllPlanes,
                      ZPixmap);
  }
  if (!image) return;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // XGetPixel takes care of the image's byte order and pixel size, so the bytes can be stored
      // blue first as Blend's caller expects. The fourth byte stays 0 and is not used in blending.
      const unsigned long pixel = XGetPixel(image, x, y);
      std::uint8_t* d = m_beneath.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      d[0] = pixel & 0xFF;
      d[1] = (pixel >> 8) & 0xFF;
      d[2] = (pixel >> 16) & 0xFF;
    }
  }
  XDestroyImage(image);
}

// Hands a move or resize to the window manager, with the pointer in root coordinates. False means
// nothing was sent and the pointer grab is untouched, so the caller can still run the drag itself;
// true means the request went out, not that it was obeyed.
bool XTopLevelWindow::BeginManagedDrag(int hitTest, int screenX, int screenY, int button) {
  const long direction = DragDirection(hitTest);
  const Atom moveResize = m_connection.Intern("_NET_WM_MOVERESIZE");
  if (direction < 0 || m_overrideRedirect || !WindowManagerSupports(m_connection, moveResize)) return false;
  // The window manager takes the pointer itself; our implicit grab from the press must go first.
  XUngrabPointer(m_connection.Get(), CurrentTime);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = m_window;
  event.xclient.message_type = moveResize;
  event.xclient.format = 32;
  event.xclient.data.l[0] = screenX;
  event.xclient.data.l[1] = screenY;
  event.xclient.data.l[2] = direction;
  event.xclient.data.l[3] = button;
  event.xclient.data.l[4] = 1;  // source: application
  // Sent to the root with the substructure masks because the window manager listens there; sent to
  // our own window it would only come back to us.
  XSendEvent(m_connection.Get(), m_connection.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(m_connection.Get());
  return true;
}

}  // namespace win::x11
