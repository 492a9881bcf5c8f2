#pragma once
// Window messages between processes: a message for another process's top-level window travels as a
// _VESP_WINDOW_MESSAGE client message; a sent (not posted) one names a reply window and a serial,
// and the receiver answers with _VESP_WINDOW_REPLY. Message numbers, wParam and lParam travel as
// 32-bit values, which is what the X protocol carries.
#include <chrono>
#include <optional>

#include "platform/Types.h"

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

struct XIncomingMessage {
  Window target = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  Window replyTo = 0;  // 0 for a posted message
  long serial = 0;
};

class XWindowMessenger {
 public:
  explicit XWindowMessenger(XConnection& connection);
  ~XWindowMessenger();
  XWindowMessenger(const XWindowMessenger&) = delete;
  XWindowMessenger& operator=(const XWindowMessenger&) = delete;

  // False when the window is gone.
  bool Post(Window target, UINT message, WPARAM wParam, LPARAM lParam);
  // Waits for the answer, but never longer than `bound`: a hung or vanished receiver must not hang
  // the sender. Empty when no answer came in time. Other events stay queued for the loop.
  std::optional<LRESULT> Send(Window target, UINT message, WPARAM wParam, LPARAM lParam,
                              std::chrono::milliseconds bound);
  // True when the event is a message from another process; the caller delivers it and, for a sent
  // one, answers with Reply.
  bool Decode(const XEvent& event, XIncomingMessage& out) const;
  void Reply(const XIncomingMessage& incoming, LRESULT result);

 private:
  bool Deliver(Window target, UINT message, WPARAM wParam, LPARAM lParam, Window replyTo, long serial);

  XConnection& m_connection;
  Atom m_messageAtom;
  Atom m_replyAtom;
  Window m_replyWindow;
  long m_nextSerial = 1;
};

}  // namespace win::x11
