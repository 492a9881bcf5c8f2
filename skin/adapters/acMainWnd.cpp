/*
 * Ties an adapter object to a window and takes it off again. Create chooses the skin data, saves
 * the colours and installs the hook; from then on a message runs through TakeMessage and
 * AdapterWndProc to CheckSkinCommand, which answers skin commands and passes the rest to the
 * previous procedure. The tie ends through Destroy, DetachAdapter or the window's own destruction,
 * and the Detached flag keeps it from being undone twice. A count of messages in progress delays
 * freeing the object until the outermost one has returned.
 */
#include "skin/adapters/acMainWnd.h"

#include "classlib/controls/Control.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Colors.h"
#include "platform/ScopeGuard.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/adapters/AdapterHook.h"
#include "skin/adapters/WindowCaption.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlGlow.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/WindowTheme.h"
#include "skin/paint/sCommonData.h"

namespace skin {

// Create copies this into ForeignDialog, so a later change does not affect adapters that already
// exist.
bool MakingForeignDialogChildren = false;
// Makes Destroy take the short way out through FallSilent, unless the skin itself is being
// removed.
bool ClearingAdapters = false;

namespace {

constexpr win::UINT RedrawAfterUpdate =
    win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW | win::RDW_FRAME;

// The control whose window method the adapter takes over: a skin provider's form, or the owner
// control; nil for a raw window.
cl::TControl* MethodOwnerOf(const TsCommonData& SkinData) {
  if (auto* provider = dynamic_cast<TsProviderOwner*>(SkinData.OwnerObject)) return provider->ProvidedForm();
  return SkinData.OwnerControl;
}

}  // namespace

TacMainWnd::TacMainWnd() = default;

TacMainWnd::~TacMainWnd() = default;

void TacMainWnd::Create(const TacCreateParams& Params) {
  Handle = Params.Handle;
  // Blank theme names turn the system's visual styles off for the window, so they do not draw over
  // the skin. Destroy turns them on again with null names.
  if (SetWindowThemeProc && Params.SkinSection != "DIALOG") SetWindowThemeProc(Handle, u" ", u" ");
  SkinManager = Params.SkinManager;
  // Skin data from the caller is shared and stays the caller's; otherwise the adapter makes its
  // own and frees it in Destroy. A manager given in Params wins over the one in the skin data.
  if (Params.SkinData) {
    SkinData = Params.SkinData;
    if (!SkinManager) SkinManager = SkinData->SkinManager();
  } else {
    OwnSkinData = true;
    m_ownSkinData = std::make_unique<TsCommonData>(nullptr, true);
    SkinData = m_ownSkinData.get();
  }
  if (SkinData->SkinSection().empty()) SkinData->SetSkinSection(Params.SkinSection);
  ForeignDialog = MakingForeignDialogChildren;
  // The colours are saved before the hook goes in, while the window still has its standard look.
  SaveStandardColors();
  WndText = GetWindowCaption(Handle);
  AttachHook(Params.Repaint);
  // An opaque control fills its whole area itself, so its parent need not paint behind it.
  if (cl::TControl* owner = SkinData->OwnerControl) owner->SetControlStyle(owner->ControlStyle() | cl::csOpaque);
}

void TacMainWnd::Destroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  if (!Detached) {
    if (ClearingAdapters && !RemovingSkin()) {
      FallSilent();
    } else {
      if (SetWindowThemeProc && WindowUsable()) SetWindowThemeProc(Handle, nullptr, nullptr);
      LetGo();
    }
  }
  // A message in progress still reads them; they go with the adapter.
  if (m_messagesInProgress > 0) return;
  m_ownSkinData.reset();
  SkinData = nullptr;
  SkinManager = nullptr;
}

// Messages nest: if one sends a second and the adapter is deleted inside that, the count falls
// from 2 to 1 and nothing happens, then to 0 as the first returns and the object is freed. The
// guard also runs on an exception, and no member may be touched after it.
void TacMainWnd::TakeMessage(cl::TMessage& Message) {
  ++m_messagesInProgress;
  win::ScopeGuard done([this] {
    if (--m_messagesInProgress == 0 && m_freeWhenDone) std::default_delete<TacMainWnd>()(this);
  });
  AdapterWndProc(Message);
}

