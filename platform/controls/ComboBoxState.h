#pragma once
// What a combo box keeps between messages. Its items live in its list (a "ComboLBox" window).
#include "platform/window/WindowTypes.h"

namespace win::controls {

struct ComboBoxState {
  HWND list = nullptr;
  HWND edit = nullptr;         // the edit of a simple or drop-down combo box
  WNDPROC editProc = nullptr;  // the edit's own procedure behind the combo's subclass
  HFONT font = nullptr;
  bool dropped = false;
  bool focused = false;
  int itemHeight = 0;            // of the list's items
  int fieldHeight = 0;           // of the selection field, without its frame
  int droppedHeight = 0;         // the height asked for at creation: field and list together
  int shownSelection = -1;       // the item the field shows; the list may point elsewhere while dropped
  bool settingEditText = false;  // the combo writes its edit: no CBN_EDIT* notifications
};

}  // namespace win::controls
