#pragma once
// One connection to an X server. X protocol errors never end the process: they are recorded, and
// code that expects them (a window of another process may vanish at any time) asks with an XErrorTrap.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection {
 public:
  // Null when the display can't be opened (name null means $DISPLAY).
  static std::unique_ptr<XConnection> Open(const char* name = nullptr);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* Get() const { return m_display; }
  int Fd() const { return ConnectionNumber(m_display); }
  int Screen() const { return DefaultScreen(m_display); }
  Window Root() const { return RootWindow(m_display, Screen()); }
  int ScreenWidth() const { return DisplayWidth(m_display, Screen()); }
  int ScreenHeight() const { return DisplayHeight(m_display, Screen()); }
  Atom Intern(const std::string& name);
  // Interns all of them in one round trip (Intern asks the server for each name it has not seen).
  void InternAll(const std::vector<std::string>& names);
  bool HasShm() const { return m_hasShm; }
  bool HasShape() const { return m_hasShape; }

 private:
  explicit XConnection(Display* display);

  Display* m_display;
  bool m_hasShm = false;
  bool m_hasShape = false;
  std::unordered_map<std::string, Atom> m_atoms;
};

// While alive, X errors on the connection are collected instead of reported; Failed() syncs first.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  bool Failed();

 private:
  Display* m_display;
  int m_savedCount;
};

// While alive, the errors of the requests made since it was made are kept instead of reported, by the
// request's serial number; Collect() waits for the server once for all of them.
class XRequestErrors {
 public:
  explicit XRequestErrors(Display* display);
  ~XRequestErrors();
  XRequestErrors(const XRequestErrors&) = delete;
  XRequestErrors& operator=(const XRequestErrors&) = delete;
  // The error code of each request that failed, by its serial.
  const std::map<unsigned long, int>& Collect();
  void Record(const XErrorEvent& error);
  unsigned long FirstSerial() const { return m_firstSerial; }

 private:
  Display* m_display;
  unsigned long m_firstSerial;
  XRequestErrors* m_outer;
  std::map<unsigned long, int> m_errors;
};

}  // namespace win::x11
