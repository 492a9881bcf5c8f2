#include "platform/controls/SystemClasses.h"

#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Static.h"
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
    {u"Button", controls::ButtonProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW},
    {u"Static", controls::StaticProc, CS_DBLCLKS | CS_PARENTDC},
    {u"ScrollBar", controls::ScrollBarProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW},
};

}  // namespace

void RegisterSystemClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;  // first: registering looks classes up itself
  for (const SystemClass& c : kClasses) {
    WNDCLASSW wc;
    wc.style = c.style | CS_GLOBALCLASS;
    wc.lpfnWndProc = c.proc;
    wc.lpszClassName = c.name;
    RegisterClassW(&wc);  // fails harmlessly when the class is already there
  }
}

}  // namespace win
