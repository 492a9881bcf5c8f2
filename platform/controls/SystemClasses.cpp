#include "platform/controls/SystemClasses.h"

#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Static.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"

namespace win::controls {
namespace {

struct SystemClass {
  const char16_t* name;
  WNDPROC proc;
  UINT style;
};

// One line per class.
constexpr SystemClass kSystemClasses[] = {
    {kButtonClass, ButtonProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW},
    {kStaticClass, StaticProc, CS_DBLCLKS | CS_PARENTDC},
    {kScrollBarClass, ScrollBarProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW},
};

}  // namespace

void EnsureSystemClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;  // before registering: registration looks classes up itself
  for (const SystemClass& c : kSystemClasses) {
    WNDCLASSEXW wc;
    wc.style = c.style | CS_GLOBALCLASS;
    wc.lpfnWndProc = c.proc;
    wc.lpszClassName = c.name;
    RegisterClassExW(&wc);
  }
}

}  // namespace win::controls
