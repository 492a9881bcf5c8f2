// The MDI support of the provider: the MDI form's provider (MDISkinProvider) keeps its client
// window skinned and its frame and menu line right, the children's providers tell it whenever a
// child is activated, maximized, restored, minimized or closed.
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "skin/adapters/MDIFrameLink.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/forms/CaptionCover.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sMDIForm.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// Neither pointer owns its provider. They have to be cleared through the Forget functions when
// that provider goes, since much of the code below tests them only for null.
TsSkinProvider* g_mdiSkinProvider = nullptr;
TsSkinProvider* g_lastActiveProvider = nullptr;
// While this is set, OnMDIChildSysCommand drops SC_RESTORE without passing it on, so a child can't
// leave the maximized state.
bool g_mdiChildMaxAtCreate = false;

constexpr win::UINT RedrawFrameNow = win::RDW_INVALIDATE | win::RDW_FRAME;
// The child's buttons without a close image in the skin.
constexpr int MissingMDIButtonSize = 16;
// The strip window over the menu line's right end while the MDI form's menu is open.
constexpr int MenuLoopStripWidth = 60;
constexpr const char* MenuLoopStripName = "acMDIIcons";
// The maximized child's icon on the menu line is a small one.
constexpr int SmallIconSize = 16;

// The MDI form's provider, when it is there to be told and not going.
TsSkinProvider* LiveMDIProvider() {
  // Both the provider and its form are checked, because either can be in destruction while the
  // pointer is still set. Callers take nullptr as nothing to update.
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
void SetLastActiveProvider(TsSkinProvider* Provider) { g_lastActiveProvider = Provider; }

void TsSkinProvider::SetupMDIForm(bool Create) {
  if (!Create) {
    m_mdiForm.reset();
    return;
  }
  if (m_mdiForm) return;
  // The provider is published before AttachClient runs, so anything that call sets off already
  // finds it through MDISkinProvider. A repeated call returns above and leaves the existing
  // TsMDIForm in place.
  g_mdiSkinProvider = this;
  SetMDIMainLink(this);
  m_mdiForm = std::make_unique<TsMDIForm>(this);
  m_mdiForm->AttachClient();
}

bool TsSkinProvider::ActiveChildMaximized() const { return m_form && IsMaximizedForm(m_form->ActiveMDIChild()); }

// True for a child that isn't active while the active one is maximized and so covers it. The
// active child itself gets false, as does a form that isn't an MDI child.
bool TsSkinProvider::HiddenBehindMaximizedSibling() const {
  if (!IsMDIChild() || !g_mdiSkinProvider || !g_mdiSkinProvider->m_form) return false;
  const cl::TCustomForm* active = g_mdiSkinProvider->m_form->ActiveMDIChild();
  return active && active != m_form && IsMaximizedForm(active);
}

bool TsSkinProvider::MDIChildMaximized() const {
  const cl::TCustomForm* child = m_form ? m_form->ActiveMDIChild() : nullptr;
  return IsMaximizedForm(child) && (child->BorderIcons() & cl::biSystemMenu);
}

bool TsSkinProvider::MDIButtonsShown() const {
  // The test of g_lastActiveProvider matters beyond the answer: PaintMDIButtons dereferences that
  // pointer once this returns true. The buttons live on the menu line, so a form without a menu
  // shows none.
  return g_lastActiveProvider && m_form && m_form->FormStyle() == cl::fsMDIForm && m_form->MenuHandle() &&
         MDIChildMaximized();
}

win::SIZE TsSkinProvider::MDIButtonSize() const {
  const TsLoadedSkin* skin = m_skinData->Skin();
  if (!skin || !skin->MaskAt(m_mdiCloseButton.ImageIndex)) return {MissingMDIButtonSize, MissingMDIButtonSize};
  return skin->GetMaskImageSize(m_mdiCloseButton.ImageIndex);
}

// Picks the small restore picture first, then the large one, then the maximize button's own image.
// Without a skin it gives -1.
int TsSkinProvider::MDIRestoreImage() const {
  const TsLoadedSkin* skin = m_skinData->Skin();
  if (!skin) return -1;
  const int small = skin->FindGlobalMaskIndex("SICONNORM");
  if (small >= 0) return small;
  // A skin without a restore picture shows the maximize one: the button stays where it can be seen.
  const int large = skin->FindGlobalMaskIndex("BICONNORM");
  return large >= 0 ? large : m_mdiMaxButton.ImageIndex;
}

void TsSkinProvider::PaintMDIButtons() {
  TsCaptionButton* const buttons[] = {&m_mdiMinButton, &m_mdiMaxButton, &m_mdiCloseButton};
  const TsLoadedSkin* skin = m_skinData->Skin();
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  // Hiding sets State to -1 and empties the rectangle, so hit testing and SetHotButton pass over
  // buttons that aren't drawn.
  if (!MDIButtonsShown() || !skin || !cache) {
    for (TsCaptionButton* b : buttons) {
      b->State = -1;
      b->Rect = {};
    }
    return;
  }
  const win::SIZE s = MDIButtonSize();
  // Centres the buttons in the lowest menu row, one pixel up. With a top area of 50, a row of 20
  // and buttons 16 high, top is 50 - 2 - 16 - 1 = 31 and the bottom is 47.
  const int top = NonClientTopHeight() - (MenuRowHeight() - s.cy) / 2 - s.cy - 1;
  const TsSystemMenu* child = g_lastActiveProvider->m_systemMenu.get();
  const struct {
    TsCaptionButton& Button;
    int Slot;  // from the right
    int Image;
    bool Enabled;
  } rows[] = {
      {m_mdiMinButton, 3, m_mdiMinButton.ImageIndex, child && child->EnabledMin()},
      {m_mdiMaxButton, 2, MDIRestoreImage(), child && child->EnabledRestore()},
      {m_mdiCloseButton, 1, m_mdiCloseButton.ImageIndex, true},
  };
  for (const auto& row : rows) {
    // Slots count from the right with a pixel between buttons. At width 800, border 4 and button
    // width 16, close starts at 796 - 17 = 779 and minimize at 796 - 51 = 745.
    const int left = m_form->Width() - SysBorderWidth() - row.Slot * (s.cx + 1);
    row.Button.Rect = {left, top, left + s.cx, top + s.cy};
    // Only a hidden button is brought back to normal. A hot or pressed state has to survive,
    // because SetHotButton and SetPressedButton ask for repaints just to show it.
    if (row.Button.State < 0) row.Button.State = 0;
    if (const TsMaskData* mask = skin->MaskAt(row.Image))
      DrawCaptionButton(cache, row.Button.Rect, *mask, row.Button.State, CaptionButtonMode(m_formActive, row.Enabled));
  }
}

void TsSkinProvider::PaintMDIChildIcon() {
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  if (g_mdiSkinProvider != this || !cache || !MDIChildMaximized()) return;
  const int size = MenuRowHeight() - 2;
  // Only the left and top of this rectangle are filled in; the size is passed separately. A menu
  // row of 20 gives an icon of 18, one pixel below the row's upper edge.
  const cl::TRect at{SysBorderWidth() + 1, CaptionHeight() + SysBorderHeight() + 1, 0, 0};
  DrawTitleIconHandle(cache, at, ChooseTitleIcon(m_form->ActiveMDIChild()->Icon(), nullptr, SmallIconSize), size, size);
}

void TsSkinProvider::PaintMDIArea() {
  const TsLoadedSkin* skin = m_skinData->Skin();
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  const int section = skin ? skin->FindSectionIndex("MDIAREA") : -1;
  if (section < 0 || !cache) return;
  // The menu's height counts all its lines, since a wrapped menu pushes the client area down. With
  // a border of 4, a caption of 26, one row of 20 and nothing aligned to the top, the area starts
  // at 8 + 26 + 20 - 2 = 52.
  const int menu = HasVisibleMenu() ? MenuLineCount() * MenuRowHeight() : 0;
  const cl::TRect area{SumAlignedSizes(m_form, cl::alLeft, false) + FrameThickness(),
                       2 * SysBorderHeight() + CaptionHeight() + menu - 2 + SumAlignedSizes(m_form, cl::alTop, false),
                       m_form->Width() - FrameThickness() - SumAlignedSizes(m_form, cl::alRight, false),
                       m_form->Height() - FrameThickness() - SumAlignedSizes(m_form, cl::alBottom, false)};
  PaintSkinItem(section, "MDIAREA", MakeCacheRef(cache, 0, 0), true, 0, area, {0, 0}, cache, m_skinData->SkinManager());
}

int TsSkinProvider::MDIButtonCodeAt(win::POINT P) const {
  // Asked afresh because states and rectangles change only when PaintMDIButtons runs and may still
  // describe a child that is no longer maximized. The answer 0 means no button.
  if (!MDIButtonsShown()) return 0;
  if (m_mdiCloseButton.State >= 0 && PointInRect(m_mdiCloseButton.Rect, P)) return HTCHILDCLOSE;
  if (m_mdiMaxButton.State >= 0 && PointInRect(m_mdiMaxButton.Rect, P)) return HTCHILDRESTORE;
  if (m_mdiMinButton.State >= 0 && PointInRect(m_mdiMinButton.Rect, P)) return HTCHILDMIN;
  return 0;
}

void TsSkinProvider::ReleaseMDIButton(int Code) {
  cl::TCustomForm* child = m_form ? m_form->ActiveMDIChild() : nullptr;
  // The press must be read before SetHotButton(0) below clears it. The command goes to the active
  // child's window, not to this form, and any code other than restore or minimize closes the
  // child.
  if (CaptionButtonPressed() && child) {
    win::WPARAM command = win::SC_CLOSE;
    if (Code == HTCHILDRESTORE) command = win::SC_RESTORE;
    if (Code == HTCHILDMIN) {
      m_skinData->BeginUpdate();
      command = win::SC_MINIMIZE;
    }
    win::SendMessageA(child->Handle(), win::WM_SYSCOMMAND, command, 0);
  }
  SetHotButton(0, true);
}

// Called on a child's provider but works on the MDI form's one. The stale marks are set between
// BeginUpdate and EndUpdate, so they are in place before the parent is let go and redrawn.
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
  // The client window is repainted at once through RDW_UPDATENOW, while the form's own window is
  // only invalidated and paints with its next update.
  if (parent->m_form->ClientHandle())
    win::RedrawWindow(
        parent->m_form->ClientHandle(), nullptr, nullptr,
        win::RDW_INVALIDATE | win::RDW_INTERNALPAINT | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
  win::RedrawWindow(parent->m_form->Handle(), nullptr, nullptr, RedrawFrameNow);
}

// Holds painting until EndFormUpdate, which must be called with the same WithMDI or the MDI form
// stays without redraw. Switching redraw back on paints nothing by itself, so callers follow with
// RedrawWindow.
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
  // Looked up again rather than remembered, because the MDI form may have started to go between
  // the two calls.
  TsSkinProvider* parent = WithMDI && IsMDIChild() ? LiveMDIProvider() : nullptr;
  if (!parent) return;
  parent->m_skinData->EndUpdate();
  parent->m_form->Perform(win::WM_SETREDRAW, 1, 0);
}

