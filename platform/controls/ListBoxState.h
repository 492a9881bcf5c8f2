#pragma once
// What a list box keeps between messages. The drop-down list of a combo box is a list box whose
// `combo` is set: it notifies the combo box instead of its parent and follows the combo's tracking.
#include "platform/Types.h"
#include "platform/controls/ListItems.h"

namespace win::controls {

struct ListBoxState {
  ListItems items;
  int selected = -1;
  int top = 0;
  int itemHeight = 0;
  bool heightChosen = false;  // LB_SETITEMHEIGHT or WM_MEASUREITEM set the height; fonts leave it
  HFONT font = nullptr;
  bool focused = false;
  bool dragging = false;  // a press in the list is being followed
  HWND combo = nullptr;
  bool tracking = false;     // between LBCB_STARTTRACK and LBCB_ENDTRACK
  bool verticalBar = false;  // created with WS_VSCROLL; the style bit comes and goes with the bar
};

}  // namespace win::controls
