#pragma once
// The text of an edit control and what editing does to it: the selection (an anchor and the
// caret), the length limit, the modified flag and one step of undo. Positions are UTF-16 indexes.
#include <cstddef>
#include <string>
#include <string_view>

namespace win::controls {

class EditText {
 public:
  struct Change {
    bool changed = false;
    bool truncated = false;  // the limit cut the inserted text short
  };

  const std::u16string& Text() const { return m_text; }
  std::size_t Size() const { return m_text.size(); }
  std::size_t Anchor() const { return m_anchor; }
  std::size_t Caret() const { return m_caret; }
  std::size_t SelStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
  std::size_t SelEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
  bool HasSelection() const { return m_anchor != m_caret; }
  std::u16string_view Selected() const;

  // Replaces everything; the caret goes to the start, undo and the modified flag are cleared.
  Change SetText(std::u16string_view text);
  void Select(std::size_t anchor, std::size_t caret);  // both clamped to the text
  // Replaces the selection with `insert`, cut to the room the limit leaves; the caret ends after it.
  Change Replace(std::u16string_view insert, bool undoable = true);

  std::size_t Limit() const { return m_limit; }
  void SetLimit(std::size_t limit) { m_limit = limit; }
  bool Modified() const { return m_modified; }
  void SetModified(bool modified) { m_modified = modified; }

  bool CanUndo() const { return m_canUndo; }
  bool Undo();  // swaps the text with the one before the last change
  void EmptyUndo() { m_canUndo = false; }

  // Word movement for Ctrl+Left and Ctrl+Right: to the start of the previous or next word.
  std::size_t PreviousWord(std::size_t from) const;
  std::size_t NextWord(std::size_t from) const;

 private:
  std::u16string m_text;
  std::size_t m_anchor = 0;
  std::size_t m_caret = 0;
  std::size_t m_limit = 30000;
  bool m_modified = false;
  bool m_canUndo = false;
  std::u16string m_undoText;
  std::size_t m_undoAnchor = 0;
  std::size_t m_undoCaret = 0;
};

}  // namespace win::controls
