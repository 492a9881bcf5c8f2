/*
 * Binds a control to a system window and carries the window's life, messages, children, focus,
 * layout and painting. Windows are made on demand, parents first; the first message of a new
 * window ties it to the control named by CreationControl, and later ones find the control through
 * the window. From there a message runs through MainWndProc and WndProc, then TControl's handling
 * or, by DefaultHandler, the procedure the window class had before. Messages children send to
 * their parent are reflected back to them as CN_ messages. m_handle, m_showing and the child lists
 * are the shared state, so the order in which they change matters throughout.
 */
#include "classlib/controls/WinControl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/Screen.h"
#include "classlib/graphics/GdiHandle.h"
#include "classlib/graphics/MemoryDC.h"
#include "classlib/menus/ShortCuts.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/window/WindowOwned.h"

namespace cl {

namespace {

// The colours a child edit or list asks its parent for: the control's own, not the system's window
// colours.
void AnswerCtlColor(TWinControl& control, TMessage& message) {
  // The system fills the background with the brush returned here. The control keeps owning it, so
  // the handle must not be deleted by the receiver.
  const auto dc = reinterpret_cast<win::HDC>(message.WParam);
  win::SetTextColor(dc, static_cast<win::COLORREF>(ColorToRGB(control.Font()->Color())));
  win::SetBkColor(dc, static_cast<win::COLORREF>(ColorToRGB(control.Brush()->Color())));
  message.Result = reinterpret_cast<win::LRESULT>(control.Brush()->Handle());
}

// The control a window is bound to, kept on the window so that the binding goes with it.
struct BoundControl {
  TWinControl* control;
};

// The dialog code that says a control keeps a key for itself; 0 for keys no dialog takes.
win::LRESULT DialogCodeForKey(win::WPARAM key) {
  switch (key) {
    case win::VK_TAB: return win::DLGC_WANTTAB;
    case win::VK_LEFT:
    case win::VK_RIGHT:
    case win::VK_UP:
    case win::VK_DOWN: return win::DLGC_WANTARROWS;
    case win::VK_RETURN:
    case win::VK_ESCAPE:
    case win::VK_CANCEL: return win::DLGC_WANTALLKEYS;
    default: return 0;
  }
}

// The wheel is left out because its coordinates are relative to the screen, while
// IsControlMouseMsg reads client coordinates.
bool IsMouseClientMessage(win::UINT msg) {
  return msg >= win::WM_MOUSEFIRST && msg <= win::WM_MOUSELAST && msg != win::WM_MOUSEWHEEL;
}

// Keeps the order of the remaining entries, which is also the stacking or tab order. An item that
// is not in the list changes nothing.
template <typename T>
void EraseFrom(std::vector<T*>& list, const TControl* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// Returned by reference so that TCreationScope can set it and put it back. It is null while no
// window is being made.
TWinControl*& CreationControl() {
  static TWinControl* control = nullptr;
  return control;
}

TWinControl* FindControl(win::HWND hwnd) {
  const auto bound = win::FindWindowOwned<BoundControl>(hwnd);
  return bound ? bound->control : nullptr;
}

// The system names the window under the point, which may belong to no control, such as an inner
// window of a standard control; climbing through the parents finds the control around it. The
// point is in screen coordinates and is converted before the children are searched.
TControl* FindDragTarget(TPoint pos, bool allowDisabled) {
  win::HWND hwnd = win::WindowFromPoint(pos);
  TWinControl* window = nullptr;
  while (hwnd && !(window = FindControl(hwnd))) hwnd = win::GetParent(hwnd);
  if (!window) return nullptr;
  if (TControl* child = window->ControlAtPos(window->ScreenToClient(pos), allowDisabled)) return child;
  return window;
}

// The outer control is remembered because making one window can make another. When the inner scope
// ends, the outer control is again the one being created.
TCreationScope::TCreationScope(TWinControl& control) : m_outer(std::exchange(CreationControl(), &control)) {}

TCreationScope::~TCreationScope() { CreationControl() = m_outer; }

win::LRESULT TWinControl::ReceiveMessage(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp,
                                         win::WNDPROC withoutControl) {
  TWinControl* control = FindControl(hwnd);
  if (!control) {
    control = CreationControl();
    // Other windows made while the control's own exists already (by a hook, or from its
    // WM_CREATE) belong to no control.
    if (!control || control->m_handle) return withoutControl(hwnd, msg, wp, lp);
    // Set at the first message because CreateWindowExA sends several before it returns, and their
    // handlers already use the handle.
    control->m_handle = hwnd;
    win::AttachToWindow(hwnd, std::make_shared<BoundControl>(BoundControl{control}));
  }
  TMessage message{msg, wp, lp, 0};
  // The control may be freed while it handles the message (a released form): touch it no more.
  control->MainWndProc(message);
  // The record lies on this function's stack, so it can still be read when the control is gone.
  return message.Result;
}

win::LRESULT ClassLibWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  return TWinControl::ReceiveMessage(hwnd, msg, wp, lp, win::DefWindowProcA);
}

// Differs from ClassLibWindowProc only in where messages go that belong to no control: to the
// dialog procedure's defaults.
win::LRESULT ClassLibDialogProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  return TWinControl::ReceiveMessage(hwnd, msg, wp, lp, win::DefDlgProcA);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner), m_brush(std::make_unique<TBrush>()) {
  // The brush follows Color by hand; CMColorChanged repeats this at each later change.
  m_brush->SetColor(Color());
}

// The form is told first, while the parent chain still leads to it, and the window is destroyed
// before the children are let go. Each round of the loop takes the last child; both branches must
// take it off this control's lists, or the loop would not end.
TWinControl::~TWinControl() {
  if (Parent())
    if (TWinControl* form = GetParentForm(this)) form->DefocusControl(this);
  if (m_handle) {
    SetControlState(ControlState() | csDestroyingHandle);
    win::DestroyWindow(m_handle);
  }
  while (ControlCount() > 0) {
    TControl* child = Controls(ControlCount() - 1);
    if (child->Owner()) {
      child->Owner()->RemoveComponent(child);  // frees it
    } else {
      child->SetParent(nullptr);
    }
  }
}

win::HWND TWinControl::Handle() {
  HandleNeeded();
  return m_handle;
}

// The parent's window comes first because a child window cannot be made without it. Asking any
// control for its Handle can therefore create the windows of its whole chain of parents.
void TWinControl::HandleNeeded() {
  if (m_handle) return;
  if (Parent()) Parent()->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateHandle() {
  if (m_handle) return;
  // Throws if no window comes out of it, so the steps below can rely on m_handle.
  CreateWnd();
  // A later control of the parent lies above an earlier one, whenever their windows are made.
  if (Parent())
    win::SetWindowPos(m_handle, Parent()->PrecedingWindow(this), 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->UpdateAnchorRules();
  Realign();
}

// The window starts hidden, as WS_VISIBLE is not set; CMShowingChanged shows it later. Only
// containers get WS_EX_CONTROLPARENT, which lets the system's dialog navigation step into their
// children.
void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = m_text;
  params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS;
  if (ControlStyle() & csAcceptsControls) {
    params.Style |= win::WS_CLIPCHILDREN;
    params.ExStyle |= win::WS_EX_CONTROLPARENT;
  }
  if (!Enabled()) params.Style |= win::WS_DISABLED;
  if (m_tabStop) params.Style |= win::WS_TABSTOP;
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  // Handle creates the parent's window if it has none yet.
  params.WndParent = Parent() ? Parent()->Handle() : m_parentWindow;
  params.WindowClass.style = win::CS_VREDRAW | win::CS_HREDRAW | win::CS_DBLCLKS;
  // CreateWnd keeps this as the default procedure, and PaintWindow compares with it to tell
  // whether a standard class was copied.
  params.WindowClass.lpfnWndProc = win::DefWindowProcA;
  params.WindowClass.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
  params.WinClassName = ClassName();
}

// Takes over a system class, including its window procedure, which then becomes the control's
// default handling. If the class is not known, params stay as they were.
void TWinControl::CreateSubClass(TCreateParams& params, const char* standardClassName) {
  const win::UINT keep = win::CS_VREDRAW | win::CS_HREDRAW | win::CS_DBLCLKS;
  win::WNDCLASSA standard;
  if (!win::GetClassInfoA(nullptr, standardClassName, &standard)) return;
  const win::UINT style = params.WindowClass.style;
  params.WindowClass = standard;
  // Only the redraw and double-click bits come from the control. With 0x4088 from the standard
  // class and 0x0B from the control, the first part gives 0x4080 and the result is 0x408B.
  params.WindowClass.style = (standard.style & ~keep) | (style & keep);
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & win::WS_CHILD) && !params.WndParent)
    throw EInvalidOperation(Format("Control '%s' has no parent window", {Name()}));
  // Must be set before the window is made, since messages sent during creation may already end in
  // DefaultHandler.
  m_defWndProc = params.WindowClass.lpfnWndProc;
  win::WNDCLASSA registered;
  const bool exists = win::GetClassInfoA(nullptr, params.WinClassName.c_str(), &registered);
  // A class of this name with a different procedure would not bring its messages to the control,
  // so it is replaced. One that has our procedure is used again for further controls of the same
  // class.
  if (!exists || registered.lpfnWndProc != &ClassLibWindowProc) {
    if (exists) win::UnregisterClassA(params.WinClassName.c_str(), nullptr);
    win::WNDCLASSA wc = params.WindowClass;
    wc.lpfnWndProc = &ClassLibWindowProc;
    wc.hInstance = nullptr;
    wc.lpszClassName = params.WinClassName.c_str();
    if (!win::RegisterClassA(&wc)) throw EInvalidOperation("Error creating window class");
  }
  CreateWindowHandle(params);
  // The handle was stored by ReceiveMessage during creation, not returned by CreateWindowHandle.
  if (!m_handle) throw EInvalidOperation("Error creating window");
  // The system may have given the window another size or place than the one asked for.
  UpdateBounds();
  // A new window knows nothing of the control's font until it is told.
  Perform(win::WM_SETFONT, reinterpret_cast<win::WPARAM>(Font()->Handle()), 1);
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  const TCreationScope creating(*this);
  // If creation fails after the first message, ReceiveMessage has already stored a handle that is
  // no longer valid.
  if (!MakeWindow(params)) m_handle = nullptr;
}