cl::TPoint TsSkinProvider::FrameScrollPos() const {
  if (!m_form || !m_form->HandleAllocated()) return {0, 0};
  // A position is read only for a scroll bar the window style really has; the other axis counts as
  // 0, as do both before the window exists.
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(m_form->Handle(), win::GWL_STYLE));
  return {(style & win::WS_HSCROLL) ? win::GetScrollPos(m_form->Handle(), win::SB_HORZ) : 0,
          (style & win::WS_VSCROLL) ? win::GetScrollPos(m_form->Handle(), win::SB_VERT) : 0};
}

void TsSkinProvider::FrameImageStale() {
  m_skinData->BGChanged = true;
  m_menuChanged = true;
}

// Arranging children can add or remove a maximized child's place on the menu line, so the line
// count is dropped along with the image before the frame is refreshed.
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
  // Without Repaint the parent is only marked, and the new image is made when something else
  // paints it. With it, WM_NCPAINT is sent and handled before this returns.
  if (!Repaint) return;
  parent->m_menuChanged = true;
  if (parent->m_form->HandleAllocated()) win::SendMessageA(parent->m_form->Handle(), win::WM_NCPAINT, 0, 0);
}

void TsSkinProvider::NcActivateMDIChild() {
  const cl::TFormState state = m_form->FormState();
  TsSkinProvider* parent = g_mdiSkinProvider;
  // Activation also arrives while a child is still being created or is hidden; its frame and the
  // parent's are left alone until it is created and showing.
  if (!IsMDIChild() || !m_form->Visible() || !(state & cl::fsCreatedMDIChild) || !(state & cl::fsShowing)) return;
  if (!parent || !parent->m_mdiForm || !parent->m_form) return;
  if (!m_systemMenu) ApplyFormSkin();
  // The parent is marked stale before its frame is refreshed and before either window paints,
  // otherwise the old image would be used again. The child's frame is painted first, then the
  // parent's.
  parent->m_skinData->BGChanged = true;
  parent->m_menuLineCount = -1;
  parent->m_mdiForm->RefreshMDIFrame();
  win::SendMessageA(m_form->Handle(), win::WM_NCPAINT, 0, 0);
  win::SendMessageA(parent->m_form->Handle(), win::WM_NCPAINT, 0, 0);
}

