#pragma once
// TsSkinProvider: skins one form. It takes over the form's window procedure, keeps the system from
// drawing caption and frame, draws the whole non-client area from the skin itself, cuts the window
// region out of the skin's border masks and answers the skin commands for the form.
//
// The class is split over files by concern: creation, properties and skin application
// (sSkinProvider.cpp), the window procedure (ProviderWindowProc.cpp, ProviderSkinCommands.cpp),
// the non-client measures and caption-button layout (ProviderMetrics.cpp), hit testing and the
// mouse in the non-client area (ProviderHitTest.cpp), the window image and its caption
// (ProviderCaption.cpp, ProviderPainting.cpp), the client area (ProviderClientPaint.cpp), region and
// snapping (ProviderRegion.cpp), resizing (ProviderResizing.cpp) and showing (ProviderShowing.cpp).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classlib/Component.h"
#include "classlib/controls/Messages.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/stdctrls/Label.h"
#include "skin/adapters/MDIFrameLink.h"
#include "skin/adapters/acScrollWnd.h"
#include "skin/forms/CaptionButton.h"
#include "skin/forms/DesktopComposition.h"
#include "skin/paint/FormProvider.h"
#include "skin/paint/sCommonData.h"

namespace cl {
class TBitmap;
class TCustomForm;
class TForm;
class TMenuItem;
class TWinControl;
}  // namespace cl