win::HWND TWinControl::MakeWindow(const TCreateParams& params) {
  return win::CreateWindowExA(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style,
                              params.X, params.Y, params.Width, params.Height, params.WndParent, params.Menu, nullptr,
                              params.Param);
}

void TWinControl::DestroyWnd() {
  // Fetched while the window still exists, because CreateParams gives m_text to the next window as
  // its caption.
  m_text = Text();
  SetControlState(ControlState() | csDestroyingHandle);
  win::DestroyWindow(m_handle);
  SetControlState(ControlState() & ~csDestroyingHandle);
  m_handle = nullptr;
}

void TWinControl::DestroyHandle() {
  if (!m_handle) return;
  // Children go first, each through its own DestroyWnd, so that their texts are saved. Destroying
  // only this window would take theirs along without that step.
  for (TWinControl* child : m_winControls) child->DestroyHandle();
  DestroyWnd();
}

void TWinControl::RecreateWnd() {
  if (!m_handle) return;
  DestroyHandle();
  // UpdateShowing acts only on a change. With m_showing still true it would create the new window
  // but leave it hidden.
  m_showing = false;
  UpdateControlState();
}

// Graphic children come first, then the windowed ones. With 2 graphic and 3 windowed children,
// index 3 is the second windowed one. An index outside the count throws.
TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EListError(Format(SListIndexError, {index}));
  const auto i = static_cast<std::size_t>(index);
  return i < m_controls.size() ? m_controls[i] : m_winControls[i - m_controls.size()];
}

