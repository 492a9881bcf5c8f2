/*
 * Runs an edit control: EditProc finds the window's EditState and Dispatch hands each message to a
 * handler. The handlers change the text and selection in s.text, then bring layout, scroll
 * position, scroll bars and screen into line through TextChanged or SelectionMoved. Typing,
 * pasting and deleting all end in Insert, which replaces the current selection and tells the
 * parent. Positions are character indexes into the text, and s.lines maps them to lines, so it has
 * to be laid out again after the text, font or format rectangle changes.
 */
#include "platform/controls/Edit.h"

#include <algorithm>
#include <limits>

#include "platform/controls/ClipboardText.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/EditView.h"
#include "platform/controls/ScrollCodes.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

using State = EditState;

// The highest limit of a single-line edit; OnLimitText also compares requests for multi-line edits
// with it.
constexpr std::size_t kMaxLimit = 0x7FFFFFFE;

// Asks for an erase, but Dispatch answers WM_ERASEBKGND without drawing, so the old picture stays
// until WM_PAINT.
void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// After every change of the text: the layout follows, the caret stays in view, the parent hears
// EN_UPDATE before the repaint and EN_CHANGE after it.
void TextChanged(HWND hwnd, State& s, bool notify) {
  // Comes first because the caret's line is looked up in s.lines, which still describes the old
  // text.
  Relayout(hwnd, s);
  ScrollCaretIntoView(hwnd, s);
  SyncScrollBars(hwnd, s);
  if (notify) NotifyParent(hwnd, EN_UPDATE);
  Redraw(hwnd);
  if (notify) NotifyParent(hwnd, EN_CHANGE);
}

// For changes of the caret or selection alone: the text is the same, so there is no new layout and
// no message to the parent.
void SelectionMoved(HWND hwnd, State& s) {
  ScrollCaretIntoView(hwnd, s);
  SyncScrollBars(hwnd, s);
  Redraw(hwnd);
}

// A single-line edit without ES_AUTOHSCROLL takes only what fits its width. The text as it would
// become is built in a copy and measured, so a refusal leaves the real text untouched.
bool FitsWithoutScrolling(HWND hwnd, const State& s, std::u16string_view insert) {
  const DWORD style = EditStyle(hwnd);
  if ((style & (ES_MULTILINE | ES_AUTOHSCROLL))) return true;
  std::u16string next = s.text.Text();
  next.replace(s.text.SelStart(), s.text.SelEnd() - s.text.SelStart(), insert);
  // Measured as it shows: as many password characters as there are characters.
  if (style & ES_PASSWORD) next.assign(next.size(), s.passwordChar);
  return TextMeasure(s.font).Width(next) <= s.format.right - s.format.left;
}

// Typing, pasting and EM_REPLACESEL all come here.
bool Insert(HWND hwnd, State& s, std::u16string_view insert, bool undoable = true) {
  if (!FitsWithoutScrolling(hwnd, s, insert)) return false;
  // One call can both change the text and cut the insert short at the limit, so the parent may get
  // EN_UPDATE and EN_CHANGE and then EN_MAXTEXT.
  const EditText::Change change = s.text.Replace(insert, undoable);
  if (change.changed) TextChanged(hwnd, s, true);
  if (change.truncated) NotifyParent(hwnd, EN_MAXTEXT);
  return change.changed;
}

bool ReadOnly(HWND hwnd) { return (EditStyle(hwnd) & ES_READONLY) != 0; }

// Clipboard text made fit for this edit: a single-line edit takes the first line only.
std::u16string PasteText(HWND hwnd) {
  std::u16string text = ClipboardText();
  // "ab\r\ncd" becomes "ab"; without a line break the search finds nothing and substr keeps the
  // whole text.
  if (!IsMultiLine(hwnd)) text = text.substr(0, text.find_first_of(u"\r\n"));
  return text;
}

void Copy(HWND hwnd, const State& s) {
  // Password text never reaches the clipboard through here.
  if (!s.text.HasSelection() || (EditStyle(hwnd) & ES_PASSWORD)) return;
  SetClipboardText(std::u16string(s.text.Selected()));
}

