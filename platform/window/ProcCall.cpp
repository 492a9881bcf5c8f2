/*
 * Calls a window procedure with text in the character set it expects, and hands procedures out in
 * a form that remembers that set. CallWindowProcA and CallWindowProcW first turn the given value
 * back into a procedure and its kind; CallProc then calls straight through or picks a converter by
 * direction. Converted text lives in locals, so it is gone once the procedure has returned.
 * ExportProc and ImportProc share one list, and a token is an index into it.
 */
#include "platform/window/ProcCall.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/CopyToBuffer.h"
#include "platform/window/AnsiText.h"
#include "platform/window/ControlText.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

// A token is this mark with a list index in the low 48 bits: index 2 becomes 0xFFFF000000000002.
// Ordinary user-space code addresses on 64-bit platforms do not have all of the top 16 bits set,
// which keeps the two apart.
constexpr std::uintptr_t kTokenMark = 0xFFFF000000000000ull;

// Entries are appended and not removed, since a token already handed out must keep naming the same
// procedure.
std::vector<ProcRef>& Tokens() {
  static std::vector<ProcRef> tokens;
  return tokens;
}

template <typename Char>
std::basic_string<Char> CopyString(const Char* text) {
  return text ? std::basic_string<Char>(text) : std::basic_string<Char>();
}

std::u16string ToWide(LPARAM lp) { return Widen(reinterpret_cast<const char*>(lp)); }
std::string ToAnsi(LPARAM lp) { return Narrow(CopyString(reinterpret_cast<const char16_t*>(lp))); }

// Converts the CREATESTRUCT of WM_NCCREATE and WM_CREATE; class atoms pass unchanged.
template <typename From, typename To, typename Str, typename Convert>
LRESULT CallWithCreateStruct(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Convert convert) {
  const From& from = *reinterpret_cast<const From*>(lp);
  To to;
  static_assert(sizeof(From) == sizeof(To));
  // A byte copy carries the other fields over, and then the two text pointers are replaced. The
  // procedure gets this copy, so what it writes there does not reach the caller's record.
  std::memcpy(static_cast<void*>(&to), &from, sizeof(To));
  // convert runs even for a null name, so it has to accept null; the next line keeps null from
  // turning into an empty string.
  const Str name = convert(from.lpszName);
  to.lpszName = from.lpszName ? name.c_str() : nullptr;
  // Declared outside the branch because its buffer must outlive the call to proc.
  Str cls;
  if (IS_INTRESOURCE(from.lpszClass)) {
    to.lpszClass = reinterpret_cast<decltype(to.lpszClass)>(from.lpszClass);
  } else {
    cls = convert(from.lpszClass);
    to.lpszClass = cls.c_str();
  }
  const LRESULT result = proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(&to));
  return result;
}

// Converts the MDICREATESTRUCT of WM_MDICREATE; a class atom passes unchanged.
template <typename From, typename To, typename Str, typename Convert>
LRESULT CallWithMdiCreateStruct(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Convert convert) {
  const From& from = *reinterpret_cast<const From*>(lp);
  To to;
  static_assert(sizeof(From) == sizeof(To));
  std::memcpy(static_cast<void*>(&to), &from, sizeof(To));
  const Str title = convert(from.szTitle);
  to.szTitle = from.szTitle ? title.c_str() : nullptr;
  Str cls;
  if (IS_INTRESOURCE(from.szClass)) {
    to.szClass = reinterpret_cast<decltype(to.szClass)>(from.szClass);
  } else {
    cls = convert(from.szClass);
    to.szClass = cls.c_str();
  }
  return proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(&to));
}

