/*
 * Carries window messages between processes as X client messages, each with room for five 32-bit
 * values. Post and Send both go out through Deliver; the receiving side turns the event back into
 * a message with Decode and hands its result to Reply. Send numbers its request, then waits for an
 * answer bearing that number on a reply window of its own, up to a time bound.
 */
#include "platform/display/x11/XWindowMessenger.h"

#include <poll.h>

#include "platform/display/x11/XConnection.h"

namespace win::x11 {
namespace {

struct ReplyMatch {
  Atom replyAtom;
  Window replyWindow;
  long serial;
};

// The serial keeps a late answer to a Send that has already timed out from being taken for the
// answer to a later one.
Bool IsReply(Display*, XEvent* event, XPointer arg) {
  const auto* match = reinterpret_cast<const ReplyMatch*>(arg);
  return event->type == ClientMessage && event->xclient.window == match->replyWindow &&
         event->xclient.message_type == match->replyAtom && event->xclient.data.l[0] == match->serial;
}

// Keeps the low 32 bits, zero-extended: an lParam of -1 travels as 0xFFFFFFFF, and the cast to
// int32_t in Decode makes it -1 again.
long Wire(std::uintptr_t value) { return static_cast<long>(static_cast<std::uint32_t>(value)); }

}  // namespace

// The reply window is never mapped here; it only gives answers an address that leads to this
// client.
XWindowMessenger::XWindowMessenger(XConnection& connection)
    : m_connection(connection),
      m_messageAtom(connection.Intern("_VESP_WINDOW_MESSAGE")),
      m_replyAtom(connection.Intern("_VESP_WINDOW_REPLY")),
      m_replyWindow(XCreateSimpleWindow(connection.Get(), connection.Root(), -1, -1, 1, 1, 0, 0, 0)) {}

XWindowMessenger::~XWindowMessenger() { XDestroyWindow(m_connection.Get(), m_replyWindow); }

bool XWindowMessenger::Deliver(Window target, UINT message, WPARAM wParam, LPARAM lParam, Window replyTo, long serial) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = m_messageAtom;
  event.xclient.format = 32;
  event.xclient.data.l[0] = Wire(message);
  event.xclient.data.l[1] = Wire(wParam);
  event.xclient.data.l[2] = Wire(static_cast<std::uintptr_t>(lParam));
  event.xclient.data.l[3] = static_cast<long>(replyTo);
  event.xclient.data.l[4] = serial;
  XErrorTrap trap(m_connection.Get());
  // With an empty event mask the server hands the event to the client that created the target,
  // whatever events that client selected.
  XSendEvent(m_connection.Get(), target, False, NoEventMask, &event);
  return !trap.Failed();
}

bool XWindowMessenger::Post(Window target, UINT message, WPARAM wParam, LPARAM lParam) {
  return Deliver(target, message, wParam, lParam, 0, 0);
}

std::optional<LRESULT> XWindowMessenger::Send(Window target, UINT message, WPARAM wParam, LPARAM lParam,
                                              std::chrono::milliseconds bound) {
  const long serial = m_nextSerial++;
  if (!Deliver(target, message, wParam, lParam, m_replyWindow, serial)) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  ReplyMatch match{m_replyAtom, m_replyWindow, serial};
  Display* display = m_connection.Get();
  for (;;) {
    XEvent reply;
    if (XCheckIfEvent(display, &reply, IsReply, reinterpret_cast<XPointer>(&match))) {
      return static_cast<LRESULT>(static_cast<std::int32_t>(reply.xclient.data.l[1]));
    }
    // The queue is checked before the clock, so even a zero bound gets one look. Less than a
    // millisecond left truncates to 0 and ends the wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{m_connection.Fd(), POLLIN, 0};
    // The result of poll is not needed: data, a timeout or a signal all lead back to the queue and
    // the clock.
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

bool XWindowMessenger::Decode(const XEvent& event, XIncomingMessage& out) const {
  if (event.type != ClientMessage || event.xclient.message_type != m_messageAtom || event.xclient.format != 32) {
    return false;
  }
  out.target = event.xclient.window;
  out.message = static_cast<UINT>(event.xclient.data.l[0]);
  // wParam widens without a sign and lParam with one, as their types have it.
  out.wParam = static_cast<std::uint32_t>(event.xclient.data.l[1]);
  out.lParam = static_cast<std::int32_t>(event.xclient.data.l[2]);
  out.replyTo = static_cast<Window>(event.xclient.data.l[3]);
  out.serial = event.xclient.data.l[4];
  return true;
}

void XWindowMessenger::Reply(const XIncomingMessage& incoming, LRESULT result) {
  if (incoming.replyTo == 0) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = incoming.replyTo;
  event.xclient.message_type = m_replyAtom;
  event.xclient.format = 32;
  event.xclient.data.l[0] = incoming.serial;
  event.xclient.data.l[1] = Wire(static_cast<std::uintptr_t>(result));
  XErrorTrap trap(m_connection.Get());  // the sender may have given up and gone
  XSendEvent(m_connection.Get(), incoming.replyTo, False, NoEventMask, &event);
}

}  // namespace win::x11
