/*
 * Logs each request before deciding its outcome, so refused adds and failed modifies appear in
 * Calls() too. Stop and Start switch whether Add succeeds, and Mouse and Start report back through
 * the callbacks registered with SetTrayEvents.
 */
#include "platform/display/headless/RecordingTray.h"

#include <algorithm>

namespace win {

namespace {

// Icons may be const or not, and the returned pointer follows it; it holds only until the vector
// changes.
template <typename Icons>
auto* FindIn(Icons& icons, HWND hwnd, UINT id) {
  const auto found =
      std::find_if(icons.begin(), icons.end(), [&](const TrayIcon& i) { return i.hwnd == hwnd && i.id == id; });
  return found == icons.end() ? nullptr : &*found;
}

}  // namespace

const TrayIcon* RecordingTray::Find(HWND hwnd, UINT id) const { return FindIn(m_icons, hwnd, id); }

bool RecordingTray::Add(const TrayIcon& icon) {
  m_calls.push_back({Op::Add, icon});
  if (!m_running) return false;
  m_icons.push_back(icon);
  return true;
}

bool RecordingTray::Modify(const TrayIcon& icon) {
  m_calls.push_back({Op::Modify, icon});
  TrayIcon* shown = FindIn(m_icons, icon.hwnd, icon.id);
  if (!shown) return false;
  *shown = icon;
  return true;
}

void RecordingTray::Remove(HWND hwnd, UINT id) {
  TrayIcon which;
  which.hwnd = hwnd;
  which.id = id;
  m_calls.push_back({Op::Remove, which});
  std::erase_if(m_icons, [&](const TrayIcon& i) { return i.hwnd == hwnd && i.id == id; });
}

void RecordingTray::Mouse(HWND hwnd, UINT id, UINT mouseMessage, POINT screen) {
  if (!Find(hwnd, id)) return;
  if (const auto mouse = GetTrayEvents().mouse) mouse(hwnd, id, mouseMessage, screen);
}

void RecordingTray::Stop() {
  m_running = false;
  m_icons.clear();
}

void RecordingTray::Start() {
  // Set before the callback, because a listener that adds its icons again from inside it would
  // otherwise be refused.
  m_running = true;
  if (const auto restarted = GetTrayEvents().restarted) restarted();
}

}  // namespace win
