/*
 * Turns a constant table into registered window classes, one RegisterClassW call per row. Each row
 * pairs a class name with its procedure and the few settings that differ; the loop adds what they
 * share, such as CS_GLOBALCLASS. A flag guards the whole run, so repeated and nested calls return
 * at once.
 */
#include "platform/controls/SystemClasses.h"

#include "platform/commctrl/Header.h"
#include "platform/commctrl/ListView.h"
#include "platform/commctrl/StatusBar.h"
#include "platform/commctrl/TabControl.h"
#include "platform/commctrl/Toolbar.h"
#include "platform/commctrl/TreeView.h"
#include "platform/commctrl/UpDown.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Static.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mdi/Mdi.h"
#include "platform/mdi/MdiClient.h"
#include "platform/menus/PopupWindow.h"
#include "platform/window/Cursors.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"

namespace win {
namespace {

// The last two members have defaults, so a row names them only when it needs extra window bytes or
// a cursor other than the arrow. A row that sets the cursor must spell out windowExtra as well, as
// the Edit row does with 0.
struct SystemClass {
  const char16_t* name;
  WNDPROC proc;
  UINT style;
  int backgroundColour;  // a system colour index; the class brush is that index + 1 (-1: none)
  int windowExtra = 0;
  WORD cursor = IDC_ARROW_ID;
};

// One row per class.
constexpr SystemClass kSystemClasses[] = {
    {u"Button", controls::ButtonProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, -1},
    {u"Static", controls::StaticProc, CS_DBLCLKS | CS_PARENTDC, -1},
    {u"ScrollBar", controls::ScrollBarProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, -1},
    {u"Edit", controls::EditProc, CS_DBLCLKS, -1, 0, IDC_IBEAM_ID},
    {u"ListBox", controls::ListBoxProc, CS_DBLCLKS, -1},
    {u"ComboBox", controls::ComboBoxProc, CS_DBLCLKS, -1},
    {u"ComboLBox", controls::ComboListProc, CS_DBLCLKS | CS_SAVEBITS, -1},
    {menus::kPopupMenuClass, menus::PopupMenuProc, CS_SAVEBITS | CS_DBLCLKS, COLOR_MENU},
    {u"SysTreeView32", commctrl::TreeViewProc, CS_DBLCLKS, -1},
    {u"msctls_statusbar32", commctrl::StatusBarProc, CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, -1},
    {u"SysHeader32", commctrl::HeaderProc, CS_DBLCLKS, -1},
    {u"SysListView32", commctrl::ListViewProc, CS_DBLCLKS, -1},
    {u"SysTabControl32", commctrl::TabControlProc, CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, -1},
    {u"ToolbarWindow32", commctrl::ToolbarProc, CS_DBLCLKS, -1},
    {u"msctls_updown32", commctrl::UpDownProc, CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, -1},
    {kDialogClass, dialogs::DialogClassProc, CS_DBLCLKS | CS_SAVEBITS, COLOR_3DFACE, DLGWINDOWEXTRA},
    {kMdiClientClass, mdi::MdiClientProc, 0, COLOR_APPWORKSPACE},
};

}  // namespace

void RegisterSystemClasses() {
  // A flag, not a static initialiser: registering looks classes up, which comes back here.
  static bool registered = false;
  if (registered) return;
  // Set before the loop, not after it: a class lookup made during registration calls this function
  // again and would otherwise start the table over without end.
  registered = true;
  for (const SystemClass& c : kSystemClasses) {
    WNDCLASSW wc;
    wc.style = c.style | CS_GLOBALCLASS;
    wc.lpfnWndProc = c.proc;
    // Window classes accept a system colour index plus one in place of a real brush, which keeps
    // index 0 distinct from no brush. COLOR_MENU is 4 and is stored as 5; -1 becomes 0, a null
    // brush, so the system erases nothing and the control's procedure has to paint its own
    // background.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(c.backgroundColour + 1));
    wc.lpszClassName = c.name;
    // For the dialog class this reserves the bytes behind the DWLP_ slots, where the dialog
    // procedure and its message result are kept.
    wc.cbWndExtra = c.windowExtra;
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(c.cursor));
    RegisterClassW(&wc);
  }
}

}  // namespace win
