#pragma once
// A tray kept in memory for tests: it records what the shell asked of it, shows the icons it holds,
// and plays the user and the desktop: clicks on an icon, a tray that goes away and one that starts.
#include <vector>

#include "platform/display/TrayHost.h"

namespace win {

class RecordingTray final : public TrayHost {
 public:
  enum class Op { Add, Modify, Remove };
  struct Call {
    Op op;
    TrayIcon icon;  // for Remove only hwnd and id
  };

  bool Add(const TrayIcon& icon) override;
  bool Modify(const TrayIcon& icon) override;
  void Remove(HWND hwnd, UINT id) override;

  const std::vector<Call>& Calls() const { return m_calls; }
  const std::vector<TrayIcon>& Icons() const { return m_icons; }
  const TrayIcon* Find(HWND hwnd, UINT id) const;
  void ClearCalls() { m_calls.clear(); }

  // The user: a mouse message on an icon the tray shows (ignored for others).
  void Mouse(HWND hwnd, UINT id, UINT mouseMessage, POINT screen = {});
  // The desktop: the tray goes (icons lost, adds fail) and a new one starts (the shell hears of it).
  void Stop();
  void Start();
  bool Running() const { return m_running; }

 private:
  std::vector<Call> m_calls;
  std::vector<TrayIcon> m_icons;
  bool m_running = true;
};

}  // namespace win
