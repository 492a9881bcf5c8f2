/*
 * Opens the X connection, finds out which extensions it has, caches atoms, and sorts the server's
 * errors. Xlib keeps one error handler for the whole process, so the sorting state lives in
 * globals shared by every connection. An error goes to the current XRequestErrors if its request
 * is recent enough; otherwise it is counted, and printed only when no XErrorTrap is alive. Errors
 * arrive some time after their request, so both helpers sync before they give an answer.
 */
#include "platform/display/x11/XConnection.h"

#include <cstdio>
#include <iterator>

#include <unistd.h>

#include "platform/system/SessionEnd.h"

#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

namespace win::x11 {
namespace {

// The atoms the back end needs as a window of ours is made, shown, found and managed by the desktop:
// asked for as the connection opens, one round trip instead of one for each at its first use.
const char* const kWindowAtoms[] = {"_VESP_WINDOW_MESSAGE",
                                    "_VESP_WINDOW_REPLY",
                                    "_VESP_WINDOW_CLASS",
                                    "_VESP_WINDOW_TEXT",
                                    "UTF8_STRING",
                                    "MANAGER",
                                    "WM_PROTOCOLS",
                                    "WM_DELETE_WINDOW",
                                    "WM_STATE",
                                    "_MOTIF_WM_HINTS",
                                    "_NET_SUPPORTED",
                                    "_NET_SUPPORTING_WM_CHECK",
                                    "_NET_WORKAREA",
                                    "_NET_ACTIVE_WINDOW",
                                    "_NET_WM_NAME",
                                    "_NET_WM_ICON",
                                    "_NET_WM_PID",
                                    "_NET_WM_WINDOW_TYPE",
                                    "_NET_WM_WINDOW_TYPE_NORMAL",
                                    "_NET_WM_WINDOW_TYPE_DIALOG",
                                    "_NET_WM_WINDOW_TYPE_UTILITY",
                                    "_NET_WM_STATE",
                                    "_NET_WM_STATE_SKIP_TASKBAR",
                                    "_NET_WM_STATE_SKIP_PAGER",
                                    "_NET_WM_STATE_ABOVE",
                                    "_NET_WM_STATE_MODAL",
                                    "_NET_SYSTEM_TRAY_OPCODE",
                                    "_XEMBED_INFO"};

// Only ever grows; each trap compares it with the value it saved.
int g_errorCount = 0;
int g_trapDepth = 0;
XRequestErrors* g_requestErrors = nullptr;

int RecordError(Display* display, XErrorEvent* error) {
  // With a first serial of 120, an error of request 118 falls through to the counter, while one of
  // request 120 is recorded. A recorded error leaves g_errorCount alone, so an XErrorTrap does not
  // notice it.
  if (g_requestErrors && error->serial >= g_requestErrors->FirstSerial()) {
    g_requestErrors->Record(*error);
    return 0;
  }
  ++g_errorCount;
  if (g_trapDepth == 0) {
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d.%d)\n", text, error->request_code, error->minor_code);
  }
  return 0;
}

// The X server went away (it ended, or the session did). Nothing can be shown any more, but what the
// program must not lose is still saved; then the process ends without running code that would talk
// to the dead connection again.
int DisplayGone(Display*) {
  std::fprintf(stderr, "X display went away\n");
  RunDisplayLostHandler();
  // _exit skips the flushing of stdio buffers that a normal exit does, so it is done here.
  std::fflush(nullptr);
  _exit(1);
}

}  // namespace

std::unique_ptr<XConnection> XConnection::Open(const char* name) {
  Display* display = XOpenDisplay(name);
  if (!display) return nullptr;
  return std::unique_ptr<XConnection>(new XConnection(display));
}

XConnection::XConnection(Display* display) : m_display(display) {
  XSetErrorHandler(RecordError);
  XSetIOErrorHandler(DisplayGone);
  int major = 0, minor = 0;
  Bool pixmaps = False;
  m_hasShm = XShmQueryVersion(m_display, &major, &minor, &pixmaps) == True;
  int eventBase = 0, errorBase = 0;
  m_hasShape = XShapeQueryExtension(m_display, &eventBase, &errorBase) == True;
  std::vector<std::string> atoms(std::begin(kWindowAtoms), std::end(kWindowAtoms));
  // The name depends on the screen, _NET_SYSTEM_TRAY_S0 for screen 0, so it can't stand in the
  // fixed table.
  atoms.push_back("_NET_SYSTEM_TRAY_S" + std::to_string(Screen()));
  InternAll(atoms);
}

XConnection::~XConnection() { XCloseDisplay(m_display); }

Atom XConnection::Intern(const std::string& name) {
  const auto found = m_atoms.find(name);
  if (found != m_atoms.end()) return found->second;
  // False makes the server create an atom that does not exist yet.
  const Atom atom = XInternAtom(m_display, name.c_str(), False);
  m_atoms.emplace(name, atom);
  return atom;
}

void XConnection::InternAll(const std::vector<std::string>& names) {
  std::vector<char*> asked;
  // The pointers lead into the strings of names, which stay alive through the call. The cast is
  // there because Xlib's parameter is not const.
  for (const std::string& name : names)
    if (!m_atoms.contains(name)) asked.push_back(const_cast<char*>(name.c_str()));
  if (asked.empty()) return;
  std::vector<Atom> atoms(asked.size(), None);
  XInternAtoms(m_display, asked.data(), static_cast<int>(asked.size()), False, atoms.data());
  // An atom that came back as None stays out of the cache, so a later Intern asks for it again.
  for (std::size_t i = 0; i < asked.size(); ++i)
    if (atoms[i] != None) m_atoms.emplace(asked[i], atoms[i]);
}

XErrorTrap::XErrorTrap(Display* display) : m_display(display) {
  // Errors of earlier requests belong to whoever made them.
  XSync(m_display, False);
  // Read after the sync, so older errors are already in it. If it is 3 here and a trapped request
  // fails, the counter becomes 4 and Failed returns true. An error inside a nested trap counts for
  // the outer one too.
  m_savedCount = g_errorCount;
  ++g_trapDepth;
}

XErrorTrap::~XErrorTrap() {
  // Must come before the depth drops, or a late error of a trapped request would be printed.
  XSync(m_display, False);
  --g_trapDepth;
}

bool XErrorTrap::Failed() {
  XSync(m_display, False);
  return g_errorCount != m_savedCount;
}

// NextRequest gives the serial of the request to be made next, so the start is marked without a
// round trip. Collectors nest through m_outer and must be destroyed in reverse order.
XRequestErrors::XRequestErrors(Display* display)
    : m_display(display), m_firstSerial(NextRequest(display)), m_outer(g_requestErrors) {
  g_requestErrors = this;
}

// There is no sync here: an error still on its way goes to the outer collector or the counter, so
// call Collect first.
XRequestErrors::~XRequestErrors() { g_requestErrors = m_outer; }

// The map belongs to this object and is empty when no request has failed so far.
const std::map<unsigned long, int>& XRequestErrors::Collect() {
  XSync(m_display, False);
  return m_errors;
}

void XRequestErrors::Record(const XErrorEvent& error) { m_errors[error.serial] = error.error_code; }

}  // namespace win::x11