// Text messages with a null pointer leave the switch by break and still reach the procedure at the
// end, with their parameters as they came.
LRESULT CallAnsiFromWide(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETTEXT: {
      if (!lp) break;
      const std::string text = ToAnsi(lp);
      return proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(text.c_str()));
    }
    case WM_GETTEXT: {
      if (!lp || wp == 0) break;
      // wp counts characters including the terminator. The procedure fills a temporary of that
      // many bytes, and c_str() cuts it at the first zero before it is widened. The result is what
      // CopyToBuffer reports, not the procedure's own answer.
      std::string buffer(wp, '\0');
      proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(buffer.data()));
      return static_cast<LRESULT>(CopyToBuffer(Widen(buffer.c_str()), reinterpret_cast<char16_t*>(lp), wp));
    }
    case WM_NCCREATE:
    case WM_CREATE:
      if (!lp) break;
      return CallWithCreateStruct<CREATESTRUCTW, CREATESTRUCTA, std::string>(
          proc, hwnd, msg, wp, lp, [](const char16_t* s) { return Narrow(CopyString(s)); });
    case WM_MDICREATE:
      if (!lp) break;
      return CallWithMdiCreateStruct<MDICREATESTRUCTW, MDICREATESTRUCTA, std::string>(
          proc, hwnd, msg, wp, lp, [](const char16_t* s) { return Narrow(CopyString(s)); });
    // The cast to unsigned char stops sign extension: byte 0xE9 held in a signed char is -23 and
    // would arrive as a huge WPARAM.
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR: return proc(hwnd, msg, static_cast<unsigned char>(NarrowChar(static_cast<char16_t>(wp))), lp);
  }
  if (const auto converted = CallWithControlText(proc, false, hwnd, msg, wp, lp)) return *converted;
  return proc(hwnd, msg, wp, lp);
}

LRESULT CallWideFromAnsi(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETTEXT: {
      if (!lp) break;
      const std::u16string text = ToWide(lp);
      return proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(text.c_str()));
    }
    case WM_GETTEXT: {
      if (!lp || wp == 0) break;
      std::u16string buffer(wp, u'\0');
      proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(buffer.data()));
      return static_cast<LRESULT>(CopyToBuffer(Narrow(CopyString(buffer.c_str())), reinterpret_cast<char*>(lp), wp));
    }
    case WM_NCCREATE:
    case WM_CREATE:
      if (!lp) break;
      return CallWithCreateStruct<CREATESTRUCTA, CREATESTRUCTW, std::u16string>(proc, hwnd, msg, wp, lp,
                                                                                [](const char* s) { return Widen(s); });
    case WM_MDICREATE:
      if (!lp) break;
      return CallWithMdiCreateStruct<MDICREATESTRUCTA, MDICREATESTRUCTW, std::u16string>(
          proc, hwnd, msg, wp, lp, [](const char* s) { return Widen(s); });
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR: return proc(hwnd, msg, WidenChar(static_cast<unsigned char>(wp)), lp);
  }
  // An empty answer means nothing was converted there, so the message goes on with its parameters
  // unchanged.
  if (const auto converted = CallWithControlText(proc, true, hwnd, msg, wp, lp)) return *converted;
  return proc(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT CallProc(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool callerUnicode) {
  if (!proc) return 0;
  if (procUnicode == callerUnicode) return proc(hwnd, msg, wp, lp);
  return procUnicode ? CallWideFromAnsi(proc, hwnd, msg, wp, lp) : CallAnsiFromWide(proc, hwnd, msg, wp, lp);
}

// A caller of the procedure's own kind gets the plain address, the other kind a token. The search
// compares address and kind, so exporting the same procedure again gives the same token.
LONG_PTR ExportProc(ProcRef ref, bool callerUnicode) {
  if (!ref.proc || ref.unicode == callerUnicode) return reinterpret_cast<LONG_PTR>(ref.proc);
  auto& tokens = Tokens();
  auto found = std::find_if(tokens.begin(), tokens.end(),
                            [&](const ProcRef& t) { return t.proc == ref.proc && t.unicode == ref.unicode; });
  if (found == tokens.end()) found = tokens.insert(tokens.end(), ref);
  return static_cast<LONG_PTR>(kTokenMark | static_cast<std::uintptr_t>(found - tokens.begin()));
}

ProcRef ImportProc(LONG_PTR value, bool callerUnicode) {
  const auto bits = static_cast<std::uintptr_t>(value);
  if ((bits & kTokenMark) == kTokenMark) {
    const std::size_t index = bits & ~kTokenMark;
    // An index past the list gives an empty ProcRef, for which CallProc returns 0 without calling
    // anything.
    if (index < Tokens().size()) return Tokens()[index];
    return {};
  }
  return {reinterpret_cast<WNDPROC>(value), callerUnicode};
}

}  // namespace wm

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const wm::ProcRef ref = wm::ImportProc(reinterpret_cast<LONG_PTR>(proc), false);
  return wm::CallProc(ref.proc, ref.unicode, hwnd, msg, wp, lp, false);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const wm::ProcRef ref = wm::ImportProc(reinterpret_cast<LONG_PTR>(proc), true);
  return wm::CallProc(ref.proc, ref.unicode, hwnd, msg, wp, lp, true);
}

}  // namespace win
