/*
 * Answers metric queries from a switch of constants plus the current screen size, and turns a
 * client rectangle into the window rectangle around it. The menu height used there comes from the
 * same switch, so the two agree.
 */
#include "platform/window/Metrics.h"

#include "platform/display/DisplayBackend.h"
#include "platform/system/SystemLocale.h"
#include "platform/window/NonClient.h"

namespace win {

// The screen size is asked for on every call, so a change of it shows at once. An index without a
// case gives 0, the same answer as a metric that is really 0.
int GetSystemMetrics(int index) {
  const SIZE screen = CurrentDisplay().ScreenSize();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN: return screen.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return screen.cy;
    case SM_CXFULLSCREEN: return screen.cx;
    // A screen 600 high gives 581; the 19 equals SM_CYCAPTION and must change with it.
    case SM_CYFULLSCREEN: return screen.cy - 19;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 16;
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 14;
    case SM_CYSMCAPTION: return 15;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXMIN:
    case SM_CXMINTRACK: return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK: return 27;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 24;
    // A screen 800 wide gives 812 here and 808 for SM_CXMAXIMIZED.
    case SM_CXMAXTRACK: return screen.cx + 12;
    case SM_CYMAXTRACK: return screen.cy + 12;
    case SM_CXMAXIMIZED: return screen.cx + 8;
    case SM_CYMAXIMIZED: return screen.cy + 8;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS: return 1;
    case SM_MIDEASTENABLED: return IsRightToLeftLocale() ? 1 : 0;
    case SM_SWAPBUTTON:
    case SM_MENUDROPALIGNMENT: return 0;
  }
  return 0;
}

// In milliseconds; IsDoubleClick compares it with the clock.
UINT GetDoubleClickTime() { return 500; }

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  // Insets are widths per side, hence subtracted at left and top and added at right and bottom.
  // Insets of 4, 23, 4, 4 turn (0, 0, 100, 100) into (-4, -23, 104, 104). A menu counts as one row
  // of 19.
  const RECT insets = wm::NonClientInsets(style, exStyle, menu ? GetSystemMetrics(SM_CYMENU) : 0);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
  return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

}  // namespace win