// Draws nothing itself: BeginPaint sends the erase message for the invalidated area, and the erase
// handler does the painting.
void TacMainWnd::PaintThroughErase() {
  win::InvalidateRect(Handle, nullptr, win::TRUE);
  win::PAINTSTRUCT ps;
  win::BeginPaint(Handle, &ps);
  win::EndPaint(Handle, &ps);
}

void TacMainWnd::AttachHook(bool) { AttachAdapter(); }

void TacMainWnd::AttachAdapter() {
  InScrollMessage = false;
  // The property lets GetAdapterOfWindow find the adapter from the handle. It is set before the
  // hook, so messages arriving through the hook already find it.
  win::SetPropA(Handle, AdapterPropertyName, this);
  m_hook = InstallHookEntry(*this, Handle, MethodOwnerOf(*SkinData));
  OldWndMethod = m_hook->PreviousMethod;
  OldWndProc = m_hook->PreviousProc;
  ObjectInstance = m_hook->Instance;
}

void TacMainWnd::DetachAdapter(bool RedrawFrame) {
  if (Detached) return;
  LetGo();
  if (WindowUsable() && win::IsWindowVisible(Handle)) RedrawNonClient(Handle, RedrawFrame);
}

// Undoes AttachAdapter and the saved colours. OldWndMethod and OldWndProc keep their values, so a
// message in progress can still be passed on.
void TacMainWnd::LetGo() {
  Unhook();
  if (win::IsWindow(Handle)) win::RemovePropA(Handle, AdapterPropertyName);
  RestoreStandardColors();
  Detached = true;
}

// Marks the hook entry as unattached instead of removing it, and restores neither colours nor
// theme.
void TacMainWnd::FallSilent() {
  if (m_hook) m_hook->Attached = false;
  m_hook.reset();
  ObjectInstance = nullptr;
  // The property must not outlive the adapter it points to.
  if (win::IsWindow(Handle)) win::RemovePropA(Handle, AdapterPropertyName);
  Detached = true;
}

// A control's window method is preferred to a raw procedure. LParam is a reference because the
// method may change it, and the change is handed back to the caller; with neither target the
// result is 0.
win::LRESULT TacMainWnd::CallPrevWndProc(win::UINT Msg, win::WPARAM WParam, win::LPARAM& LParam) {
  if (OldWndMethod) {
    cl::TMessage message{Msg, WParam, LParam, 0};
    OldWndMethod(message);
    LParam = message.LParam;
    return message.Result;
  }
  if (OldWndProc) return win::CallWindowProcA(OldWndProc, Handle, Msg, WParam, LParam);
  return 0;
}

// IsWindow is still true while a window handles its destroy message, so m_windowGoing covers that
// stretch.
bool TacMainWnd::WindowUsable() const { return !m_windowGoing && win::IsWindow(Handle); }

void TacMainWnd::Unhook() {
  if (!m_hook) return;
  // A hook on a control's method can be removed even when the window is gone; a raw window's hook
  // needs the window.
  if (m_hook->Control || win::IsWindow(Handle))
    RemoveHookEntry(m_hook);
  else
    DropHookEntry(m_hook);
  m_hook.reset();
  ObjectInstance = nullptr;
}

void TacMainWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_DESTROY:
    case win::WM_NCDESTROY: OnDestroyMessage(Message); return;
    case win::WM_SIZE:
      if (SkinData) SkinData->BGChanged = true;
      break;
    case win::WM_SETTEXT:
      PassOn(Message);
      WndText = GetWindowCaption(Handle);
      return;
    case win::WM_UPDATEUISTATE: return;
    case win::WM_MOUSEMOVE: OnMouseMove(); break;
    case win::WM_PRINT:
      // Sent to the window rather than handled here, so the whole paint path runs, with the
      // printing DC in WParam.
      Message.Result = win::SendMessageA(Handle, win::WM_PAINT, Message.WParam, Message.LParam);
      return;
    default: break;
  }
  CheckSkinCommand(Message);
}

