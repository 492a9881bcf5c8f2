// The MDI support of the provider: the MDI form's provider (MDISkinProvider) keeps its client
// window skinned and its frame and menu line right, the children's providers tell it whenever a
// child is activated, maximized, restored, minimized or closed.
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "skin/adapters/MDIFrameLink.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sMDIForm.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

TsSkinProvider* g_mdiSkinProvider = nullptr;
TsSkinProvider* g_lastActiveProvider = nullptr;
bool g_mdiChildMaxAtCreate = false;

constexpr win::UINT RedrawFrameNow = win::RDW_INVALIDATE | win::RDW_FRAME;

// The MDI form's provider, when it is there to be told and not going.
TsSkinProvider* LiveMDIProvider() {
  TsSkinProvider* p = g_mdiSkinProvider;
  return p && !p->HasState(cl::csDestroying) && p->Form() && !p->Form()->HasState(cl::csDestroying) ? p : nullptr;
}

bool IsMaximizedForm(const cl::TCustomForm* Form) { return Form && Form->WindowState() == cl::wsMaximized; }

}  // namespace

TsSkinProvider* MDISkinProvider() { return g_mdiSkinProvider; }
TsSkinProvider* LastActiveProvider() { return g_lastActiveProvider; }
bool MDIChildMaxAtCreate() { return g_mdiChildMaxAtCreate; }
void SetMDIChildMaxAtCreate(bool Value) { g_mdiChildMaxAtCreate = Value; }

void ForgetMDISkinProvider() {
  g_mdiSkinProvider = nullptr;
  SetMDIMainLink(nullptr);
}

void ForgetLastActiveProvider() { g_lastActiveProvider = nullptr; }

void TsSkinProvider::SetupMDIForm(bool Create) {
  if (!Create) {
    m_mdiForm.reset();
    return;
  }
  if (m_mdiForm) return;
  g_mdiSkinProvider = this;
  SetMDIMainLink(this);
  m_mdiForm = std::make_unique<TsMDIForm>(this);
  m_mdiForm->AttachClient();
}

bool TsSkinProvider::ActiveChildMaximized() const { return m_form && IsMaximizedForm(m_form->ActiveMDIChild()); }

bool TsSkinProvider::MDIChildMaximized() const {
  const cl::TCustomForm* child = m_form ? m_form->ActiveMDIChild() : nullptr;
  return IsMaximizedForm(child) && (child->BorderIcons() & cl::biSystemMenu);
}

bool TsSkinProvider::MDIButtonsShown() const {
  return g_lastActiveProvider && m_form && m_form->FormStyle() == cl::fsMDIForm && m_form->MenuHandle() &&
         MDIChildMaximized();
}

void TsSkinProvider::RefreshMDIMainForm() {
  TsSkinProvider* parent = g_mdiSkinProvider;
  if (!parent || !parent->m_form) return;
  parent->m_skinData->BeginUpdate();
  if (parent->m_mdiForm) parent->m_mdiForm->RefreshMDIFrame();
  parent->m_skinData->BGChanged = true;
  parent->m_menuChanged = true;
  parent->m_menuLineCount = -1;
  parent->m_skinData->EndUpdate();
  if (!parent->m_form->HandleAllocated()) return;
  if (parent->m_form->ClientHandle())
    win::RedrawWindow(
        parent->m_form->ClientHandle(), nullptr, nullptr,
        win::RDW_INVALIDATE | win::RDW_INTERNALPAINT | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
  win::RedrawWindow(parent->m_form->Handle(), nullptr, nullptr, RedrawFrameNow);
}

void TsSkinProvider::BeginFormUpdate(bool WithMDI) {
  m_skinData->BeginUpdate();
  m_form->Perform(win::WM_SETREDRAW, 0, 0);
  TsSkinProvider* parent = WithMDI && IsMDIChild() ? LiveMDIProvider() : nullptr;
  if (!parent) return;
  parent->m_skinData->BeginUpdate();
  parent->m_form->Perform(win::WM_SETREDRAW, 0, 0);
}

void TsSkinProvider::EndFormUpdate(bool WithMDI) {
  m_skinData->EndUpdate();
  m_form->Perform(win::WM_SETREDRAW, 1, 0);
  TsSkinProvider* parent = WithMDI && IsMDIChild() ? LiveMDIProvider() : nullptr;
  if (!parent) return;
  parent->m_skinData->EndUpdate();
  parent->m_form->Perform(win::WM_SETREDRAW, 1, 0);
}

cl::TPoint TsSkinProvider::FrameScrollPos() const {
  if (!m_form || !m_form->HandleAllocated()) return {0, 0};
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(m_form->Handle(), win::GWL_STYLE));
  return {(style & win::WS_HSCROLL) ? win::GetScrollPos(m_form->Handle(), win::SB_HORZ) : 0,
          (style & win::WS_VSCROLL) ? win::GetScrollPos(m_form->Handle(), win::SB_VERT) : 0};
}

