#pragma once
// TacMainWnd: the base of every window adapter. An adapter takes over the window procedure of one
// existing window (a control's window method, a skin provider's form method, or the raw GWL_WNDPROC),
// marks the window with the property "ACSBSC" and paints it from the skin.
//
// Making one: CreateAdapter<T>(Params) constructs T (its constructor hooks nothing), then runs the
// virtual Create, so that every creation step, the hook included, sees the final class; Destroy is the
// virtual counterpart run by the owning pointer before the C++ destructor, so descendants still put
// their colours back and drop their own parts while they are whole.
#include <memory>
#include <string>
#include <utility>

#include "classlib/Object.h"
#include "classlib/Types.h"
#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TsCommonData;
class TsSkinManager;
struct TacHookEntry;

// The arguments of the virtual constructor. SkinData and SkinManager may be nil; Repaint asks for an
// immediate frame redraw (the scroll-bar adapters use it).
struct TacCreateParams {
  win::HWND Handle = nullptr;
  TsCommonData* SkinData = nullptr;
  TsSkinManager* SkinManager = nullptr;
  std::string SkinSection;
  bool Repaint = false;
};

class TacMainWnd : public cl::TObject {
  CL_CLASS(TacMainWnd, cl::TObject)
 public:
  TacMainWnd();
  ~TacMainWnd() override;

  // The creation steps: visual styles off (not for "DIALOG"), the skin state, colours saved, the
  // caption read, the window hooked (AttachHook), csOpaque for an owner control.
  virtual void Create(const TacCreateParams& Params);
  // Puts the window back unless it is detached or gone. Called once, by the owning pointer.
  virtual void Destroy();
  virtual void SaveStandardColors() {}
  virtual void RestoreStandardColors() {}
  virtual void ApplySkinColors() { ColorsApplied = true; }
  virtual void AdapterWndProc(cl::TMessage& Message);
  // What the window's hook entry calls for every message. An adapter freed while it handles a message
  // of its own (a handler inside removes the skin, say) lets go of the window at once and leaves
  // memory when the outermost of those messages is done.
  void TakeMessage(cl::TMessage& Message);

  // The hook step of Create: AttachAdapter here; the scroll-bar adapters set up their bars first.
  virtual void AttachHook(bool Repaint);
  // Sets the property and hooks the window the way its skin state's owners call for.
  void AttachAdapter();
  // Undoes the hook and drops the property; visual styles stay off. The scroll-bar adapters free
  // their bars here as well.
  virtual void DetachAdapter(bool RedrawFrame);
  // The answer of what was there before the adapter; 0 when there is nothing.
  win::LRESULT CallPrevWndProc(win::UINT Msg, win::WPARAM WParam, win::LPARAM& LParam);
  // The message record passed on as it is; its Result is the previous procedure's answer.
  void PassOn(cl::TMessage& Message) { Message.Result = CallPrevWndProc(Message.Msg, Message.WParam, Message.LParam); }

  bool ForeignDialog = false;
  cl::WideString WndText;
  cl::TRect WndRect{};
  cl::TPoint WndSize{};
  cl::TPoint ParentPos{};
  cl::TRect ParentRect{};
  win::HWND ParentWnd = nullptr;
  // The window method of an owner control or a provider's form that the adapter replaced.
  cl::TWndMethod OldWndMethod;
  // The GWL_WNDPROC of a raw window that the adapter replaced.
  win::WNDPROC OldWndProc = nullptr;
  win::HWND Handle = nullptr;
  TsSkinManager* SkinManager = nullptr;
  TsCommonData* SkinData = nullptr;
  // Set while the scroll-bar engine sends a scroll message; suppresses scroll-bar refreshes.
  bool InScrollMessage = false;
  bool ColorsApplied = false;
  cl::TColor SavedColor = 0;
  cl::TColor SavedFontColor = 0;
  bool Detached = false;
  bool OwnSkinData = false;
  // The procedure that stands for AdapterWndProc on a raw window; nil for the other two hooks.
  win::WNDPROC ObjectInstance = nullptr;

 protected:
  // The hot-window update of a mouse move, which the edit family runs after the control had it.
  void OnMouseMove();
  // The Updating flag read again from the skin state; True while painting holds back.
  bool RefreshUpdating();
  // The skin state's cache bitmap, in which a painting adapter makes its picture.
  cl::TBitmap& Cache() const;
  win::DWORD Style() const;
  // Answers WM_PAINT for a control painted whole while it is erased: the window is invalidated with
  // erasing, and BeginPaint's WM_ERASEBKGND paints it.
  void PaintThroughErase();

 private:
  // Answers the skin commands that every adapter answers; the rest goes on.
  void CheckSkinCommand(cl::TMessage& Message);
  void OnDestroyMessage(cl::TMessage& Message);
  void OnUpdateFinished();
  // The window can still be written to: it exists and is not being destroyed.
  bool WindowUsable() const;
  // Takes the adapter's entry out of the window's chain, or leaves it passing messages on when
  // something hooked in after it.
  void Unhook();
  // Unhooks, drops the property of a window that still exists and puts the colours back.
  void LetGo();
  // Stops taking messages without touching the window: the hook entry only passes them on.
  void FallSilent();

  friend struct TacAdapterDeleter;

  std::unique_ptr<TsCommonData> m_ownSkinData;
  std::shared_ptr<TacHookEntry> m_hook;
  int m_messagesInProgress = 0;
  bool m_freeWhenDone = false;
  bool m_windowGoing = false;  // the window is being destroyed: from now on nothing is done to it
  bool m_destroyed = false;
};

// Runs the adapter's Destroy, then frees it, or has it free itself once its messages in progress are done.
struct TacAdapterDeleter {
  void operator()(TacMainWnd* Adapter) const;
};
template <class T>
using TacAdapterPtr = std::unique_ptr<T, TacAdapterDeleter>;

// The virtual constructor: T is made with Args, then created with Params. A failed creation frees
// the half-made adapter through Destroy.
template <class T, class... Args>
TacAdapterPtr<T> CreateAdapter(const TacCreateParams& Params, Args&&... ConstructorArgs) {
  TacAdapterPtr<T> adapter(std::make_unique<T>(std::forward<Args>(ConstructorArgs)...).release());
  adapter->Create(Params);
  return adapter;
}

// Detaches the adapter when there is one; with FreeIt frees it and clears the pointer.
template <class T>
void DetachAdapter(bool FreeIt, bool RedrawFrame, TacAdapterPtr<T>& Adapter) {
  if (Adapter && !Adapter->Detached) Adapter->DetachAdapter(RedrawFrame);
  if (FreeIt) Adapter.reset();
}

// The adapter of a window, through its property; nil when it has none.
TacMainWnd* GetAdapterOfWindow(win::HWND Wnd);
inline constexpr const char* AdapterPropertyName = "ACSBSC";

// Set while the children of a foreign dialog get their adapters; every adapter made meanwhile is
// marked ForeignDialog.
extern bool MakingForeignDialogChildren;
// Set while a form's child-control adapter frees all its window adapters; outside a skin removal the
// form is going, so the adapters then stop taking messages but leave the windows and controls as they are.
extern bool ClearingAdapters;

}  // namespace skin
