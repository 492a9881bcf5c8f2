#pragma once
// The server's font cursors standing for the standard cursors, made on first use and kept for the
// connection's life.
#include <map>

#include "platform/Types.h"

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

class XCursors {
 public:
  explicit XCursors(XConnection& connection) : m_x(connection) {}
  ~XCursors();
  XCursors(const XCursors&) = delete;
  XCursors& operator=(const XCursors&) = delete;

  // The X cursor for an IDC_* id; None (the parent's cursor) for 0.
  Cursor For(WORD cursorId);

 private:
  XConnection& m_x;
  std::map<unsigned, Cursor> m_made;
};

}  // namespace win::x11
