#pragma once
// TCustomForm and TForm: a top-level window owned by the application window. A form may be built
// from a description of its components (FormDescription.h): the description is applied once the
// form object is complete, every component gets Loaded, and OnCreate runs after all of that.
#include <memory>

#include "classlib/controls/ControlCanvas.h"
#include "classlib/controls/ScrollingWinControl.h"
#include "classlib/menus/ShortCuts.h"

namespace cl {

class TFormDescription;
class TMainMenu;
class TMenuItem;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2, biHelp = 1u << 3 };
using TBorderIcons = unsigned;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// How Tile lays out the MDI children: stacked in rows, or side by side in columns.
enum TTileMode { tbHorizontal, tbVertical };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStateFlag : unsigned {
  fsCreating = 1u << 0,
  fsVisible = 1u << 1,
  fsShowing = 1u << 2,
  fsModal = 1u << 3,
  fsCreatedMDIChild = 1u << 4,
  fsActivated = 1u << 5,
};
using TFormState = unsigned;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TScrollingWinControl {
  CL_CLASS(TCustomForm, TScrollingWinControl)
 public:
  // A form class built from a description passes it here; the description outlives the form.
  explicit TCustomForm(TComponent* owner, const TFormDescription* description = nullptr);
  ~TCustomForm() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  TFormBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return m_borderIcons; }
  void SetBorderIcons(TBorderIcons icons);
  TFormStyle FormStyle() const { return m_formStyle; }
  void SetFormStyle(TFormStyle style);
  TPosition Position() const { return m_position; }
  void SetPosition(TPosition position) { m_position = position; }
  TWindowState WindowState() const { return m_windowState; }
  void SetWindowState(TWindowState state);
  TFormState FormState() const { return m_formState; }

  win::HICON Icon() const { return m_icon; }
  void SetIcon(win::HICON icon);
  // The menu bar the window is made with (the main menu's handle).
  win::HMENU MenuHandle() const { return m_menu; }
  void SetMenuHandle(win::HMENU menu);

  void SetClientWidth(int value) override;
  void SetClientHeight(int value) override;

  // The canvas OnPaint draws on.
  TCanvas* Canvas() const { return m_canvas.get(); }

  // The main menu attached to the form (TMainMenu::AttachTo), or nullptr.
  TMainMenu* Menu() const { return m_mainMenu; }
  void SetMainMenu(TMainMenu* menu) { m_mainMenu = menu; }

  // MDI (FormMDI.cpp). An fsMDIForm holds the MDI client window, in which its fsMDIChild forms
  // live; the children's menus are merged into its menu bar while they are active.
  win::HWND ClientHandle() const { return m_clientHandle; }
  int MDIChildCount() const;
  // In z-order, the active child first; EListError outside 0 .. MDIChildCount - 1.
  TCustomForm* MDIChildren(int index) const;
  TCustomForm* ActiveMDIChild() const;
  // The submenu whose end lists the children.
  TMenuItem* WindowMenu() const { return m_windowMenu; }
  void SetWindowMenu(TMenuItem* item);
  TTileMode TileMode() const { return m_tileMode; }
  void SetTileMode(TTileMode mode) { m_tileMode = mode; }
  void Cascade();
  void Tile();
  void ArrangeIcons();
  void Next();
  void Previous();

  TWinControl* ActiveControl() const { return m_activeControl; }
  void SetActiveControl(TWinControl* control);
  bool Active() const { return m_active; }

  // Asks OnCloseQuery, then OnClose decides: hide, free (later, through Release), minimise or stay.
  // Closing the main form ends the application.
  void Close();
  bool CloseQuery();
  // Frees the form once the messages now waiting have been handled.
  void Release();
  TModalResult ShowModal();
  TModalResult ModalResult() const { return m_modalResult; }
  void SetModalResult(TModalResult result) { m_modalResult = result; }

  void Notification(TComponent* component, TOperation operation) override;
  // A key pressed in the form: the main menu, then the form's action lists and popup menus get to
  // run what has that shortcut. True when one did.
  bool IsShortCut(TShortCut shortCut);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnPaint;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  win::HWND MakeWindow(const TCreateParams& params) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void DefaultHandler(TMessage& message) override;
  void WndProc(TMessage& message) override;
  void PaintWindow(win::HDC dc) override;
  void Loaded() override;
  bool ShowsWithoutParent() const override { return true; }
  bool SetFocusedControl(TWinControl* control) override;
  void DefocusControl(TWinControl* control) override;
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoClose(TCloseAction& action);
  virtual void DoShow();
  virtual void DoHide();

 private:
  void ShowingChanged();
  void PlaceOnFirstShow();
  void Activated(bool active);
  void CloseModal();
  // MDI (FormMDI.cpp).
  void CreateMDIClient();
  void MDIChildParams(TCreateParams& params) const;
  // The active child's menu shown in this form's menu bar, or the form's own menu alone.
  void MergeChildMenu(TCustomForm* child);
  // WM_MDIACTIVATE of a child: activated, it merges its menu; the last one deactivated unmerges.
  void MDIActivated(const TMessage& message);
  // The menu bar and the Window menu handed to the MDI client again after either changed.
  void RefreshMDIMenu();
  // The MDI form an MDI child lives in, or nullptr.
  static TCustomForm* MDIParentForm();

  const TFormDescription* m_description;
  std::unique_ptr<TControlCanvas> m_canvas;
  TFormBorderStyle m_borderStyle = bsSizeable;
  TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormStyle m_formStyle = fsNormal;
  TPosition m_position = poDesigned;
  TWindowState m_windowState = wsNormal;
  TFormState m_formState = 0;
  win::HICON m_icon = nullptr;
  win::HMENU m_menu = nullptr;
  TMainMenu* m_mainMenu = nullptr;
  win::HWND m_clientHandle = nullptr;
  TMenuItem* m_windowMenu = nullptr;
  TTileMode m_tileMode = tbHorizontal;
  int m_pendingClientWidth = 0;
  int m_pendingClientHeight = 0;
  TWinControl* m_activeControl = nullptr;
  TWinControl* m_focusedControl = nullptr;
  bool m_active = false;
  TModalResult m_modalResult = mrNone;
};

class TForm : public TCustomForm {
  CL_CLASS(TForm, TCustomForm)
 public:
  using TCustomForm::TCustomForm;
};

// The form a control sits on (the top of its parent chain), or nullptr.
TCustomForm* GetParentForm(TControl* control);

}  // namespace cl
