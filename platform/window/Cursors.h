#pragma once
// The mouse cursor: one for the whole screen, chosen by whoever answers WM_SETCURSOR. The standard
// cursors are shared handles that live as long as the process; the display shows the current one
// (the X11 back end through the server's font cursors).
#include "platform/Types.h"

namespace win {

inline constexpr WORD IDC_ARROW_ID = 32512, IDC_IBEAM_ID = 32513, IDC_WAIT_ID = 32514, IDC_CROSS_ID = 32515,
                      IDC_UPARROW_ID = 32516, IDC_SIZE_ID = 32640, IDC_ICON_ID = 32641, IDC_SIZENWSE_ID = 32642,
                      IDC_SIZENESW_ID = 32643, IDC_SIZEWE_ID = 32644, IDC_SIZENS_ID = 32645, IDC_SIZEALL_ID = 32646,
                      IDC_NO_ID = 32648, IDC_HAND_ID = 32649, IDC_APPSTARTING_ID = 32650, IDC_HELP_ID = 32651;
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(IDC_ARROW_ID);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(IDC_IBEAM_ID);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(IDC_WAIT_ID);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(IDC_CROSS_ID);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCEA(IDC_UPARROW_ID);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCEA(IDC_SIZE_ID);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(IDC_SIZENWSE_ID);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(IDC_SIZENESW_ID);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(IDC_SIZEWE_ID);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(IDC_SIZENS_ID);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(IDC_SIZEALL_ID);
inline const LPCSTR IDC_NO = MAKEINTRESOURCEA(IDC_NO_ID);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCEA(IDC_HAND_ID);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCEA(IDC_APPSTARTING_ID);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCEA(IDC_HELP_ID);

// Only the standard cursors (instance 0, an IDC_* id); null for anything else.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
// Makes `cursor` the current one (null hides it) and returns the one before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

namespace wm {
// The IDC_* id the display shows for a cursor: its own for a standard one, the arrow for any other
// cursor, 0 for none.
WORD StandardCursorId(HCURSOR cursor);
}  // namespace wm

}  // namespace win
