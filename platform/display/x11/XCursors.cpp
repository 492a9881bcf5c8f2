/*
 * Turns cursor ids into shapes of the X cursor font and keeps one server cursor per shape. For
 * resolves the shape, looks in m_made and asks the server only on a miss. The destructor frees
 * what the map holds through the same connection, so the connection must outlive this object and
 * callers must not free the cursors.
 */
#include "platform/display/x11/XCursors.h"

#include "platform/display/x11/XConnection.h"
#include "platform/window/Cursors.h"

#include <X11/cursorfont.h>

namespace win::x11 {
namespace {

unsigned FontShapeOf(WORD cursorId) {
  switch (cursorId) {
    case IDC_IBEAM_ID: return XC_xterm;
    case IDC_WAIT_ID: return XC_watch;
    case IDC_CROSS_ID: return XC_crosshair;
    case IDC_UPARROW_ID: return XC_sb_up_arrow;
    case IDC_SIZE_ID:
    case IDC_SIZEALL_ID: return XC_fleur;
    case IDC_SIZENWSE_ID: return XC_bottom_right_corner;
    case IDC_SIZENESW_ID: return XC_bottom_left_corner;
    case IDC_SIZEWE_ID: return XC_sb_h_double_arrow;
    case IDC_SIZENS_ID: return XC_sb_v_double_arrow;
    case IDC_NO_ID: return XC_X_cursor;
    case IDC_HAND_ID: return XC_hand2;
    case IDC_APPSTARTING_ID: return XC_watch;
    case IDC_HELP_ID: return XC_question_arrow;
    default: return XC_left_ptr;
  }
}

}  // namespace

XCursors::~XCursors() {
  for (const auto& [shape, cursor] : m_made) XFreeCursor(m_x.Get(), cursor);
}

Cursor XCursors::For(WORD cursorId) {
  if (cursorId == 0) return None;
  const unsigned shape = FontShapeOf(cursorId);
  // Keyed by shape, not by id: ids sharing a shape, such as wait and app-starting (both XC_watch),
  // share one cursor, which is freed once.
  if (const auto it = m_made.find(shape); it != m_made.end()) return it->second;
  const Cursor cursor = XCreateFontCursor(m_x.Get(), shape);
  m_made[shape] = cursor;
  return cursor;
}

}  // namespace win::x11
