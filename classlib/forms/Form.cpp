/*
 * Carries a form through its life: builds its window from the style properties, shows and places
 * it, tracks its focused control, and closes it either directly or out of a modal loop. Most
 * setters store their value and act on the window only when there is one; CreateParams, CreateWnd
 * and ShowingChanged use the stored values later. WndProc turns window messages into calls such as
 * Close, Activated and ShowingChanged. The m_formState bits mark phases that change what other
 * methods do: fsModal makes Close merely set a result, fsCreating keeps SetFormStyle from showing
 * an MDI child early. The description and OnCreate wait for AfterConstruction, so that must follow
 * the constructor.
 */
#include "classlib/forms/Form.h"

#include "classlib/Exceptions.h"
#include "classlib/actnlist/ActionList.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormDescription.h"
#include "classlib/forms/Screen.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"

namespace cl {

namespace {
int ShowCommandOf(TWindowState state) {
  switch (state) {
    case wsMinimized: return win::SW_SHOWMINIMIZED;
    case wsMaximized: return win::SW_SHOWMAXIMIZED;
    default: return win::SW_SHOWNORMAL;
  }
}
// Whether control, on form, can take the focus once the form shows: the form itself may still be hidden.
bool CanFocusOn(const TControl* control, const TCustomForm* form) {
  for (; control && control != form; control = control->Parent())
    if (!control->Visible() || !control->Enabled()) return false;
  // For a control that is not on this form the walk ends on null, so it is refused.
  return control == form;
}
}  // namespace

// Climbs to the topmost parent and answers null when that is not a form, as for a control that has
// no parent yet. For a form placed inside another one the answer is the outer form.
TCustomForm* GetParentForm(TControl* control) {
  if (!control) return nullptr;
  while (control->Parent()) control = control->Parent();
  return dynamic_cast<TCustomForm*>(control);
}

TCustomForm::TCustomForm(TComponent* owner, const TFormDescription* description)
    : TScrollingWinControl(owner), m_description(description), m_canvas(std::make_unique<TControlCanvas>(this)) {
  // Stays set until AfterConstruction has applied the description.
  m_formState |= fsCreating;
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
  SetControlState(ControlState() | csCustomPaint);
  SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  if (Screen) Screen->RemoveForm(this);
}

// The description is applied here because the fields of a derived form do not exist yet while the
// base constructor runs. fsCreating is cleared before DoCreate, so a create handler that changes
// the style to fsMDIChild shows the form at once.
void TCustomForm::AfterConstruction() {
  TScrollingWinControl::AfterConstruction();
  if (m_description) m_description->ApplyTo(*this);
  m_formState &= ~fsCreating;
  DoCreate();
  // MDI children are shown as soon as they are made.
  if (m_formStyle == fsMDIChild) SetVisible(true);
}

void TCustomForm::BeforeDestruction() {
  TScrollingWinControl::BeforeDestruction();
  // Hidden before OnDestroy runs; an MDI child keeps its window until after that event instead.
  if (m_formStyle != fsMDIChild && Visible()) Hide();
  DoDestroy();
  // An MDI child leaves the MDI form while it is still whole: the next child is activated and its
  // menu merged now, not from the window's destruction deep in the destructor.
  if (m_formStyle == fsMDIChild) DestroyHandle();
}

void TCustomForm::DoCreate() {
  try {
    CallEvent(OnCreate, this);
  } catch (...) {
    // A failing create handler is reported; the form is made all the same.
    if (!Application) throw;
    Application->HandleException(this);
  }
}

// As in DoCreate, a failing handler is reported and does not stop the work: BeforeDestruction
// still goes on to an MDI child's window.
void TCustomForm::DoDestroy() {
  try {
    CallEvent(OnDestroy, this);
  } catch (...) {
    if (!Application) throw;
    Application->HandleException(this);
  }
}

// The caller puts its default into action beforehand and acts on what is there afterwards, so
// without a handler the default stands.
void TCustomForm::DoClose(TCloseAction& action) { CallEvent(OnClose, this, action); }
void TCustomForm::DoShow() { CallEvent(OnShow, this); }
void TCustomForm::DoHide() { CallEvent(OnHide, this); }

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // Zero means that no size is waiting.
  if (m_pendingClientWidth > 0) TControl::SetClientWidth(m_pendingClientWidth);
  if (m_pendingClientHeight > 0) TControl::SetClientHeight(m_pendingClientHeight);
  m_pendingClientWidth = m_pendingClientHeight = 0;
  if (m_activeControl) {
    TWinControl* control = m_activeControl;
    // Cleared first, as SetActiveControl returns early when given the control already noted. A
    // control that cannot take the focus is dropped here, where SetActiveControl might throw;
    // Activated then looks for another.
    m_activeControl = nullptr;
    if (control->CanFocus()) SetActiveControl(control);
  }
  if (Visible()) UpdateControlState();
}

