#pragma once
// The monitors an X screen is made of: the RandR monitors when the server offers them, else the
// Xinerama heads, the primary one first. Empty when neither extension says.
#include <optional>
#include <vector>

#include "platform/Types.h"

union _XEvent;

namespace win::x11 {

class XConnection;

// Asks the server once and keeps the answer until the server says the screen's layout changed.
class XMonitors {
 public:
  explicit XMonitors(XConnection& connection) : m_x(connection) {}
  const std::vector<RECT>& Get();
  // Whether the event told of a change of the layout; the next Get asks again.
  bool HandleEvent(_XEvent& event);

 private:
  XConnection& m_x;
  bool m_watching = false;
  int m_randrEvents = -1;  // RandR's first event number, -1 without RandR
  std::optional<std::vector<RECT>> m_monitors;
};

}  // namespace win::x11