void Cut(HWND hwnd, State& s) {
  if (ReadOnly(hwnd) || !s.text.HasSelection()) return;
  // Has to come before Insert, which removes the selection that is copied.
  Copy(hwnd, s);
  Insert(hwnd, s, u"");
}

void Paste(HWND hwnd, State& s) {
  if (!ReadOnly(hwnd)) Insert(hwnd, s, PasteText(hwnd));
}

void Undo(HWND hwnd, State& s) {
  // The parent is told only when something was really undone.
  if (!ReadOnly(hwnd) && s.text.Undo()) TextChanged(hwnd, s, true);
}

// One step left or right; a line break CR LF counts as one step.
std::size_t StepLeft(const State& s, std::size_t at) {
  if (at == 0) return 0;
  const auto& t = s.text.Text();
  // In "a\r\nb" a step left from 3 goes to 1, never between the CR and LF.
  return (at >= 2 && t[at - 1] == u'\n' && t[at - 2] == u'\r') ? at - 2 : at - 1;
}

std::size_t StepRight(const State& s, std::size_t at) {
  const auto& t = s.text.Text();
  if (at >= t.size()) return t.size();
  // The reverse of StepLeft: in "a\r\nb" a step right from 1 goes to 3. A lone CR or LF is an
  // ordinary single step.
  return (t[at] == u'\r' && at + 1 < t.size() && t[at + 1] == u'\n') ? at + 2 : at + 1;
}

void MoveCaret(HWND hwnd, State& s, std::size_t to, bool extend) {
  // Select takes the anchor first and the caret second. Extending keeps the old anchor; otherwise
  // both are the same and the selection is empty.
  s.text.Select(extend ? s.text.Anchor() : to, to);
  SelectionMoved(hwnd, s);
}

// Finds the position under or over the caret by keeping its x and changing the line. Needs at
// least one entry in s.lines, as the clamp ends at the last one.
std::size_t VerticalTarget(HWND hwnd, const State& s, long long lineDelta) {
  const std::size_t line = CaretLine(s);
  const long long target =
      std::clamp<long long>(static_cast<long long>(line) + lineDelta, 0, static_cast<long long>(s.lines.size()) - 1);
  POINT at;
  PositionToPoint(hwnd, s, s.text.Caret(), at);
  return PositionOnLine(hwnd, s, static_cast<std::size_t>(target), at.x);
}

void DeleteForward(HWND hwnd, State& s) {
  if (ReadOnly(hwnd)) return;
  // Without a selection the next step is selected and then replaced by nothing, so a CR LF goes as
  // a whole. At the end of the text the selection stays empty.
  if (!s.text.HasSelection()) s.text.Select(s.text.Caret(), StepRight(s, s.text.Caret()));
  Insert(hwnd, s, u"");
}

void DeleteBackward(HWND hwnd, State& s) {
  if (ReadOnly(hwnd)) return;
  // Works like DeleteForward in the other direction; at position 0 there is nothing to select.
  if (!s.text.HasSelection()) s.text.Select(s.text.Caret(), StepLeft(s, s.text.Caret()));
  Insert(hwnd, s, u"");
}