void TCustomForm::SetClientWidth(int value) {
  // While streaming the client size waits for Loaded, when the window's frame is known.
  if (HasState(csLoading))
    m_pendingClientWidth = value;
  else
    TControl::SetClientWidth(value);
}

void TCustomForm::SetClientHeight(int value) {
  if (HasState(csLoading))
    m_pendingClientHeight = value;
  else
    TControl::SetClientHeight(value);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == m_borderStyle) return;
  m_borderStyle = style;
  // While loading, the style is only stored; CreateParams reads it when the window is made.
  if (!HasState(csLoading)) RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  if (icons == m_borderIcons) return;
  m_borderIcons = icons;
  if (!HasState(csLoading)) RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  if (style == m_formStyle) return;
  // Read before m_formStyle is overwritten, as the last step compares old and new.
  const bool wasOnTop = m_formStyle == fsStayOnTop;
  // Leaving an MDI style counts as much as taking one.
  const bool mdiChange =
      style == fsMDIForm || style == fsMDIChild || m_formStyle == fsMDIForm || m_formStyle == fsMDIChild;
  m_formStyle = style;
  // An MDI form needs its client window, an MDI child a window inside it: both are made anew.
  if (mdiChange && HandleAllocated()) RecreateWnd();
  if (style == fsMDIChild && !(m_formState & fsCreating) && !HasState(csLoading)) SetVisible(true);
  // Only a change into or out of fsStayOnTop moves the window. Going from fsStayOnTop to
  // fsMDIForm, for example, recreates it and then puts it at HWND_NOTOPMOST.
  if (HandleAllocated() && wasOnTop != (style == fsStayOnTop))
    win::SetWindowPos(Handle(), style == fsStayOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

// For a hidden form the state is only noted, and ShowingChanged shows the window with it.
void TCustomForm::SetWindowState(TWindowState state) {
  if (state == m_windowState) return;
  m_windowState = state;
  if (HandleAllocated() && IsShowing()) win::ShowWindow(Handle(), ShowCommandOf(state));
}

void TCustomForm::SetIcon(win::HICON icon) {
  m_icon = icon;
  if (HandleAllocated())
    win::SendMessageA(Handle(), win::WM_SETICON, win::ICON_BIG, reinterpret_cast<win::LPARAM>(icon));
}

void TCustomForm::SetMenuHandle(win::HMENU menu) {
  // The same handle again was filled anew: the bar shows it again as well.
  m_menu = menu;
  // An MDI child has no menu bar: its menu shows in the MDI form's while it is active.
  if (m_formStyle == fsMDIChild || !HandleAllocated()) return;
  // The bar of an MDI form may be showing the active child's menu too, so it is not simply
  // replaced.
  if (m_clientHandle)
    RefreshMDIMenu();
  else
    win::SetMenu(Handle(), menu);
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  using namespace win;
  // The form is a top-level window, not a child; WndParent then means its owner.
  params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP);
  if (!params.WndParent && Application) params.WndParent = Application->Handle();
  params.WindowClass.style = CS_DBLCLKS;
  params.Menu = m_menu;
  TBorderIcons icons = m_borderIcons;
  switch (m_borderStyle) {
    case bsNone:
      params.Style |= WS_POPUP;
      icons = 0;
      break;
    case bsSingle:
    case bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      params.Style |= WS_POPUP | WS_CAPTION;
      params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      // Minimise and maximise are masked out. With biSystemMenu, biMinimize and biHelp set, a
      // dialog gets WS_SYSMENU and WS_EX_CONTEXTHELP but no minimise box.
      icons &= biSystemMenu | biHelp;
      break;
  }
  if (m_borderStyle == bsToolWindow || m_borderStyle == bsSizeToolWin) {
    params.ExStyle |= WS_EX_TOOLWINDOW;
    icons &= biSystemMenu;
  }
  // The other buttons depend on the system menu: without biSystemMenu, biMinimize and biMaximize
  // have no effect.
  if (icons & biSystemMenu) {
    params.Style |= WS_SYSMENU;
    if (icons & biMinimize) params.Style |= WS_MINIMIZEBOX;
    if (icons & biMaximize) params.Style |= WS_MAXIMIZEBOX;
    if ((icons & biHelp) && m_borderStyle == bsDialog) params.ExStyle |= WS_EX_CONTEXTHELP;
  }
  if (m_formStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
  if (m_formStyle == fsMDIChild) MDIChildParams(params);
}

void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  // The client window lies inside the form's window, so that must exist first.
  if (m_formStyle == fsMDIForm) CreateMDIClient();
  // A new window knows nothing of an icon set earlier, so it is sent again each time.
  if (m_icon) win::SendMessageA(Handle(), win::WM_SETICON, win::ICON_BIG, reinterpret_cast<win::LPARAM>(m_icon));
}

