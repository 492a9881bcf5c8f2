#pragma once
// The geometry of an edit control: its format rectangle and lines, where a text position is drawn,
// which position lies under a point, keeping the caret in view, scrolling and painting.
#include <string>

#include "platform/controls/EditState.h"

namespace win::controls {

DWORD EditStyle(HWND hwnd);
bool IsMultiLine(HWND hwnd);
// What is drawn: the text, or one password character per character.
std::u16string DisplayText(HWND hwnd, const EditState& s);

// Recomputes the format rectangle (unless EM_SETRECT chose it) and the lines.
void Relayout(HWND hwnd, EditState& s);
int VisibleLines(const EditState& s);
std::size_t CaretLine(const EditState& s);

// Client coordinates of a text position (the top of its line); false when it lies beyond the text.
bool PositionToPoint(HWND hwnd, const EditState& s, std::size_t position, POINT& out);
// The nearest text position to a client point, and its line.
std::size_t PointToPosition(HWND hwnd, const EditState& s, POINT p, std::size_t* line = nullptr);
// The position on another line nearest to the caret's horizontal place.
std::size_t PositionOnLine(HWND hwnd, const EditState& s, std::size_t line, int x);

// Scrolls so that the caret is visible; true when the view moved.
bool ScrollCaretIntoView(HWND hwnd, EditState& s);
// Scrolls a multi-line edit by whole lines; answers the lines actually scrolled.
int ScrollLines(HWND hwnd, EditState& s, int delta);
// Tells the window's scroll bars where the view stands (multi-line edits with scroll bars).
void SyncScrollBars(HWND hwnd, const EditState& s);

void PaintEdit(HWND hwnd, const EditState& s, HDC dc);

}  // namespace win::controls
