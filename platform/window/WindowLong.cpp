/*
 * Reads and writes a window's numbered values, named properties and text. The A and W entry points
 * differ in one flag, which tells whether the caller's procedures and strings are wide, and meet
 * in shared helpers. Numbered values sit in window fields or, for indexes from 0 up, in the
 * window's extra bytes; properties sit in a list on the window. Text goes to the window's
 * procedure as messages. Style changes also send messages, so the window may be gone when they
 * return.
 */
#include "platform/window/WindowLong.h"

#include <cstring>

#include "platform/display/DisplayBackend.h"
#include "platform/system/CaseFold.h"
#include "platform/system/LastError.h"
#include "platform/window/AnsiText.h"
#include "platform/window/Messages.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

LONG_PTR GetLong(HWND hwnd, int index, bool unicode) {
  const Window* w = FindLive(hwnd);
  if (!w || w->isDesktop) return 0;
  switch (index) {
    case GWL_WNDPROC: return ExportProc({w->proc, w->unicode}, unicode);
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWL_USERDATA: return w->userData;
    case GWL_ID: return static_cast<LONG_PTR>(w->id);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
  }
  // The index is a byte offset and the whole value must fit. With 8-byte values and 16 extra
  // bytes, 8 passes (8 + 8 = 16) and 9 does not. The sign is tested before the cast, which would
  // turn a negative index into a huge one.
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    LONG_PTR value;
    std::memcpy(&value, w->extra.data() + index, sizeof value);
    return value;
  }
  return 0;
}

// Needs a handle that is known to be live, since the first lookup is not tested; SetLong checks
// it. The result is the style from before WM_STYLECHANGING, even if its handler changes the style.
DWORD ChangeStyle(HWND hwnd, int index, DWORD value) {
  Window* w = Find(hwnd);
  const DWORD old = index == GWL_STYLE ? w->style : w->exStyle;
  STYLESTRUCT change{old, value};
  Send(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  // The handler may have destroyed the window, so the pointer from before the message must not be
  // used.
  if (!(w = Find(hwnd))) return old;
  DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
  // Read again because the handler may have set the style itself; the visibility test and
  // WM_STYLECHANGED need the value that is really replaced.
  const DWORD before = field;
  field = change.styleNew;
  // The surface follows WS_VISIBLE set by hand, without any message.
  if (index == GWL_STYLE && ((before ^ field) & WS_VISIBLE)) {
    w->frozen = false;
    if (w->hasSurface) CurrentDisplay().ShowSurface(hwnd, (field & WS_VISIBLE) != 0);
  }
  change.styleOld = before;
  Send(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  return old;
}

LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, bool unicode) {
  Window* w = FindLive(hwnd);
  if (!w || w->isDesktop) return 0;
  // Taken before the write and in the caller's character set, so a subclass can later pass it back
  // unchanged.
  const LONG_PTR old = GetLong(hwnd, index, unicode);
  switch (index) {
    case GWL_WNDPROC: {
      // The procedure and its character set belong together: storing one without the other would
      // make GetLong export a wrong pair.
      const ProcRef ref = ImportProc(value, unicode);
      w->proc = ref.proc;
      w->unicode = ref.unicode;
      return old;
    }
    case GWL_STYLE:
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(ChangeStyle(hwnd, index, static_cast<DWORD>(value)));
    case GWL_USERDATA: w->userData = value; return old;
    case GWL_ID: w->id = static_cast<UINT_PTR>(value); return old;
    case GWL_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); return old;
    case GWL_HWNDPARENT:
      // A child's link to its parent stays as it is; for other windows this index sets the owner.
      if (!(w->style & WS_CHILD)) w->owner = reinterpret_cast<HWND>(value);
      return old;
  }
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  return 0;
}

// Makes one key type from strings and atoms: atom 0xC001 becomes '#' followed by the single unit
// U+C001. The atom test comes first because such a value is no address to read from.
std::u16string PropName(const void* name, bool unicode) {
  if (IS_INTRESOURCE(name)) return u"#" + std::u16string(1, static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(name)));
  return unicode ? std::u16string(static_cast<const char16_t*>(name)) : Widen(static_cast<const char*>(name));
}

Property* FindProp(Window& w, const std::u16string& name) {
  for (Property& p : w.props)
    if (EqualsNoCase(p.name, name)) return &p;
  return nullptr;
}