void TsSkinProvider::FrameImageStale() {
  m_skinData->BGChanged = true;
  m_menuChanged = true;
}

void TsSkinProvider::ChildrenArranged() {
  m_skinData->BGChanged = true;
  m_menuLineCount = -1;
  if (m_mdiForm) m_mdiForm->RefreshMDIFrame();
}

void TsSkinProvider::UpdateFrameSystemMenu() {
  if (m_systemMenu) m_systemMenu->UpdateSystemMenuItems(false);
}

void TsSkinProvider::MainMenuChanged() {
  m_skinData->BGChanged = true;
  m_menuChanged = true;
  m_menuLineCount = -1;
}

void TsSkinProvider::MarkMDIParentStale(bool Repaint) {
  TsSkinProvider* parent = LiveMDIProvider();
  if (!parent) return;
  parent->m_skinData->BGChanged = true;
  parent->m_menuLineCount = -1;
  if (!Repaint) return;
  parent->m_menuChanged = true;
  if (parent->m_form->HandleAllocated()) win::SendMessageA(parent->m_form->Handle(), win::WM_NCPAINT, 0, 0);
}

void TsSkinProvider::NcActivateMDIChild() {
  const cl::TFormState state = m_form->FormState();
  TsSkinProvider* parent = g_mdiSkinProvider;
  if (!IsMDIChild() || !m_form->Visible() || !(state & cl::fsCreatedMDIChild) || !(state & cl::fsShowing)) return;
  if (!parent || !parent->m_mdiForm || !parent->m_form) return;
  if (!m_systemMenu) ApplyFormSkin();
  parent->m_skinData->BGChanged = true;
  parent->m_menuLineCount = -1;
  parent->m_mdiForm->RefreshMDIFrame();
  win::SendMessageA(m_form->Handle(), win::WM_NCPAINT, 0, 0);
  win::SendMessageA(parent->m_form->Handle(), win::WM_NCPAINT, 0, 0);
}

void TsSkinProvider::OnChildActivate(cl::TMessage& Message) {
  CallSaved(Message);
  RefreshMenuBar();
  if (TsSkinProvider* parent = g_mdiSkinProvider; parent && parent->m_mdiForm && parent->ActiveChildMaximized())
    parent->m_mdiForm->RefreshMDIFrame();
}

void TsSkinProvider::OnEnterMenuLoop(cl::TMessage& Message) {
  if (m_form->FormStyle() == cl::fsMDIForm && !m_inMenuLoop && ActiveChildMaximized()) m_inMenuLoop = true;
  CallSaved(Message);
}

void TsSkinProvider::OnExitMenuLoop(cl::TMessage& Message) {
  m_inMenuLoop = false;
  CallSaved(Message);
}

void TsSkinProvider::OnMDIActivation(cl::TMessage& Message) {
  CallSaved(Message);
  if (IsMDIChild() && !IsMaximized() && LiveMDIProvider()) {
    m_menuBarRefreshed = false;
    MarkMDIParentStale(true);
  }
  g_lastActiveProvider = this;
}

