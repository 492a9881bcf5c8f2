#include "skin/adapters/acPageControlWnd.h"

#include <string_view>

#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

struct PageSearch {
  win::HWND PageControl;
  std::vector<win::HWND> Pages;
};

// Direct children only, and not the scroll arrows of the strip, which have a spin adapter.
win::BOOL EnumPageProc(win::HWND Wnd, win::LPARAM LParam) {
  auto& search = *reinterpret_cast<PageSearch*>(LParam);
  char className[32] = {};
  win::GetClassNameA(Wnd, className, sizeof className);
  if (win::GetParent(Wnd) == search.PageControl && std::string_view(className) != "msctls_updown32")
    search.Pages.push_back(Wnd);
  return win::TRUE;
}

}  // namespace

void TacPageControlWnd::Destroy() {
  TacTabControlWnd::Destroy();
  PageAdapters.clear();
}

void TacPageControlWnd::AdapterWndProc(cl::TMessage& Message) {
  if (IsSkinned(SkinData, false)) {
    switch (Message.Msg) {
      case win::WM_ERASEBKGND:
        if (!win::IsWindowVisible(Handle)) break;
        // A control without a frame never gets WM_NCPAINT: its pages are looked for here as well.
        AttachPages();
        if (!SkinChangeAnimating()) PaintTabControl(Message);
        Message.Result = 1;
        return;
      case win::WM_NCPAINT: AttachPages(); return;
      case win::WM_PRINT:
        // The show animation prints a form before anything of it paints: the pages' children then
        // take their backgrounds from the pages.
        AttachPages();
        break;
      case win::WM_PARENTNOTIFY:
        if (win::LOWORD(Message.WParam) == win::WM_CREATE) AttachPages();
        break;
    }
  }
  TacTabControlWnd::AdapterWndProc(Message);
}

void TacPageControlWnd::AttachPages() {
  PageSearch search{Handle, {}};
  win::EnumChildWindows(Handle, EnumPageProc, reinterpret_cast<win::LPARAM>(&search));
  const auto pageManager =
      reinterpret_cast<TsSkinManager*>(win::SendMessageW(Handle, SM_ALPHACMD, SkinCommandWParam(CmdQueryContainer), 0));
  if (!pageManager) return;
  for (const win::HWND page : search.Pages) {
    if (win::SendMessageW(page, SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), 0) == 1) continue;
    PageAdapters.push_back(CreateAdapter<TacPageWnd>({page, nullptr, pageManager, "CHECKBOX", true}));
    // A page shown before it was found (the form's first show under a skin taken earlier) has
    // already erased itself plainly: it paints again, now through its adapter.
    if (win::IsWindowVisible(page))
      win::RedrawWindow(page, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
  }
}

}  // namespace skin