namespace skin {

class TacCtrlAdapter;
class TCaptionCover;
class TsMDIForm;
class TsSystemMenu;
class TsTitleButton;
class TsTitleButtons;
class TsTitleIcon;

enum TsGripMode { gmNone, gmRightBottom };
enum TsResizeMode { rmStandard, rmBorder };

// Asked of a form before its first paint: a window procedure in front of the form that answers with
// KeepRegionAnswer keeps the window's own region; the provider itself answers 0.
inline constexpr win::UINT KeepRegionQuery = 0xBC4D;
inline constexpr win::LRESULT KeepRegionAnswer = 0x41A2;

// Asked before a child control gets a window adapter.
using TAddItemEvent = cl::TEvent<void(cl::TComponent* Item, bool& CanBeAdded, std::string& SkinSection)>;

class TsSkinProvider : public cl::TComponent,
                       public TsFormProvider,
                       public TsProviderOwner,
                       public TacMDIFrameLink,
                       public TacMDIMainLink {
  CL_CLASS(TsSkinProvider, cl::TComponent)
 public:
  explicit TsSkinProvider(cl::TComponent* AOwner);
  ~TsSkinProvider() override;
  void AfterConstruction() override;
  void Loaded() override;
  void Notification(cl::TComponent* AComponent, cl::TOperation Operation) override;
  // The form goes: the provider lets go of it while it is still whole.
  void BeforeComponentDestruction(cl::TComponent* AComponent) override;

  // Published properties.
  cl::TAlignment CaptionAlignment() const { return m_captionAlignment; }
  void SetCaptionAlignment(cl::TAlignment Value);
  bool DrawNonClientArea() const override { return m_drawNonClientArea; }
  void SetDrawNonClientArea(bool Value);
  TsGripMode GripMode() const { return m_gripMode; }
  void SetGripMode(TsGripMode Value) { m_gripMode = Value; }
  bool MakeSkinMenu() const { return m_makeSkinMenu; }
  void SetMakeSkinMenu(bool Value) { m_makeSkinMenu = Value; }
  const std::string& MenuLineSkin() const { return m_menuLineSkin; }
  void SetMenuLineSkin(const std::string& Value);
  TsResizeMode ResizeMode() const { return m_resizeMode; }
  void SetResizeMode(TsResizeMode Value) { m_resizeMode = Value; }
  bool ScreenSnap() const { return m_screenSnap; }
  void SetScreenSnap(bool Value) { m_screenSnap = Value; }
  int SnapBuffer() const { return m_snapBuffer; }
  void SetSnapBuffer(int Value) { m_snapBuffer = Value; }
  bool ShowAppIcon() const { return m_showAppIcon; }
  void SetShowAppIcon(bool Value);
  TsCommonData* SkinData() const { return m_skinData.get(); }
  TsTitleButtons* TitleButtons() const { return m_titleButtons.get(); }
  void SetTitleButtons(const TsTitleButtons* Value);
  TsTitleIcon* TitleIcon() const { return m_titleIcon.get(); }
  const std::string& TitleSkin() const { return m_titleSkin; }
  void SetTitleSkin(const std::string& Value);
  bool UseGlobalColor() const { return m_useGlobalColor; }
  void SetUseGlobalColor(bool Value);
  TAddItemEvent OnSkinItem;

  // The form this provider skins; nil for a second provider on the same form, which stays inert.
  cl::TCustomForm* Form() const { return m_form; }
  TsSystemMenu* SystemMenu() const { return m_systemMenu.get(); }
  // The form had WS_SYSMENU when the provider took it away: close button and system menu exist.
  bool HaveSysMenu() const { return m_haveSysMenu; }

  // Window adapters for the form's child controls.
  virtual void CreateControlAdapter();
  void RemoveControlAdapter();
  void SendToAdapterItems(const cl::TMessage& Message);
  // Nil until CreateControlAdapter made it, and again after the skin went.
  TacCtrlAdapter* Adapter() const { return m_adapter.get(); }
  // Hooks the listed controls of Parent (the whole form when nil) when there is an adapter.
  void AddAdapterControls(cl::TWinControl* Parent);
  // The form's own scroll bars skinned while the form is and it scrolls (AutoScroll); the platform's
  // flat bars otherwise.
  void SetupFormScrollBars();
  // The adapter of the form's own scroll bars; nil while they are the platform's.
  TacScrollWnd* ScrollWnd() const { return m_scrollWnd.get(); }
  void ApplyFormSkin();
  // The form's window procedure while the provider is attached.
  void FormWindowProc(cl::TMessage& Message);
  cl::TColor GetFormColor() const;

  // TsFormProvider.
  TsSkinManager* ProviderManager() const override;
  void RebuildBorderRegion() override;
  // TsProviderOwner.
  cl::TCustomForm* ProvidedForm() const override { return m_form; }
  void DropCaptionCache() override;

  // Helpers shared by the provider's parts.
  bool IsBorderedForm() const;
  // bsSingle or bsSizeable: large caption buttons with spacing.
  bool HasNormalFrame() const;
  bool IsGripVisible() const;
  void SetSysMenuStyle(bool Skinned);
  void RepaintCaption();
  bool RefreshMenuBar();
  bool CacheOutOfDate() const;

  // Non-client measures, from the form, the system metrics and the skin.
  int CaptionHeight() const;
  int SysBorderHeight() const;
  int SysBorderWidth() const;
  int FrameThickness() const;
  int FormWidth() const;
  int MenuRowHeight() const;
  int ClientOffsetX() const;
  int ClientOffsetY() const;
  int NonClientTopHeight() const;
  static int TitleIconSizeClass(int Height);
  bool ShowsIcon() const;
  int TitleIconWidth() const;
  int TitleIconHeight() const;
  win::RECT IconRect() const;
  int ButtonHeight() const;
  int ButtonWidth(const TsCaptionButton& Button) const;
  int TitleButtonWidth(const TsTitleButton& Button) const;
  int CaptionButtonsWidth() const;
  int VisibleButtonCount() const;
  // The maximise button is visible and the skin has the picture it shows now.
  bool ShowsMaxButton() const;
  win::POINT WindowOrigin() const;
  win::POINT CursorToWindow(int X, int Y) const;
  // Rows of the menu bar, recomputed when marked unknown: the rows the skinned bar items were laid
  // out in.
  int MenuLineCount();
  // Window-relative top of the menu line, under the caption.
  int MenuLineTop() const;
  // The skin section of the menu line: MenuLineSkin when the skin has it, else "MENULINE".
  std::string MenuLineSection() const;
  // The menu line's strip as last painted (window wide, the rows high), behind the bar items; nil
  // before the first.
  cl::TBitmap* MenuLineBmp() const { return m_menuLineBmp.get(); }
  // The menus the form owns are hooked for skinned drawing (Skinned) or let go.
  void UpdateMenus(bool Skinned);
  // Places the caption buttons from right to left into their records (done while the caption is
  // painted; the hit test reads the rectangles).
  void LayoutCaptionButtons();
  // Chooses the caption-button images of the skin.
  void LookupButtonMasks();

  // Hit testing and the caption buttons' states.
  int HitTestNonClient(cl::TMessage& Message);
  void SetHotButton(int Code, bool Repaint);
  void SetPressedButton(int Code);
  // The record of a hit-test code, nil when the code names no button.
  TsCaptionButton* ButtonOfCode(int Code);
  int CurrentButton() const { return m_currentButton; }
  bool FormActive() const { return m_formActive; }
  const TsCaptionButton& MinButton() const { return m_minButton; }
  const TsCaptionButton& MaxButton() const { return m_maxButton; }
  const TsCaptionButton& CloseButton() const { return m_closeButton; }
  const TsCaptionButton& HelpButton() const { return m_helpButton; }

  // Caption and border painting.
  void PaintCaptionBar();
  void PaintCaptionButtons();
  void SaveButtonsBackground(bool FullHeight);
  void RestoreButtonsBackground();
  void RepaintTitleButton(int Code);
  void PaintNonClient();
  void PaintFormNonClient(win::HDC DC);
  // PaintFormNonClient on the form's window DC.
  void PaintFormNonClientOnWindow();
  void RepaintFormFrame();
  void PaintClientArea(win::HDC DC);
  void PaintClientBackground(win::HDC DC);
  void PaintClient();
  void PaintTitleIcon();
  void PaintSizeGrip(win::HDC DC);
  win::POINT GripPosition() const;

  // Region, snapping, resizing and showing.
  void BuildBorderRegionRects();
  // A new region of the window rectangle less the corner pieces; the caller owns it.
  win::HRGN RegionFromRects(int OffsetX, int OffsetY) const;
  void ApplyFormRegion(bool Repaint);
  void ShowCaptionCover();
  void HideCaptionCover();
  // The hit-test code a border drag follows, noted while no drag has one yet.
  void NoteBorderDragCode(int Code);
  // A press on the frame or caption starts the drag of ResizeMode rmBorder.
  void StartBorderDrag(cl::TMessage& Message);
  // Ends a drag in progress; False when there is none.
  bool EndBorderDragOnRelease();
  std::string CaptionSectionName() const;
  bool HasVisibleMenu() const;
  // A bar item the menu line draws: its place on the bar and its window-relative rectangle.
  struct TMenuLineItem {
    cl::TMenuItem* Item;
    win::UINT Position;
    win::RECT Rect;
  };
  // The main menu's bar items the menu line draws (visible, drawn by the skinned menus), in bar order.
  std::vector<TMenuLineItem> MenuLineItems() const;
  // The menu line's section and its items into the window image, the strip kept in MenuLineBmp.
  void PaintMenuLine(cl::TBitmap& Cache);
  // The bar items over the menu line of the window image, with the keyboard cues as shown now.
  void DrawMenuLineItems(cl::TBitmap& Cache);
  // Draws them again when the cues changed since.
  void FollowMenuLineCues(cl::TBitmap& Cache);
  bool MenuLineCuesShown() const;
  cl::TOwnerDrawState MenuLineItemState() const;
  // The bar item whose popup is open, drawn so over the window image just copied to DC.
  void PaintOpenedMenuItem(win::HDC DC);
  bool RegionChanging() const { return m_regionChanging; }

  // MDI support (ProviderMDI.cpp). The provider of the skinned MDI form is MDISkinProvider.
  // Create: this provider becomes it and gets its TsMDIForm; False: the TsMDIForm goes.
  void SetupMDIForm(bool Create);
  TsMDIForm* MDIForm() const { return m_mdiForm.get(); }
  // The active child is maximized with a system menu: its buttons are on this form's menu line.
  bool MDIButtonsShown() const;
  // The active child is maximized with a system menu: its icon takes the menu line's first place.
  bool MDIChildMaximized() const;
  // The MDI form and its client window repainted whole.
  void RefreshMDIMainForm();
  // Painting held back on the form (and, WithMDI, for a child on its MDI form as well).
  void BeginFormUpdate(bool WithMDI);
  void EndFormUpdate(bool WithMDI);
  // The window region is left alone while the MDI form's menu is open or a maximized child closes.
  bool InMenuLoop() const { return m_inMenuLoop; }
  // One image of the maximized child's buttons on the menu line.
  win::SIZE MDIButtonSize() const;
  // The restore image of the maximized child's buttons.
  int MDIRestoreImage() const;
  // Places and draws the maximized child's buttons at the right end of the menu line in the cache;
  // without them shown, they hold no place.
  void PaintMDIButtons();
  // The maximized child's icon at the start of the menu line in the cache.
  void PaintMDIChildIcon();
  // The skin's "MDIAREA" behind the MDI client window, in the cache.
  void PaintMDIArea();
  // The maximized child's button under a window point (HTCHILDCLOSE .. HTCHILDMIN), 0 for none.
  int MDIButtonCodeAt(win::POINT P) const;
  // A released button of the maximized child: its command goes to the active child.
  void ReleaseMDIButton(int Code);
  const TsCaptionButton& MDIMinButton() const { return m_mdiMinButton; }
  const TsCaptionButton& MDIMaxButton() const { return m_mdiMaxButton; }
  const TsCaptionButton& MDICloseButton() const { return m_mdiCloseButton; }

  // TacMDIFrameLink: for the adapter of the MDI client window.
  TsCommonData* FrameSkinData() const override { return m_skinData.get(); }
  bool FrameInAnimation() const override { return m_inAnimation; }
  cl::TPoint FrameScrollPos() const override;
  void PaintFrameImage() override { PaintCaptionBar(); }
  cl::TColor FrameColor() const override { return GetFormColor(); }
  int FrameBorderHeight() const override { return SysBorderHeight(); }
  void FrameImageStale() override;
  void ChildrenArranged() override;
  void UpdateFrameSystemMenu() override;
  void RepaintFrame() override { RepaintFormFrame(); }
  // TacMDIMainLink.
  void RefreshMainForm() override { RefreshMDIMainForm(); }
  void MainMenuChanged() override;

 private:
  // Window procedure stages and handlers.
  bool HandleCommonSkinCommand(cl::TMessage& Message);
  void HandleUnskinnedMessage(cl::TMessage& Message);
  void HandleSkinnedCommand(cl::TMessage& Message);
  void HandleSkinnedMessage(cl::TMessage& Message);
  void CallSaved(cl::TMessage& Message);
  void RemoveSkin(cl::TMessage& Message);
  // A new skin of the manager: the menus' border width, the skin indexes and the caption-button images.
  void ReadNewSkin(TsSkinManager& Manager);
  // The manager's global colour on the form, unless the form keeps its own.
  void ApplyGlobalColor(TsSkinManager* Manager);
  void ApplyNewSkinUnskinned(cl::TMessage& Message);
  void ApplyNewSkinSkinned(cl::TMessage& Message);
  void RefreshSkin(cl::TMessage& Message);
  // The repaint that ends a refresh of a visible form.
  void RedrawAfterRefresh();
  void AnswerBackground(cl::TMessage& Message);
  void OnCreate(cl::TMessage& Message);
  void OnActivate(cl::TMessage& Message);
  void OnNcActivate(cl::TMessage& Message);
  void OnShowWindow(cl::TMessage& Message);
  void OnNcCalcSize(cl::TMessage& Message);
  void OnNcHitTest(cl::TMessage& Message);
  void OnNcPaint(cl::TMessage& Message);
  void OnMouseMove(cl::TMessage& Message);
  void OnParentNotify(cl::TMessage& Message);
  void OnVisibleChanged(cl::TMessage& Message);
  void OnControlListChange(cl::TMessage& Message);
  // MDI messages and system commands (ProviderMDI.cpp).
  void OnChildActivate(cl::TMessage& Message);
  void OnEnterMenuLoop(cl::TMessage& Message);
  void OnExitMenuLoop(cl::TMessage& Message);
  void OnMDIActivation(cl::TMessage& Message);
  void OnMDIChildSysCommand(cl::TMessage& Message);
  void AfterMDIFormSysCommand(win::WPARAM Command);
  // The parent's provider is told that this child's look changed: its image and menu line are stale.
  void MarkMDIParentStale(bool Repaint);
  bool ActiveChildMaximized() const;
  // An MDI child behind the maximized active child of its MDI form: it paints nothing.
  bool HiddenBehindMaximizedSibling() const;
  // WM_NCACTIVATE of a shown MDI child: skinned now if not yet, and the MDI form repainted.
  void NcActivateMDIChild();
  // An activated child: the other children's frames are painted again, and the MDI form's image.
  void RepaintMDISiblingFrames();
  // A child's window is gone: the MDI form's caption and menu line no longer show it.
  void AfterMDIChildDestroyed();
  void OnNotify(cl::TMessage& Message);
  // WM_MEASUREITEM and WM_DRAWITEM of a main-menu item: one added after the menus were hooked gets
  // the skinned handlers before the form's menu measures or draws it.
  void PrepareMenuItemOf(const cl::TMessage& Message);
  // The item whose popup Popup is, when the skin draws its items (ProviderPopupEntries.cpp).
  cl::TMenuItem* SkinnedListOfPopup(win::HMENU Popup) const;
  // WM_INITMENUPOPUP: entries of such a popup that came from elsewhere become owner-drawn.
  void SkinForeignEntries(win::HMENU Popup);
  // The place of such an entry in Popup, by its command; false for the form's own items.
  bool ForeignEntryOf(win::HMENU Popup, win::UINT Id, win::ULONG_PTR Data, cl::TMenuItem*& Owner, int& Position) const;
  // WM_MEASUREITEM and WM_DRAWITEM of such an entry, answered by the skin; false for any other.
  bool PaintForeignEntry(cl::TMessage& Message);
  // Makes the child-control adapter, or hooks the form's new controls with the one there is.
  void AdaptChildControls();
  void AddControlOfCommand(const cl::TMessage& Message);
  // The saved procedure runs without the system drawing its caption over the skinned one.
  void CallSavedWithoutCaption(cl::TMessage& Message);

  // The mouse in the non-client area.
  void OnNcLButtonDown(cl::TMessage& Message);
  void OnButtonUp(cl::TMessage& Message);
  void OnNcLButtonDblClk(cl::TMessage& Message);
  void OnNcRButtonDown(cl::TMessage& Message);
  void OnNcRButtonUp(cl::TMessage& Message);
  void OnMouseLeave(cl::TMessage& Message);
  // The hit-test code of a button release: the press that is in force decides, else the point.
  int ReleasedButtonCode(const cl::TMessage& Message);
  void DropSystemMenuUnderIcon();
  void ReleaseMinButton(cl::TMessage& Message);
  void ReleaseMaxButton(cl::TMessage& Message);
  // Which of the placed system buttons is the k-th from the right; 0 for none.
  int SystemButtonCodeAt(int X) const;

  // Region, snapping, resizing and showing handlers.
  void OnSize(cl::TMessage& Message);
  void OnSetText(cl::TMessage& Message);
  void OnWindowPosChanging(cl::TMessage& Message);
  void OnSysCommand(cl::TMessage& Message);
  void OnShowingChanged(cl::TMessage& Message);
  void FollowBorderDrag(cl::TMessage& Message);
  // The form shown with the show animation of the manager, Time milliseconds long.
  void ShowAnimated(cl::TMessage& Message, int Time);
  // WM_SETREDRAW to every visible child control.
  void SetChildrenRedraw(bool Redraw);

  // Caption and border painting handlers.
  void OnEraseBkgnd(cl::TMessage& Message);
  void OnPaint(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
  // Where the client area lies in the window image.
  cl::TRect ClientImageRect() const;
  // The form's OnPaint, drawing on DC through the form's canvas.
  void PaintFormOnPaint(win::HDC DC);

  bool IsIconic() const;
  bool IsMaximized() const;
  bool IsMDIChild() const;
  bool FormBeingCreated() const;
  bool FormGoing() const;
  // Gives the form back its window method and its place in the skinned-forms list, and forgets it:
  // nothing of the form is read afterwards.
  void LetGoOfForm();
  bool FormShowing() const;
  bool FormHasExStyle(win::DWORD ExStyle) const;

  cl::TAlignment m_captionAlignment = cl::taLeftJustify;
  bool m_drawNonClientArea = true;
  TsGripMode m_gripMode = gmNone;
  bool m_makeSkinMenu = false;
  std::string m_menuLineSkin;
  TsResizeMode m_resizeMode = rmStandard;
  bool m_screenSnap = false;
  int m_snapBuffer = 10;
  bool m_showAppIcon = true;
  std::unique_ptr<TsCommonData> m_skinData;
  std::unique_ptr<TsTitleButtons> m_titleButtons;
  std::unique_ptr<TsTitleIcon> m_titleIcon;
  std::string m_titleSkin;
  bool m_useGlobalColor = true;

  std::vector<cl::TRect> m_regionRects;
  bool m_rgnChanged = true;
  int m_currentButton = 0;
  std::unique_ptr<cl::TBitmap> m_buttonsBmp;
  bool m_haveSysMenu = false;
  bool m_firstPaintDone = false;
  int m_titleButtonMask = -1;
  bool m_menuBarRefreshed = false;
  bool m_menuLineCues = false;  // the window image's bar items show their underlines
  TsCaptionButton m_minButton, m_maxButton, m_closeButton, m_helpButton;
  TsCaptionButton m_mdiMinButton, m_mdiMaxButton, m_mdiCloseButton;
  cl::TRect m_lastClientRect{};
  std::uint8_t m_showState = 0;
  bool m_inAnimation = false;
  std::unique_ptr<TacCtrlAdapter> m_adapter;
  TacAdapterPtr<TacScrollWnd> m_scrollWnd;
  bool m_regionChanging = false;
  bool m_paintingImage = false;       // PaintCaptionBar is at work
  bool m_startingBorderDrag = false;  // StartBorderDrag sends the move or size command
  bool m_menuChanged = true;
  cl::TWndMethod m_savedWndProc;
  bool m_formActive = true;
  cl::TCustomForm* m_form = nullptr;
  // The same form as a component, whose state can be read while the form goes.
  cl::TComponent* m_formComponent = nullptr;
  int m_menuLineCount = -1;
  cl::TOwned<TsSystemMenu> m_systemMenu;
  std::unique_ptr<cl::TBitmap> m_titleCache;
  std::unique_ptr<cl::TBitmap> m_menuLineBmp;
  std::unique_ptr<TCaptionCover> m_cover;
  std::unique_ptr<TsMDIForm> m_mdiForm;
  // The last popup whose foreign entries were made owner-drawn: its entries are measured next.
  win::HMENU m_foreignPopup = nullptr;
  bool m_inMenuLoop = false;
  // Over the menu line's right end while the MDI form's menu is open with a maximized child.
  std::unique_ptr<TCaptionCover> m_menuLoopStrip;
  // Until a skin is applied with the manager's skin active; then an MDI form gets its TsMDIForm.
  bool m_firstApply = true;
};

// The provider of the skinned MDI form, or nil.
TsSkinProvider* MDISkinProvider();
// The provider of the form last maximized or MDI-activated, or nil.
TsSkinProvider* LastActiveProvider();
// An MDI child is being created while the active child is maximized.
bool MDIChildMaxAtCreate();
void SetMDIChildMaxAtCreate(bool Value);
// The MDI form's provider and the last active one are going.
void ForgetMDISkinProvider();
void ForgetLastActiveProvider();
void SetLastActiveProvider(TsSkinProvider* Provider);

// A caption button is held down (set by a press, cleared by any hot change).
bool CaptionButtonPressed();

}  // namespace skin