LRESULT OnKeyDown(HWND hwnd, State& s, WPARAM key) {
  const bool shift = KeyIsDown(VK_SHIFT), control = KeyIsDown(VK_CONTROL);
  const bool multi = IsMultiLine(hwnd);
  const std::size_t caret = s.text.Caret();
  const auto& lines = s.lines;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
      const bool left = key == VK_LEFT;
      std::size_t to;
      // A plain arrow with a selection only collapses it to the edge on that side, without a
      // further step.
      if (s.text.HasSelection() && !shift && !control)
        to = left ? s.text.SelStart() : s.text.SelEnd();
      else if (control)
        to = left ? s.text.PreviousWord(caret) : s.text.NextWord(caret);
      else
        to = left ? StepLeft(s, caret) : StepRight(s, caret);
      MoveCaret(hwnd, s, to, shift);
      break;
    }
    case VK_UP:
    case VK_DOWN:
      // With a single line there is nothing above or below, so up and down act as left and right.
      if (!multi) return OnKeyDown(hwnd, s, key == VK_UP ? VK_LEFT : VK_RIGHT);
      MoveCaret(hwnd, s, VerticalTarget(hwnd, s, key == VK_UP ? -1 : 1), shift);
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (!multi) break;
      // A page is the number of lines that fit, so the caret moves by that many and the view
      // follows it.
      MoveCaret(hwnd, s, VerticalTarget(hwnd, s, (key == VK_PRIOR ? -1 : 1) * VisibleLines(s)), shift);
      break;
    // Goes to the start of the text with Ctrl or in a single-line edit, else to the start of the
    // caret's line.
    case VK_HOME: MoveCaret(hwnd, s, control || !multi ? 0 : lines[CaretLine(s)].start, shift); break;
    case VK_END: {
      const EditLine& line = lines[CaretLine(s)];
      // line.start + line.length is the position behind the line's last character.
      MoveCaret(hwnd, s, control || !multi ? s.text.Size() : line.start + line.length, shift);
      break;
    }
    case VK_DELETE:
      // The older clipboard keys: Shift+Delete cuts, and below Ctrl+Insert copies and Shift+Insert
      // pastes.
      if (shift)
        Cut(hwnd, s);
      else
        DeleteForward(hwnd, s);
      break;
    case VK_INSERT:
      if (control)
        Copy(hwnd, s);
      else if (shift)
        Paste(hwnd, s);
      break;
  }
  return 0;
}

std::u16string Typed(HWND hwnd, char16_t ch) {
  const DWORD style = EditStyle(hwnd);
  if (style & ES_UPPERCASE) ch = FoldChar(ch);
  // Runs after the upper-case step, so with both styles set the character ends up in lower case.
  if (style & ES_LOWERCASE) ch = LowerChar(ch);
  return std::u16string(1, ch);
}

LRESULT OnChar(HWND hwnd, State& s, WPARAM wp) {
  const auto ch = static_cast<char16_t>(wp);
  const bool multi = IsMultiLine(hwnd);
  // Ctrl with a letter arrives as the letter's place in the alphabet, and Backspace as 8. These
  // are handled before the read-only test below because copying and selecting are allowed there;
  // the changing ones test for it themselves.
  switch (ch) {
    case 1:
      s.text.Select(0, s.text.Size());
      SelectionMoved(hwnd, s);
      return 0;                         // Ctrl+A
    case 3: Copy(hwnd, s); return 0;    // Ctrl+C
    case 22: Paste(hwnd, s); return 0;  // Ctrl+V
    case 24: Cut(hwnd, s); return 0;    // Ctrl+X
    case 26: Undo(hwnd, s); return 0;   // Ctrl+Z
    case 8: DeleteBackward(hwnd, s); return 0;
    case u'\r':
    case u'\n':
      // Either character is stored as the pair CR LF, which StepLeft and StepRight treat as one
      // break.
      if (multi && !ReadOnly(hwnd)) Insert(hwnd, s, u"\r\n");
      return 0;
    case u'\t':
      if (multi && !ReadOnly(hwnd)) Insert(hwnd, s, u"\t");
      return 0;
  }
  // Drops the remaining control characters, such as Escape.
  if (ch < 0x20 || ReadOnly(hwnd)) return 0;
  // Holds for typed characters only; pasted text does not come through here.
  if ((EditStyle(hwnd) & ES_NUMBER) && !(ch >= u'0' && ch <= u'9')) return 0;
  Insert(hwnd, s, Typed(hwnd, ch));
  return 0;
}

LRESULT OnLButtonDown(HWND hwnd, State& s, LPARAM lp) {
  // Taking the focus sends messages to this window and its parent, so it is done before the
  // selection is changed.
  if (GetFocus() != hwnd) SetFocus(hwnd);
  const std::size_t at = PointToPosition(hwnd, s, PointFromLParam(lp));
  s.text.Select(KeyIsDown(VK_SHIFT) ? s.text.Anchor() : at, at);
  s.dragging = true;
  // Capture keeps the mouse messages coming when the pointer leaves the window, so a drag can go
  // on outside.
  SetCapture(hwnd);
  SelectionMoved(hwnd, s);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, State& s, LPARAM lp) {
  if (!s.dragging) return 0;
  const std::size_t at = PointToPosition(hwnd, s, PointFromLParam(lp));
  // Moves inside the same character change nothing and are not repainted. Extending keeps the
  // anchor set when the button went down.
  if (at != s.text.Caret()) MoveCaret(hwnd, s, at, true);
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, State& s) {
  if (!s.dragging) return 0;
  // Cleared before the release, which sends WM_CAPTURECHANGED back to this window.
  s.dragging = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  return 0;
}

