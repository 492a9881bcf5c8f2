#pragma once
// TWinControl: a control with a window of its own. The window is made on demand (HandleNeeded)
// from CreateParams; its window procedure is the class library's, which hands every message to the
// control's WindowProc. A standard window class is used by subclassing it: the class library
// registers a class of its own that copies it, and passes unhandled messages to its procedure.
// Children: graphic controls and windowed controls, each list in insertion order.
#include <vector>

#include "classlib/controls/Control.h"
#include "classlib/graphics/Brush.h"
#include "platform/window/WindowTypes.h"

namespace cl {

struct TCreateParams {
  String Caption;
  win::DWORD Style = 0;
  win::DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  win::HWND WndParent = nullptr;
  win::HMENU Menu = nullptr;
  void* Param = nullptr;
  win::WNDCLASSA WindowClass;
  String WinClassName;
};

class TWinControl : public TControl {
  CL_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Creates the window (and the parents' windows) when there is none yet.
  win::HWND Handle();
  bool HandleAllocated() const { return m_handle != nullptr; }
  void HandleNeeded();
  // Destroys the windows of this control and its children; they come back on demand.
  void DestroyHandle();
  void RecreateWnd();
  // A top-level control may name the window that owns it instead of a parent control.
  win::HWND ParentWindow() const { return m_parentWindow; }
  void SetParentWindow(win::HWND window) { m_parentWindow = window; }

  int ControlCount() const { return static_cast<int>(m_controls.size() + m_winControls.size()); }
  // The graphic children first, then the windowed ones, each in the order they joined.
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* control) const;
  // The child at a client point: the topmost visible one, graphic children only unless allowWin.
  TControl* ControlAtPos(TPoint point, bool allowDisabled, bool allowWinControls = false) const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Sends a message to every child (through Perform).
  void Broadcast(TMessage& message);
  void NotifyControls(win::UINT msg);

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return m_tabStop; }
  void SetTabStop(bool value);
  // Windowed children in tab order.
  const std::vector<TWinControl*>& TabList() const { return m_tabList; }
  // The next child in tab order after current that can take the focus.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

  bool Focused() const;
  virtual bool CanFocus() const;
  virtual void SetFocus();

  TRect ClientRect() override;
  TPoint ClientOrigin() override;
  void SetBounds(int left, int top, int width, int height) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  bool IsShowing() const override { return m_showing; }
  // Paints the control and its children into dc with the control's top-left corner at (x, y).
  void PaintTo(win::HDC dc, int x, int y);

  // The background's brush; its colour follows Color.
  TBrush* Brush() const { return m_brush.get(); }
  // Paints into a memory bitmap first and puts the whole picture on the window in one copy, so
  // that nothing flickers between erasing and painting.
  bool DoubleBuffered() const { return m_doubleBuffered; }
  void SetDoubleBuffered(bool value) { m_doubleBuffered = value; }

  void Loaded() override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  friend class TControl;
  friend win::LRESULT ClassLibWindowProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  friend win::LRESULT ClassLibDialogProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

