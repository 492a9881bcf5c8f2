#include "platform/display/x11/XConnection.h"

#include <cstdio>

#include <unistd.h>

#include "platform/system/SessionEnd.h"

#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

namespace win::x11 {
namespace {

int g_errorCount = 0;
int g_trapDepth = 0;
XRequestErrors* g_requestErrors = nullptr;

int RecordError(Display* display, XErrorEvent* error) {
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
}

XConnection::~XConnection() { XCloseDisplay(m_display); }

Atom XConnection::Intern(const std::string& name) {
  const auto found = m_atoms.find(name);
  if (found != m_atoms.end()) return found->second;
  const Atom atom = XInternAtom(m_display, name.c_str(), False);
  m_atoms.emplace(name, atom);
  return atom;
}

XErrorTrap::XErrorTrap(Display* display) : m_display(display) {
  // Errors of earlier requests belong to whoever made them.
  XSync(m_display, False);
  m_savedCount = g_errorCount;
  ++g_trapDepth;
}

XErrorTrap::~XErrorTrap() {
  XSync(m_display, False);
  --g_trapDepth;
}

bool XErrorTrap::Failed() {
  XSync(m_display, False);
  return g_errorCount != m_savedCount;
}

XRequestErrors::XRequestErrors(Display* display)
    : m_display(display), m_firstSerial(NextRequest(display)), m_outer(g_requestErrors) {
  g_requestErrors = this;
}

XRequestErrors::~XRequestErrors() { g_requestErrors = m_outer; }

const std::map<unsigned long, int>& XRequestErrors::Collect() {
  XSync(m_display, False);
  return m_errors;
}

void XRequestErrors::Record(const XErrorEvent& error) { m_errors[error.serial] = error.error_code; }

}  // namespace win::x11
