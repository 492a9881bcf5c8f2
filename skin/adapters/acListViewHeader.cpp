/*
 * Subclasses a header window through an object instance whose method shares ownership of the hook.
 * The hook points to the instance and the instance's method holds the hook, so the pair lives
 * until FreeInstance breaks the circle, either when unhooking or at the header's WM_NCDESTROY.
 */
#include "skin/adapters/acListViewHeader.h"

#include "classlib/controls/ObjectInstance.h"
#include "platform/window/Messages.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/adapters/acListViewWnd.h"

namespace skin {
namespace {

// Clears the pointer so that a second call does nothing. Freeing the instance also drops its
// reference to the hook.
void FreeInstance(TacHeaderHook& Hook) {
  if (Hook.Instance) cl::FreeObjectInstance(Hook.Instance);
  Hook.Instance = nullptr;
}

struct TacHeaderMethod {
  std::shared_ptr<TacHeaderHook> Hook;

  void operator()(cl::TMessage& Message) const {
    // Held for the call: the adapter may let go of the hook while it handles the message.
    const std::shared_ptr<TacHeaderHook> hook = Hook;
    if (hook->Adapter) {
      hook->Adapter->HeaderWndProc(Message);
      return;
    }
    Message.Result = CallHeaderPrevious(*hook, Message);
    // The last message a window receives; the procedure before the hook gets it first, then the
    // instance can go.
    if (Message.Msg == win::WM_NCDESTROY) FreeInstance(*hook);
  }
};

}  // namespace

std::shared_ptr<TacHeaderHook> HookHeaderWindow(TacListViewWnd& Adapter, win::HWND Header) {
  auto hook = std::make_shared<TacHeaderHook>();
  hook->Adapter = &Adapter;
  hook->Wnd = Header;
  // Stored before the procedure is replaced, since the next message already needs it.
  hook->Previous = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(Header, win::GWL_WNDPROC));
  hook->Instance = cl::MakeObjectInstance(TacHeaderMethod{hook});
  win::SetWindowLongPtrA(Header, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(hook->Instance));
  return hook;
}

void UnhookHeaderWindow(const std::shared_ptr<TacHeaderHook>& Hook) {
  Hook->Adapter = nullptr;
  // Another subclass still calls the instance as its previous procedure. Writing Previous back
  // would cut that subclass out, and freeing the instance would leave it a dead pointer.
  if (win::GetWindowLongPtrA(Hook->Wnd, win::GWL_WNDPROC) != reinterpret_cast<win::LONG_PTR>(Hook->Instance)) return;
  win::SetWindowLongPtrA(Hook->Wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(Hook->Previous));
  FreeInstance(*Hook);
}

win::LRESULT CallHeaderPrevious(const TacHeaderHook& Hook, cl::TMessage& Message) {
  if (!Hook.Previous) return 0;
  return win::CallWindowProcA(Hook.Previous, Hook.Wnd, Message.Msg, Message.WParam, Message.LParam);
}

}  // namespace skin
