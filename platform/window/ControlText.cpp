/*
 * Delivers control messages whose text must change between ANSI and Unicode on the way to a
 * procedure. A message is classified by the kind of control, its item style and the message
 * number; text going in is converted before the call, text coming out is read in the procedure's
 * own characters and converted afterwards. An empty result means the procedure has not been
 * called, so delivery is still up to the caller.
 */
#include "platform/window/ControlText.h"

#include <algorithm>
#include <string>

#include "platform/controls/ComboBox.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/Edit.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/system/CaseFold.h"
#include "platform/window/AnsiText.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowState.h"

namespace win::wm {
namespace {

enum class TextKind { None, In, Out, Length, Line };

enum class ControlKind { Other, Edit, List, Combo };

// A class copied from a standard one (a superclass) keeps its text rules: the procedure tells.
ControlKind KindOf(const Window& w, WNDPROC proc) {
  // The name tests further down cover the opposite case: a window of the standard class whose
  // `proc` is not the standard one, as after subclassing.
  if (proc == controls::EditProc) return ControlKind::Edit;
  if (proc == controls::ListBoxProc || proc == controls::ComboListProc) return ControlKind::List;
  if (proc == controls::ComboBoxProc) return ControlKind::Combo;
  if (EqualsNoCase(w.cls->name, u"Edit")) return ControlKind::Edit;
  if (EqualsNoCase(w.cls->name, u"ListBox") || EqualsNoCase(w.cls->name, u"ComboLBox")) return ControlKind::List;
  if (EqualsNoCase(w.cls->name, u"ComboBox")) return ControlKind::Combo;
  return ControlKind::Other;
}

// For owner-drawn items without strings lParam is a number chosen by the program; taking it for
// text would read memory through that number.
bool ListHasStrings(DWORD style) {
  return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}

bool ComboHasStrings(DWORD style) {
  return !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (style & CBS_HASSTRINGS);
}

// The messages whose text may need converting; every other message passes without a look at the
// window's class, which keeps the common path of every call short.
bool MayCarryText(UINT msg) {
  // A message handled in the switches of KindOf must be listed here too, or it is turned away
  // before they are reached.
  switch (msg) {
    case EM_REPLACESEL:
    case EM_GETLINE:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN: return true;
  }
  return false;
}

// The message must belong to the window's own kind: LB_ADDSTRING sent to an edit control yields
// None and is not converted.
TextKind KindOf(const Window& w, WNDPROC proc, UINT msg) {
  if (!MayCarryText(msg)) return TextKind::None;
  switch (KindOf(w, proc)) {
    case ControlKind::Edit:
      if (msg == EM_REPLACESEL) return TextKind::In;
      if (msg == EM_GETLINE) return TextKind::Line;
      return TextKind::None;
    case ControlKind::List:
      if (!ListHasStrings(w.style)) return TextKind::None;
      switch (msg) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
        case LB_SELECTSTRING: return TextKind::In;
        case LB_GETTEXT: return TextKind::Out;
        case LB_GETTEXTLEN: return TextKind::Length;
      }
      return TextKind::None;
    case ControlKind::Combo:
      if (!ComboHasStrings(w.style)) return TextKind::None;
      switch (msg) {
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING: return TextKind::In;
        case CB_GETLBTEXT: return TextKind::Out;
        case CB_GETLBTEXTLEN: return TextKind::Length;
      }
      return TextKind::None;
    case ControlKind::Other: break;
  }
  return TextKind::None;
}

// The text of the procedure's own character set, converted to the caller's.
std::string Convert(const std::u16string& text) { return Narrow(text); }
std::u16string Convert(const std::string& text) { return Widen(text); }

// Fetches one item in two calls, length first and then text, with room for the terminator: an item
// of 5 characters gets a buffer of 6, cut back to 5 at the end. A negative answer to either call,
// such as LB_ERR, becomes nullopt.
template <typename Mine>
std::optional<std::basic_string<Mine>> ReadItem(WNDPROC proc, HWND hwnd, UINT outMsg, UINT lengthMsg, WPARAM index) {
  const LRESULT length = proc(hwnd, lengthMsg, index, 0);
  if (length < 0) return std::nullopt;
  std::basic_string<Mine> text(static_cast<std::size_t>(length) + 1, Mine{});
  const LRESULT got = proc(hwnd, outMsg, index, reinterpret_cast<LPARAM>(text.data()));
  if (got < 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(std::min(got, length)));
  return text;
}

// `Mine` is the procedure's character type, `Theirs` the caller's.
template <typename Mine, typename Theirs>
LRESULT Call(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, TextKind kind, bool combo) {
  // Lists and combo boxes number the same requests differently, and a length request needs both
  // numbers because it reads the text as well.
  const UINT outMsg = combo ? CB_GETLBTEXT : LB_GETTEXT;
  const UINT lengthMsg = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
  switch (kind) {
    case TextKind::In: {
      if (!lp) break;
      const auto text = Convert(std::basic_string<Theirs>(reinterpret_cast<const Theirs*>(lp)));
      // The converted string lives only until the procedure returns, so the pointer must not be
      // kept beyond the call.
      return proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // The message does not tell the size of the caller's buffer. It must hold the converted text
    // and a terminator, which the Length case lets the caller work out in its own characters.
    case TextKind::Out: {
      if (!lp) break;
      const auto text = ReadItem<Mine>(proc, hwnd, outMsg, lengthMsg, wp);
      if (!text) return -1;
      const auto converted = Convert(*text);
      auto* out = reinterpret_cast<Theirs*>(lp);
      std::copy(converted.begin(), converted.end(), out);
      out[converted.size()] = Theirs{};
      return static_cast<LRESULT>(converted.size());
    }
    case TextKind::Length: {
      // The same text can take a different number of units in the other character set, so the item
      // is read and converted just to be counted.
      const auto text = ReadItem<Mine>(proc, hwnd, outMsg, lengthMsg, wp);
      return text ? static_cast<LRESULT>(Convert(*text).size()) : -1;
    }
    case TextKind::Line: {
      if (!lp) break;
      WORD room = 0;
      // The first WORD of an EM_GETLINE buffer holds its size in characters. It is copied byte by
      // byte because an ANSI caller's buffer need not be aligned for a WORD.
      std::copy_n(reinterpret_cast<const unsigned char*>(lp), sizeof(WORD), reinterpret_cast<unsigned char*>(&room));
      // Two units at least, so that the size WORD fits even when `room` is 0 or 1 and the units
      // are single bytes.
      std::basic_string<Mine> line(std::max<std::size_t>(room, sizeof(WORD)), Mine{});
      reinterpret_cast<WORD*>(line.data())[0] = room;
      const LRESULT got = proc(hwnd, msg, wp, reinterpret_cast<LPARAM>(line.data()));
      line.resize(static_cast<std::size_t>(std::max<LRESULT>(0, got)));
      const auto converted = Convert(line);
      // Conversion can lengthen the line: 10 units with a `room` of 8 are cut to 8. No terminator
      // is written, as EM_GETLINE promises none.
      const std::size_t n = std::min<std::size_t>(converted.size(), room);
      std::copy_n(converted.data(), n, reinterpret_cast<Theirs*>(lp));
      return static_cast<LRESULT>(n);
    }
    case TextKind::None: break;
  }
  return proc(hwnd, msg, wp, lp);
}

}  // namespace

std::optional<LRESULT> CallWithControlText(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const Window* w = Find(hwnd);
  if (!w || !w->cls) return std::nullopt;
  const TextKind kind = KindOf(*w, proc, msg);
  if (kind == TextKind::None) return std::nullopt;
  // The text kind does not tell a list from a combo box, so the control kind is worked out again.
  const bool combo = KindOf(*w, proc) == ControlKind::Combo;
  return procUnicode ? Call<char16_t, char>(proc, hwnd, msg, wp, lp, kind, combo)
                     : Call<char, char16_t>(proc, hwnd, msg, wp, lp, kind, combo);
}

}  // namespace win::wm
