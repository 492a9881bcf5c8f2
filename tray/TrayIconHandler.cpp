/*
 * Routes the shell's notifications for the tray icons through one hidden window. Each icon
 * registers for a number, the shell sends it back in WParam, and the window procedure looks the
 * icon up and calls its TrayNotification. The first registration makes the handler with its
 * window, and the release that empties the table destroys both.
 */
#include "tray/TrayIconHandler.h"

#include <map>
#include <memory>

#include "classlib/controls/ObjectInstance.h"
#include "platform/window/DefWindowProc.h"
#include "tray/TrayIcon.h"

using namespace cl;

namespace tray {

class TTrayIconHandler {
 public:
  TTrayIconHandler() : m_window(AllocateHWnd([this](TMessage& message) { TrayWindowProc(message); })) {}
  ~TTrayIconHandler() { DeallocateHWnd(m_window); }
  TTrayIconHandler(const TTrayIconHandler&) = delete;
  TTrayIconHandler& operator=(const TTrayIconHandler&) = delete;

  win::HWND Window() const { return m_window; }
  win::UINT Add(TTrayIcon* icon) {
    // Numbers are not given twice, so a late notification for a freed icon finds nobody.
    const win::UINT identifier = ++s_lastIdentifier;
    m_icons[identifier] = icon;
    return identifier;
  }
  // True when no icon is left.
  bool Remove(win::UINT identifier) {
    m_icons.erase(identifier);
    return m_icons.empty();
  }

 private:
  void TrayWindowProc(TMessage& message) {
    switch (message.Msg) {
      case TRAY_CALLBACK_MESSAGE: {
        const auto found = m_icons.find(static_cast<win::UINT>(message.WParam));
        // The key was narrowed to UINT for the lookup, so the full WParam is compared as well:
        // 0x100000002 would otherwise reach icon 2 where WParam has 64 bits.
        if (found != m_icons.end() && message.WParam == found->first)
          found->second->TrayNotification(static_cast<win::UINT>(message.LParam));
        return;
      }
      // The window must outlive every icon: nobody closes or ends it but its handler.
      case win::WM_DESTROY:
      case win::WM_CLOSE:
      case win::WM_QUIT:
      case win::WM_NCDESTROY:
      // Answering 1 here agrees to the end of the session. For WM_CLOSE the point is to keep the
      // message from DefWindowProcA, which would destroy the window.
      case win::WM_QUERYENDSESSION:
      case win::WM_ENDSESSION: message.Result = 1; return;
      default: message.Result = win::DefWindowProcA(m_window, message.Msg, message.WParam, message.LParam);
    }
  }

  // Static, so numbering goes on from the last value when a new handler replaces a freed one.
  static inline win::UINT s_lastIdentifier = 0;
  win::HWND m_window;
  std::map<win::UINT, TTrayIcon*> m_icons;
};

namespace {

std::unique_ptr<TTrayIconHandler>& TrayHandler() {
  static std::unique_ptr<TTrayIconHandler> handler;
  return handler;
}

}  // namespace

win::UINT AcquireTrayWindow(TTrayIcon* icon) {
  auto& handler = TrayHandler();
  if (!handler) handler = std::make_unique<TTrayIconHandler>();
  return handler->Add(icon);
}

void ReleaseTrayWindow(win::UINT identifier) {
  auto& handler = TrayHandler();
  if (handler && handler->Remove(identifier)) handler.reset();
}

win::HWND TrayIconWindow() { return TrayHandler() ? TrayHandler()->Window() : nullptr; }

}  // namespace tray
