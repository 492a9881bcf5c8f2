// The form's window procedure while a provider is attached: the skin commands first, then every
// other message to its handler or unchanged to the procedure the provider saved.
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/commctrl/CommonControls.h"
#include "platform/commctrl/TabControl.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/VisibleStyleOff.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/forms/sMDIForm.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

// Private messages that the skinned form swallows.
constexpr win::UINT UnusedNonClientMessage = 0x93;
constexpr win::UINT DropSystemMenuMessage = 0x313;
constexpr win::UINT CM_PRIVATE_4C = 0xB04C;

}  // namespace

void TsSkinProvider::CallSaved(cl::TMessage& Message) {
  if (m_savedWndProc) m_savedWndProc(Message);
}

void TsSkinProvider::FormWindowProc(cl::TMessage& Message) {
  if (IsSkinCommand(Message.Msg) && HandleCommonSkinCommand(Message)) return;
  if (FormGoing() || !IsSkinned(m_skinData.get(), true)) return HandleUnskinnedMessage(Message);
  if (IsSkinCommand(Message.Msg)) return HandleSkinnedCommand(Message);
  HandleSkinnedMessage(Message);
}

void TsSkinProvider::HandleSkinnedMessage(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_CREATE: return OnCreate(Message);
    case win::WM_SIZE: return OnSize(Message);
    case win::WM_ACTIVATE: return OnActivate(Message);
    case win::WM_SETTEXT: return OnSetText(Message);
    case win::WM_PAINT:
      OnPaint(Message);
      if (!SkinChangeAnimating() && m_form->OnPaint) m_form->OnPaint(m_form);
      return;
    case win::WM_ERASEBKGND: return OnEraseBkgnd(Message);
    case win::WM_SYSCOLORCHANGE:
      CallSaved(Message);
      RefreshMenuBar();
      return;
    case win::WM_SHOWWINDOW: return OnShowWindow(Message);
    case win::WM_SETTINGCHANGE:
      m_skinData->BGChanged = true;
      m_titleCache.reset();
      return CallSaved(Message);
    case win::WM_WINDOWPOSCHANGING: return OnWindowPosChanging(Message);
    case win::WM_NCCALCSIZE: return OnNcCalcSize(Message);
    case win::WM_NCHITTEST: return OnNcHitTest(Message);
    case win::WM_NCPAINT: return OnNcPaint(Message);
    case win::WM_NCACTIVATE: return OnNcActivate(Message);
    case UnusedNonClientMessage:
    case win::WM_ENTERIDLE:
    case win::WM_PRINTCLIENT:
    case cl::CM_INVALIDATE:
    case CM_PRIVATE_4C:
    case KeepRegionQuery: Message.Result = 0; return;
    case win::WM_NCLBUTTONDOWN: return OnNcLButtonDown(Message);
    case win::WM_NCLBUTTONUP:
    case win::WM_LBUTTONUP: return OnButtonUp(Message);
    case win::WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(Message);
    case win::WM_NCRBUTTONDOWN: return OnNcRButtonDown(Message);
    case win::WM_NCRBUTTONUP: return OnNcRButtonUp(Message);
    case win::WM_MOUSELEAVE:
    case cl::CM_MOUSELEAVE: return OnMouseLeave(Message);
    case win::WM_SYSCOMMAND: return OnSysCommand(Message);
    case win::WM_MOUSEMOVE: return OnMouseMove(Message);
    case win::WM_PARENTNOTIFY: return OnParentNotify(Message);
    case win::WM_NOTIFY: return OnNotify(Message);
    case win::WM_MEASUREITEM:
    case win::WM_DRAWITEM:
      PrepareMenuItemOf(Message);
      if (PaintForeignEntry(Message)) return;
      return CallSaved(Message);
    case win::WM_INITMENUPOPUP:
      CallSaved(Message);
      return SkinForeignEntries(reinterpret_cast<win::HMENU>(Message.WParam));
    case win::WM_CHILDACTIVATE: return OnChildActivate(Message);
    case win::WM_ENTERMENULOOP: return OnEnterMenuLoop(Message);
    case win::WM_EXITMENULOOP: return OnExitMenuLoop(Message);
    case win::WM_MDIDESTROY:
    case win::WM_MDIACTIVATE: return OnMDIActivation(Message);
    case DropSystemMenuMessage: {
      const win::POINT p = win::wm::CursorPosition();
      if (m_systemMenu) m_systemMenu->DropSystemMenu(p.x, p.y);
      return;
    }
    case win::WM_PRINT: return OnPrint(Message);
    case cl::CM_VISIBLECHANGED: return OnVisibleChanged(Message);
    case cl::CM_ENABLEDCHANGED:
      CallSaved(Message);
      if (m_drawNonClientArea) {
        m_skinData->BGChanged = true;
        win::SendMessageA(m_form->Handle(), win::WM_NCPAINT, 0, 0);
      }
      return;
    case cl::CM_COLORCHANGED:
      // The form's own handler hears of a colour change only when the form keeps its own colour.
      if (!m_skinData->CustomColor()) return;
      if (!FormBeingCreated()) m_skinData->BGChanged = true;
      return CallSaved(Message);
    case cl::CM_MENUCHANGED:
      CallSaved(Message);
      // The bar's items and rows may have changed: the menu line is painted again.
      if (m_form->Visible() && !FormBeingCreated()) RepaintCaption();
      return;
    case cl::CM_SHOWINGCHANGED: return OnShowingChanged(Message);
    case cl::CM_CONTROLLISTCHANGE: return OnControlListChange(Message);
    case cl::CM_FLOAT:
      CallSaved(Message);
      win::SendMessageA(m_form->Handle(), SM_ALPHACMD, SkinCommandWParam(CmdRefresh),
                        reinterpret_cast<win::LPARAM>(m_skinData->SkinManager()));
      return;
  }
  CallSaved(Message);
}

