#include "platform/controls/SystemClasses.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"

namespace win {
namespace {

struct SystemClass {
  const char16_t* name;
  WNDPROC proc;
  UINT style;
};

constexpr SystemClass kClasses[] = {
    {u"Edit", controls::EditProc, CS_DBLCLKS},
    {u"ListBox", controls::ListBoxProc, CS_DBLCLKS},
    {u"ComboBox", controls::ComboBoxProc, CS_DBLCLKS},
    {u"ComboLBox", controls::ComboListProc, CS_DBLCLKS | CS_SAVEBITS},
};

}  // namespace

void RegisterSystemClasses() {
  for (const SystemClass& c : kClasses) {
    WNDCLASSW wc;
    wc.style = c.style | CS_GLOBALCLASS;
    wc.lpfnWndProc = c.proc;
    wc.lpszClassName = c.name;
    RegisterClassW(&wc);  // fails harmlessly when the class is already there
  }
}

}  // namespace win
