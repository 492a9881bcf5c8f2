#include "platform/display/x11/X11Display.h"

#include <unistd.h>

#include "platform/HandleTable.h"
#include "platform/gdi/IconPixels.h"
#include "platform/system/CodePage.h"
#include "platform/system/StartupTrace.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

// Xlib's macros (None, Bool, Status) after our own headers.
#include <chrono>
#include <optional>

#include "platform/display/x11/X11Tray.h"
#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XCursors.h"
#include "platform/display/x11/XEventWait.h"
#include "platform/display/x11/XKeyMap.h"
#include "platform/display/x11/XMonitors.h"
#include "platform/display/x11/XScreenReader.h"
#include "platform/display/x11/XTopLevelWindow.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/display/x11/XWindowHints.h"
#include "platform/display/x11/XWindowMessenger.h"
#include "platform/display/x11/XWorkArea.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace win {
namespace {

// A send to another process must not hang us when the receiver is busy or gone.
constexpr std::chrono::milliseconds kForeignSendBound{2000};

std::u16string ClassNameOf(HWND hwnd) {
  char16_t buffer[256] = {};
  GetClassNameW(hwnd, buffer, 256);
  return buffer;
}

std::u16string TextOf(HWND hwnd) {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Windows the desktop's window manager must leave alone: they are placed exactly, never framed,
// never take the focus from the window they belong to and stay off the taskbar. Popup menus, the
// drop-down list of a combo box, the overlay of the show animation, and tool windows (glows, tips)
// are such windows.
bool IsUnmanaged(const std::u16string& className, DWORD exStyle) {
  return className == u"#32768" || className == u"ComboLBox" || className == u"TOutputWindow" ||
         (exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) != 0;
}

bool HasNoArea(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Xlib's None macro hides the enumerator of that name.
constexpr auto kNoButton = InputEvent::Button{};

InputEvent::Button ButtonOf(unsigned button) {
  switch (button) {
    case Button1: return InputEvent::Button::Left;
    case Button2: return InputEvent::Button::Middle;
    case Button3: return InputEvent::Button::Right;
    default: return kNoButton;
  }
}

// Auto-repeat shows as a release and a press at the same time; the release is not a real one.
bool IsRepeatRelease(Display* display, const XKeyEvent& release) {
  if (XEventsQueued(display, QueuedAfterReading) == 0) return false;
  XEvent next;
  XPeekEvent(display, &next);
  return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
}

}  // namespace

struct X11Display::Entry {
  std::unique_ptr<x11::XTopLevelWindow> window;
  Surface surface;
  RECT rect;
  Region damage;
  bool shown = false;
  bool minimized = false;  // iconified (or, without a window manager, unmapped)
  bool unmanaged = false;  // override-redirect: the window manager never sees it
  bool topmost = false;
  bool layeredWindow = false;  // its X window was made for per-pixel alpha
  // A window of no area when not minimised: X can't show one, so it is never mapped. Shown and
  // unowned it is what the platform gives the taskbar entry to (the application's window), and one
  // of the windows it owns carries that entry on the desktop in its place.
  bool standIn = false;
  unsigned long shownOrder = 0;    // when it was last shown: the first shown carries its owner's entry
  bool iconicForOwner = false;     // an icon on the desktop for its minimised stand-in owner
  HWND lastCarrier = nullptr;      // of a stand-in: the window that last carried its entry
  bool iconDue = false;            // of a stand-in: minimised, its carrier's icon shows when the loop idles
  std::optional<Surface> picture;  // a layered window's picture, shown instead of the surface
  unsigned long placedSerial = 0;  // the request of our latest move; configure events before it are stale
  unsigned long stateSerial = 0;   // the same for our latest map, unmap or iconify
};

std::unique_ptr<X11Display> X11Display::Open(const char* name) {
  auto connection = x11::XConnection::Open(name);
  if (!connection) return nullptr;
  return std::unique_ptr<X11Display>(new X11Display(std::move(connection)));
}

X11Display::X11Display(std::unique_ptr<x11::XConnection> connection)
    : m_x(std::move(connection)),
      m_messenger(std::make_unique<x11::XWindowMessenger>(*m_x)),
      m_tray(std::make_unique<x11::X11Tray>(*m_x)),
      m_cursors(std::make_unique<x11::XCursors>(*m_x)),
      m_monitors(std::make_unique<x11::XMonitors>(*m_x)) {}

X11Display::~X11Display() {
  m_entries.clear();
  m_tray.reset();
  m_messenger.reset();
}

TrayHost& X11Display::Tray() { return *m_tray; }

SIZE X11Display::ScreenSize() const { return {m_x->ScreenWidth(), m_x->ScreenHeight()}; }

RECT X11Display::WorkArea() const {
  const auto announced = x11::ReadWorkArea(*m_x);
  return announced ? *announced : DisplayBackend::WorkArea();
}

std::vector<RECT> X11Display::Monitors() const {
  const std::vector<RECT>& monitors = m_monitors->Get();
  return monitors.empty() ? DisplayBackend::Monitors() : monitors;
}

X11Display::Entry* X11Display::FindEntry(HWND hwnd) {
  const auto found = m_entries.find(hwnd);
  return found == m_entries.end() ? nullptr : found->second.get();
}

unsigned long X11Display::XWindowOf(HWND hwnd) const {
  const auto found = m_entries.find(hwnd);
  return found == m_entries.end() ? 0 : found->second->window->Id();
}

void X11Display::MakeWindow(HWND hwnd, Entry& entry, DWORD exStyle) {
  if (entry.window) m_byX.erase(entry.window->Id());
  const std::u16string className = ClassNameOf(hwnd);
  x11::XTopLevelOptions options;
  options.bounds = entry.rect;
  options.overrideRedirect = IsUnmanaged(className, exStyle);
  options.layered = (exStyle & WS_EX_LAYERED) != 0;
  options.toolWindow = (exStyle & WS_EX_TOOLWINDOW) != 0;
  options.topmost = (exStyle & WS_EX_TOPMOST) != 0;
  options.clickThrough = IsClickThroughStyle(exStyle);
  options.className = WideToUtf8(className);
  options.title = TextOf(hwnd);
  entry.window.reset();
  entry.window = std::make_unique<x11::XTopLevelWindow>(*m_x, options);
  entry.layeredWindow = options.layered;
  entry.unmanaged = options.overrideRedirect;
  entry.topmost = options.topmost;
  m_byX[entry.window->Id()] = hwnd;
  SetIcon(hwnd, nullptr);  // the class icon until the window is given its own
  if (m_cursorShape) XDefineCursor(m_x->Get(), entry.window->Id(), m_cursors->For(m_cursorShape));
}

void X11Display::SetCursorShape(WORD cursorId) {
  if (cursorId == m_cursorShape) return;
  m_cursorShape = cursorId;
  const Cursor cursor = m_cursors->For(cursorId);
  for (const auto& [hwnd, entry] : m_entries) XDefineCursor(m_x->Get(), entry->window->Id(), cursor);
  XFlush(m_x->Get());
}

void X11Display::CreateSurface(HWND hwnd, const RECT& screenRect, DWORD, DWORD exStyle) {
  auto entry = std::make_unique<Entry>();
  entry->rect = screenRect;
  entry->standIn = HasNoArea(screenRect);
  entry->surface.Resize(screenRect.right - screenRect.left, screenRect.bottom - screenRect.top);
  MakeWindow(hwnd, *entry, exStyle);
  m_entries[hwnd] = std::move(entry);
}

void X11Display::PresentLayered(HWND hwnd, const Surface& picture) {
  Entry* entry = FindEntry(hwnd);
  if (!entry || picture.width != entry->surface.width || picture.height != entry->surface.height) return;
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
  // Made layered after it was created (the usual way): the X window needs the visual for it.
  if (!entry->layeredWindow) {
    const bool shown = entry->shown;
    if (shown) ShowSurface(hwnd, false);
    MakeWindow(hwnd, *entry, exStyle);
    if (shown) ShowSurface(hwnd, true);
  }
  entry->window->SetClickThrough(IsClickThroughStyle(exStyle));
  entry->picture = picture;
  // Shown at once: a hidden window takes the chance to see what lies beneath it.
  entry->window->PresentLayered(x11::PixelView::Of(*entry->picture));
  entry->damage.SetEmpty();
}

void X11Display::DestroySurface(HWND hwnd) {
  const auto found = m_entries.find(hwnd);
  if (found == m_entries.end()) return;
  m_byX.erase(found->second->window->Id());
  m_entries.erase(found);
  UpdateDesktopRoles();
}

Surface* X11Display::GetSurface(HWND hwnd) {
  Entry* entry = FindEntry(hwnd);
  return entry ? &entry->surface : nullptr;
}

void X11Display::PlaceSurface(HWND hwnd, const RECT& screenRect) {
  Entry* entry = FindEntry(hwnd);
  if (!entry) return;
  const int w = screenRect.right - screenRect.left, h = screenRect.bottom - screenRect.top;
  if (w != entry->surface.width || h != entry->surface.height) {
    entry->surface.Resize(w, h);
    entry->damage.SetEmpty();
    entry->picture.reset();  // the next picture comes with the new size
  }
  // Minimised windows stay where they were: the desktop shows them as icons, or not at all.
  if (entry->rect == screenRect || entry->minimized) return;
  entry->standIn = HasNoArea(screenRect);
  entry->rect = screenRect;
  entry->placedSerial = NextRequest(m_x->Get());
  entry->window->Move(screenRect);
}

void X11Display::ShowSurface(HWND hwnd, bool visible) {
  Entry* entry = FindEntry(hwnd);
  if (!entry || entry->shown == visible) return;
  entry->shown = visible;
  if (visible) entry->shownOrder = ++m_shownCount;
  // Told before mapping, the window manager reads it all at once.
  UpdateDesktopRoles();
  if (entry->standIn) {
    if (!visible) WithdrawCarrierIcon(hwnd);
    return;
  }
  if (entry->minimized) return;
  entry->stateSerial = NextRequest(m_x->Get());
  if (visible) {
    entry->window->Show();
    // The server shows nothing of ours until it has pixels; Expose follows, but not on every server.
    entry->damage = Region(RECT{0, 0, entry->surface.width, entry->surface.height});
  } else {
    entry->window->Hide();
  }
}

void X11Display::Restack(const std::vector<HWND>& topToBottom) {
  std::vector<Window> windows;
  for (HWND hwnd : topToBottom) {
    Entry* entry = FindEntry(hwnd);
    if (!entry) continue;
    windows.push_back(entry->window->Id());
    // Entering or leaving the topmost band is a z-order change like any other.
    const bool topmost = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (topmost != entry->topmost) {
      entry->topmost = topmost;
      entry->window->SetTopmost(topmost);
    }
  }
  // Each below the one above it, all asked before one wait for the server's answer (a wait per
  // window held up every window the program made). A window manager's frames make our windows no
  // siblings of each other: the server refuses those, and the request goes to the manager, which
  // stacks the frames.
  Display* display = m_x->Get();
  x11::XRequestErrors errors(display);
  std::vector<unsigned long> serials;
  for (std::size_t i = 1; i < windows.size(); ++i) {
    XWindowChanges changes{};
    changes.sibling = windows[i - 1];
    changes.stack_mode = Below;
    serials.push_back(NextRequest(display));
    XConfigureWindow(display, windows[i], CWSibling | CWStackMode, &changes);
  }
  const std::map<unsigned long, int>& failed = errors.Collect();
  for (std::size_t i = 1; i < windows.size(); ++i) {
    const auto error = failed.find(serials[i - 1]);
    if (error != failed.end() && error->second == BadMatch) AskWindowManagerToStack(windows[i], windows[i - 1]);
  }
  XFlush(display);
}

void X11Display::AskWindowManagerToStack(Window window, Window above) {
  XConfigureRequestEvent request{};
  request.type = ConfigureRequest;
  request.window = window;
  request.parent = m_x->Root();
  request.value_mask = CWSibling | CWStackMode;
  request.above = above;
  request.detail = Below;
  XSendEvent(m_x->Get(), m_x->Root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
             reinterpret_cast<XEvent*>(&request));
}

void X11Display::SetShape(HWND hwnd, const Region* shape) {
  Entry* entry = FindEntry(hwnd);
  if (!entry) return;
  if (shape)
    entry->window->SetShape(shape->Rects());
  else
    entry->window->ClearShape();
  XFlush(m_x->Get());
}

void X11Display::Present(HWND hwnd, const RECT& damage) {
  Entry* entry = FindEntry(hwnd);
  if (!entry) return;
  const Region whole(RECT{0, 0, entry->surface.width, entry->surface.height});
  entry->damage.Unite(Region(damage).Intersected(whole));
}

void X11Display::Flush() {
  for (auto& [hwnd, entry] : m_entries)
    if (entry->iconDue) ShowDueIcon(*entry);
  for (auto& [hwnd, entry] : m_entries) {
    if (!entry->shown || entry->damage.IsEmpty()) continue;
    if (entry->picture)
      entry->window->PresentLayered(x11::PixelView::Of(*entry->picture));
    else
      entry->window->Present(x11::PixelView::Of(entry->surface), entry->damage.Rects());
    entry->damage.SetEmpty();
    startup::Mark("present");
  }
}

bool X11Display::PollInput(InputEvent& event) {
  Flush();
  Display* display = m_x->Get();
  while (m_pending.empty() && XPending(display) > 0) {
    XEvent xevent;
    XNextEvent(display, &xevent);
    Handle(xevent);
  }
  if (m_pending.empty()) return false;
  event = m_pending.front();
  m_pending.pop_front();
  return true;
}

bool X11Display::WaitForInput(int timeoutMs) {
  Flush();
  if (!m_pending.empty() || m_delivered) {
    m_delivered = false;
    return true;
  }
  // Without a limit, a wake-up that brought no whole event is no reason to give up.
  bool ready = x11::WaitForEvents(*m_x, timeoutMs);
  while (!ready && timeoutMs < 0) ready = x11::WaitForEvents(*m_x, timeoutMs);
  return ready;
}

void X11Display::Handle(XEvent& xevent) {
  // Input tools bind spare keys to the characters they type just before typing them: the keys
  // read after this use the new binding.
  if (xevent.type == MappingNotify) {
    XRefreshKeyboardMapping(&xevent.xmapping);
    return;
  }
  if (m_monitors->HandleEvent(xevent)) return;
  if (m_tray->HandleEvent(xevent)) {
    m_delivered = true;  // a tray click may have posted its callback message
    return;
  }
  if (xevent.type == ClientMessage && DeliverIncoming(xevent)) return;
  const auto byX = m_byX.find(xevent.xany.window);
  if (byX == m_byX.end()) return;
  const HWND hwnd = byX->second;
  Entry& entry = *m_entries.at(hwnd);
  InputEvent input;
  switch (xevent.type) {
    case MotionNotify: {
      // Only the latest position of a burst matters; a burst ends at any other event, or a press and
      // its release would be seen at the wrong places (a quick caption drag would not move at all).
      XEvent later;
      while (XEventsQueued(m_x->Get(), QueuedAlready) > 0) {
        XPeekEvent(m_x->Get(), &later);
        if (later.type != MotionNotify || later.xmotion.window != xevent.xmotion.window) break;
        XNextEvent(m_x->Get(), &xevent);
      }
      input.kind = InputEvent::Kind::MouseMove;
      input.point = {xevent.xmotion.x_root, xevent.xmotion.y_root};
      break;
    }
    case LeaveNotify:
      // The pointer went off our windows (or onto another of them, which reports its own moves): the
      // pipeline sees the point it left at and tells the window it left.
      if (xevent.xcrossing.mode != NotifyNormal || xevent.xcrossing.detail == NotifyInferior) return;
      input.kind = InputEvent::Kind::MouseMove;
      input.point = {xevent.xcrossing.x_root, xevent.xcrossing.y_root};
      break;
    case ButtonPress:
    case ButtonRelease: {
      const XButtonEvent& b = xevent.xbutton;
      input.point = {b.x_root, b.y_root};
      if (b.button == Button4 || b.button == Button5) {
        if (xevent.type == ButtonRelease) return;
        input.kind = InputEvent::Kind::Wheel;
        input.wheelDelta = b.button == Button4 ? WHEEL_DELTA : -WHEEL_DELTA;
        break;
      }
      input.button = ButtonOf(b.button);
      if (input.button == kNoButton) return;
      input.kind = xevent.type == ButtonPress ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
      break;
    }
    case KeyPress:
    case KeyRelease: {
      if (xevent.type == KeyRelease && IsRepeatRelease(m_x->Get(), xevent.xkey)) return;
      const KeySym keysym = XLookupKeysym(&xevent.xkey, 0);
      input.virtualKey = x11::VirtualKeyOf(keysym);
      if (!input.virtualKey) {
        // A key of no virtual key (a Unicode keysym an input tool bound for the moment) still types
        // its character.
        if (xevent.type == KeyRelease || !(input.character = x11::CharacterOf(xevent.xkey))) return;
        input.kind = InputEvent::Kind::Char;
        break;
      }
      input.kind = xevent.type == KeyPress ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      if (xevent.type == KeyPress) input.character = x11::CharacterOf(xevent.xkey);
      break;
    }
    case Expose: {
      // Shown again from the kept pixels: nothing of the program has to paint.
      const XExposeEvent& e = xevent.xexpose;
      Present(hwnd, RECT{e.x, e.y, e.x + e.width, e.y + e.height});
      return;
    }
    case ConfigureNotify: TakeConfigure(hwnd, entry, xevent); return;
    case PropertyNotify:
      if (xevent.xproperty.atom == m_x->Intern("WM_STATE")) TakeWmState(hwnd, entry);
      return;
    case MapNotify:
    case UnmapNotify:
    case FocusIn:
    case FocusOut: TakeDesktopState(hwnd, entry, xevent); return;
    case ClientMessage:
      if (xevent.xclient.message_type == m_x->Intern("WM_PROTOCOLS") &&
          static_cast<Atom>(xevent.xclient.data.l[0]) == m_x->Intern("WM_DELETE_WINDOW")) {
        PostCommand(hwnd, SC_CLOSE);
      }
      return;
    default: return;
  }
  m_pending.push_back(input);
}

// The window manager moved or sized the window (a reparenting one reports relative to its frame,
// and sends a synthetic event with the root position).
void X11Display::TakeConfigure(HWND hwnd, Entry& entry, const XEvent& xevent) {
  const XConfigureEvent& c = xevent.xconfigure;
  if (c.serial < entry.placedSerial) return;
  int x = c.x, y = c.y;
  if (!c.send_event) {
    Window child;
    XTranslateCoordinates(m_x->Get(), c.window, m_x->Root(), 0, 0, &x, &y, &child);
  }
  const RECT now{x, y, x + c.width, y + c.height};
  if (now == entry.rect) return;
  // Told to the window manager like any move; it places (and resizes) the surface to match.
  entry.rect = now;
  SetWindowPos(hwnd, nullptr, x, y, c.width, c.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void X11Display::PostCommand(HWND hwnd, WPARAM command) {
  PostMessageW(hwnd, WM_SYSCOMMAND, command, 0);
  m_delivered = true;
}

// The user iconified, restored or focused the window through the desktop (a taskbar, a key of the
// window manager): the program hears it as the system commands and activation it would give itself.
void X11Display::TakeDesktopState(HWND hwnd, Entry& entry, const XEvent& xevent) {
  const bool stale = xevent.xany.serial < entry.stateSerial;  // caused by our own earlier requests
  switch (xevent.type) {
    case UnmapNotify:
      if (!stale && entry.shown && !entry.minimized && !entry.unmanaged) PostCommand(hwnd, SC_MINIMIZE);
      break;
    case MapNotify:
      if (!stale && entry.minimized) PostCommand(hwnd, SC_RESTORE);
      break;
    case FocusIn:
      if (xevent.xfocus.detail == NotifyPointer || xevent.xfocus.detail == NotifyInferior) break;
      m_focused = hwnd;
      if (!entry.unmanaged) TellDesktopFocus(hwnd);
      break;
    case FocusOut: {
      if (m_focused != hwnd || xevent.xfocus.detail == NotifyPointer || xevent.xfocus.detail == NotifyInferior) break;
      m_focused = nullptr;
      // A grab (a popup menu of ours, a drag by the window manager) only borrows the keyboard, and a
      // window we hid ourselves was deactivated by the platform already.
      if (xevent.xfocus.mode == NotifyGrab || xevent.xfocus.mode == NotifyUngrab || !entry.shown) break;
      if (!FocusIsOurs()) TellDesktopFocus(nullptr);
      break;
    }
  }
}

// Focus moving between our own windows reports the window it reaches; only focus that left them all
// is the program leaving.
bool X11Display::FocusIsOurs() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(m_x->Get(), &focus, &revert);
  return m_byX.contains(focus);
}

void X11Display::TellDesktopFocus(HWND hwnd) {
  InputEvent input;
  input.kind = InputEvent::Kind::DesktopFocus;
  input.window = hwnd;
  m_pending.push_back(input);
}

void X11Display::SetMinimized(HWND hwnd, bool minimized) {
  Entry* entry = FindEntry(hwnd);
  if (!entry || entry->minimized == minimized) return;
  entry->minimized = minimized;
  if (entry->standIn) {
    if (minimized)
      ShowCarrierIcon(hwnd);
    else
      WithdrawCarrierIcon(hwnd);  // what it stands for is shown again by its own
    return;
  }
  if (!entry->shown) return;
  entry->stateSerial = NextRequest(m_x->Get());
  if (!minimized) {
    entry->window->Show();  // mapping an iconified window restores it
    x11::ActivateWindow(*m_x, entry->window->Id());
    entry->damage = Region(RECT{0, 0, entry->surface.width, entry->surface.height});
  } else if (!entry->unmanaged && x11::WindowManagerRunning(*m_x)) {
    x11::IconifyWindow(*m_x, entry->window->Id());
  } else {
    entry->window->Hide();  // nobody keeps icons: the window simply goes
  }
}

void X11Display::SetActive(HWND hwnd) {
  Entry* entry = FindEntry(hwnd);
  if (!entry || !entry->shown || entry->minimized || entry->unmanaged || entry->standIn || m_focused == hwnd) return;
  x11::ActivateWindow(*m_x, entry->window->Id());
}

void X11Display::GrabInput(HWND hwnd, bool grab) {
  Display* d = m_x->Get();
  if (!grab) {
    XUngrabPointer(d, CurrentTime);
    XUngrabKeyboard(d, CurrentTime);
    XFlush(d);
    return;
  }
  const Entry* entry = FindEntry(hwnd);
  if (!entry || !entry->window) return;
  const Window w = entry->window->Id();
  // Events over our own windows stay theirs; everything else is reported to the popup, in screen
  // coordinates. A window just mapped may not be viewable yet: the grab is tried again a few times.
  constexpr unsigned mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  for (int tries = 0; tries < 50; ++tries) {
    XSync(d, False);
    if (XGrabPointer(d, w, True, mask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess) break;
    usleep(2000);
  }
  for (int tries = 0; tries < 50; ++tries) {
    if (XGrabKeyboard(d, w, True, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess) break;
    usleep(2000);
    XSync(d, False);
  }
}

bool X11Display::BeginManagedDrag(HWND hwnd, LRESULT hitTest, POINT screen) {
  Entry* entry = FindEntry(hwnd);
  return entry && !entry->unmanaged &&
         entry->window->BeginManagedDrag(static_cast<int>(hitTest), screen.x, screen.y, Button1);
}

bool X11Display::DeliverIncoming(const XEvent& xevent) {
  x11::XIncomingMessage incoming;
  if (!m_messenger->Decode(xevent, incoming)) return false;
  const auto byX = m_byX.find(incoming.target);
  const HWND hwnd = byX == m_byX.end() ? nullptr : byX->second;
  if (!incoming.replyTo) {
    if (hwnd) m_delivered = PostMessageW(hwnd, incoming.message, incoming.wParam, incoming.lParam) || m_delivered;
    return true;
  }
  const LRESULT result = hwnd ? SendMessageW(hwnd, incoming.message, incoming.wParam, incoming.lParam) : 0;
  m_messenger->Reply(incoming, result);
  XFlush(m_x->Get());
  return true;
}

void X11Display::SetTitle(HWND hwnd, const std::u16string& title) {
  Entry* entry = FindEntry(hwnd);
  if (!entry) return;
  entry->window->SetTitle(title);
  UpdateDesktopRoles();  // a stand-in's title is the name of its entry
}

// As the platform's taskbar has it, each shown unowned window has an entry; an owned one belongs to
// its owner and stays above it. A stand-in has no X window to show, so the first shown of the windows it
// owns takes its entry, named as the stand-in is named, and the others belong above that one.
void X11Display::UpdateDesktopRoles() {
  for (auto& [hwnd, entry] : m_entries) {
    if (entry->unmanaged || entry->standIn) continue;
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    const Entry* ownerEntry = FindEntry(owner);
    HWND above = owner;
    std::optional<std::u16string> taskbarTitle;
    if (ownerEntry && ownerEntry->standIn) {
      above = CarrierOf(owner);
      if (above == hwnd) {
        above = nullptr;
        taskbarTitle = TextOf(owner);
      }
    }
    const Entry* aboveEntry = FindEntry(above);
    const bool belongsToOwner = owner && !taskbarTitle;
    entry->window->SetSkipTaskbar(belongsToOwner);
    entry->window->SetDialog(belongsToOwner);
    entry->window->SetTaskbarTitle(taskbarTitle);
    entry->window->SetTransientFor(aboveEntry ? aboveEntry->window->Id() : 0);
    entry->window->SetModal(aboveEntry && !IsWindowEnabled(above));
  }
}

// Also while the stand-in itself is hidden: a window without an entry is no window a desktop gives
// the focus to when it comes up.
HWND X11Display::CarrierOf(HWND standIn) {
  Entry* standInEntry = FindEntry(standIn);
  if (!standInEntry) return nullptr;
  HWND carrier = nullptr;
  unsigned long first = 0;
  for (const auto& [hwnd, entry] : m_entries) {
    if (entry->unmanaged || entry->standIn || !(entry->shown || entry->iconicForOwner)) continue;
    if (GetWindow(hwnd, GW_OWNER) != standIn) continue;
    if (!carrier || entry->shownOrder < first) {
      carrier = hwnd;
      first = entry->shownOrder;
    }
  }
  if (carrier) standInEntry->lastCarrier = carrier;
  return carrier;
}

// Not at once: minimising into the tray hides the stand-in right after, and the icon would only
// come and go.
void X11Display::ShowCarrierIcon(HWND standIn) {
  if (Entry* standInEntry = FindEntry(standIn)) standInEntry->iconDue = true;
}

void X11Display::ShowDueIcon(Entry& standIn) {
  standIn.iconDue = false;
  if (!standIn.shown || !standIn.minimized || !x11::WindowManagerRunning(*m_x)) return;
  Entry* carrier = FindEntry(standIn.lastCarrier);
  if (!carrier || carrier->shown || carrier->window->Mapped()) return;
  carrier->iconicForOwner = true;
  UpdateDesktopRoles();
  carrier->stateSerial = NextRequest(m_x->Get());
  carrier->window->Show(true);
}

void X11Display::WithdrawCarrierIcon(HWND standIn) {
  if (Entry* standInEntry = FindEntry(standIn)) standInEntry->iconDue = false;
  for (auto& [hwnd, entry] : m_entries) {
    if (!entry->iconicForOwner || GetWindow(hwnd, GW_OWNER) != standIn) continue;
    entry->iconicForOwner = false;
    if (entry->shown) continue;
    entry->stateSerial = NextRequest(m_x->Get());
    entry->window->Hide();
  }
  UpdateDesktopRoles();
}

// The desktop restored the icon that stands for a minimised stand-in: the stand-in is restored, and
// shows the window again itself.
void X11Display::TakeWmState(HWND hwnd, Entry& entry) {
  if (!entry.iconicForOwner || x11::ReadWmState(*m_x, entry.window->Id()) != NormalState) return;
  entry.iconicForOwner = false;
  PostCommand(GetWindow(hwnd, GW_OWNER), SC_RESTORE);
}

void X11Display::SetIcon(HWND hwnd, HICON icon) {
  Entry* entry = FindEntry(hwnd);
  if (!entry) return;
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICON));
  const IconPixels pixels = ReadIconPixels(icon);
  x11::SetWindowIcon(*m_x, entry->window->Id(), pixels.width, pixels.height, pixels.argb);
  XFlush(m_x->Get());
}

bool X11Display::ReadScreen(const RECT& area, Surface& out) {
  Flush();
  XSync(m_x->Get(), False);
  out = x11::ReadScreen(*m_x, area);
  return true;
}

HWND X11Display::FindForeignWindow(const std::u16string* className, const std::u16string* title) {
  const std::string utf8Class = className ? WideToUtf8(*className) : std::string();
  for (Window found : x11::FindTopLevelWindows(*m_x, className ? &utf8Class : nullptr, title)) {
    if (m_byX.contains(found)) continue;
    const auto known = m_proxyByX.find(found);
    if (known != m_proxyByX.end()) return known->second;
    const HWND proxy = reinterpret_cast<HWND>(NextHandleValue());
    m_proxyByX[found] = proxy;
    m_foreign[proxy] = found;
    return proxy;
  }
  return nullptr;
}

// A proxy dies with its window for good: the server may give the id to a new window later, and an
// old handle must not start to reach that one.
void X11Display::ForgetForeign(HWND hwnd) {
  const auto found = m_foreign.find(hwnd);
  if (found == m_foreign.end()) return;
  m_proxyByX.erase(found->second);
  m_foreign.erase(found);
}

bool X11Display::IsForeignWindow(HWND hwnd) {
  const auto found = m_foreign.find(hwnd);
  if (found == m_foreign.end()) return false;
  XWindowAttributes attributes;
  x11::XErrorTrap trap(m_x->Get());
  const bool alive = XGetWindowAttributes(m_x->Get(), found->second, &attributes) != 0 && !trap.Failed();
  if (!alive) ForgetForeign(hwnd);
  return alive;
}

bool X11Display::PostForeign(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const auto found = m_foreign.find(hwnd);
  if (found == m_foreign.end()) return false;
  if (m_messenger->Post(found->second, msg, wp, lp)) return true;
  ForgetForeign(hwnd);
  return false;
}

std::optional<LRESULT> X11Display::SendForeign(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const auto found = m_foreign.find(hwnd);
  if (found == m_foreign.end()) return std::nullopt;
  const auto answer = m_messenger->Send(found->second, msg, wp, lp, kForeignSendBound);
  if (!answer) IsForeignWindow(hwnd);  // no answer: forgotten when it is gone, kept when merely slow
  return answer;
}

bool UseX11Display(const char* name) {
  auto display = X11Display::Open(name);
  if (!display) return false;
  SetDisplayBackend(std::move(display));
  return true;
}

X11Display* CurrentX11Display() { return dynamic_cast<X11Display*>(&CurrentDisplay()); }

}  // namespace win