void TsSkinProvider::OnCreate(cl::TMessage& Message) {
  m_titleCache.reset();
  TsSkinProvider* parent = MDISkinProvider();
  // A child made before its MDI form was skinned: the MDI form (the main form) is taken over now.
  if (IsMDIChild() && !parent && cl::Application->MainForm() && cl::Application->MainForm()->HandleAllocated())
    AttachProviderToWindow(cl::Application->MainForm()->Handle());
  parent = MDISkinProvider();
  SetMDIChildMaxAtCreate(IsMDIChild() && parent && parent->Form() && parent->Form()->ActiveMDIChild() &&
                         parent->Form()->ActiveMDIChild()->WindowState() == cl::wsMaximized);
  CallSaved(Message);
  if (IsMDIChild()) return;
  ApplyFormSkin();
  // A form that became an MDI form after its first window was made, or whose window was made anew,
  // gets a new client window after this message: the adapter of the old one goes, and the new one
  // gets its adapter when the form is shown.
  if (m_form->FormStyle() != cl::fsMDIForm || !IsSkinned(m_skinData.get(), false) || HasState(cl::csDesigning)) return;
  if (!m_mdiForm)
    SetupMDIForm(true);
  else
    m_mdiForm->DetachClient();
}

void TsSkinProvider::OnActivate(cl::TMessage& Message) {
  CallSaved(Message);
  SetupFormScrollBars();
  if (!FormShowing()) return;
  if (FormBeingCreated()) return;
  m_menuLineCount = -1;
  if (IsMDIChild()) RepaintMDISiblingFrames();
  if (TsSkinManager* manager = m_skinData->SkinManager(); manager && !manager->HasState(cl::csDesigning))
    UpdateMenus(IsSkinned(m_skinData.get(), false));
  if (m_systemMenu) m_systemMenu->UpdateSystemMenuItems(false);
  if (m_form->BorderStyle() == cl::bsNone) RefreshChildControls(m_form);
}

void TsSkinProvider::OnShowWindow(cl::TMessage& Message) {
  if (!IsMDIChild()) {
    if (Message.WParam == 1 && CompositionEnabled() && !SkinChangeAnimating() && !FormHasExStyle(win::WS_EX_LAYERED)) {
      const win::LONG_PTR style = win::GetWindowLongPtrA(m_form->Handle(), win::GWL_STYLE);
      win::SetWindowLongPtrA(m_form->Handle(), win::GWL_STYLE, style | static_cast<win::LONG_PTR>(win::WS_VISIBLE));
      win::RedrawWindow(m_form->Handle(), nullptr, nullptr,
                        win::RDW_INVALIDATE | win::RDW_FRAME | win::RDW_ALLCHILDREN);
    }
    if (Message.LParam == win::SW_PARENTCLOSING) m_showState = IsIconic() ? 2 : IsMaximized() ? 3 : 1;
  }
  CallSaved(Message);
  if (IsMDIChild() && IsMaximized()) RepaintCaption();
  if (m_form->FormStyle() != cl::fsMDIForm) return;
  if (m_mdiForm) m_mdiForm->AttachClient();
  AttachMDIChildProviders(m_form);
}

void TsSkinProvider::OnNcCalcSize(cl::TMessage& Message) {
  // The client rectangle is the system's; the answer stays 0 whatever the form's handler says.
  cl::TMessage copy = Message;
  CallSaved(copy);
  Message.Result = 0;
}

void TsSkinProvider::OnNcPaint(cl::TMessage& Message) {
  if (!m_drawNonClientArea || (SkinChangeAnimating() && IsMDIChild())) return CallSaved(Message);
  if (IsIconic()) m_skinData->BGChanged = true;
  if (m_inAnimation) return;
  if (FormShowing() && !HasState(cl::csLoading) && m_systemMenu) {
    PaintNonClient();
    Message.Result = 0;
  }
}