void TsSkinProvider::OnMDIChildSysCommand(cl::TMessage& Message) {
  TsSkinProvider* parent = g_mdiSkinProvider;
  const win::WPARAM command = Message.WParam;
  bool parentUpdating = IsMaximized() && command != win::SC_MAXIMIZE;
  if (parentUpdating && parent) parent->m_skinData->BeginUpdate();
  const bool withMDIForm = parent && parent->m_mdiForm;
  switch (command & 0xFFF0) {
    case win::SC_CLOSE:
      if (withMDIForm && parentUpdating) RefreshMDIMainForm();
      // The parent's region stays as it is while the child closes.
      if (parent) parent->m_inMenuLoop = true;
      CallSaved(Message);
      SetHotButton(0, false);
      if (parent) parent->m_inMenuLoop = false;
      if (withMDIForm && parentUpdating) RefreshMDIMainForm();
      return;
    case win::SC_RESTORE: {
      if (IsIconic()) parentUpdating = true;
      if (g_mdiChildMaxAtCreate) return;
      BeginFormUpdate(true);
      CallSaved(Message);
      m_skinData->BGChanged = true;
      const win::LONG style = win::GetWindowLongA(m_form->Handle(), win::GWL_STYLE);
      win::SetWindowLongA(m_form->Handle(), win::GWL_STYLE, style & ~static_cast<win::LONG>(win::WS_SYSMENU));
      EndFormUpdate(true);
      win::RedrawWindow(m_form->Handle(), nullptr, nullptr,
                        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
      // Restoring one maximized child restores every other one of the parent too.
      if (parent && parent->m_form)
        for (int i = 0; i < parent->m_form->MDIChildCount(); ++i) {
          cl::TCustomForm* other = parent->m_form->MDIChildren(i);
          if (other == m_form) continue;
          if (other->WindowState() == cl::wsMaximized) other->SetWindowState(cl::wsNormal);
          win::RedrawWindow(other->Handle(), nullptr, nullptr,
                            win::RDW_INTERNALPAINT | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
        }
      if (parentUpdating) RefreshMDIMainForm();
      if (m_systemMenu) m_systemMenu->UpdateSystemMenuItems(true);
      return;
    }
    case win::SC_MINIMIZE:
      CallSaved(Message);
      if (parentUpdating) RefreshMDIMainForm();
      if (m_systemMenu) m_systemMenu->UpdateSystemMenuItems(true);
      m_titleCache.reset();
      m_skinData->BGChanged = true;
      RefreshMDIMainForm();
      return;
    case win::SC_MAXIMIZE:
      g_lastActiveProvider = this;
      BeginFormUpdate(true);
      CallSaved(Message);
      EndFormUpdate(true);
      win::RedrawWindow(m_form->Handle(), nullptr, nullptr,
                        win::RDW_INTERNALPAINT | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
      if (withMDIForm) RefreshMDIMainForm();
      if (m_systemMenu) m_systemMenu->UpdateSystemMenuItems(true);
      return;
    case win::SC_KEYMENU:
      if (parent) parent->m_skinData->EndUpdate();
      return;
    default:
      CallSaved(Message);
      if (parent) parent->m_skinData->EndUpdate();
      return;
  }
}

void TsSkinProvider::AfterMDIFormSysCommand(win::WPARAM Command) {
  if (Command != win::SC_MINIMIZE && Command != win::SC_MAXIMIZE && Command != win::SC_RESTORE) return;
  if (TsSkinProvider* parent = g_mdiSkinProvider) {
    parent->m_skinData->BGChanged = true;
    parent->m_menuLineCount = -1;
    if (parent->m_form && parent->m_form->HandleAllocated())
      win::SendMessageA(parent->m_form->Handle(), win::WM_NCPAINT, 0, 0);
  }
}

}  // namespace skin
