/*
 * Gives the controls one message record and two number ranges beside the system's own messages. A
 * window procedure packs its arguments into a TMessage, the control's methods pass that record
 * along by reference, and whoever handles it leaves the answer in Result, which the procedure
 * returns to the system. CM_ numbers go between controls by Perform or Broadcast. CN_ numbers are
 * made by adding CN_BASE to a system message, so a control can tell a message about itself from
 * one its own children sent.
 */
#pragma once
// The class library's own window messages: CM_* notifications between controls and CN_* messages
// that a parent reflects back to the child window they came from (CN_BASE + the message).
// TMessage is the record every window method takes.
#include <functional>

#include "platform/window/Messages.h"

namespace cl {

// Built with aggregate initialisation in the order message, WParam, LParam, result, as in
// TMessage{msg, wp, lp, 0}, so the order of the fields must stay.
struct TMessage {
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
  // Starts at 0, which a broadcast takes as not handled: the first child that sets another value
  // ends it.
  win::LRESULT Result = 0;

  win::WORD WParamLo() const { return win::LOWORD(WParam); }
  win::WORD WParamHi() const { return win::HIWORD(WParam); }
  // The halves come back unsigned. Mouse coordinates can be negative and have to be read as signed
  // values: -5 is stored as 0xFFFB and would read here as 65531.
  win::WORD LParamLo() const { return win::LOWORD(static_cast<win::DWORD_PTR>(LParam)); }
  win::WORD LParamHi() const { return win::HIWORD(static_cast<win::DWORD_PTR>(LParam)); }
};

// A window method: the control's own WndProc unless something replaced it.
using TWndMethod = std::function<void(TMessage&)>;

// The offsets below run without a gap from 0 to 67, so this range ends at 0xB043, well below
// CN_BASE.
inline constexpr win::UINT CM_BASE = 0xB000;
inline constexpr win::UINT CM_ACTIVATE = CM_BASE + 0;
inline constexpr win::UINT CM_DEACTIVATE = CM_BASE + 1;
inline constexpr win::UINT CM_GOTFOCUS = CM_BASE + 2;
inline constexpr win::UINT CM_LOSTFOCUS = CM_BASE + 3;
inline constexpr win::UINT CM_CANCELMODE = CM_BASE + 4;
// Sent to the form for a key no control kept, then broadcast down the tree; a result other than 0
// means the key was taken.
inline constexpr win::UINT CM_DIALOGKEY = CM_BASE + 5;
inline constexpr win::UINT CM_DIALOGCHAR = CM_BASE + 6;
inline constexpr win::UINT CM_FOCUSCHANGED = CM_BASE + 7;
inline constexpr win::UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
inline constexpr win::UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
inline constexpr win::UINT CM_HITTEST = CM_BASE + 10;
inline constexpr win::UINT CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr win::UINT CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr win::UINT CM_COLORCHANGED = CM_BASE + 13;
inline constexpr win::UINT CM_FONTCHANGED = CM_BASE + 14;
inline constexpr win::UINT CM_CURSORCHANGED = CM_BASE + 15;
inline constexpr win::UINT CM_CTL3DCHANGED = CM_BASE + 16;
inline constexpr win::UINT CM_PARENTCTL3DCHANGED = CM_BASE + 17;
inline constexpr win::UINT CM_TEXTCHANGED = CM_BASE + 18;
inline constexpr win::UINT CM_MOUSEENTER = CM_BASE + 19;
inline constexpr win::UINT CM_MOUSELEAVE = CM_BASE + 20;
inline constexpr win::UINT CM_MENUCHANGED = CM_BASE + 21;
inline constexpr win::UINT CM_APPKEYDOWN = CM_BASE + 22;
inline constexpr win::UINT CM_APPSYSCOMMAND = CM_BASE + 23;
inline constexpr win::UINT CM_BUTTONPRESSED = CM_BASE + 24;
// Sent by UpdateShowing after m_showing has changed; the handler shows or hides the window to
// match.
inline constexpr win::UINT CM_SHOWINGCHANGED = CM_BASE + 25;
inline constexpr win::UINT CM_ENTER = CM_BASE + 26;
inline constexpr win::UINT CM_EXIT = CM_BASE + 27;
inline constexpr win::UINT CM_DESIGNHITTEST = CM_BASE + 28;
inline constexpr win::UINT CM_ICONCHANGED = CM_BASE + 29;
// Asks a control whether it keeps a dialog key in WParam for itself; any result but 0 keeps it
// from the form.
inline constexpr win::UINT CM_WANTSPECIALKEY = CM_BASE + 30;
inline constexpr win::UINT CM_INVOKEHELP = CM_BASE + 31;
inline constexpr win::UINT CM_WINDOWHOOK = CM_BASE + 32;
inline constexpr win::UINT CM_RELEASE = CM_BASE + 33;
inline constexpr win::UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
inline constexpr win::UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
inline constexpr win::UINT CM_SYSCOLORCHANGE = CM_BASE + 36;
inline constexpr win::UINT CM_WININICHANGE = CM_BASE + 37;
inline constexpr win::UINT CM_FONTCHANGE = CM_BASE + 38;
inline constexpr win::UINT CM_TIMECHANGE = CM_BASE + 39;
inline constexpr win::UINT CM_TABSTOPCHANGED = CM_BASE + 40;
inline constexpr win::UINT CM_UIACTIVATE = CM_BASE + 41;
inline constexpr win::UINT CM_UIDEACTIVATE = CM_BASE + 42;
inline constexpr win::UINT CM_DOCWINDOWACTIVATE = CM_BASE + 43;
// WParam is the child and LParam 1 for adding or 0 for removing. It arrives while the child is
// outside the lists: before it is inserted and after it is removed.
inline constexpr win::UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;
inline constexpr win::UINT CM_GETDATALINK = CM_BASE + 45;
inline constexpr win::UINT CM_CHILDKEY = CM_BASE + 46;
inline constexpr win::UINT CM_DRAG = CM_BASE + 47;
inline constexpr win::UINT CM_HINTSHOW = CM_BASE + 48;
inline constexpr win::UINT CM_DIALOGHANDLE = CM_BASE + 49;
inline constexpr win::UINT CM_ISTOOLCONTROL = CM_BASE + 50;
inline constexpr win::UINT CM_RECREATEWND = CM_BASE + 51;
// Acted on only when WParam is 0.
inline constexpr win::UINT CM_INVALIDATE = CM_BASE + 52;
inline constexpr win::UINT CM_SYSFONTCHANGED = CM_BASE + 53;
// The same parameters as CM_CONTROLLISTCHANGE, but sent while the child is in the lists: after it
// is inserted and before it is removed.
inline constexpr win::UINT CM_CONTROLCHANGE = CM_BASE + 54;
inline constexpr win::UINT CM_CHANGED = CM_BASE + 55;
inline constexpr win::UINT CM_DOCKCLIENT = CM_BASE + 56;
inline constexpr win::UINT CM_UNDOCKCLIENT = CM_BASE + 57;
inline constexpr win::UINT CM_FLOAT = CM_BASE + 58;
inline constexpr win::UINT CM_BORDERCHANGED = CM_BASE + 59;
inline constexpr win::UINT CM_BIDIMODECHANGED = CM_BASE + 60;
inline constexpr win::UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
inline constexpr win::UINT CM_ALLCHILDRENFLIPPED = CM_BASE + 62;
inline constexpr win::UINT CM_ACTIONUPDATE = CM_BASE + 63;
inline constexpr win::UINT CM_ACTIONEXECUTE = CM_BASE + 64;
inline constexpr win::UINT CM_HINTSHOWPAUSE = CM_BASE + 65;
inline constexpr win::UINT CM_DOCKNOTIFICATION = CM_BASE + 66;
inline constexpr win::UINT CM_MOUSEWHEEL = CM_BASE + 67;

// Reflection adds the message number to this base, so each constant below must equal the base plus
// its system message. WM_COMMAND is 0x0111, which makes CN_COMMAND 0xBD11. The highest one here,
// CN_PARENTNOTIFY, is 0xBE10 and stays below 0xC000, where the system's registered messages begin.
inline constexpr win::UINT CN_BASE = 0xBC00;
inline constexpr win::UINT CN_CHARTOITEM = CN_BASE + 0x002F;
inline constexpr win::UINT CN_COMMAND = CN_BASE + win::WM_COMMAND;
inline constexpr win::UINT CN_COMPAREITEM = CN_BASE + 0x0039;
inline constexpr win::UINT CN_CTLCOLORBTN = CN_BASE + win::WM_CTLCOLORBTN;
inline constexpr win::UINT CN_CTLCOLORDLG = CN_BASE + win::WM_CTLCOLORDLG;
inline constexpr win::UINT CN_CTLCOLOREDIT = CN_BASE + win::WM_CTLCOLOREDIT;
inline constexpr win::UINT CN_CTLCOLORLISTBOX = CN_BASE + win::WM_CTLCOLORLISTBOX;
inline constexpr win::UINT CN_CTLCOLORMSGBOX = CN_BASE + win::WM_CTLCOLORMSGBOX;
inline constexpr win::UINT CN_CTLCOLORSCROLLBAR = CN_BASE + win::WM_CTLCOLORSCROLLBAR;
inline constexpr win::UINT CN_CTLCOLORSTATIC = CN_BASE + win::WM_CTLCOLORSTATIC;
inline constexpr win::UINT CN_DELETEITEM = CN_BASE + win::WM_DELETEITEM;
inline constexpr win::UINT CN_DRAWITEM = CN_BASE + win::WM_DRAWITEM;
inline constexpr win::UINT CN_HSCROLL = CN_BASE + win::WM_HSCROLL;
inline constexpr win::UINT CN_MEASUREITEM = CN_BASE + win::WM_MEASUREITEM;
inline constexpr win::UINT CN_PARENTNOTIFY = CN_BASE + win::WM_PARENTNOTIFY;
inline constexpr win::UINT CN_VKEYTOITEM = CN_BASE + 0x002E;
inline constexpr win::UINT CN_VSCROLL = CN_BASE + win::WM_VSCROLL;
inline constexpr win::UINT CN_KEYDOWN = CN_BASE + win::WM_KEYDOWN;
inline constexpr win::UINT CN_KEYUP = CN_BASE + win::WM_KEYUP;
inline constexpr win::UINT CN_CHAR = CN_BASE + win::WM_CHAR;
inline constexpr win::UINT CN_SYSKEYDOWN = CN_BASE + win::WM_SYSKEYDOWN;
inline constexpr win::UINT CN_SYSCHAR = CN_BASE + win::WM_SYSCHAR;
inline constexpr win::UINT CN_NOTIFY = CN_BASE + win::WM_NOTIFY;

}  // namespace cl