// An existing name gets the new value in place, so a name occurs once in the list however often it
// is set.
BOOL SetProp(HWND hwnd, const void* name, HANDLE value, bool unicode) {
  Window* w = FindLive(hwnd);
  if (!w || !name) return FALSE;
  const std::u16string key = PropName(name, unicode);
  if (Property* p = FindProp(*w, key))
    p->value = value;
  else
    w->props.push_back({key, value});
  return TRUE;
}

HANDLE GetProp(HWND hwnd, const void* name, bool unicode) {
  Window* w = FindLive(hwnd);
  if (!w || !name) return nullptr;
  const Property* p = FindProp(*w, PropName(name, unicode));
  return p ? p->value : nullptr;
}

HANDLE RemoveProp(HWND hwnd, const void* name, bool unicode) {
  Window* w = FindLive(hwnd);
  if (!w || !name) return nullptr;
  const std::u16string key = PropName(name, unicode);
  for (auto it = w->props.begin(); it != w->props.end(); ++it) {
    if (!EqualsNoCase(it->name, key)) continue;
    HANDLE value = it->value;
    w->props.erase(it);
    return value;
  }
  return nullptr;
}

}  // namespace
}  // namespace wm

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return wm::GetLong(hwnd, index, false); }
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) { return wm::GetLong(hwnd, index, true); }
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) { return wm::SetLong(hwnd, index, value, false); }
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) { return wm::SetLong(hwnd, index, value, true); }
namespace {

// Pointers do not fit the 32-bit forms: those indexes are refused rather than cut short.
bool PointerIndex(int index) {
  if (index != GWL_WNDPROC && index != GWL_HINSTANCE && index != GWL_HWNDPARENT) return false;
  SetLastError(ERROR_INVALID_INDEX);
  return true;
}

LONG SetLong32(HWND hwnd, int index, LONG value, bool unicode) {
  if (PointerIndex(index)) return 0;
  // Styles are unsigned bits: widen without sign extension.
  const bool bits = index == GWL_STYLE || index == GWL_EXSTYLE;
  // A style of 0x80000000 is passed on as 0x80000000 in a 64-bit value, while user data of -1
  // stays -1. The old value is cut to its low 32 bits.
  return static_cast<LONG>(
      wm::SetLong(hwnd, index, bits ? static_cast<LONG_PTR>(static_cast<DWORD>(value)) : value, unicode));
}

}  // namespace

LONG GetWindowLongA(HWND hwnd, int index) {
  return PointerIndex(index) ? 0 : static_cast<LONG>(wm::GetLong(hwnd, index, false));
}
LONG GetWindowLongW(HWND hwnd, int index) {
  return PointerIndex(index) ? 0 : static_cast<LONG>(wm::GetLong(hwnd, index, true));
}
LONG SetWindowLongA(HWND hwnd, int index, LONG value) { return SetLong32(hwnd, index, value, false); }
LONG SetWindowLongW(HWND hwnd, int index, LONG value) { return SetLong32(hwnd, index, value, true); }

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value) { return wm::SetProp(hwnd, name, value, false); }
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE value) { return wm::SetProp(hwnd, name, value, true); }
HANDLE GetPropA(HWND hwnd, LPCSTR name) { return wm::GetProp(hwnd, name, false); }
HANDLE GetPropW(HWND hwnd, LPCWSTR name) { return wm::GetProp(hwnd, name, true); }
HANDLE RemovePropA(HWND hwnd, LPCSTR name) { return wm::RemoveProp(hwnd, name, false); }
HANDLE RemovePropW(HWND hwnd, LPCWSTR name) { return wm::RemoveProp(hwnd, name, true); }

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  // The lookup keeps a dead handle from reaching Send. The procedure decides what becomes of the
  // text, and its zero answer is reported as FALSE.
  return wm::Find(hwnd) && wm::Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), false) ? TRUE : FALSE;
}
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  return wm::Find(hwnd) && wm::Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), true) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Leaves an empty string if the procedure ignores WM_GETTEXT and writes nothing.
  buffer[0] = 0;
  return static_cast<int>(
      wm::Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer), false));
}
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  return static_cast<int>(
      wm::Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer), true));
}
int GetWindowTextLengthA(HWND hwnd) { return static_cast<int>(wm::Send(hwnd, WM_GETTEXTLENGTH, 0, 0, false)); }
int GetWindowTextLengthW(HWND hwnd) { return static_cast<int>(wm::Send(hwnd, WM_GETTEXTLENGTH, 0, 0, true)); }

}  // namespace win
