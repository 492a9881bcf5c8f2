/*
 * Stands in as the class library's popup list for its lifetime, carrying the registered menus over
 * and back, and turns menu selections into the application's wide hint.
 */
#include "unicode/UniPopupList.h"

#include "classlib/menus/Menu.h"
#include "platform/system/CodePage.h"
#include "unicode/UniApplication.h"
#include "unicode/UniMenuItem.h"
#include "unicode/WideControlText.h"

namespace uni {
namespace {

void MoveMenus(cl::TPopupList& from, cl::TPopupList& to) {
  // Each removal shortens the list, so index 0 is the next menu until none is left.
  while (from.Count() > 0) {
    cl::TMenu* menu = from.Items(0);
    from.Remove(menu);
    to.Add(menu);
  }
}

cl::WideString WideHintOf(const cl::TMenuItem* item) {
  if (const auto* wide = dynamic_cast<const TUniMenuItem*>(item)) return wide->Hint();
  return win::AnsiToWide(item->Hint());
}

}  // namespace

TUniPopupList* WidePopupList = nullptr;

TUniPopupList::TUniPopupList() : m_previous(cl::PopupList) {
  if (m_previous) MoveMenus(*m_previous, *this);
  cl::PopupList = this;
}

TUniPopupList::~TUniPopupList() {
  // A list installed after this one stays in force; the menus go back either way.
  if (cl::PopupList == this) cl::PopupList = m_previous;
  if (m_previous) MoveMenus(*this, *m_previous);
}

void TUniPopupList::WndProc(cl::TMessage& message) {
  switch (message.Msg) {
    case win::WM_MENUSELECT:
      if (const cl::TMenuItem* item = FindSelected(message)) {
        if (WideApplication) WideApplication->SetHint(WideLongHint(WideHintOf(item)));
        // A selection found here ends the handling; otherwise the hint is cleared and the base
        // class sees the message.
        message.Result = 0;
        return;
      }
      if (WideApplication) WideApplication->SetHint(cl::WideString());
      break;
    default: break;
  }
  cl::TPopupList::WndProc(message);
}

}  // namespace uni