// A control contains itself; null gives false.
bool TWinControl::ContainsControl(const TControl* control) const {
  for (; control; control = control->Parent())
    if (control == this) return true;
  return false;
}

// Searches from the last child to the first, because later ones lie on top, and windowed children
// before graphic ones, because their windows cover what the parent draws. The point is in client
// coordinates. The right and bottom edges are outside: a child at Left 10 and 20 wide is hit from
// 10 to 29.
TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled, bool allowWinControls) const {
  auto hit = [&](TControl* c) {
    const TRect r = c->BoundsRect();
    return c->Visible() && (c->Enabled() || allowDisabled) && point.x >= r.left && point.x < r.right &&
           point.y >= r.top && point.y < r.bottom;
  };
  if (allowWinControls)
    for (auto it = m_winControls.rbegin(); it != m_winControls.rend(); ++it)
      if (hit(*it)) return *it;
  for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
    if (hit(*it)) return *it;
  return nullptr;
}

// SetWindowPos puts a window directly below the one given. With siblings A, B and C, where A and C
// have windows and B gets one now, the answer is C, so B lands between them. With no later window,
// B goes to the top.
win::HWND TWinControl::PrecedingWindow(const TWinControl* Control) const {
  auto it = std::find(m_winControls.begin(), m_winControls.end(), Control);
  if (it == m_winControls.end()) return win::HWND_TOP;
  for (++it; it != m_winControls.end(); ++it)
    if ((*it)->HandleAllocated()) return (*it)->m_handle;
  return win::HWND_TOP;
}

void TWinControl::InsertInLists(TControl* control) {
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    m_winControls.push_back(windowed);
    // RemoveFromLists leaves the tab list alone, so a control taken out and put back keeps its tab
    // position and must not be entered twice.
    if (std::find(m_tabList.begin(), m_tabList.end(), windowed) == m_tabList.end()) m_tabList.push_back(windowed);
  } else {
    m_controls.push_back(control);
  }
}

void TWinControl::RemoveFromLists(TControl* control) {
  EraseFrom(m_controls, control);
  EraseFrom(m_winControls, control);
}

void TWinControl::InsertControl(TControl* control) {
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<win::WPARAM>(control), 1);
  InsertInLists(control);
  // The parent must be set before the messages below, through which the child takes over its
  // parent's colour, font and hint setting.
  control->m_parent = this;
  control->UpdateAnchorRules();
  // A control still being read from a stream is not shown or aligned yet; Loaded catches up on the
  // showing.
  if (!control->HasState(csReading)) {
    control->Perform(CM_PARENTCOLORCHANGED, 0, 0);
    control->Perform(CM_PARENTFONTCHANGED, 0, 0);
    control->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
      windowed->UpdateControlState();
    else
      control->Invalidate();
    if (control->Align() != alNone) Realign();
  }
  Perform(CM_CONTROLCHANGE, reinterpret_cast<win::WPARAM>(control), 1);
}

