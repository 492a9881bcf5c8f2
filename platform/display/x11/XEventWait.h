#pragma once
// The message loop's sleep: returns as soon as X events are queued or arrive on the connection, or
// when the timeout (milliseconds; negative waits without limit) has passed, or when a session-end
// signal arrives (platform/system/SessionEnd.h). No busy waiting.
namespace win::x11 {

class XConnection;

// True when events are ready to be read or a session-end signal is waiting.
bool WaitForEvents(XConnection& connection, int timeoutMs);

}  // namespace win::x11
