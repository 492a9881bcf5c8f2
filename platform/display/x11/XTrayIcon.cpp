/*
 * Keeps a small X window that a system tray can embed, paints an icon into it and turns pointer
 * events on it into mouse message codes for a callback. The constructor creates the window
 * unmapped and describes it to the tray through properties and size hints; Dock then asks the tray
 * to take it in. From there HandleEvent drives the rest: exposure and size changes lead to Paint,
 * button and motion events to Mouse. Paint works from the stored icon and the current window size,
 * so SetIcon may come before or after docking.
 */
#include "platform/display/x11/XTrayIcon.h"

#include <algorithm>

#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XWindowHints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace win::x11 {
namespace {

constexpr int kInitialSize = 22;
constexpr long kSystemTrayRequestDock = 0;
constexpr long kXEmbedMapped = 1;

constexpr UINT kMouseMove = 0x0200;
constexpr UINT kLeftDown = 0x0201, kLeftUp = 0x0202, kLeftDouble = 0x0203;
constexpr UINT kRightDown = 0x0204, kRightUp = 0x0205, kRightDouble = 0x0206;
constexpr UINT kMiddleDown = 0x0207, kMiddleUp = 0x0208, kMiddleDouble = 0x0209;

struct ButtonMessages {
  UINT down, up, twice;
};

// X numbers the middle button 2 and the right button 3, hence the order here. On false, out is
// left untouched and the caller drops the event.
bool MessagesOf(unsigned button, ButtonMessages& out) {
  switch (button) {
    case Button1: out = {kLeftDown, kLeftUp, kLeftDouble}; return true;
    case Button2: out = {kMiddleDown, kMiddleUp, kMiddleDouble}; return true;
    case Button3: out = {kRightDown, kRightUp, kRightDouble}; return true;
    default: return false;  // wheel steps
  }
}

}  // namespace