void TacMainWnd::OnDestroyMessage(cl::TMessage& Message) {
  if (SkinData) HideControlGlow(*SkinData);
  // Whoever owns the adapter, it lets go of the window now: later it may find the window gone.
  m_windowGoing = true;
  // With m_windowGoing set, this detaches without a redraw; the message then still reaches the
  // previous procedure.
  DetachAdapter(false);
  PassOn(Message);
}

void TacMainWnd::OnMouseMove() {
  TsSkinManager* manager = HotWindowKeeper(Handle);
  // Repeated moves over the same window change nothing.
  if (manager && manager->HotWindow() != Handle) manager->SetHotWindow(Handle);
}

void TacMainWnd::CheckSkinCommand(cl::TMessage& Message) {
  TsSkinManager* manager = SkinData ? SkinData->SkinManager() : nullptr;
  const TsLoadedSkin* skin = LoadedSkinOf(manager);
  if (!skin || !skin->SkinData.Active || !IsSkinCommand(Message.Msg)) {
    PassOn(Message);
    return;
  }
  // Several managers can send commands, and LParam names the sender. Another manager's skin
  // change, removal or refresh leaves this adapter's data alone.
  const bool ownManager = Message.LParam == reinterpret_cast<win::LPARAM>(manager);
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      if (ownManager) {
        SkinData->RefreshSkinIndexes();
        SkinData->BGChanged = true;
        BroadcastSkinChange(SkinData->OwnerControl, Handle, Message);
      }
      break;
    case CmdRemoveSkin:
      if (ownManager) RestoreStandardColors();
      break;
    case CmdRefresh:
      if (!ownManager) break;
      SkinData->RefreshSkinIndexes();
      SkinData->BGChanged = true;
      // Cleared before the paint message, so that the paint does not find the control still marked
      // as updating.
      SkinData->SetUpdating(false);
      win::SendMessageA(Handle, win::WM_PAINT, 0, 0);
      return;
    case CmdUpdateFinished:
      if (!SkinData->UpdatingFlag()) break;
      OnUpdateFinished();
      return;
    case CmdIsHandled: Message.Result = 1; return;
    case CmdGetUpdating: Message.Result = SkinData->UpdatingFlag() ? 1 : 0; return;
    case CmdHasComplexBg:
      if (SkinData->OwnerControl && HandleSkinCommand(Message, SkinData)) return;
      break;
    case CmdGetBgColor:
      PassOn(Message);
      // The window's own answer comes first; zero counts as no answer, and the colour is then
      // worked out from the skin data.
      if (Message.Result == 0)
        Message.Result = ColorAnswer(cl::ColorToRGB(GetControlBgColor(*SkinData, false, Handle)));
      return;
    case CmdPrepareCache: PrepareAdapterCache(SkinData, Handle, false); break;
    case CmdGetBackground:
      if (Message.LParam)
        AnswerBackgroundQuery(*SkinData, *reinterpret_cast<BackgroundQuery*>(Message.LParam), false, Handle);
      return;
    case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); return;
    default: break;
  }
  PassOn(Message);
}

void TacMainWnd::OnUpdateFinished() {
  SkinData->SetUpdating(false);
  // The flag is worked out afresh after being cleared. If an update is still going on, the redraw
  // is left to a later finish.
  if (!RefreshUpdating()) win::RedrawWindow(Handle, nullptr, nullptr, RedrawAfterUpdate);
}

bool TacMainWnd::RefreshUpdating() {
  SkinData->SetUpdating(SkinData->Updating());
  return SkinData->UpdatingFlag();
}

// The cache bitmap must exist before this is called.
cl::TBitmap& TacMainWnd::Cache() const { return *SkinData->CacheBitmap; }

win::DWORD TacMainWnd::Style() const { return WindowStyle(Handle); }

TacMainWnd* GetAdapterOfWindow(win::HWND Wnd) {
  // Gives null for a window without an adapter.
  return static_cast<TacMainWnd*>(win::GetPropA(Wnd, AdapterPropertyName));
}

// Destroy lets go of the window at once, but inside a message the memory is left for TakeMessage
// to free.
void TacAdapterDeleter::operator()(TacMainWnd* Adapter) const {
  Adapter->Destroy();
  if (Adapter->m_messagesInProgress > 0)
    Adapter->m_freeWhenDone = true;
  else
    std::default_delete<TacMainWnd>()(Adapter);
}

}  // namespace skin
