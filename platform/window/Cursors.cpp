/*
 * Hands out handles for the standard cursors and keeps track of the current one. Loading accepts
 * only known ids and creates each handle on first request; setting a cursor stores its handle and
 * gives the display the matching id. The two maps, id to handle and handle to id, must be filled
 * together, or a standard cursor would be shown as an arrow.
 */
#include "platform/window/Cursors.h"

#include <map>
#include <memory>

#include "platform/display/DisplayBackend.h"
#include "platform/gdi/IconObject.h"

namespace win {
namespace {

constexpr WORD kStandardIds[] = {IDC_ARROW_ID,    IDC_IBEAM_ID,  IDC_WAIT_ID,        IDC_CROSS_ID,
                                 IDC_UPARROW_ID,  IDC_SIZE_ID,   IDC_ICON_ID,        IDC_SIZENWSE_ID,
                                 IDC_SIZENESW_ID, IDC_SIZEWE_ID, IDC_SIZENS_ID,      IDC_SIZEALL_ID,
                                 IDC_NO_ID,       IDC_HAND_ID,   IDC_APPSTARTING_ID, IDC_HELP_ID};

// Standard cursor handle -> its id. The display draws these shapes itself, so the handles carry an
// empty picture; they only have to be real, lasting cursor handles.
std::map<HCURSOR, WORD>& StandardCursors() {
  static std::map<HCURSOR, WORD> cursors;
  return cursors;
}

// Repeated requests for an id return the same handle, so callers can compare handles.
HCURSOR StandardCursor(WORD id) {
  static std::map<WORD, HCURSOR> byId;
  if (const auto it = byId.find(id); it != byId.end()) return it->second;
  auto object = std::make_unique<gdi::IconObject>();
  object->width = object->height = 32;
  object->colour.resize(object->PixelCount());
  object->andMask.assign(object->PixelCount(), 1);
  object->isIcon = false;
  object->shared = true;
  const HCURSOR cursor = gdi::AddIcon(std::move(object));
  byId[id] = cursor;
  StandardCursors()[cursor] = id;
  return cursor;
}

HCURSOR g_current = nullptr;

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  // An integer resource is a number below 0x10000 in place of a pointer, so `name` is never read
  // as a string.
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  const auto id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  for (WORD standard : kStandardIds)
    if (standard == id) return StandardCursor(id);
  return nullptr;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  // Past the check `name` is only a number, so the cast needs no text conversion.
  return LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(name));
}

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = g_current;
  // Setting the same cursor again, as happens while the mouse moves, does not reach the display.
  if (cursor == previous) return previous;
  g_current = cursor;
  CurrentDisplay().SetCursorShape(wm::StandardCursorId(cursor));
  return previous;
}

HCURSOR GetCursor() { return g_current; }

namespace wm {
WORD StandardCursorId(HCURSOR cursor) {
  if (!cursor) return 0;
  const auto it = StandardCursors().find(cursor);
  return it == StandardCursors().end() ? IDC_ARROW_ID : it->second;
}
}  // namespace wm

}  // namespace win
