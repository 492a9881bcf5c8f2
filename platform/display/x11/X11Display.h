#pragma once
// The display back end on a real X screen. Each top-level window of ours is an XTopLevelWindow
// showing the window's surface; damage is collected and sent when the loop goes idle. X events
// become the same InputEvents a headless script makes; exposure, the window manager's moves and
// close requests, and messages from other processes are handled on the way.
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/display/DisplayBackend.h"
#include "platform/display/Surface.h"
#include "platform/region/Region.h"

union _XEvent;

namespace win {

namespace x11 {
class X11Tray;
class XConnection;
class XCursors;
class XMonitors;
class XTopLevelWindow;
class XWindowMessenger;
}  // namespace x11

class X11Display final : public DisplayBackend {
 public:
  // Null when the display can't be opened (name null means $DISPLAY).
  static std::unique_ptr<X11Display> Open(const char* name = nullptr);
  ~X11Display() override;

  SIZE ScreenSize() const override;
  RECT WorkArea() const override;
  std::vector<RECT> Monitors() const override;
  void CreateSurface(HWND hwnd, const RECT& screenRect, DWORD style, DWORD exStyle) override;
  void DestroySurface(HWND hwnd) override;
  Surface* GetSurface(HWND hwnd) override;
  void PlaceSurface(HWND hwnd, const RECT& screenRect) override;
  void ShowSurface(HWND hwnd, bool visible) override;
  void Restack(const std::vector<HWND>& topToBottom) override;
  void SetShape(HWND hwnd, const Region* shape) override;
  void Present(HWND hwnd, const RECT& damage) override;
  bool PollInput(InputEvent& event) override;
  bool WaitForInput(int timeoutMs) override;
  TrayHost& Tray() override;
  void PresentLayered(HWND hwnd, const Surface& picture) override;
  void SetMinimized(HWND hwnd, bool minimized) override;
  void SetActive(HWND hwnd) override;
  bool BeginManagedDrag(HWND hwnd, LRESULT hitTest, POINT screen) override;
  void GrabInput(HWND hwnd, bool grab) override;
  void SetCursorShape(WORD cursorId) override;
  void SetTitle(HWND hwnd, const std::u16string& title) override;
  void SetIcon(HWND hwnd, HICON icon) override;
  bool ReadScreen(const RECT& area, Surface& out) override;
  HWND FindForeignWindow(const std::u16string* className, const std::u16string* title) override;
  bool IsForeignWindow(HWND hwnd) override;
  bool PostForeign(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override;
  std::optional<LRESULT> SendForeign(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override;

  x11::XConnection& Connection() { return *m_x; }
  // The X window behind one of our top-level windows, 0 when it has none.
  unsigned long XWindowOf(HWND hwnd) const;
  // Sends every damaged area now.
  void Flush();
  // Other parts of the back end (the tray) see every X event before it is taken as input.
  x11::X11Tray& SystemTray() { return *m_tray; }

 private:
  struct Entry;
  explicit X11Display(std::unique_ptr<x11::XConnection> connection);
  Entry* FindEntry(HWND hwnd);
  void MakeWindow(HWND hwnd, Entry& entry, DWORD exStyle);
  void ForgetForeign(HWND hwnd);
  void Handle(_XEvent& event);
  void TakeConfigure(HWND hwnd, Entry& entry, const _XEvent& event);
  void TakeDesktopState(HWND hwnd, Entry& entry, const _XEvent& event);
  bool FocusIsOurs();
  void TellDesktopFocus(HWND hwnd);
  void TakeWmState(HWND hwnd, Entry& entry);
  // The desktop's view of our windows after any of them was shown, hidden, renamed or destroyed:
  // which one has the taskbar entry, which belongs above which.
  void UpdateDesktopRoles();
  HWND CarrierOf(HWND standIn);
  // A minimised stand-in keeps its taskbar entry as an icon of the window that carried it.
  void ShowCarrierIcon(HWND standIn);
  void ShowDueIcon(Entry& standIn);
  void WithdrawCarrierIcon(HWND standIn);
  void PostCommand(HWND hwnd, WPARAM command);
  // The request the server refused because a window manager's frame holds the window (ICCCM 4.1.5).
  void AskWindowManagerToStack(unsigned long window, unsigned long above);
  bool DeliverIncoming(const _XEvent& event);

  std::unique_ptr<x11::XConnection> m_x;
  std::unique_ptr<x11::XWindowMessenger> m_messenger;
  std::unique_ptr<x11::X11Tray> m_tray;
  std::unique_ptr<x11::XCursors> m_cursors;
  std::unique_ptr<x11::XMonitors> m_monitors;
  WORD m_cursorShape = 0;  // shown over every window of ours, as the platform's cursor is one for all
  std::map<HWND, std::unique_ptr<Entry>> m_entries;
  std::unordered_map<unsigned long, HWND> m_byX;
  std::unordered_map<unsigned long, HWND> m_proxyByX;
  std::unordered_map<HWND, unsigned long> m_foreign;
  std::deque<InputEvent> m_pending;
  HWND m_focused = nullptr;        // the window the X server gives the keyboard to
  unsigned long m_shownCount = 0;  // orders the showing of windows
  bool m_delivered = false;        // a message from elsewhere was queued since the loop last asked
};

// Makes the X screen the display of this process; false (and headless stays) when no display can be
// opened. Call before the first window is made.
bool UseX11Display(const char* name = nullptr);
// The X back end in force, or null.
X11Display* CurrentX11Display();

}  // namespace win
