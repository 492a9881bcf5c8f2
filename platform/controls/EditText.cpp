/*
 * Applies edits to one string while keeping the anchor and caret inside it. Replace is the editing
 * path: it works on the current selection, so a caller picks the range with Select first, and it
 * saves the old text and selection for Undo. SetText starts afresh and drops that saved step.
 */
#include "platform/controls/EditText.h"

#include <algorithm>

namespace win::controls {
namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

std::u16string_view EditText::Selected() const {
  return std::u16string_view(m_text).substr(SelStart(), SelEnd() - SelStart());
}

EditText::Change EditText::SetText(std::u16string_view text) {
  Change change;
  std::u16string next(text.substr(0, std::min(text.size(), m_limit)));
  change.truncated = next.size() < text.size();
  change.changed = next != m_text;
  m_text = std::move(next);
  m_anchor = m_caret = 0;
  m_modified = false;
  m_canUndo = false;
  return change;
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
  m_anchor = std::min(anchor, m_text.size());
  m_caret = std::min(caret, m_text.size());
}

EditText::Change EditText::Replace(std::u16string_view insert, bool undoable) {
  Change change;
  const std::size_t start = SelStart(), end = SelEnd();
  const std::size_t kept = m_text.size() - (end - start);
  // The limit can be set below the current length, so the subtraction is guarded. With limit 10, 8
  // characters and 3 of them selected, 5 are kept and 5 may come in.
  const std::size_t room = m_limit > kept ? m_limit - kept : 0;
  std::u16string_view piece = insert.substr(0, std::min(insert.size(), room));
  // A line break is never cut in half.
  if (!piece.empty() && piece.size() < insert.size() && piece.back() == u'\r' && insert[piece.size()] == u'\n')
    piece.remove_suffix(1);
  change.truncated = piece.size() < insert.size();
  // Leaves before the undo copy is taken, so a no-op does not overwrite the saved step. With a
  // selection, an empty piece still deletes it.
  if (piece.empty() && start == end) return change;
  if (undoable) {
    m_undoText = m_text;
    m_undoAnchor = m_anchor;
    m_undoCaret = m_caret;
    m_canUndo = true;
  }
  m_text.replace(start, end - start, piece);
  m_anchor = m_caret = start + piece.size();
  m_modified = true;
  change.changed = true;
  return change;
}

bool EditText::Undo() {
  if (!m_canUndo) return false;
  // Swapping keeps the newer text as the saved one, so a second Undo brings it back.
  std::swap(m_text, m_undoText);
  std::swap(m_anchor, m_undoAnchor);
  std::swap(m_caret, m_undoCaret);
  m_anchor = std::min(m_anchor, m_text.size());
  m_caret = std::min(m_caret, m_text.size());
  m_modified = true;
  return true;
}

std::size_t EditText::PreviousWord(std::size_t from) const {
  // Blanks first, then the word: in "ab  cd", 6 goes to 4, and 4 goes to 0.
  std::size_t i = std::min(from, m_text.size());
  while (i > 0 && IsSpace(m_text[i - 1])) --i;
  while (i > 0 && !IsSpace(m_text[i - 1])) --i;
  return i;
}

std::size_t EditText::NextWord(std::size_t from) const {
  std::size_t i = std::min(from, m_text.size());
  while (i < m_text.size() && !IsSpace(m_text[i])) ++i;
  while (i < m_text.size() && IsSpace(m_text[i])) ++i;
  return i;
}

}  // namespace win::controls