LRESULT OnLButtonDblClk(HWND hwnd, State& s, LPARAM lp) {
  const std::size_t at = PointToPosition(hwnd, s, PointFromLParam(lp));
  // Looks back from one past the click, so that a click on a word's first letter finds that word
  // and not the one before. In "one two" a click at 4 searches from 5 and starts at 4, and the
  // scan below ends at 7.
  const std::size_t start = s.text.PreviousWord(std::min(at + 1, s.text.Size()));
  std::size_t end = start;
  const auto& t = s.text.Text();
  while (end < t.size() && t[end] != u' ' && t[end] != u'\r' && t[end] != u'\n' && t[end] != u'\t') ++end;
  s.text.Select(start, end);
  SelectionMoved(hwnd, s);
  return 0;
}

LRESULT OnSetFocus(HWND hwnd, State& s) {
  // Set before the parent is notified, so anything EN_SETFOCUS leads to already finds the edit
  // focused.
  s.focused = true;
  Redraw(hwnd);
  NotifyParent(hwnd, EN_SETFOCUS);
  return 0;
}

LRESULT OnKillFocus(HWND hwnd, State& s) {
  s.focused = false;
  Redraw(hwnd);
  NotifyParent(hwnd, EN_KILLFOCUS);
  return 0;
}

LRESULT OnSetText(HWND hwnd, State& s, LPARAM lp) {
  const auto* text = reinterpret_cast<const char16_t*>(lp);
  // A null pointer empties the text.
  const EditText::Change change = s.text.SetText(text ? std::u16string_view(text) : std::u16string_view());
  // The old scroll position means nothing in the new text; TextChanged then scrolls from the start
  // as far as the caret needs.
  s.xOffset = 0;
  s.topLine = 0;
  // A multi-line edit does not report text set through WM_SETTEXT.
  TextChanged(hwnd, s, !IsMultiLine(hwnd));
  if (change.truncated) NotifyParent(hwnd, EN_MAXTEXT);
  return TRUE;
}

LRESULT OnGetText(const State& s, WPARAM size, LPARAM lp) {
  // size counts characters, not bytes; without room for even a terminator nothing is written.
  if (!lp || size == 0) return 0;
  return static_cast<LRESULT>(CopyToBuffer(s.text.Text(), reinterpret_cast<char16_t*>(lp), size));
}

LRESULT OnSetFont(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  s.font = reinterpret_cast<HFONT>(wp);
  // Another font changes widths and line heights, so the layout is redone even when lp asks for no
  // repaint.
  Relayout(hwnd, s);
  ScrollCaretIntoView(hwnd, s);
  if (lp) Redraw(hwnd);
  return 0;
}

LRESULT OnScroll(HWND hwnd, State& s, WPARAM wp) {
  if (!IsMultiLine(hwnd)) return 0;
  const int first = static_cast<int>(s.topLine);
  const std::optional<int> top =
      TopAfterScroll(LOWORD(wp), first, VisibleLines(s), first + static_cast<int>(s.lines.size()), HIWORD(wp));
  if (!top) return 0;
  const int delta = *top - first;
  const int moved = ScrollLines(hwnd, s, delta);
  if (moved) {
    SyncScrollBars(hwnd, s);
    Redraw(hwnd);
  }
  return moved;
}