  virtual void CreateParams(TCreateParams& params);
  // Takes a standard window class (such as "BUTTON") as the one this control's class copies.
  void CreateSubClass(TCreateParams& params, const char* standardClassName);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& params);
  // The platform call that makes the window of CreateWindowHandle.
  virtual win::HWND MakeWindow(const TCreateParams& params);
  virtual void DestroyWnd();
  virtual void CreateHandle();

  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  // The client area painter of WM_PAINT: the window's own look, then the graphic children.
  virtual void PaintWindow(win::HDC dc);
  void PaintHandler(TMessage& message);
  void PaintBuffered();
  void PaintControls(win::HDC dc, TControl* first);
  virtual void AlignControls(TControl* control, TRect& rect);
  void Realign();
  void UpdateControlState();
  virtual void UpdateShowing();
  void UpdateBounds();
  // Whether this control shows on its own without parent control or parent window (a form).
  virtual bool ShowsWithoutParent() const;
  // The top of a parent chain learns which of its controls has the focus; false stops the focus.
  virtual bool SetFocusedControl(TWinControl* control);
  // The top of a parent chain forgets a control that goes (as its active or focused control).
  virtual void DefocusControl(TWinControl*) {}

  // The procedure unhandled messages go to: the copied standard class's, or DefWindowProc.
  win::WNDPROC m_defWndProc = nullptr;

 public:
  // A window made or subclassed by others (the Unicode layer) names the procedure itself.
  win::WNDPROC DefWndProc() const { return m_defWndProc; }
  void SetDefWndProc(win::WNDPROC proc) { m_defWndProc = proc; }

 private:
  // The class procedures' common part: the message goes to the control bound to the window (the
  // control being created binds a window without one); withoutControl answers when there is none.
  static win::LRESULT ReceiveMessage(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp,
                                     win::WNDPROC withoutControl);
  void MainWndProc(TMessage& message);
  bool IsControlMouseMsg(TMessage& message);
  // WM_SETCURSOR over the client area: shows the cursor of the screen or of the control under the
  // mouse; false leaves it to the window's default (its class's cursor).
  bool SetCursorOfClient(TMessage& message);
  // Reflects a notification of a child window back to it as CN_*; false when no control owns it.
  bool ReflectToChild(win::HWND child, TMessage& message);

  // The handlers of WndProc, one per message; those answering true have finished the message, the
  // others pass it on to TControl.
  bool WMSetFocus();
  bool WMPaint(TMessage& message);
  bool WMPrintClient(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  // A child's notification that names the child in LParam, in an NMHDR, or in an item record.
  bool ReflectToSender(TMessage& message);
  bool ReflectNotify(TMessage& message);
  bool ReflectItemMessage(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  void WMSize(TMessage& message);
  void WMNCDestroy(TMessage& message);
  void CMShowingChanged();
  void CMVisibleChanged();
  void CMEnabledChanged();
  void CMColorChanged();
  void CMFontChanged();
  void CMInvalidate(TMessage& message);
  bool CNKeyDown(TMessage& message);
  // A key that is a shortcut of the parent form's menus or actions runs it and goes no further.
  bool IsMenuKey(TMessage& message);
  bool CNSysChar(TMessage& message);
  // Hands a key to the parent form as msg; true when the form took it.
  bool PassToForm(win::UINT msg, TMessage& message);
  void InsertInLists(TControl* control);
  // The window of the first later windowed child that has one, which Control's window goes behind;
  // HWND_TOP when there is none.
  win::HWND PrecedingWindow(const TWinControl* Control) const;
  void RemoveFromLists(TControl* control);

  win::HWND m_handle = nullptr;
  win::HWND m_parentWindow = nullptr;
  bool m_showing = false;
  bool m_tabStop = false;
  bool m_doubleBuffered = false;
  bool m_aligning = false;
  std::vector<TControl*> m_controls;
  std::vector<TWinControl*> m_winControls;
  std::vector<TWinControl*> m_tabList;
  std::unique_ptr<TBrush> m_brush;
};

// The control whose window this is (a window made by the class library), or nullptr.
TWinControl* FindControl(win::HWND hwnd);
// The class library's window procedure, of every window of a class the library registers: it
// hands the message to the control bound to the window. The first window that speaks to it while
// CreationControl has no window yet is bound to that control.
win::LRESULT ClassLibWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp);
// The same for dialog windows: what reaches a dialog window without a control gets the dialog
// handling.
win::LRESULT ClassLibDialogProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp);
// The control whose window is being made, from before its window exists until its creation ends.
TWinControl*& CreationControl();

// Names a control as the one being created while it lives. A window made from inside another's
// creation names its own control, and the outer one is named again afterwards.
class TCreationScope {
 public:
  explicit TCreationScope(TWinControl& control);
  ~TCreationScope();
  TCreationScope(const TCreationScope&) = delete;
  TCreationScope& operator=(const TCreationScope&) = delete;

 private:
  TWinControl* m_outer;
};
// The control under a screen point: a graphic child of the class-library window there (disabled
// ones too when allowDisabled), else that window; nullptr over windows that are not ours.
TControl* FindDragTarget(TPoint pos, bool allowDisabled);

}  // namespace cl
