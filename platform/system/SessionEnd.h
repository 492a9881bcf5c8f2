#pragma once
// The end of the session as this platform sees it. SIGTERM (logout, shutdown, kill), SIGHUP and
// SIGINT end a session the way the system's shutdown does: the message loop posts WM_ENDSESSION
// (TRUE) to every top-level window of the process, and the program closes as it chooses; a second
// such signal ends the process at once. The handler only writes a byte into a pipe that the
// message loop watches, so no unsafe work runs inside it.
//
// The display going away cannot be answered on screen: the handler set here runs on the GUI thread
// (saving what must not be lost) and the process then ends.
#include <functional>

namespace win {

// Installs the signal handlers; harmless when called again.
void CatchSessionEndSignals();
// The pipe's read end for the display back end to wait on; -1 before CatchSessionEndSignals.
int SessionEndSignalFd();
// True once for every burst of signals that arrived since the last call; drains the pipe.
bool TakeSessionEndSignal();

void SetDisplayLostHandler(std::function<void()> handler);
// Called by a display back end whose display went away, just before the process ends.
void RunDisplayLostHandler();

}  // namespace win