LRESULT OnHScroll(HWND hwnd, State& s, WPARAM wp) {
  // Horizontal scrolling counts pixels, not characters: a line step is an average character and a
  // page the width of the format rectangle. Both are at least 1, so a step still moves when the
  // font cannot be measured.
  const int width = std::max<int>(1, s.format.right - s.format.left);
  const int step = std::max(1, TextMeasure(s.font).AverageWidth());
  int x = s.xOffset;
  switch (LOWORD(wp)) {
    case SB_LINELEFT: x -= step; break;
    case SB_LINERIGHT: x += step; break;
    case SB_PAGELEFT: x -= width; break;
    case SB_PAGERIGHT: x += width; break;
    case SB_LEFT: x = 0; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: x = HIWORD(wp); break;
    default: return 0;
  }
  x = std::max(0, x);
  if (x != s.xOffset) {
    s.xOffset = x;
    SyncScrollBars(hwnd, s);
    Redraw(hwnd);
  }
  return 0;
}

LRESULT OnMouseWheel(HWND hwnd, State& s, WPARAM wp) {
  // The distance is signed and WHEEL_DELTA is 120 per notch. A turn of 240 away from the user is 2
  // notches and scrolls 6 lines up, hence the minus; less than a full notch gives 0.
  const int notches = static_cast<SHORT>(HIWORD(wp)) / WHEEL_DELTA;
  if (notches && ScrollLines(hwnd, s, -3 * notches)) {
    SyncScrollBars(hwnd, s);
    Redraw(hwnd);
  }
  return 0;
}

// EM_* handlers.

LRESULT OnGetSel(const State& s, WPARAM wp, LPARAM lp) {
  const auto start = static_cast<DWORD>(s.text.SelStart()), end = static_cast<DWORD>(s.text.SelEnd());
  if (wp) *reinterpret_cast<DWORD*>(wp) = start;
  if (lp) *reinterpret_cast<DWORD*>(lp) = end;
  // The pointers receive full 32-bit positions, but the result has 16 bits for each, so a position
  // of 70000 is returned as 65535.
  return MAKELRESULT(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                     static_cast<WORD>(std::min<DWORD>(end, 0xFFFF)));
}

LRESULT OnSetSel(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  // Going through INT makes a 32-bit -1 negative again, whatever the width of WPARAM.
  const auto start = static_cast<long long>(static_cast<INT>(wp)), end = static_cast<long long>(static_cast<INT>(lp));
  const std::size_t size = s.text.Size();
  // A start of -1 drops the selection and leaves the caret. Otherwise a negative end means the end
  // of the text, so 0 and -1 select everything, and values past the end are cut to it.
  if (start == -1)
    s.text.Select(s.text.Caret(), s.text.Caret());
  else
    s.text.Select(static_cast<std::size_t>(std::clamp<long long>(start, 0, size)),
                  end < 0 ? size : static_cast<std::size_t>(std::min<long long>(end, size)));
  // The view is not scrolled here; a caller that wants the caret visible sends EM_SCROLLCARET.
  Redraw(hwnd);
  return 0;
}

LRESULT OnGetRect(const State& s, LPARAM lp) {
  if (lp) *reinterpret_cast<RECT*>(lp) = s.format;
  return 0;
}

LRESULT OnSetRect(HWND hwnd, State& s, LPARAM lp, bool redraw) {
  if (!IsMultiLine(hwnd) && lp == 0) return 0;
  s.customFormat = lp != 0;
  if (lp) s.format = *reinterpret_cast<const RECT*>(lp);
  Relayout(hwnd, s);
  ScrollCaretIntoView(hwnd, s);
  if (redraw) Redraw(hwnd);
  return 0;
}

LRESULT OnEmScroll(HWND hwnd, State& s, WPARAM wp) {
  if (!IsMultiLine(hwnd)) return FALSE;
  const std::size_t before = s.topLine;
  OnScroll(hwnd, s, wp);
  // Measured from topLine itself, because OnScroll returns 0 both for no movement and for codes
  // that do not scroll. A move up stays readable as a signed word: -2 becomes 0xFFFE.
  const auto moved = static_cast<int>(s.topLine) - static_cast<int>(before);
  return MAKELRESULT(static_cast<WORD>(moved), TRUE);
}