// Runs InsertControl's steps in reverse, so the first message still finds the child in the lists
// and the last one does not. A control that belongs to another parent is left alone.
void TWinControl::RemoveControl(TControl* control) {
  if (control->m_parent != this) return;
  Perform(CM_CONTROLCHANGE, reinterpret_cast<win::WPARAM>(control), 0);
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    EraseFrom(m_tabList, control);
    // When this control is itself being destroyed, its destructor has already destroyed its
    // window, and the child windows went with it.
    if (!HasState(csDestroying)) windowed->DestroyHandle();
  } else {
    // Done while the child still has its parent, whose window shows the area to be redrawn.
    control->InvalidateControl(control->Visible(), false);
  }
  // Otherwise mouse messages would go on being sent to a control that is no longer here.
  if (GetCaptureControl() == control) SetCaptureControl(nullptr);
  RemoveFromLists(control);
  control->m_parent = nullptr;
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<win::WPARAM>(control), 0);
  if (control->Align() != alNone) Realign();
}

// Stops at the first child that leaves a result other than 0. Result must be 0 on entry, or only
// the first child would hear the message.
void TWinControl::Broadcast(TMessage& message) {
  for (int i = 0; i < ControlCount(); ++i) {
    Controls(i)->CallWindowMethod(message);
    if (message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(win::UINT msg) {
  TMessage message{msg, 0, 0, 0};
  Broadcast(message);
}

// The position in the parent's tab list, counting controls that are not tab stops as well; -1
// without a parent.
int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->m_tabList;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) return;
  auto& list = Parent()->m_tabList;
  EraseFrom(list, this);
  const int count = static_cast<int>(list.size());
  // Counted without the control itself, which has just been taken out. Moving A to 1 in A, B, C
  // gives B, A, C. A negative or too large order puts it at the end.
  const int at = order < 0 || order > count ? count : order;
  list.insert(list.begin() + at, this);
}

void TWinControl::SetTabStop(bool value) {
  if (value == m_tabStop) return;
  m_tabStop = value;
  // A window that exists has its style changed in place; one made later gets it from CreateParams.
  if (m_handle) {
    const auto style = win::GetWindowLongA(m_handle, win::GWL_STYLE);
    win::SetWindowLongA(
        m_handle, win::GWL_STYLE,
        value ? (style | static_cast<win::LONG>(win::WS_TABSTOP)) : (style & ~static_cast<win::LONG>(win::WS_TABSTOP)));
  }
  Perform(CM_TABSTOPCHANGED, 0, 0);
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> order;
  // The tab order of the whole tree below this control, depth first.
  auto collect = [&](auto&& self, const TWinControl* parent) -> void {
    for (TWinControl* child : parent->m_tabList) {
      order.push_back(child);
      self(self, child);
    }
  };
  collect(collect, this);
  if (order.empty()) return nullptr;
  const int count = static_cast<int>(order.size());
  int start = static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin());
  // If current is not in the tree, the start is chosen so that the first step lands on the first
  // control going forward, or on the last going back.
  if (start == count) start = goForward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    // Adding count before the second remainder keeps the index from being negative. With 4
    // controls, going back from 0 gives (-1 + 4) % 4 = 3.
    const int i = ((start + (goForward ? step : -step)) % count + count) % count;
    TWinControl* candidate = order[static_cast<std::size_t>(i)];
    // The search has come full circle without finding another control.
    if (candidate == current) break;
    if (checkTabStop && !candidate->TabStop()) continue;
    // With checkParent only direct children count, although the whole tree is walked.
    if (checkParent && candidate->Parent() != this) continue;
    if (candidate->CanFocus()) return candidate;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, false)) next->SetFocus();
}

// The handle is tested first because GetFocus can return null, which would equal the null handle
// of a control without a window.
bool TWinControl::Focused() const { return m_handle && win::GetFocus() == m_handle; }

// One hidden or disabled parent is enough to rule the control out.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  win::SetFocus(Handle());
}

bool TWinControl::SetFocusedControl(TWinControl*) { return true; }

// Creates the window if there is none, so callers that must not do that check m_handle first.
TRect TWinControl::ClientRect() {
  TRect r;
  win::GetClientRect(Handle(), &r);
  return r;
}

