#pragma once
// The geometry of a list box (item rectangles, the item under a point, scrolling) and its painting.
#include "platform/controls/ListBoxState.h"

namespace win::controls {

DWORD ListStyle(HWND hwnd);
bool HasStrings(DWORD style);
bool IsOwnerDrawn(DWORD style);
// Where notifications and colour questions go: the combo box of a drop-down list, else the parent.
HWND ListTarget(HWND hwnd, const ListBoxState& s);

RECT ItemRect(HWND hwnd, const ListBoxState& s, int index);  // client coordinates, may lie outside
int ItemAtPoint(const ListBoxState& s, POINT p, bool* outside = nullptr);
int FullyVisibleItems(HWND hwnd, const ListBoxState& s);
int MaxTop(HWND hwnd, const ListBoxState& s);
// Moves the view; true when the top item changed.
bool SetTop(HWND hwnd, ListBoxState& s, int top);
bool EnsureVisible(HWND hwnd, ListBoxState& s, int index);
void SyncListScrollBar(HWND hwnd, const ListBoxState& s);

void PaintList(HWND hwnd, const ListBoxState& s, HDC dc);

}  // namespace win::controls