LRESULT OnLineScroll(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  if (!IsMultiLine(hwnd)) return FALSE;
  // lp counts lines and wp characters; both are signed, and negative values scroll up or left.
  const int moved = ScrollLines(hwnd, s, static_cast<int>(lp));
  const int chars = static_cast<int>(static_cast<INT>(wp));
  // Characters are turned into pixels by the average width, so 3 characters of 7 pixels move the
  // text by 21.
  if (chars && (EditStyle(hwnd) & (ES_AUTOHSCROLL | WS_HSCROLL)))
    s.xOffset = std::max(0, s.xOffset + chars * TextMeasure(s.font).AverageWidth());
  if (moved || chars) {
    SyncScrollBars(hwnd, s);
    Redraw(hwnd);
  }
  return TRUE;
}

LRESULT OnLineFromChar(const State& s, WPARAM wp) {
  const auto index = static_cast<long long>(static_cast<INT>(wp));
  // A negative index asks for the line on which the selection starts.
  return static_cast<LRESULT>(LineOfPosition(s.lines, index < 0 ? s.text.SelStart() : static_cast<std::size_t>(index)));
}

LRESULT OnLineIndex(const State& s, WPARAM wp) {
  const auto line = static_cast<long long>(static_cast<INT>(wp));
  // A negative number means the caret's line; a line past the last one is answered with -1.
  if (line < 0) return static_cast<LRESULT>(s.lines[CaretLine(s)].start);
  if (static_cast<std::size_t>(line) >= s.lines.size()) return -1;
  return static_cast<LRESULT>(s.lines[static_cast<std::size_t>(line)].start);
}

LRESULT OnLineLength(const State& s, WPARAM wp) {
  // wp is a character position here, not a line number as in OnLineIndex and OnGetLine.
  const auto index = static_cast<long long>(static_cast<INT>(wp));
  if (index < 0) return static_cast<LRESULT>(s.lines[CaretLine(s)].length - (s.text.SelEnd() - s.text.SelStart()));
  if (static_cast<std::size_t>(index) > s.text.Size()) return 0;
  return static_cast<LRESULT>(s.lines[LineOfPosition(s.lines, static_cast<std::size_t>(index))].length);
}

// The buffer's first word holds its size in characters; the line is copied without a terminator.
LRESULT OnGetLine(const State& s, WPARAM wp, LPARAM lp) {
  if (!lp || wp >= s.lines.size()) return 0;
  auto* buffer = reinterpret_cast<char16_t*>(lp);
  // Must be read before the copy, which writes over this word.
  const WORD room = static_cast<WORD>(buffer[0]);
  const EditLine& line = s.lines[wp];
  const std::size_t n = std::min<std::size_t>(line.length, room);
  std::copy_n(s.text.Text().data() + line.start, n, buffer);
  return static_cast<LRESULT>(n);
}

LRESULT OnLimitText(HWND hwnd, State& s, WPARAM wp) {
  // 0 and anything above kMaxLimit ask for the largest limit, which is higher for a multi-line
  // edit.
  s.text.SetLimit(wp == 0 || wp > kMaxLimit ? (IsMultiLine(hwnd) ? std::numeric_limits<DWORD>::max() : kMaxLimit) : wp);
  return 0;
}

LRESULT OnSetReadOnly(HWND hwnd, WPARAM wp) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  // Changes this one bit and keeps the others; ReadOnly reads the style on each call, so the new
  // state counts from the next key on.
  SetWindowLongW(hwnd, GWL_STYLE,
                 wp ? (style | static_cast<LONG>(ES_READONLY)) : (style & ~static_cast<LONG>(ES_READONLY)));
  Redraw(hwnd);
  return TRUE;
}

LRESULT OnReplaceSel(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  const auto* text = reinterpret_cast<const char16_t*>(lp);
  // Read-only is not tested: it stops the user, while a program may still replace text. A null
  // pointer deletes the selection, and wp says whether the change can be undone.
  Insert(hwnd, s, text ? std::u16string_view(text) : std::u16string_view(), wp != 0);
  return 0;
}

LRESULT OnSetMargins(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  const int fontMargin = TextMeasure(s.font).AverageWidth() / 2;
  // EC_USEFONTINFO stands for half an average character, so an average of 7 gives a margin of 3.
  // Only the sides named in wp are changed.
  auto pick = [&](WORD value) { return value == EC_USEFONTINFO ? fontMargin : static_cast<int>(value); };
  if (wp & EC_LEFTMARGIN) s.leftMargin = pick(LOWORD(static_cast<DWORD_PTR>(lp)));
  if (wp & EC_RIGHTMARGIN) s.rightMargin = pick(HIWORD(static_cast<DWORD_PTR>(lp)));
  Relayout(hwnd, s);
  ScrollCaretIntoView(hwnd, s);
  Redraw(hwnd);
  return 0;
}