TPoint TWinControl::ClientOrigin() {
  TPoint p;
  win::ClientToScreen(Handle(), &p);
  return p;
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (left == Left() && top == Top() && width == Width() && height == Height()) return;
  if (!m_handle) {
    TControl::SetBounds(left, top, width, height);
    return;
  }
  // The window's WM_WINDOWPOSCHANGED brings the new bounds back into the control.
  win::SetWindowPos(m_handle, nullptr, left, top, width, height, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

// Copies the window's real place into the control. It calls TControl's SetBounds because the
// override here would move the window again.
void TWinControl::UpdateBounds() {
  if (!m_handle) return;
  win::RECT r;
  win::GetWindowRect(m_handle, &r);
  const win::HWND parent = win::GetParent(m_handle);
  // A child's position is relative to its parent's client area, while GetWindowRect gives screen
  // coordinates. The style is tested too because GetParent returns the owner for a popup window,
  // which keeps screen coordinates.
  if ((win::GetWindowLongA(m_handle, win::GWL_STYLE) & static_cast<win::LONG>(win::WS_CHILD)) && parent) {
    win::MapWindowPoints(nullptr, parent, reinterpret_cast<win::POINT*>(&r), 2);
  }
  const bool changed =
      r.left != Left() || r.top != Top() || r.right - r.left != Width() || r.bottom - r.top != Height();
  if (!changed) return;
  TControl::SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TWinControl::Invalidate() { Perform(CM_INVALIDATE, 0, 0); }

void TWinControl::Update() {
  if (m_handle) win::UpdateWindow(m_handle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

// A control can show only if all its parents do, so the climb ends at the first one that does not.
// At the top, a control without a parent needs a foreign parent window or a class that shows on
// its own, as ShowsWithoutParent tells.
void TWinControl::UpdateControlState() {
  const TWinControl* top = this;
  while (top->Parent()) {
    top = top->Parent();
    if (!top->IsShowing()) return;
  }
  if (top == this && !m_parentWindow && !ShowsWithoutParent()) return;
  UpdateShowing();
}

bool TWinControl::ShowsWithoutParent() const { return false; }

void TWinControl::UpdateShowing() {
  const bool show = Visible() && !(ControlState() & csReadingState) && !HasState(csLoading);
  if (show) {
    if (!m_handle) CreateHandle();
    // Children come before the change below, so they are ready when this window appears. Hiding
    // does not visit them: their windows vanish with this one and they keep their own state.
    for (std::size_t i = 0; i < m_winControls.size(); ++i) m_winControls[i]->UpdateShowing();
  }
  if (m_showing == show) return;
  m_showing = show;
  // If a handler throws, the old value returns, so the next call sees the change again and repeats
  // the message.
  win::DismissableScopeGuard undo([this, show] { m_showing = !show; });
  Perform(CM_SHOWINGCHANGED, 0, 0);
  undo.Dismiss();
}

void TWinControl::Realign() {
  // Placing children can lead back here, which m_aligning stops. The handle is tested because
  // ClientRect would otherwise create the window.
  if (m_aligning || !m_handle || HasState(csLoading)) return;
  const win::TemporaryChange aligning(m_aligning, true);
  TRect r = ClientRect();
  AlignControls(nullptr, r);
}

// Each aligned child takes its strip off rect, and the next gets what is left. In 200 by 100, a
// top child 20 high leaves 200 by 80; a left child 50 wide then gets 50 by 80, and a client child
// 150 by 80 at (50, 20). rect belongs to the caller and ends up without the strips.
void TWinControl::AlignControls(TControl*, TRect& rect) {
  // Anchored children are placed against the whole area, before the aligned ones reduce it.
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->AnchorTo(rect);
  auto placeAll = [&](TAlign align) {
    std::vector<TControl*> list;
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c->Align() == align && c->Visible()) list.push_back(c);
    }
    // The child now nearest to the edge keeps that place, and children at equal positions stay in
    // list order. For the bottom and right edges the largest far edge comes first.
    std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
      switch (align) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
        default: return false;
      }
    });
    for (TControl* c : list) {
      const int w = rect.right - rect.left, h = rect.bottom - rect.top;
      switch (align) {
        case alTop:
          c->SetBounds(rect.left, rect.top, w, c->Height());
          // Read again after SetBounds, since the control may have ended up with another height
          // than it was given.
          rect.top += c->Height();
          break;
        case alBottom:
          c->SetBounds(rect.left, rect.bottom - c->Height(), w, c->Height());
          rect.bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(rect.left, rect.top, c->Width(), h);
          rect.left += c->Width();
          break;
        case alRight:
          c->SetBounds(rect.right - c->Width(), rect.top, c->Width(), h);
          rect.right -= c->Width();
          break;
        // rect is not reduced here, so several client children all get the same area.
        case alClient: c->SetBounds(rect.left, rect.top, w, h); break;
        default: break;
      }
    }
  };
  // Top and bottom come before left and right, so they span the full width and the side children
  // fit between them.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) placeAll(align);
}