void TCustomForm::DestroyWnd() {
  TWinControl::DestroyWnd();
  m_clientHandle = nullptr;  // went with the form's window
}

void TCustomForm::PaintWindow(win::HDC dc) {
  TCanvasPaintScope scope(*m_canvas, dc);
  CallEvent(OnPaint, this);
}

void TCustomForm::PlaceOnFirstShow() {
  // Leaves m_position as it is, so the form is still placed when it is first shown unmaximised.
  if (m_windowState == wsMaximized) return;
  const TCustomForm* around = nullptr;
  switch (m_position) {
    case poMainFormCenter:
      if (Application && Application->MainForm() != this) around = Application->MainForm();
      break;
    // An owner that is not a form gives null, and the form is centred on the screen instead.
    case poOwnerFormCenter: around = dynamic_cast<const TCustomForm*>(Owner()); break;
    case poScreenCenter:
    case poDesktopCenter: break;
    default: return;
  }
  int x = 0, y = 0;
  if (around) {
    // With the other form at Left 100 and 800 wide, a form 320 wide goes to 100 + 480 / 2 = 340.
    x = around->Left() + (around->Width() - Width()) / 2;
    y = around->Top() + (around->Height() - Height()) / 2;
  } else if (Screen) {
    x = (Screen->Width() - Width()) / 2;
    y = (Screen->Height() - Height()) / 2;
  }
  // A form larger than the screen would start off its edge: 1200 wide on 1024 gives -88, which
  // becomes 0 and keeps the caption's left end in reach.
  SetBounds(std::max(x, 0), std::max(y, 0), Width(), Height());
  // Only the first showing places the form; afterwards it stays where the user put it.
  m_position = poDesigned;
}

void TCustomForm::ShowingChanged() {
  if (IsShowing()) {
    m_formState |= fsShowing;
    // Clears the bit even when OnShow throws.
    const win::ScopeGuard shown([this] { m_formState &= ~fsShowing; });
    // OnShow comes before placing, so a size set in the handler counts for the centring, and both
    // come before ShowWindow, so the form does not jump on the screen.
    DoShow();
    PlaceOnFirstShow();
    win::ShowWindow(Handle(), ShowCommandOf(m_windowState));
  } else {
    DoHide();
    if (HandleAllocated()) win::ShowWindow(Handle(), win::SW_HIDE);
  }
  if (Application) Application->UpdateVisible();
}

// On deactivation m_activeControl is kept, so the focus returns to the same control when the form
// is activated again.
void TCustomForm::Activated(bool active) {
  m_active = active;
  if (!active) {
    CallEvent(OnDeactivate, this);
    return;
  }
  if (Screen) Screen->SetActiveForm(this);
  m_formState |= fsActivated;
  if (!m_activeControl) m_activeControl = FindNextControl(nullptr, true, true, false);
  if (m_activeControl && m_activeControl->CanFocus()) win::SetFocus(m_activeControl->Handle());
  CallEvent(OnActivate, this);
}