void TsSkinProvider::CallSavedWithoutCaption(cl::TMessage& Message) {
  auto saved = [&] {
    if (!m_inAnimation) return CallSaved(Message);
    m_form->Perform(win::WM_SETREDRAW, 0, 0);
    win::ScopeGuard redraw([&] { m_form->Perform(win::WM_SETREDRAW, 1, 0); });
    CallSaved(Message);
  };
  if (CompositionEnabled()) {
    // Under composition the system draws nothing of a window without WS_VISIBLE.
    const auto hidden = VisibleStyleOff(m_form->Handle());
    return saved();
  }
  if (m_inAnimation) return saved();
  ShowCaptionCover();
  win::ScopeGuard cover([&] { HideCaptionCover(); });
  CallSaved(Message);
}

void TsSkinProvider::OnNcActivate(cl::TMessage& Message) {
  if (HasState(cl::csDestroying)) return CallSaved(Message);
  m_formActive = Message.WParam != 0;
  // The pointer may still rest on a glowing control or title button while a box or another program
  // comes up over it: no mouse move will come to take the glow away.
  if (!m_formActive) ClearGlows();
  if (!m_formActive && m_showState == 3) {
    m_showState = 0;
  } else if (m_showState == 3) {
    m_skinData->SetUpdating(true);
  } else {
    m_skinData->BGChanged = true;
    m_skinData->SetUpdating(false);
  }
  if (FormShowing())
    CallSavedWithoutCaption(Message);
  else
    CallSaved(Message);
  const win::LRESULT answer = Message.Result;
  const win::HWND wnd = m_form->Handle();
  NcActivateMDIChild();
  if (FormHasExStyle(win::WS_EX_LAYERED)) win::SendMessageA(wnd, win::WM_NCPAINT, 0, 0);
  if (FormBeingCreated()) return;
  // A maximized child's buttons on the menu line look active while the child is.
  if (IsBorderedForm() && MDIButtonsShown()) {
    cl::TCustomForm* child = m_form->ActiveMDIChild();
    m_formActive = Message.WParam != 0 || (child && child->Active());
    m_menuLineCount = -1;
  }
  win::SendMessageA(wnd, win::WM_NCPAINT, 0, 0);
  if (!m_menuBarRefreshed) m_menuBarRefreshed = RefreshMenuBar();
  if (IsSkinned(m_skinData.get(), true) && !m_adapter) CreateControlAdapter();
  Message.Result = answer;
}

void TsSkinProvider::OnMouseMove(cl::TMessage& Message) {
  CallSaved(Message);
  TsSkinManager* manager = DefaultSkinManager();
  if (manager && !manager->HasState(cl::csDesigning)) SetManagerHotWindow(manager, nullptr);
  if (m_resizeMode == rmBorder) FollowBorderDrag(Message);
}

void TsSkinProvider::OnParentNotify(cl::TMessage& Message) {
  const win::WORD event = win::LOWORD(Message.WParam);
  if (HasState(cl::csLoading) || m_form->HasState(cl::csLoading) ||
      (event != win::WM_CREATE && event != win::WM_DESTROY))
    return CallSaved(Message);
  CallSaved(Message);
  if (event == win::WM_DESTROY) {
    cl::TMessage flags{SM_ALPHACMD, SkinCommandWParam(CmdGetBgFlags), 1, 0};
    return ForwardToChildren(m_form, flags);
  }
  // Only the new window's control and what sits around and inside it can be new to the adapter, and
  // only it and what is inside it can have background flags to compute.
  cl::TWinControl* created = cl::FindControl(reinterpret_cast<win::HWND>(Message.LParam));
  if (!created) return;
  if (m_adapter) m_adapter->AddCreatedControl(created);
  UpdateBackgroundFlagsBelow(m_form, created);
}

void TsSkinProvider::OnNotify(cl::TMessage& Message) {
  CallSaved(Message);
  // Controls on a page just shown get their adapters.
  const auto* header = reinterpret_cast<const win::NMHDR*>(Message.LParam);
  if (header && header->code == win::TCN_SELCHANGE) AddAdapterControls(nullptr);
}

void TsSkinProvider::OnVisibleChanged(cl::TMessage& Message) {
  CallSaved(Message);
  if (Message.WParam == 0) {
    if (m_skinData->CacheBitmap && !FormGoing()) m_skinData->CacheBitmap->SetSize(0, 0);
  } else if (m_form->Parent()) {
    RefreshChildControls(m_form);
  }
}

void TsSkinProvider::OnControlListChange(cl::TMessage& Message) {
  CallSaved(Message);
  if (Message.WParam == 0) return;
  auto* control = dynamic_cast<cl::TWinControl*>(reinterpret_cast<cl::TControl*>(Message.WParam));
  if (!control) return;
  if (m_adapter) m_adapter->AddControl(control);
  cl::TMessage flags{SM_ALPHACMD, SkinCommandWParam(CmdGetBgFlags), 1, 0};
  ForwardToChildren(control, flags);
  control->Perform(SM_ALPHACMD, SkinCommandWParam(CmdGetBgFlags), 1);
}

}  // namespace skin