// Draws the control and its windowed children into a foreign context. The origin is moved to the
// control first, so a child's Left and Top can be passed on as they are. The saver puts origin and
// clipping back for the caller.
void TWinControl::PaintTo(win::HDC dc, int x, int y) {
  if (!m_handle) return;
  const win::DcStateSaver saved(dc);
  win::OffsetViewportOrgEx(dc, x, y, nullptr);
  win::IntersectClipRect(dc, 0, 0, Width(), Height());
  Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), 0);
  Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0);
  for (TWinControl* child : m_winControls)
    if (child->Visible()) child->PaintTo(dc, child->Left(), child->Top());
}

void TWinControl::PaintWindow(win::HDC dc) {
  // A copied standard class paints itself into the DC it is given; the default procedure would not.
  if (m_defWndProc == win::DefWindowProcA) return;
  TMessage message{win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0, 0};
  DefaultHandler(message);
}

// Paints from first upward in stacking order; null paints every visible child, and a control that
// is not in the list paints none. Each child gets its own saved state, so its origin and clip
// region do not carry over to the next.
void TWinControl::PaintControls(win::HDC dc, TControl* first) {
  auto it = m_controls.begin();
  if (first) it = std::find(m_controls.begin(), m_controls.end(), first);
  for (; it != m_controls.end(); ++it) {
    TControl* c = *it;
    if (!c->Visible()) continue;
    const TRect r = c->BoundsRect();
    if (!win::RectVisible(dc, &r)) continue;
    const win::DcStateSaver saved(dc);
    win::OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
    win::IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
    c->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0);
  }
}

void TWinControl::PaintHandler(TMessage& message) {
  win::HDC dc = reinterpret_cast<win::HDC>(message.WParam);
  win::PAINTSTRUCT ps;
  // A context in WParam belongs to the sender. BeginPaint and EndPaint are used as a pair only
  // when none was given.
  if (!dc) dc = win::BeginPaint(m_handle, &ps);
  if (dc) {
    PaintWindow(dc);
    PaintControls(dc, nullptr);
  }
  if (!message.WParam) win::EndPaint(m_handle, &ps);
}

void TWinControl::PaintBuffered() {
  win::PAINTSTRUCT ps;
  const win::HDC dc = win::BeginPaint(m_handle, &ps);
  const TRect r = ClientRect();
  const TGdiHandle<win::HBITMAP> bitmap(win::CreateCompatibleBitmap(win::ScreenDC().Get(), r.right, r.bottom), true);
  if (dc && bitmap) {
    TMemoryDC memory(bitmap.Get());
    const auto memoryDC = reinterpret_cast<win::WPARAM>(memory.Handle());
    // The same context in both parameters is the sign by which WMEraseBkgnd knows the memory
    // bitmap.
    Perform(win::WM_ERASEBKGND, memoryDC, static_cast<win::LPARAM>(memoryDC));
    TMessage paint{win::WM_PAINT, memoryDC, 0, 0};
    // With a context in WParam, WMPaint takes the direct way to PaintHandler and does not come
    // back here.
    WndProc(paint);
    win::BitBlt(dc, 0, 0, r.right, r.bottom, memory.Handle(), 0, 0, win::SRCCOPY);
  }
  win::EndPaint(m_handle, &ps);
}

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  TControl* target = nullptr;
  TControl* capture = GetCaptureControl();
  // A graphic child that holds the capture gets the message wherever the mouse is. If a control
  // elsewhere holds it, there is no target and this control handles the message itself.
  if (capture && capture != this && capture->Parent() == this) {
    target = capture;
  } else if (!capture || capture == this) {
    target = ControlAtPos({win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)}, false);
  }
  if (!target) return false;
  // Converted to the child's own coordinates: (50, 30) over a child at (40, 10) becomes (10, 20).
  // During a capture they can be negative, which survives the 16-bit packing if read back as
  // signed.
  const int x = win::GET_X_LPARAM(message.LParam) - target->Left();
  const int y = win::GET_Y_LPARAM(message.LParam) - target->Top();
  message.Result = target->Perform(message.Msg, message.WParam,
                                   win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y)));
  return true;
}

bool TWinControl::SetCursorOfClient(TMessage& message) {
  using namespace win;
  // The hit-test code is compared as a signed value because some of the system's codes are
  // negative. Messages about a child window's cursor also pass through here and are left to their
  // normal course.
  if (reinterpret_cast<HWND>(message.WParam) != m_handle || static_cast<SHORT>(message.LParamLo()) != HTCLIENT ||
      !Screen)
    return false;
  // The screen's cursor wins; else the graphic child under the mouse, else this control's own.
  TCursor cursor = Screen->Cursor();
  if (cursor == crDefault) {
    POINT p;
    GetCursorPos(&p);
    if (const TControl* child = ControlAtPos(ScreenToClient({p.x, p.y}), false)) cursor = child->Cursor();
    if (cursor == crDefault) cursor = Cursor();
  }
  // Nobody asked for a cursor, so the default handling uses the one of the window class.
  if (cursor == crDefault) return false;
  win::SetCursor(Screen->Cursors(cursor));
  message.Result = 1;
  return true;
}

