#include "skin/adapters/AdapterHook.h"

#include <utility>

#include "classlib/controls/Control.h"
#include "classlib/controls/ObjectInstance.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/adapters/acMainWnd.h"

namespace skin {

namespace {

// The window method of an entry; its type tells an entry apart from any other method in a chain.
struct TacHookMethod {
  std::shared_ptr<TacHookEntry> Entry;

  void operator()(cl::TMessage& Message) const {
    // Held for the call: the adapter may let go of the entry while it handles the message.
    const std::shared_ptr<TacHookEntry> entry = Entry;
    if (entry->Attached) {
      entry->Handler(Message);
      return;
    }
    if (entry->PreviousMethod)
      entry->PreviousMethod(Message);
    else if (entry->PreviousProc)
      Message.Result =
          win::CallWindowProcA(entry->PreviousProc, entry->Wnd, Message.Msg, Message.WParam, Message.LParam);
    // A pass-through procedure lives as long as the window that may still call it.
    if (Message.Msg == win::WM_NCDESTROY) DropHookEntry(entry);
  }
};

bool EntryIsFirst(const TacHookEntry& Entry) {
  if (Entry.Control) {
    const auto* method = Entry.Control->WindowProc().target<TacHookMethod>();
    return method && method->Entry.get() == &Entry;
  }
  return win::GetWindowLongPtrA(Entry.Wnd, win::GWL_WNDPROC) == reinterpret_cast<win::LONG_PTR>(Entry.Instance);
}

}  // namespace

std::shared_ptr<TacHookEntry> InstallHookEntry(TacMainWnd& Adapter, win::HWND Wnd, cl::TControl* Control) {
  return InstallHookEntry([&Adapter](cl::TMessage& Message) { Adapter.TakeMessage(Message); }, Wnd, Control);
}

std::shared_ptr<TacHookEntry> InstallHookEntry(cl::TWndMethod Handler, win::HWND Wnd, cl::TControl* Control) {
  auto entry = std::make_shared<TacHookEntry>();
  entry->Handler = std::move(Handler);
  entry->Wnd = Wnd;
  entry->Control = Control;
  if (Control) {
    entry->PreviousMethod = Control->WindowProc();
    Control->SetWindowProc(TacHookMethod{entry});
  } else {
    entry->PreviousProc = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(Wnd, win::GWL_WNDPROC));
    entry->Instance = cl::MakeObjectInstance(TacHookMethod{entry});
    win::SetWindowLongPtrA(Wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(entry->Instance));
  }
  return entry;
}

bool RemoveHookEntry(const std::shared_ptr<TacHookEntry>& Entry) {
  Entry->Attached = false;
  if (!EntryIsFirst(*Entry)) return false;
  if (Entry->Control) {
    Entry->Control->SetWindowProc(Entry->PreviousMethod);
  } else {
    win::SetWindowLongPtrA(Entry->Wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(Entry->PreviousProc));
    DropHookEntry(Entry);
  }
  return true;
}

void DropHookEntry(const std::shared_ptr<TacHookEntry>& Entry) {
  Entry->Attached = false;
  if (Entry->Instance) cl::FreeObjectInstance(Entry->Instance);
  Entry->Instance = nullptr;
}

}  // namespace skin