LRESULT OnPosFromChar(HWND hwnd, const State& s, WPARAM wp) {
  POINT p;
  // A position that has no point is answered with -1.
  if (!PositionToPoint(hwnd, s, wp, p)) return -1;
  return MAKELRESULT(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

LRESULT OnCharFromPos(HWND hwnd, const State& s, LPARAM lp) {
  std::size_t line = 0;
  const std::size_t at = PointToPosition(hwnd, s, PointFromLParam(lp), &line);
  // Each half carries only the low 16 bits of the position and the line.
  return MAKELRESULT(static_cast<WORD>(at), static_cast<WORD>(line));
}

LRESULT OnFirstVisibleLine(HWND hwnd, const State& s) {
  if (IsMultiLine(hwnd)) return static_cast<LRESULT>(s.topLine);
  // A single-line edit answers with its first visible character instead, found by asking which
  // position lies at the top left of the format rectangle.
  return static_cast<LRESULT>(PointToPosition(hwnd, s, {s.format.left, s.format.top}));
}

LRESULT OnSetPasswordChar(HWND hwnd, State& s, WPARAM wp) {
  s.passwordChar = static_cast<char16_t>(wp);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  // The style follows the character, since Copy, the width test and EM_GETPASSWORDCHAR look at
  // ES_PASSWORD; a zero character turns hiding off.
  SetWindowLongW(hwnd, GWL_STYLE,
                 wp ? (style | static_cast<LONG>(ES_PASSWORD)) : (style & ~static_cast<LONG>(ES_PASSWORD)));
  Relayout(hwnd, s);
  Redraw(hwnd);
  return 0;
}

LRESULT OnNcCreate(HWND hwnd, State& s, WPARAM wp, LPARAM lp) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
  // The window's name becomes the first text here because WM_GETTEXT is answered from s.text.
  if (cs && cs->lpszName) s.text.SetText(cs->lpszName);
  if (cs && (cs->style & ES_MULTILINE)) s.text.SetLimit(std::numeric_limits<DWORD>::max());
  s.verticalBar = cs && (cs->style & WS_VSCROLL);
  s.horizontalBar = cs && (cs->style & WS_HSCROLL);
  return DefWindowProcW(hwnd, WM_NCCREATE, wp, lp);
}

LRESULT OnCreate(HWND hwnd, State& s) {
  // The first layout, made once WM_NCCREATE has put the initial text in place, so that s.lines is
  // ready for the handlers that index it.
  Relayout(hwnd, s);
  SyncScrollBars(hwnd, s);
  return 0;
}

LRESULT OnSize(HWND hwnd, State& s) {
  // The format rectangle can change with the window, so lines are laid out before the caret's
  // place is worked out.
  Relayout(hwnd, s);
  ScrollCaretIntoView(hwnd, s);
  SyncScrollBars(hwnd, s);
  Redraw(hwnd);
  return 0;
}

// Messages that are not listed, or whose case does not return, go to the default procedure.
LRESULT Dispatch(HWND hwnd, State& s, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCCREATE: return OnNcCreate(hwnd, s, wp, lp);
    case WM_CREATE: return OnCreate(hwnd, s);
    case WM_SIZE: return OnSize(hwnd, s);
    case WM_SETTEXT: return OnSetText(hwnd, s, lp);
    case WM_GETTEXT: return OnGetText(s, wp, lp);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s.text.Size());
    case WM_SETFONT: return OnSetFont(hwnd, s, wp, lp);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_PAINT: return PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { PaintEdit(hwnd, s, dc); });
    case WM_PRINTCLIENT: PaintEdit(hwnd, s, reinterpret_cast<HDC>(wp)); return 0;
    // Says the background is done, so nothing is erased between invalidating and painting.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE:
    case WM_STYLECHANGED:
      Relayout(hwnd, s);
      Redraw(hwnd);
      return 0;
    case WM_SETFOCUS: return OnSetFocus(hwnd, s);
    case WM_KILLFOCUS: return OnKillFocus(hwnd, s);
    case WM_GETDLGCODE:
      // A multi-line edit wants every key, Enter and Tab among them: 0x89 becomes 0x8D.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (IsMultiLine(hwnd) ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN: return OnKeyDown(hwnd, s, wp);
    case WM_CHAR: return OnChar(hwnd, s, wp);
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, s, lp);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(hwnd, s, lp);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, s, lp);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, s);
    // Another window may take the capture in the middle of a drag; no button-up would then arrive
    // here to end it.
    case WM_CAPTURECHANGED: s.dragging = false; return 0;
    case WM_VSCROLL: OnScroll(hwnd, s, wp); return 0;
    case WM_HSCROLL: return OnHScroll(hwnd, s, wp);
    case WM_MOUSEWHEEL: return OnMouseWheel(hwnd, s, wp);
    case WM_CUT: Cut(hwnd, s); return 0;
    case WM_COPY: Copy(hwnd, s); return 0;
    case WM_PASTE: Paste(hwnd, s); return 0;
    case WM_CLEAR:
      // Replacing the selection with nothing deletes it without touching the clipboard.
      if (!ReadOnly(hwnd)) Insert(hwnd, s, u"");
      return 0;
    case WM_UNDO:
    case EM_UNDO: {
      // Asked before Undo runs, because undoing can change the answer.
      const bool could = s.text.CanUndo();
      Undo(hwnd, s);
      return could;
    }
    case EM_GETSEL: return OnGetSel(s, wp, lp);
    case EM_SETSEL: return OnSetSel(hwnd, s, wp, lp);
    case EM_GETRECT: return OnGetRect(s, lp);
    case EM_SETRECT: return OnSetRect(hwnd, s, lp, true);
    case EM_SETRECTNP: return OnSetRect(hwnd, s, lp, false);
    case EM_SCROLL: return OnEmScroll(hwnd, s, wp);
    case EM_LINESCROLL: return OnLineScroll(hwnd, s, wp, lp);
    case EM_SCROLLCARET: SelectionMoved(hwnd, s); return TRUE;
    case EM_GETMODIFY: return s.text.Modified();
    case EM_SETMODIFY: s.text.SetModified(wp != 0); return 0;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(s.lines.size());
    case EM_LINEINDEX: return OnLineIndex(s, wp);
    case EM_LINELENGTH: return OnLineLength(s, wp);
    case EM_REPLACESEL: return OnReplaceSel(hwnd, s, wp, lp);
    case EM_GETLINE: return OnGetLine(s, wp, lp);
    case EM_LIMITTEXT: return OnLimitText(hwnd, s, wp);
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(s.text.Limit());
    case EM_CANUNDO: return s.text.CanUndo();
    case EM_EMPTYUNDOBUFFER: s.text.EmptyUndo(); return 0;
    case EM_LINEFROMCHAR: return OnLineFromChar(s, wp);
    case EM_SETPASSWORDCHAR: return OnSetPasswordChar(hwnd, s, wp);
    case EM_GETPASSWORDCHAR: return (EditStyle(hwnd) & ES_PASSWORD) ? s.passwordChar : 0;
    case EM_GETFIRSTVISIBLELINE: return OnFirstVisibleLine(hwnd, s);
    case EM_SETREADONLY: return OnSetReadOnly(hwnd, wp);
    case EM_SETMARGINS: return OnSetMargins(hwnd, s, wp, lp);
    case EM_GETMARGINS: return MAKELRESULT(static_cast<WORD>(s.leftMargin), static_cast<WORD>(s.rightMargin));
    case EM_POSFROMCHAR: return OnPosFromChar(hwnd, s, wp);
    case EM_CHARFROMPOS: return OnCharFromPos(hwnd, s, lp);
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

// RunWithState makes the EditState at WM_NCCREATE and holds a reference during Dispatch, so s
// stays valid even if the parent destroys the edit from inside a notification.
LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return RunWithState<State>(hwnd, msg, wp, lp, Dispatch); }

}  // namespace win::controls