// Throws before anything changes. On an inactive form the control is only noted, and Activated
// gives it the focus later. Null clears the note without moving the focus.
void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == m_activeControl) return;
  if (control && !CanFocusOn(control, this)) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  m_activeControl = control;
  if (control && m_active && !HasState(csLoading)) control->SetFocus();
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
  if (control == m_focusedControl) return true;
  TWinControl* old = m_focusedControl;
  // Stored before the messages go out, so a handler that asks for the same control again returns
  // at once.
  m_focusedControl = control;
  // When the form itself has the focus, the last active control stays remembered.
  if (control != this) m_activeControl = control;
  if (old) old->Perform(CM_EXIT, 0, 0);
  if (control) control->Perform(CM_ENTER, 0, 0);
  if (Screen) {
    Screen->SetActiveForm(this);
    Screen->SetActiveControl(control);
  }
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(control));
  return true;
}

// Forgets the control together with what it contains, so a panel takes the edit inside it along.
// No CM_EXIT is sent. control must not be null.
void TCustomForm::DefocusControl(TWinControl* control) {
  if (m_activeControl && control->ContainsControl(m_activeControl)) m_activeControl = nullptr;
  if (m_focusedControl && control->ContainsControl(m_focusedControl)) m_focusedControl = nullptr;
  if (Screen && Screen->ActiveControl() && control->ContainsControl(Screen->ActiveControl()))
    Screen->SetActiveControl(nullptr);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove) {
    // The component is going away, so the pointers are just dropped, with no exit message to it.
    if (component == m_activeControl) m_activeControl = nullptr;
    if (component == m_focusedControl) m_focusedControl = nullptr;
    if (component == static_cast<TComponent*>(m_windowMenu)) m_windowMenu = nullptr;
  }
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  CallEvent(OnCloseQuery, this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  // Only the result is set here; the loop in ShowModal sees it and calls CloseModal, which asks
  // CloseQuery. Asking here as well would put the question twice.
  if (m_formState & fsModal) {
    m_modalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // An MDI child is minimised if it has that button and otherwise stays open; other forms hide.
  // OnClose may choose differently.
  TCloseAction action = m_formStyle == fsMDIChild ? ((m_borderIcons & biMinimize) ? caMinimize : caNone) : caHide;
  DoClose(action);
  if (action == caNone) return;
  // For the main form every action except caNone ends the program, caHide and caMinimize included.
  if (Application && Application->MainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

// Posted rather than done at once, so the handler that asked for it can finish while the form
// still exists.
void TCustomForm::Release() { win::PostMessageA(Handle(), CM_RELEASE, 0, 0); }

// A refusal, from OnCloseQuery or by caNone from OnClose, sets the result back to mrNone, which
// keeps the loop in ShowModal going. caHide needs nothing here, as ShowModal hides the form
// itself.
void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    m_modalResult = mrNone;
  else if (action == caFree)
    Release();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || (m_formState & fsModal)) throw EInvalidOperation("Cannot make a visible window modal");
  if (!Application) throw EInvalidOperation("A modal form needs the application");
  // A control still holding the mouse would otherwise go on receiving its messages.
  win::ReleaseCapture();
  const win::HWND activeBefore = win::GetActiveWindow();
  // The user answers with the normal cursor, whatever the program was showing.
  const TCursor cursorBefore = Screen ? Screen->Cursor() : crDefault;
  if (Screen) Screen->SetCursor(crDefault);
  // Every other visible form waits while this one is up.
  std::vector<win::HWND> disabled;
  bool besideStayOnTop = false;
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (form == this || !form->HandleAllocated() || !win::IsWindowVisible(form->Handle())) continue;
    besideStayOnTop |= form->FormStyle() == fsStayOnTop;
    // Only windows disabled here are noted, so nesting works: if A shows B and B shows C, C
    // disables just B, and closing C enables B while A goes on waiting for B.
    if (win::IsWindowEnabled(form->Handle())) {
      win::EnableWindow(form->Handle(), win::FALSE);
      disabled.push_back(form->Handle());
    }
  }
  // What waits for an answer must not hide behind a stay-on-top form of the program.
  const bool raised = besideStayOnTop && m_formStyle != fsStayOnTop;
  constexpr win::UINT kZOrderOnly = win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE;
  if (raised) win::SetWindowPos(Handle(), win::HWND_TOPMOST, 0, 0, 0, 0, kZOrderOnly);
  m_formState |= fsModal;
  m_modalResult = mrNone;
  {
    // Runs after Hide and also when something in the loop throws, so the other forms are enabled
    // again either way. Enabling comes before activation because activeBefore may be one of them;
    // it may also have been destroyed meanwhile, hence IsWindow.
    const win::ScopeGuard finish([&] {
      m_formState &= ~fsModal;
      if (raised && HandleAllocated()) win::SetWindowPos(Handle(), win::HWND_NOTOPMOST, 0, 0, 0, 0, kZOrderOnly);
      for (win::HWND hwnd : disabled) win::EnableWindow(hwnd, win::TRUE);
      if (activeBefore && win::IsWindow(activeBefore)) win::SetActiveWindow(activeBefore);
      if (Screen) Screen->SetCursor(cursorBefore);
    });
    Show();
    win::SetActiveWindow(Handle());
    // A handler ends the loop by setting m_modalResult, but CloseModal may take that back. When
    // the program is terminating the result is mrCancel and CloseQuery is not asked.
    while (m_modalResult == mrNone) {
      Application->HandleMessage();
      if (Application->Terminated())
        m_modalResult = mrCancel;
      else if (m_modalResult != mrNone)
        CloseModal();
    }
    Hide();
  }
  return m_modalResult;
}