// Sends a child's message back to it under its CN_ number and returns the child's answer to the
// system as the parent's. False means that no other control owns the window, and the caller then
// handles the message normally.
bool TWinControl::ReflectToChild(win::HWND child, TMessage& message) {
  TWinControl* control = FindControl(child);
  if (!control || control == this) return false;
  message.Result = control->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  return true;
}

// The outer end of a control's message handling: an exception stops here, because it must not
// travel through the system code that called the window procedure.
void TWinControl::MainWndProc(TMessage& message) {
  try {
    CallWindowMethod(message);
  } catch (...) {
    HandleWindowProcException(this);
  }
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // While loading, UpdateShowing treated the control as not shown. If the parent is not showing
  // yet, its own UpdateShowing will reach this control later.
  if (Parent() && Parent()->IsShowing()) UpdateControlState();
}

void TWinControl::WndProc(TMessage& message) {
  using namespace win;
  // A case that returns has dealt with the message completely; one that breaks lets TControl and
  // the default handling see it too. The handlers that return a bool say with true that the
  // message ends here.
  switch (message.Msg) {
    case WM_SETFOCUS:
      if (WMSetFocus()) return;
      break;
    case WM_PAINT:
      if (WMPaint(message)) return;
      break;
    case WM_PRINTCLIENT:
      if (WMPrintClient(message)) return;
      break;
    case WM_ERASEBKGND: WMEraseBkgnd(message); return;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      if (ReflectToSender(message)) return;
      break;
    case WM_NOTIFY:
      if (ReflectNotify(message)) return;
      break;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
      if (ReflectItemMessage(message)) return;
      break;
    case WM_SETCURSOR:
      if (SetCursorOfClient(message)) return;
      break;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(message); return;
    case WM_SIZE: WMSize(message); return;
    case WM_NCDESTROY: WMNCDestroy(message); return;
    case CM_SHOWINGCHANGED: CMShowingChanged(); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(); break;
    case CM_COLORCHANGED: CMColorChanged(); break;
    case CM_FONTCHANGED: CMFontChanged(); break;
    case CM_SHOWHINTCHANGED: NotifyControls(CM_PARENTSHOWHINTCHANGED); break;
    case CM_INVALIDATE: CMInvalidate(message); return;
    case CM_FOCUSCHANGED: Broadcast(message); return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX: AnswerCtlColor(*this, message); return;
    case CN_KEYDOWN:
      // The form's shortcuts are tried before the dialog keys.
      if (IsMenuKey(message) || CNKeyDown(message)) return;
      break;
    case CN_SYSKEYDOWN:
      if (IsMenuKey(message)) return;
      break;
    case CN_SYSCHAR:
      if (CNSysChar(message)) return;
      break;
    // Each child in turn may take the key (a default button takes Enter, a label its accelerator).
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR: Broadcast(message); return;
    case CM_ENTER: CallEvent(OnEnter, this); break;
    case CM_EXIT: CallEvent(OnExit, this); break;
    default:
      // Graphic children have no window, so the mouse messages over them arrive here and are
      // passed on.
      if (IsMouseClientMessage(message.Msg) && IsControlMouseMsg(message)) return;
      break;
  }
  TControl::WndProc(message);
}

bool TWinControl::WMSetFocus() {
  // The form learns which control has the focus; a form that refuses it ends the message here.
  TWinControl* form = GetParentForm(this);
  return form && !form->SetFocusedControl(this);
}

// Without a context, a double-buffered control goes through the memory bitmap. A control that
// paints itself, has graphic children or was given a context uses PaintHandler. What remains is a
// plain standard window, which its default procedure paints.
bool TWinControl::WMPaint(TMessage& message) {
  if (!message.WParam && m_doubleBuffered) {
    PaintBuffered();
    return true;
  }
  if (message.WParam || (ControlState() & csCustomPaint) || !m_controls.empty()) {
    PaintHandler(message);
    return true;
  }
  return false;
}

bool TWinControl::WMPrintClient(TMessage& message) {
  if (!message.WParam) return false;
  TMessage paint{win::WM_PAINT, message.WParam, 0, 0};
  PaintHandler(paint);
  return true;
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  // Reports the background as erased even where nothing is filled, so the system does not ask for
  // it again when painting.
  message.Result = 1;
  // A double-buffered control erases only the memory bitmap it paints into (which it passes as
  // both parameters), never the screen.
  if (m_doubleBuffered && message.WParam != static_cast<win::WPARAM>(message.LParam)) return;
  if (!message.WParam) return;
  TRect r;
  win::GetClientRect(m_handle, &r);
  win::FillRect(reinterpret_cast<win::HDC>(message.WParam), &r, m_brush->Handle());
}

bool TWinControl::ReflectToSender(TMessage& message) {
  // LParam holds the sending control's window. It is 0 for a command from a menu or for the
  // window's own scroll bars, which have no child to go to.
  return message.LParam && ReflectToChild(reinterpret_cast<win::HWND>(message.LParam), message);
}

