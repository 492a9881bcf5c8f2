#pragma once
// Acting inside a shown menu of the class library: steps run one per WM_ENTERIDLE that the menu loop
// sends the menu's owner (the popup list's window, or the form whose bar opened the menu), so a test
// looks at the open popups and moves the mouse while the loop runs. When the steps have run out the
// loop finds no input and dismisses the menu.
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "classlib/menus/PopupList.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/Api.h"
#include "platform/display/Surface.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/menus/MenuTypes.h"

namespace skin::test {

class MenuScript {
 public:
  explicit MenuScript(win::HWND owner = cl::PopupList->Window()) : m_window(owner) {
    Current() = this;
    m_saved = win::SetWindowLongPtrA(m_window, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Proc));
  }
  ~MenuScript() {
    win::SetWindowLongPtrA(m_window, win::GWL_WNDPROC, m_saved);
    Current() = nullptr;
  }
  MenuScript(const MenuScript&) = delete;
  MenuScript& operator=(const MenuScript&) = delete;

  std::deque<std::function<void()>> steps;

  // The popup windows now open, the first opened first.
  static std::vector<win::HWND> OpenPopups() {
    std::vector<win::HWND> found;
    win::EnumWindows(
        [](win::HWND w, win::LPARAM lp) -> win::BOOL {
          char name[16] = {};
          win::GetClassNameA(w, name, sizeof name);
          if (std::string(name) == "#32768" && win::IsWindowVisible(w))
            reinterpret_cast<std::vector<win::HWND>*>(lp)->push_back(w);
          return win::TRUE;
        },
        reinterpret_cast<win::LPARAM>(&found));
    return found;
  }
  // What the open popups show on the screen, the tallest (the first popup of a menu) first.
  static std::vector<win::Surface> OpenPopupPictures(win::HeadlessDisplay& screen) {
    std::vector<win::Surface> shown;
    for (win::HWND w : OpenPopups())
      if (const win::Surface* s = screen.GetSurface(w)) shown.push_back(*s);
    std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.height > b.height; });
    return shown;
  }

 private:
  static MenuScript*& Current() {
    static MenuScript* current = nullptr;
    return current;
  }
  static win::LRESULT Proc(win::HWND w, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
    MenuScript* s = Current();
    if (msg == win::WM_ENTERIDLE && wp == win::MSGF_MENU && s && !s->steps.empty()) {
      auto step = std::move(s->steps.front());
      s->steps.pop_front();
      step();
    }
    return win::CallWindowProcA(reinterpret_cast<win::WNDPROC>(s ? s->m_saved : 0), w, msg, wp, lp);
  }

  win::HWND m_window;
  win::LONG_PTR m_saved = 0;
};

// The picture of Menu's popup window while it is open at (150, 150); empty when none showed.
inline win::Surface ShownPopupPicture(cl::TPopupMenu& Menu, win::HeadlessDisplay& Screen) {
  win::Surface shown;
  MenuScript script;
  script.steps = {[&] {
    std::vector<win::Surface> open = MenuScript::OpenPopupPictures(Screen);
    if (open.size() == 1) shown = std::move(open[0]);
  }};
  Menu.Popup(150, 150);
  return shown;
}

inline bool SamePicture(const win::Surface& A, const win::Surface& B) {
  return A.width == B.width && A.height == B.height && A.pixels == B.pixels;
}

}  // namespace skin::test
