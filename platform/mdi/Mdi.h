#pragma once
// The multiple-document interface: a frame window holds one "MDIClient" window, which holds the
// document windows (MDI children). The client answers the WM_MDI* messages; the frame's and the
// children's procedures pass what they do not handle to DefFrameProc and DefMDIChildProc.
#include "platform/window/WindowTypes.h"

namespace win {

inline constexpr const char16_t* kMdiClientClass = u"MDIClient";

// The lpCreateParams of the client's CreateWindowEx: the frame's Window menu, whose end lists the
// children, and the command id of the first child in that list.
struct CLIENTCREATESTRUCT {
  HMENU hWindowMenu = nullptr;
  UINT idFirstChild = 0;
};

// Client style: WM_MDICREATE keeps the child style it is given instead of the standard one.
inline constexpr DWORD MDIS_ALLCHILDSTYLES = 0x0001;

// WM_MDITILE wParam.
inline constexpr WPARAM MDITILE_VERTICAL = 0x0000;
inline constexpr WPARAM MDITILE_HORIZONTAL = 0x0001;
inline constexpr WPARAM MDITILE_SKIPDISABLED = 0x0002;

// Posted to the client whenever a child moves or the client is resized: the client works out
// again whether children lie outside it and so whether it needs its scroll bars.
inline constexpr UINT WM_MDICALCCHILDSCROLL = 0x003F;

LRESULT DefFrameProcA(HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp);
LRESULT DefFrameProcW(HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp);
LRESULT DefMDIChildProcA(HWND child, UINT msg, WPARAM wp, LPARAM lp);
LRESULT DefMDIChildProcW(HWND child, UINT msg, WPARAM wp, LPARAM lp);

// Ctrl+F4 closes the active child, Ctrl+F6 (Ctrl+Shift+F6) activates the next (previous) one: a
// key message that is one of these is turned into the child's system command and answers TRUE.
BOOL TranslateMDISysAccel(HWND client, const MSG* msg);

}  // namespace win