bool TWinControl::ReflectNotify(TMessage& message) {
  // The notification record begins with the handle of the window that sent it, so its address can
  // be read as a pointer to that handle.
  return message.LParam && ReflectToChild(*reinterpret_cast<const win::HWND*>(message.LParam), message);
}

bool TWinControl::ReflectItemMessage(TMessage& message) {
  // A control's drawing record names its window, which needs no identifier to be found.
  if (message.Msg == win::WM_DRAWITEM) {
    const auto* draw = reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam);
    if (draw && draw->CtlType != win::ODT_MENU && draw->hwndItem && ReflectToChild(draw->hwndItem, message))
      return true;
  }
  // Menus send these with identifier 0; controls with their own identifier.
  return message.WParam && m_handle &&
         ReflectToChild(win::GetDlgItem(m_handle, static_cast<int>(message.WParam)), message);
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  // First, because the system's default handling sends WM_SIZE and WM_MOVE from inside this
  // message.
  DefaultHandler(message);
  UpdateBounds();
}

// The size is the control's before anyone in the chain hears of it.
void TWinControl::WMSize(TMessage& message) {
  UpdateBounds();
  DefaultHandler(message);
  Realign();
}

void TWinControl::WMNCDestroy(TMessage& message) {
  // Needs the handle, so it is cleared only afterwards. This is a window's last message, and the
  // control can be given a new window from here on.
  DefaultHandler(message);
  m_handle = nullptr;
  m_showing = false;
}

void TWinControl::CMShowingChanged() {
  using namespace win;
  if (!m_handle) return;
  SetWindowPos(m_handle, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (m_showing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::CMVisibleChanged() {
  // A control that hides gives the focus to its form first, so it loses the focus while still shown.
  TWinControl* form = !Visible() && Parent() ? GetParentForm(this) : nullptr;
  if (form) {
    const win::HWND focus = win::GetFocus();
    // The focus may sit in a window nested inside this one, which is about to disappear as well.
    const bool focused = HandleAllocated() && focus && (focus == m_handle || win::IsChild(m_handle, focus));
    form->DefocusControl(this);
    if (focused && form->HandleAllocated()) win::SetFocus(form->Handle());
  }
  UpdateControlState();
}

void TWinControl::CMEnabledChanged() {
  // Without a window nothing is lost, since CreateParams reads Enabled when one is made.
  if (m_handle) win::EnableWindow(m_handle, Enabled() ? win::TRUE : win::FALSE);
}

void TWinControl::CMColorChanged() {
  // The brush is renewed before the children hear of it, because erasing and the colour replies
  // for edits and lists use it.
  m_brush->SetColor(Color());
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged() {
  if (m_handle) Perform(win::WM_SETFONT, reinterpret_cast<win::WPARAM>(Font()->Handle()), 0);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMInvalidate(TMessage& message) {
  // Opaque controls cover their whole area, so their background is not erased first, which would
  // flicker.
  if (message.WParam == 0 && m_handle) win::InvalidateRect(m_handle, nullptr, !(ControlStyle() & csOpaque));
}

bool TWinControl::CNKeyDown(TMessage& message) {
  // Tab, arrows, Enter and Escape go to the form as dialog keys unless the control keeps them.
  const win::LRESULT mask = DialogCodeForKey(message.WParam);
  // For a control that answers WM_GETDLGCODE with only DLGC_WANTARROWS (1), an arrow key gives 1 &
  // 1 and stays with it; Tab gives 1 & 2 = 0 and goes to the form. A key with mask 0 is not a
  // dialog key at all.
  if (!mask || Perform(CM_WANTSPECIALKEY, message.WParam, message.LParam) || (Perform(win::WM_GETDLGCODE, 0, 0) & mask))
    return false;
  return PassToForm(CM_DIALOGKEY, message);
}

bool TWinControl::IsMenuKey(TMessage& message) {
  TCustomForm* form = GetParentForm(this);
  if (!form || !form->IsShortCut(ShortCutOfKey(message.WParam, message.LParam))) return false;
  message.Result = 1;
  return true;
}

bool TWinControl::CNSysChar(TMessage& message) { return PassToForm(CM_DIALOGCHAR, message); }

// True only if the form took the key. Otherwise the result is 0 and the caller goes on with the
// normal handling.
bool TWinControl::PassToForm(win::UINT msg, TMessage& message) {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  message.Result = form->Perform(msg, message.WParam, message.LParam);
  return message.Result != 0;
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (m_handle) {
    // CallWindowProcA is needed because the procedure of a copied system class may be a special
    // handle that cannot be called directly as a function.
    message.Result = win::CallWindowProcA(m_defWndProc, m_handle, message.Msg, message.WParam, message.LParam);
    return;
  }
  TControl::DefaultHandler(message);
}

}  // namespace cl
