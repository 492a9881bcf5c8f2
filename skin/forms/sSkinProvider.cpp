/*
 * Puts a form under the skin and gives it back. The constructor places the provider in front of
 * the form's window method, AfterConstruction and Loaded lead to ApplyFormSkin, and LetGoOfForm
 * undoes the take-over, from the destructor or from the form's own destruction, whichever comes
 * first. In between, the setters store a value and repaint or recolour what depends on it. m_form
 * is null when there was no form to take and again once it has been let go, so code that may run
 * at such a time has to test it.
 */
#include "skin/forms/sSkinProvider.h"

#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/CaptionCover.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/TitleButtons.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/forms/sMDIForm.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/WindowTheme.h"

namespace skin {

namespace {

constexpr int FormControlKind = 224;

// The form's first provider other than Provider; a second one on the same form stays inert.
bool FormHasOtherProvider(const cl::TCustomForm& Form, const TsSkinProvider* Provider) {
  // Only components the form owns directly are looked at, not those that its components own in
  // turn.
  for (int i = 0; i < Form.ComponentCount(); ++i) {
    auto* other = dynamic_cast<TsSkinProvider*>(Form.Components(i));
    if (other && other != Provider) return true;
  }
  return false;
}

}  // namespace

TsSkinProvider::TsSkinProvider(cl::TComponent* AOwner)
    : TComponent(AOwner),
      m_skinData(std::make_unique<TsCommonData>(this, false)),
      m_titleButtons(std::make_unique<TsTitleButtons>(this)),
      m_titleIcon(std::make_unique<TsTitleIcon>()) {
  m_form = GetOwnerForm(this);
  m_skinData->SetSkinSection("FORM");
  m_skinData->ControlKind = FormControlKind;
  if (m_form && m_form->ControlState() != 0) m_skinData->SetUpdating(true);
  // With m_form null the constructor returns below, before the window method is touched or the
  // form is registered.
  if (m_form && FormHasOtherProvider(*m_form, this)) m_form = nullptr;
  // Stays set when LetGoOfForm clears m_form, so it may be followed only while m_form is set.
  m_formComponent = m_form;
  if (HasState(cl::csDesigning) || !m_form) return;

  m_form->SetDoubleBuffered(false);
  // This is the method LetGoOfForm puts back. The new one holds a plain pointer to the provider,
  // so it must be replaced before the provider is gone.
  m_savedWndProc = m_form->WindowProc();
  m_form->SetWindowProc([this](cl::TMessage& Message) { FormWindowProc(Message); });
  RegisterSkinnedForm(m_form);
}

TsSkinProvider::~TsSkinProvider() {
  // The bars' hook sits over the provider's: it goes first.
  m_scrollWnd.reset();
  // m_form is null here when the form's own destruction came first, so the release does not run
  // twice.
  if (!HasState(cl::csDesigning) && m_form) LetGoOfForm();
  if (LastActiveProvider() == this) ForgetLastActiveProvider();
}

void TsSkinProvider::BeforeComponentDestruction(cl::TComponent* AComponent) {
  TComponent::BeforeComponentDestruction(AComponent);
  // The form has run its BeforeDestruction (hidden, OnDestroy, an MDI child's window gone) with the
  // provider still in front of its window method; its destructors come next, and the rest of its
  // window's end is none of the provider's business.
  if (AComponent == m_formComponent && m_form && !HasState(cl::csDesigning)) LetGoOfForm();
}

void TsSkinProvider::LetGoOfForm() {
  m_scrollWnd.reset();  // its hook sits over the provider's
  UnregisterSkinnedForm(m_form);
  m_form->SetWindowProc(m_savedWndProc);
  // A child's menu leaves the MDI form's menu line.
  if (IsMDIChild() && m_form->Menu()) MarkMDIParentStale(true);
  if (MDISkinProvider() == this) {
    m_mdiForm.reset();
    ForgetMDISkinProvider();
  }
  // Cleared last, because IsMDIChild and the steps above still need the form.
  m_form = nullptr;
}

void TsSkinProvider::AfterConstruction() {
  TComponent::AfterConstruction();
  TsSkinManager* manager = m_skinData->SkinManager();
  // Covers a provider made while a skin is already on. If the form has no window yet,
  // ApplyFormSkin returns without doing anything.
  if (manager && manager->SkinApplied() && !HasState(cl::csDesigning)) ApplyFormSkin();
}

void TsSkinProvider::Loaded() {
  TComponent::Loaded();
  if (!m_skinData->SkinManager() || HasState(cl::csDesigning) || !IsSkinned(m_skinData.get(), false)) return;
  if (!m_adapter) CreateControlAdapter();
  ApplyFormSkin();
  if (m_systemMenu) m_systemMenu->UpdateSystemMenuItems(false);
  for (int i = 0; i < m_titleButtons->Count(); ++i) {
    TsTitleButton* button = m_titleButtons->Items(i);
    // A button that does not take its look from the skin gets -1 in place of the mask index.
    button->Data.ImageIndex = button->UseSkinData() ? m_titleButtonMask : -1;
  }
}

void TsSkinProvider::Notification(cl::TComponent* AComponent, cl::TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  auto* manager = dynamic_cast<TsSkinManager*>(AComponent);
  if (!manager) {
    auto* control = dynamic_cast<cl::TWinControl*>(AComponent);
    // Controls that join the form after the adapter was filled reach it this way.
    if (Operation == cl::opInsert && control && m_adapter && m_adapter->AcceptsControl(control))
      m_adapter->AddControl(control);
    return;
  }
  // A manager is taken only while none is stored, and forgotten only when it is the stored one, so
  // a second manager coming or going changes nothing.
  if (Operation == cl::opInsert && !m_skinData->StoredSkinManager())
    m_skinData->SetSkinManager(manager);
  else if (Operation == cl::opRemove && m_skinData->StoredSkinManager() == manager)
    m_skinData->ForgetSkinManager();
}

void TsSkinProvider::CreateControlAdapter() {
  if (HasState(cl::csDesigning) || !IsSkinned(m_skinData.get(), false)) return;
  m_adapter = std::make_unique<TacCtrlAdapter>(this);
  m_adapter->AddAllControls(nullptr);
}

void TsSkinProvider::RemoveControlAdapter() {
  if (HasState(cl::csDesigning)) return;
  // The items must hear of the removal while the adapter still lists them; after the reset there
  // is no list to send to.
  SendToAdapterItems(
      {SM_ALPHACMD, SkinCommandWParam(CmdRemoveSkin), 0, reinterpret_cast<win::LPARAM>(m_skinData->SkinManager())});
  m_adapter.reset();
}

void TsSkinProvider::SendToAdapterItems(const cl::TMessage& Message) {
  if (!HasState(cl::csDesigning) && m_adapter) m_adapter->SendToAllItems(Message);
}

void TsSkinProvider::AddAdapterControls(cl::TWinControl* Parent) {
  if (m_adapter) m_adapter->AddAllControls(Parent);
}

void TsSkinProvider::AdaptChildControls() {
  if (!m_adapter)
    CreateControlAdapter();
  else
    m_adapter->AddAllControls(nullptr);
}

TsSkinManager* TsSkinProvider::ProviderManager() const { return m_skinData->SkinManager(); }

void TsSkinProvider::RebuildBorderRegion() {
  BuildBorderRegionRects();
  ApplyFormRegion(true);
}

void TsSkinProvider::DropCaptionCache() { m_titleCache.reset(); }

void TsSkinProvider::ApplyFormSkin() {
  TsSkinManager* manager = m_skinData->SkinManager();
  // Leaving here keeps m_firstApply set, so the MDI set-up waits for a call made when the window
  // exists.
  if (!manager || !m_form || !m_form->HandleAllocated()) return;
  m_skinData->ApplyToOwner();
  // Runs for a removed skin too: SkinApplied is then false, and a style taken away earlier comes
  // back.
  SetSysMenuStyle(manager->SkinApplied());
  if (!m_systemMenu) {
    m_systemMenu = cl::MakeComponent<TsSystemMenu>(this);
    m_systemMenu->UpdateSystemMenuItems(false);
  }
  if (m_firstApply && manager->SkinApplied()) {
    // Cleared before SetupMDIForm, so an ApplyFormSkin reached from there would not set the MDI
    // form up a second time.
    m_firstApply = false;
    if (m_form->FormStyle() == cl::fsMDIForm && !HasState(cl::csDesigning)) SetupMDIForm(true);
  }
  m_skinData->RefreshSkinIndexes();
  LookupButtonMasks();
  if (IsMDIChild() && IsSkinned(m_skinData.get(), false)) MarkMDIParentStale(false);
  // A form still being created or read in does not get the global colour from this call.
  const bool streaming = (m_form->ControlState() & (cl::csCreating | cl::csReadingState)) || HasState(cl::csLoading);
  if (!streaming) ApplyGlobalColor(manager);
  UpdateMenus(IsSkinned(m_skinData.get(), false));
  // Stays false while the form has no menu handle, so each later call tries again; after the first
  // success the bar is not redrawn from here.
  if (!m_menuBarRefreshed) m_menuBarRefreshed = RefreshMenuBar();
}

cl::TColor TsSkinProvider::GetFormColor() const {
  const TsGeneralData* section = m_skinData->Section();
  // The section's colours count only while the form is skinned and has no custom colour. Otherwise
  // the form's own colour is used, with a system colour turned into its current RGB value.
  if (section && IsSkinned(m_skinData.get(), false) && !m_skinData->CustomColor())
    return m_formActive ? section->HotColor : section->Color;
  return m_form ? cl::ColorToRGB(m_form->Color()) : cl::ColorToRGB(cl::clBtnFace);
}

bool TsSkinProvider::IsMDIChild() const { return m_form && m_form->FormStyle() == cl::fsMDIChild; }

bool TsSkinProvider::IsIconic() const { return m_form && m_form->HandleAllocated() && win::IsIconic(m_form->Handle()); }

bool TsSkinProvider::IsMaximized() const { return m_form && m_form->WindowState() == cl::wsMaximized; }

bool TsSkinProvider::FormBeingCreated() const { return m_form && (m_form->ControlState() & cl::csCreating); }

// The test of m_form also guards m_formComponent, which the constructor sets together with it.
bool TsSkinProvider::FormGoing() const { return !m_form || m_formComponent->HasState(cl::csDestroying); }

bool TsSkinProvider::FormShowing() const { return m_form && m_form->IsShowing(); }

// The caller must make sure that there is a form, since m_form is not tested here.
bool TsSkinProvider::FormHasExStyle(win::DWORD ExStyle) const {
  return (static_cast<win::DWORD>(win::GetWindowLongPtrA(m_form->Handle(), win::GWL_EXSTYLE)) & ExStyle) != 0;
}

// An MDI child counts as bordered even when its BorderStyle is bsNone.
bool TsSkinProvider::IsBorderedForm() const { return m_form && (m_form->BorderStyle() != cl::bsNone || IsMDIChild()); }

bool TsSkinProvider::HasNormalFrame() const {
  // Dialog and tool window borders do not count here, although IsBorderedForm accepts them.
  return m_form && (m_form->BorderStyle() == cl::bsSingle || m_form->BorderStyle() == cl::bsSizeable);
}

bool TsSkinProvider::IsGripVisible() const { return m_gripMode == gmRightBottom && !IsMaximized(); }

void TsSkinProvider::SetSysMenuStyle(bool Skinned) {
  if (!m_form || !m_form->HandleAllocated()) return;
  const win::HWND wnd = m_form->Handle();
  const win::LONG_PTR style = win::GetWindowLongPtrA(wnd, win::GWL_STYLE);
  const auto sysMenu = static_cast<win::LONG_PTR>(win::WS_SYSMENU);
  if (Skinned) {
    // m_haveSysMenu remembers that the form had the style. The first skinned call clears
    // WS_SYSMENU and sets the field; a second call finds the bit gone but the field still set, so
    // the memory survives until the unskinned call restores the style.
    if ((style & sysMenu) || m_haveSysMenu) {
      win::SetWindowLongPtrA(wnd, win::GWL_STYLE, m_drawNonClientArea ? style & ~sysMenu : style | sysMenu);
      m_haveSysMenu = true;
    } else {
      m_haveSysMenu = false;
    }
  } else if (m_haveSysMenu) {
    win::SetWindowLongPtrA(wnd, win::GWL_STYLE, style | sysMenu);
    m_haveSysMenu = false;
  }
}

void TsSkinProvider::RepaintCaption() {
  m_skinData->BGChanged = true;
  m_menuChanged = true;
  m_menuLineCount = -1;
  // The message is handled before SendMessageA returns, so the fields above have to be marked
  // first. Without a window the marks simply stay for a later paint.
  if (m_form && m_form->HandleAllocated()) win::SendMessageA(m_form->Handle(), win::WM_NCPAINT, 0, 0);
}

bool TsSkinProvider::RefreshMenuBar() {
  if (!m_form || !m_form->MenuHandle()) return false;
  if (m_form->HandleAllocated()) win::DrawMenuBar(m_form->Handle());
  // True says that the form has a menu handle, even if there was no window whose bar could be
  // redrawn.
  return true;
}

bool TsSkinProvider::CacheOutOfDate() const {
  const cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  // The cache must match the whole form: one of 400 x 280 is out of date as soon as the form is
  // 400 x 300.
  return !cache || !m_form || cache->Width() != m_form->Width() || cache->Height() != m_form->Height();
}

void TsSkinProvider::SetCaptionAlignment(cl::TAlignment Value) {
  if (m_captionAlignment == Value) return;
  m_captionAlignment = Value;
  RepaintCaption();
}

void TsSkinProvider::SetShowAppIcon(bool Value) {
  if (m_showAppIcon == Value) return;
  m_showAppIcon = Value;
  RepaintCaption();
}

void TsSkinProvider::SetTitleSkin(const std::string& Value) {
  if (m_titleSkin == Value) return;
  m_titleSkin = Value;
  RepaintCaption();
}

void TsSkinProvider::SetMenuLineSkin(const std::string& Value) {
  if (m_menuLineSkin == Value) return;
  m_menuLineSkin = Value;
  // At run time the value is only stored; unlike SetTitleSkin, this setter starts no repaint of
  // its own.
  if (HasState(cl::csDesigning)) m_skinData->Invalidate();
}

void TsSkinProvider::SetTitleButtons(const TsTitleButtons* Value) { m_titleButtons->Assign(Value); }

void TsSkinProvider::SetUseGlobalColor(bool Value) {
  if (m_useGlobalColor == Value) return;
  m_useGlobalColor = Value;
  if (!m_form) return;
  // Turning the property off, or having a custom colour, sets clBtnFace and not the colour the
  // form had before.
  if (IsSkinned(m_skinData.get(), true) && Value && !m_skinData->CustomColor())
    m_form->SetColor(GlobalColorOf(m_skinData->SkinManager()));
  else
    m_form->SetColor(cl::clBtnFace);
}

void TsSkinProvider::SetDrawNonClientArea(bool Value) {
  if (m_drawNonClientArea == Value) return;
  m_drawNonClientArea = Value;
  if (HasState(cl::csDesigning) || !m_form || !m_form->HandleAllocated()) return;
  const win::HWND wnd = m_form->Handle();
  // Called after the field has changed and before the branch, so the scroll bars are set up again
  // in both directions.
  SetupFormScrollBars();
  if (!Value) {
    // Null for both names gives the window its default theme back; the function pointer itself may
    // be null and is tested first.
    if (SetWindowThemeProc) SetWindowThemeProc(wnd, nullptr, nullptr);
    // m_haveSysMenu stays set, so SetSysMenuStyle can take the style away again when the property
    // is turned back on.
    if (m_haveSysMenu)
      win::SetWindowLongPtrA(wnd, win::GWL_STYLE,
                             win::GetWindowLongPtrA(wnd, win::GWL_STYLE) | static_cast<win::LONG_PTR>(win::WS_SYSMENU));
    // A null region removes the cut-out shape from the window.
    if (FormShowing()) win::SetWindowRgn(wnd, nullptr, win::TRUE);
    return;
  }
  SetSysMenuStyle(true);
  if (FormShowing() && IsSkinned(m_skinData.get(), true)) {
    m_skinData->BGChanged = true;
    // RDW_FRAME includes the frame in the repaint and RDW_UPDATENOW carries it out before the call
    // returns, so BGChanged has to be set by then.
    win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME);
  }
}

}  // namespace skin