XTrayIcon::XTrayIcon(XConnection& connection, unsigned doubleClickMs, MouseCallback onMouse)
    : m_connection(connection),
      m_doubleClickMs(doubleClickMs),
      m_onMouse(std::move(onMouse)),
      m_width(kInitialSize),
      m_height(kInitialSize) {
  Display* display = connection.Get();
  XSetWindowAttributes attributes{};
  // The tray's own background shows through where the icon is transparent.
  attributes.background_pixmap = ParentRelative;
  // StructureNotifyMask brings the ConfigureNotify and ReparentNotify events that HandleEvent
  // relies on to follow the tray's slot size and its disappearance.
  attributes.event_mask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  m_window = XCreateWindow(display, connection.Root(), 0, 0, m_width, m_height, 0, CopyFromParent, InputOutput,
                           CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
  const long info[2] = {0, kXEmbedMapped};  // XEmbed version 0; map me once embedded
  const Atom xembedInfo = connection.Intern("_XEMBED_INFO");
  XChangeProperty(display, m_window, xembedInfo, xembedInfo, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(info), 2);
  // Trays size their slot from these hints; without them the slot may be a pixel wide.
  XSizeHints hints{};
  hints.flags = PMinSize | PBaseSize;
  hints.min_width = hints.base_width = m_width;
  hints.min_height = hints.base_height = m_height;
  XSetWMNormalHints(display, m_window, &hints);
  SetWindowClass(connection, m_window, "tray", "Vesperine");
  SetWindowPid(connection, m_window);
}

XTrayIcon::~XTrayIcon() {
  XDestroyWindow(m_connection.Get(), m_window);
  XFlush(m_connection.Get());
}

// The message carries a timestamp, the opcode and the window to embed. True means that sending
// raised no X error, not that the tray has embedded the icon. The trap covers an owner that is
// destroyed before the request reaches it.
bool XTrayIcon::Dock(Window trayOwner) {
  if (trayOwner == None) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = trayOwner;
  event.xclient.message_type = m_connection.Intern("_NET_SYSTEM_TRAY_OPCODE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = kSystemTrayRequestDock;
  event.xclient.data.l[2] = static_cast<long>(m_window);
  XErrorTrap trap(m_connection.Get());
  XSendEvent(m_connection.Get(), trayOwner, False, NoEventMask, &event);
  return !trap.Failed();
}

// A picture whose pixel count doesn't fit its size (16 x 16 needs exactly 256) clears the icon,
// leaving just the tray's background. Size and pixels change together, because Paint divides by
// the size whenever m_icon isn't empty.
void XTrayIcon::SetIcon(int width, int height, std::vector<std::uint32_t> argb) {
  const bool valid = width > 0 && height > 0 && argb.size() == static_cast<std::size_t>(width) * height;
  m_iconWidth = valid ? width : 0;
  m_iconHeight = valid ? height : 0;
  m_icon = valid ? std::move(argb) : std::vector<std::uint32_t>{};
  Paint();
}

void XTrayIcon::SetTip(const std::u16string& tip) {
  SetWindowTitle(m_connection, m_window, tip);
  XFlush(m_connection.Get());
}

bool XTrayIcon::HandleEvent(const XEvent& event) {
  if (event.xany.window != m_window) return false;
  switch (event.type) {
    case Expose:
      // Expose events come in runs; count 0 marks the last one, so a run costs one repaint.
      if (event.xexpose.count == 0) Paint();
      break;
    case ConfigureNotify:
      if (event.xconfigure.width != m_width || event.xconfigure.height != m_height) {
        m_width = event.xconfigure.width;
        m_height = event.xconfigure.height;
        Paint();
      }
      break;
    case ReparentNotify:
      // The tray went away and the server handed the window back to the root: it must not turn into
      // a stray top-level window.
      if (event.xreparent.parent == m_connection.Root()) XUnmapWindow(m_connection.Get(), m_window);
      break;
    case MotionNotify: Mouse(kMouseMove, event); break;
    case ButtonPress: {
      ButtonMessages messages{};
      if (!MessagesOf(event.xbutton.button, messages)) break;
      // With a limit of 500 ms, presses of one button at 1000, 1300 and 1500 give down, double,
      // down: the second comes 300 ms after the first and resets the stored time to 0, which the
      // third reads as "no earlier press". The double message replaces the down message.
      const bool twice = event.xbutton.button == m_lastPressButton && m_lastPressTime != 0 &&
                         event.xbutton.time - m_lastPressTime <= m_doubleClickMs;
      // A third press starts a new click, as on the desktop.
      m_lastPressTime = twice ? 0 : event.xbutton.time;
      m_lastPressButton = event.xbutton.button;
      Mouse(twice ? messages.twice : messages.down, event);
      break;
    }
    case ButtonRelease: {
      ButtonMessages messages{};
      if (MessagesOf(event.xbutton.button, messages)) Mouse(messages.up, event);
      break;
    }
    default: break;
  }
  return true;
}

void XTrayIcon::Mouse(UINT message, const XEvent& event) {
  const int x = event.type == MotionNotify ? event.xmotion.x_root : event.xbutton.x_root;
  const int y = event.type == MotionNotify ? event.xmotion.y_root : event.xbutton.y_root;
  if (m_onMouse) m_onMouse(message, x, y);
}

void XTrayIcon::Paint() {
  Display* display = m_connection.Get();
  XWindowAttributes attributes{};
  // XGetImage below fails with BadMatch on a window that isn't viewable. Nothing is lost by
  // leaving early, as mapping brings an Expose.
  if (!XGetWindowAttributes(display, m_window, &attributes) || attributes.map_state != IsViewable) return;
  // Restores the bare background before it is read back. Otherwise translucent pixels would be
  // blended over the previous drawing and grow denser with each repaint.
  XClearWindow(display, m_window);
  XImage* image = nullptr;
  {
    XErrorTrap trap(display);
    image = XGetImage(display, m_window, 0, 0, m_width, m_height, AllPlanes, ZPixmap);
  }
  if (!image) return;
  if (!m_icon.empty()) {
    // Centred, shrunk (nearest pixel) when the tray gives us less room than the icon has.
    const double scale =
        std::min({1.0, static_cast<double>(m_width) / m_iconWidth, static_cast<double>(m_height) / m_iconHeight});
    // A 32 x 32 icon in a 22 x 24 window gets scale 0.6875, so it is drawn 22 x 22 at left 0, top
    // 1, and column 10 reads source column 10 * 32 / 22 = 14. The floor of 1 keeps a very flat
    // icon from vanishing.
    const int drawWidth = std::max(1, static_cast<int>(m_iconWidth * scale));
    const int drawHeight = std::max(1, static_cast<int>(m_iconHeight * scale));
    const int left = (m_width - drawWidth) / 2, top = (m_height - drawHeight) / 2;
    for (int y = 0; y < drawHeight; ++y) {
      for (int x = 0; x < drawWidth; ++x) {
        const std::uint32_t source =
            m_icon[static_cast<std::size_t>(y * m_iconHeight / drawHeight) * m_iconWidth + x * m_iconWidth / drawWidth];
        const unsigned alpha = source >> 24;
        if (alpha == 0) continue;
        const unsigned long under = XGetPixel(image, left + x, top + y);
        unsigned long pixel = 0;
        for (int shift : {0, 8, 16}) {
          const unsigned s = (source >> shift) & 0xFF, d = (under >> shift) & 0xFF;
          // Adding 127 rounds the division to nearest: s 200, alpha 128 and d 100 give (25600 +
          // 12700 + 127) / 255 = 150.
          pixel |= static_cast<unsigned long>((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
        }
        XPutPixel(image, left + x, top + y, pixel);
      }
    }
  }
  GC gc = XCreateGC(display, m_window, 0, nullptr);
  XPutImage(display, m_window, gc, image, 0, 0, 0, 0, m_width, m_height);
  XFreeGC(display, gc);
  XDestroyImage(image);
  XFlush(display);
}

}  // namespace win::x11
