// The multiple-document side of TCustomForm: the MDI form's client window, its children and the
// merging of the active child's menu into the form's menu bar.
#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/Screen.h"
#include "classlib/menus/MainMenu.h"
#include "platform/Api.h"

namespace cl {

namespace {
// Commands of the children listed in the Window menu start here, above the menus' own commands.
constexpr win::UINT kFirstMDIChildCommand = 0xFF00;

// Walks the client's direct child windows from the top of the z-order down, which is why the
// active child comes first. Windows that belong to no fsMDIChild form are skipped. Without a
// client the list is empty, so MDIChildCount gives 0 on a form that is no MDI form.
std::vector<TCustomForm*> ChildForms(win::HWND client) {
  std::vector<TCustomForm*> forms;
  if (!client) return forms;
  for (win::HWND h = win::GetWindow(client, win::GW_CHILD); h; h = win::GetWindow(h, win::GW_HWNDNEXT))
    if (auto* form = dynamic_cast<TCustomForm*>(FindControl(h)); form && form->FormStyle() == fsMDIChild)
      forms.push_back(form);
  return forms;
}
}  // namespace

// The first fsMDIForm in Screen's list is taken as the parent. The null check on Screen covers
// calls made while no screen object exists.
TCustomForm* TCustomForm::MDIParentForm() {
  for (int i = 0; Screen && i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->FormStyle() == fsMDIForm) return Screen->Forms(i);
  return nullptr;
}

void TCustomForm::CreateMDIClient() {
  // The client numbers the listed children upwards from this command: the first gets 0xFF00, the
  // second 0xFF01. The menus' own commands have to stay below that range.
  win::CLIENTCREATESTRUCT ccs{m_windowMenu ? m_windowMenu->Handle() : nullptr, kFirstMDIChildCommand};
  win::RECT r{0, 0, 0, 0};
  win::GetClientRect(Handle(), &r);
  // Starts out covering the whole client area; AlignControls later shrinks it to the free part.
  // MDIS_ALLCHILDSTYLES makes the client respect the style bits a child asks for instead of
  // forcing its default set.
  m_clientHandle = win::CreateWindowExW(
      win::WS_EX_CLIENTEDGE, win::kMdiClientClass, nullptr,
      win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS | win::MDIS_ALLCHILDSTYLES, 0, 0,
      r.right, r.bottom, Handle(), nullptr, nullptr, &ccs);
  if (!m_clientHandle) throw EInvalidOperation("Error creating window");
}

void TCustomForm::MDIChildParams(TCreateParams& params) const {
  TCustomForm* parent = MDIParentForm();
  if (!parent) throw EInvalidOperation(SNoMDIForm);
  // The client window is created inside the parent's window, so ClientHandle is null until the
  // parent has a handle. Reading it before this call could leave the child without a parent
  // window.
  parent->HandleNeeded();
  using namespace win;
  params.WndParent = parent->ClientHandle();
  // WS_POPUP has to go because it cannot be combined with WS_CHILD.
  params.Style =
      (params.Style & ~(WS_POPUP | WS_VISIBLE | WS_BORDER)) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION;
  params.ExStyle = (params.ExStyle & ~WS_EX_DLGMODALFRAME) | WS_EX_MDICHILD;
  // A WS_CHILD window cannot carry a menu bar; the child's menu is shown through MergeChildMenu in
  // the parent's bar instead.
  params.Menu = nullptr;
  // MDI children need this default procedure, since it works with the client on activation,
  // maximizing and the system menu keys.
  params.WindowClass.lpfnWndProc = DefMDIChildProcA;
}

// An MDI child is created by asking the client with WM_MDICREATE, so that the client enters it in
// its bookkeeping and in the Window menu.
win::HWND TCustomForm::MakeWindow(const TCreateParams& params) {
  if (m_formStyle != fsMDIChild) return TScrollingWinControl::MakeWindow(params);
  win::MDICREATESTRUCTA cs;
  cs.szClass = params.WinClassName.c_str();
  cs.szTitle = params.Caption.c_str();
  cs.x = params.X;
  cs.y = params.Y;
  cs.cx = params.Width;
  cs.cy = params.Height;
  cs.style = params.Style;
  cs.lParam = reinterpret_cast<win::LPARAM>(params.Param);
  // Set before the send, because the new window already receives messages while SendMessageA is
  // still running.
  m_formState |= fsCreatedMDIChild;
  return reinterpret_cast<win::HWND>(
      win::SendMessageA(params.WndParent, win::WM_MDICREATE, 0, reinterpret_cast<win::LPARAM>(&cs)));
}

// The base class goes first, as it cuts the aligned controls out of rect. With a 400 by 300 area
// and a top-aligned bar 30 high, rect ends as (0, 30, 400, 300) and the client becomes 400 by 270.
void TCustomForm::AlignControls(TControl* control, TRect& rect) {
  TScrollingWinControl::AlignControls(control, rect);
  // The client window takes what the aligned controls leave.
  if (m_clientHandle)
    win::SetWindowPos(m_clientHandle, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void TCustomForm::DefaultHandler(TMessage& message) {
  // Until the client exists the form is handled like an ordinary window, which covers the messages
  // sent during its creation.
  if (m_formStyle != fsMDIForm || !m_clientHandle || !HandleAllocated())
    return TScrollingWinControl::DefaultHandler(message);
  // AlignControls places the client; the frame procedure would lay it over the aligned controls.
  if (message.Msg == win::WM_SIZE)
    message.Result = win::DefWindowProcA(Handle(), message.Msg, message.WParam, message.LParam);
  else
    message.Result = win::DefFrameProcA(Handle(), m_clientHandle, message.Msg, message.WParam, message.LParam);
}

int TCustomForm::MDIChildCount() const { return static_cast<int>(ChildForms(m_clientHandle).size()); }

// The bounds check and the access use one snapshot of the list. An index is good only until the
// z-order changes: activating or closing a child renumbers the others.
TCustomForm* TCustomForm::MDIChildren(int index) const {
  const std::vector<TCustomForm*> forms = ChildForms(m_clientHandle);
  if (index < 0 || index >= static_cast<int>(forms.size())) throw EListError(Format(SListIndexError, {index}));
  return forms[static_cast<std::size_t>(index)];
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
  if (!m_clientHandle) return nullptr;
  const auto active = reinterpret_cast<win::HWND>(win::SendMessageA(m_clientHandle, win::WM_MDIGETACTIVE, 0, 0));
  return dynamic_cast<TCustomForm*>(FindControl(active));
}

// The form does not own the item, so it asks to be notified when the item is freed, and withdraws
// that request from the old item first.
void TCustomForm::SetWindowMenu(TMenuItem* item) {
  if (item == m_windowMenu) return;
  if (m_windowMenu) m_windowMenu->RemoveFreeNotification(this);
  m_windowMenu = item;
  if (m_windowMenu) m_windowMenu->FreeNotification(this);
  RefreshMDIMenu();
}

void TCustomForm::RefreshMDIMenu() {
  if (!m_clientHandle) return;
  // WM_MDISETMENU with a null frame menu leaves the current bar in place, so removing the bar
  // takes a separate SetMenu call.
  if (!m_menu) win::SetMenu(Handle(), nullptr);
  win::SendMessageA(m_clientHandle, win::WM_MDISETMENU, reinterpret_cast<win::WPARAM>(m_menu),
                    reinterpret_cast<win::LPARAM>(m_windowMenu ? m_windowMenu->Handle() : nullptr));
}

void TCustomForm::MergeChildMenu(TCustomForm* child) {
  if (m_mainMenu) m_mainMenu->Merge(child ? child->Menu() : nullptr);
}

// Windows sends this to both children in a switch, with the newly active window in LParam. Going
// from A to B, A sees B's handle and leaves the menu alone, while B sees its own and merges. When
// the last child closes, LParam is 0 and the parent returns to its own menu.
void TCustomForm::MDIActivated(const TMessage& message) {
  TCustomForm* parent = MDIParentForm();
  const bool activated = reinterpret_cast<win::HWND>(message.LParam) == Handle();
  if (activated && parent)
    parent->MergeChildMenu(this);
  else if (!message.LParam && parent)
    parent->MergeChildMenu(nullptr);
  Activated(activated);
}

void TCustomForm::Cascade() {
  if (m_clientHandle) win::SendMessageA(m_clientHandle, win::WM_MDICASCADE, 0, 0);
}

void TCustomForm::Tile() {
  const win::WPARAM how = m_tileMode == tbHorizontal ? win::MDITILE_HORIZONTAL : win::MDITILE_VERTICAL;
  if (m_clientHandle) win::SendMessageA(m_clientHandle, win::WM_MDITILE, how, 0);
}

void TCustomForm::ArrangeIcons() {
  if (m_clientHandle) win::SendMessageA(m_clientHandle, win::WM_MDIICONARRANGE, 0, 0);
}

// A zero WPARAM means starting from the active child. LPARAM gives the direction: 0 here, 1 in
// Previous.
void TCustomForm::Next() {
  if (m_clientHandle) win::SendMessageA(m_clientHandle, win::WM_MDINEXT, 0, 0);
}

void TCustomForm::Previous() {
  if (m_clientHandle) win::SendMessageA(m_clientHandle, win::WM_MDINEXT, 0, 1);
}

}  // namespace cl