void TsSkinProvider::RepaintMDISiblingFrames() {
  TsSkinProvider* parent = g_mdiSkinProvider;
  if (!parent || !parent->m_form) return;
  for (int i = 0; i < parent->m_form->MDIChildCount(); ++i) {
    cl::TCustomForm* other = parent->m_form->MDIChildren(i);
    if (other != m_form && other->Visible()) win::SendMessageA(other->Handle(), win::WM_NCPAINT, 0, 0);
  }
  // The MDI form is only marked here, not painted, unlike the visible siblings above.
  parent->m_skinData->BGChanged = true;
}

void TsSkinProvider::AfterMDIChildDestroyed() {
  TsSkinProvider* parent = LiveMDIProvider();
  if (!parent || !parent->m_mdiForm || !IsSkinned(parent->m_skinData.get(), true)) return;
  parent->RepaintCaption();
  // Once the last child is gone, nothing else covers the client window, so it is erased and
  // redrawn whole. While another child is active, the caption is enough.
  if (!parent->m_form->ActiveMDIChild() && parent->m_form->ClientHandle())
    win::RedrawWindow(
        parent->m_form->ClientHandle(), nullptr, nullptr,
        win::RDW_INVALIDATE | win::RDW_INTERNALPAINT | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
}

void TsSkinProvider::OnChildActivate(cl::TMessage& Message) {
  // The saved handler runs first, so that the question about the active child below is answered
  // for the state after the activation.
  CallSaved(Message);
  RefreshMenuBar();
  if (TsSkinProvider* parent = g_mdiSkinProvider; parent && parent->m_mdiForm && parent->ActiveChildMaximized())
    parent->m_mdiForm->RefreshMDIFrame();
}

void TsSkinProvider::OnEnterMenuLoop(cl::TMessage& Message) {
  // m_inMenuLoop keeps a repeated message from placing the strip twice until OnExitMenuLoop clears
  // it. OnMDIChildSysCommand raises the same flag on the parent while a child closes.
  if (m_form->FormStyle() == cl::fsMDIForm && !m_inMenuLoop && ActiveChildMaximized()) {
    m_inMenuLoop = true;
    // While the menu is open the system draws the menu bar: the strip keeps the child's buttons on it.
    if (!m_menuLoopStrip) m_menuLoopStrip = std::make_unique<TCaptionCover>(MenuLoopStripName);
    // The strip is placed in screen coordinates but copies from the cached image in window ones.
    // With the form at 100 and 800 wide, it covers 840 to 900 and reads from x 740.
    const int right = m_form->Left() + m_form->Width(), top = m_form->Top() + CaptionHeight();
    const win::RECT place{right - MenuLoopStripWidth, top, right, top + win::GetSystemMetrics(win::SM_CYMENU) + 3};
    m_menuLoopStrip->Show(m_skinData->CacheBitmap.get(), place, win::HWND_TOP,
                          {m_form->Width() - MenuLoopStripWidth, CaptionHeight()});
  }
  CallSaved(Message);
}

void TsSkinProvider::OnExitMenuLoop(cl::TMessage& Message) {
  m_inMenuLoop = false;
  m_menuLoopStrip.reset();
  CallSaved(Message);
}

void TsSkinProvider::OnMDIActivation(cl::TMessage& Message) {
  CallSaved(Message);
  // A maximized child is left out, as its changes reach the MDI form through OnMDIChildSysCommand
  // and OnChildActivate.
  if (IsMDIChild() && !IsMaximized() && LiveMDIProvider()) {
    m_menuBarRefreshed = false;
    MarkMDIParentStale(true);
  }
  g_lastActiveProvider = this;
}

void TsSkinProvider::OnMDIChildSysCommand(cl::TMessage& Message) {
  TsSkinProvider* parent = g_mdiSkinProvider;
  const win::WPARAM command = Message.WParam;
  // True when a maximized child is about to leave that state or close, which changes the parent's
  // menu line as well.
  bool parentUpdating = IsMaximized() && command != win::SC_MAXIMIZE;
  // Fixed at entry and kept apart from parentUpdating, which SC_RESTORE may still set to true. The
  // guard must release only a hold that was really taken.
  const bool holdsParent = parentUpdating && parent;
  if (holdsParent) parent->m_skinData->BeginUpdate();
  // Most commands let the parent go as they repaint it; a dropped or unforeseen one must not leave
  // it holding its painting for good.
  const win::ScopeGuard letParentGo([&] {
    // The command may have taken the MDI form down, so the saved pointer is compared with the live
    // provider before it is used.
    if (holdsParent && parent == LiveMDIProvider() && parent->m_skinData->UpdatingFlag())
      parent->m_skinData->EndUpdate();
  });
  const bool withMDIForm = parent && parent->m_mdiForm;
  // The system uses the low four bits of a command for itself, so they are masked off: 0xF012 is
  // handled as 0xF010.
  switch (command & 0xFFF0) {
    case win::SC_CLOSE:
      if (withMDIForm && parentUpdating) RefreshMDIMainForm();
      // The parent's region stays as it is while the child closes.
      if (parent) parent->m_inMenuLoop = true;
      CallSaved(Message);
      // Resets the hot button without a repaint, since the child is closing.
      SetHotButton(0, false);
      if (parent) parent->m_inMenuLoop = false;
      if (withMDIForm && parentUpdating) RefreshMDIMainForm();
      return;
    case win::SC_RESTORE: {
      // Has to be asked before the saved handler runs, because afterwards the child is no longer
      // minimized. It makes the parent refresh below happen for a child coming back from an icon
      // too.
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
          // Only maximized siblings are set to normal; minimized ones keep their state and are
          // merely redrawn.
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
      // Recorded before the window changes, because MDIButtonsShown needs a last active provider
      // and PaintMDIButtons takes the enabled states from its system menu.
      g_lastActiveProvider = this;
      BeginFormUpdate(true);
      // A maximized child's icon and buttons take their places on the MDI form's menu bar only
      // while it has a system menu; restoring takes it away again.
      if (withMDIForm && m_haveSysMenu) {
        const win::LONG style = win::GetWindowLongA(m_form->Handle(), win::GWL_STYLE);
        // The style is changed before the saved handler maximizes the child, and between
        // BeginFormUpdate and EndFormUpdate, so the intermediate state isn't painted.
        win::SetWindowLongA(m_form->Handle(), win::GWL_STYLE, style | static_cast<win::LONG>(win::WS_SYSMENU));
      }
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
  // Only commands that change the form's size or state matter here. A new width can wrap the menu
  // into a different number of lines, so the count is dropped with the image before the frame is
  // painted.
  if (Command != win::SC_MINIMIZE && Command != win::SC_MAXIMIZE && Command != win::SC_RESTORE) return;
  if (TsSkinProvider* parent = g_mdiSkinProvider) {
    parent->m_skinData->BGChanged = true;
    parent->m_menuLineCount = -1;
    if (parent->m_form && parent->m_form->HandleAllocated())
      win::SendMessageA(parent->m_form->Handle(), win::WM_NCPAINT, 0, 0);
  }
}

}  // namespace skin