void TCustomForm::WndProc(TMessage& message) {
  using namespace win;
  if (m_mainMenu && m_mainMenu->DispatchBarMessage(message)) return;
  switch (message.Msg) {
    // Not passed on, since the default handling would destroy the window whatever CloseQuery says.
    case WM_CLOSE: Close(); return;
    // The system uses the low four bits of WParam itself, so they are masked off before comparing.
    case WM_SYSCOMMAND:
      // The main form's minimise stands for the whole program.
      if ((message.WParam & 0xFFF0) == SC_MINIMIZE && Application && Application->MainForm() == this) {
        Application->WndProc(message);
        return;
      }
      break;
    case WM_ACTIVATE:
      // The default handling puts the focus on the form's window, so Activated must come after it
      // to move the focus on to the control.
      TScrollingWinControl::WndProc(message);
      Activated(LOWORD(message.WParam) != WA_INACTIVE);
      return;
    // Keeps m_windowState in step when the user changes the window; otherwise SetWindowState would
    // compare with an outdated state and might do nothing.
    case WM_SIZE:
      switch (message.WParam) {
        case SIZE_MINIMIZED: m_windowState = wsMinimized; break;
        case SIZE_MAXIMIZED: m_windowState = wsMaximized; break;
        case SIZE_RESTORED: m_windowState = wsNormal; break;
        default: break;
      }
      break;
    case WM_MDIACTIVATE:
      TWinControl::WndProc(message);
      if (m_formStyle == fsMDIChild) MDIActivated(message);
      return;
    case CM_SHOWINGCHANGED: ShowingChanged(); return;
    case CM_RELEASE:
      // The owner frees the form; nothing of it may be touched afterwards.
      if (Owner()) Owner()->RemoveComponent(this);
      return;
    case CM_DIALOGKEY:
      if (message.WParam == VK_TAB) {
        // The high bit of GetKeyState means the key is down: Tab goes forward, Shift+Tab back.
        SelectNext(m_activeControl, (GetKeyState(static_cast<int>(VK_SHIFT)) & 0x8000) == 0, true);
        message.Result = 1;
        return;
      }
      break;
    default: break;
  }
  TScrollingWinControl::WndProc(message);
}

// Asks the main menu first, then the action lists and popup menus the form owns directly, in
// component order. The first to take the shortcut ends the search.
bool TCustomForm::IsShortCut(TShortCut shortCut) {
  if (m_mainMenu && m_mainMenu->IsShortCut(shortCut)) return true;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    if (auto* list = dynamic_cast<TActionList*>(component); list && list->IsShortCut(shortCut)) return true;
    if (auto* popup = dynamic_cast<TPopupMenu*>(component); popup && popup->IsShortCut(shortCut)) return true;
  }
  return false;
}

}  // namespace cl
