// vesperine-tray-demo: a main form on the X display with the tray icon the program's window gets:
// minimising it ends in the tray and a click on the icon brings it back. Once the form exists it
// prints where its minimise button is ("minimize X Y"), so that a test can press it.
#include <cstdio>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/Icons.h"
#include "tray/TrayIcon.h"

namespace {

// The screen point of the form's minimise button, found by asking the window itself.
bool MinimizeButtonAt(win::HWND hwnd, win::POINT& at) {
  win::RECT frame{};
  win::GetWindowRect(hwnd, &frame);
  for (int y = frame.top; y < frame.top + 40; ++y)
    for (int x = frame.right - 1; x >= frame.left; --x)
      if (win::SendMessageA(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(x, y)) == win::HTMINBUTTON) {
        at = {x - 3, y + 3};
        return true;
      }
  return false;
}

}  // namespace

int main() {
  if (!win::UseX11Display()) {
    std::fprintf(stderr, "vesperine-tray-demo: no X display\n");
    return 1;
  }
  cl::TFormsUnit forms;
  cl::Application->SetTitle("Vesperine");
  cl::Application->SetIcon(win::LoadIconA(nullptr, win::IDI_APPLICATION));
  cl::TForm* form = nullptr;
  cl::Application->CreateForm(form);
  form->SetCaption("Vesperine tray");
  form->SetBounds(160, 140, 360, 220);
  tray::NewMinimizingTrayIcon(form, "Vesperine - Click to restore");
  win::POINT button{};
  if (MinimizeButtonAt(form->Handle(), button))
    std::printf("minimize %d %d\n", static_cast<int>(button.x), static_cast<int>(button.y));
  std::fflush(stdout);
  cl::Application->Run();
  return 0;
}
