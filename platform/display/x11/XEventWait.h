#pragma once
// The message loop's sleep: returns as soon as X events are queued or arrive on the connection, or
// when the timeout (milliseconds; negative waits without limit) has passed. No busy waiting.
namespace win::x11 {

class XConnection;

// True when events are ready to be read.
bool WaitForEvents(XConnection& connection, int timeoutMs);

}  // namespace win::x11
