// Showing a skinned form without flicker (with the manager's show animation), and a new caption text
// behind the caption cover.
#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "skin/data/SkinManagerSettings.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/CaptionCover.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/AnimatedShow.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

// The manager's show animation for a window (single or sizeable frame) or else a dialog.
const TacFormAnimation& ShowAnimationOf(const TsSkinManager& Manager, bool Window) {
  return Window ? Manager.AnimEffects().FormShow : Manager.AnimEffects().DialogShow;
}

}  // namespace

void TsSkinProvider::SetChildrenRedraw(bool Redraw) {
  for (int i = 0; i < m_form->ControlCount(); ++i) {
    cl::TControl* child = m_form->Controls(i);
    if (child->Visible()) child->Perform(win::WM_SETREDRAW, Redraw ? 1 : 0, 0);
  }
}

void TsSkinProvider::OnShowingChanged(cl::TMessage& Message) {
  if (!m_skinData->BGChanged || !FormShowing() || !m_drawNonClientArea) return CallSaved(Message);
  AddAdapterControls(m_form);
  const TsSkinManager* manager = m_skinData->SkinManager();
  const TacFormAnimation* animation = manager ? &ShowAnimationOf(*manager, HasNormalFrame()) : nullptr;
  if (IsMDIChild() || m_form->Parent() || !animation || !animation->Active) {
    CallSaved(Message);
    SetupFormScrollBars();
    // A maximized child shows its caption on the MDI form's menu line.
    if (TsSkinProvider* parent = MDISkinProvider(); parent && IsMDIChild() && IsMaximized()) parent->RepaintCaption();
    return;
  }
  // Whatever happens on the way, the region change ends with the show.
  const win::ScopeGuard regionDone([this] { m_regionChanging = false; });
  ShowAnimated(Message, animation->Time);
  win::RedrawWindow(m_form->Handle(), nullptr, nullptr,
                    win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW | win::RDW_FRAME |
                        (NeedsSkinPaint(m_skinData.get()) ? win::RDW_NOERASE : win::RDW_ERASE));
}

void TsSkinProvider::ShowAnimated(cl::TMessage& Message, int Time) {
  m_skinData->SetUpdating(true);
  // Skinned painting waits for the animation; the flags go back however the show ends.
  const TSkinChangeAnimatingScope animating;
  {
    const win::TemporaryChange inAnimation(m_inAnimation, true);
    const win::HWND wnd = m_form->Handle();
    bool madeLayered = false;
    if (CompositionEnabled()) {
      madeLayered = HideWhilePreparing(wnd, true);
      ApplyFormRegion(false);
      m_regionChanging = false;
    }
    const win::ScopeGuard unlayer([wnd, madeLayered] {
      if (madeLayered) HideWhilePreparing(wnd, false);
    });
    SetChildrenRedraw(false);
    const win::ScopeGuard redraw([this] { SetChildrenRedraw(true); });
    CallSaved(Message);
    SetupFormScrollBars();
  }
  AnimatedShowControl(m_form, static_cast<std::uint16_t>(Time));
  ApplyFormRegion(false);
}

void TsSkinProvider::OnSetText(cl::TMessage& Message) {
  if (!FormShowing() || FormBeingCreated() || !m_drawNonClientArea) return CallSaved(Message);
  if (IsMDIChild() && IsMaximized()) {
    // The child's caption is on the MDI form: that form's cover keeps it on the screen.
    TsSkinProvider* parent = MDISkinProvider();
    if (!parent) return CallSaved(Message);
    parent->m_skinData->BGChanged = true;
    parent->ShowCaptionCover();
    const win::ScopeGuard cover([parent] { parent->HideCaptionCover(); });
    return CallSaved(Message);
  }
  if (CompositionEnabled()) {
    CallSaved(Message);
    RepaintFormFrame();
    return;
  }
  // The system would draw its own caption with the new text; the cover keeps the skinned one on the
  // screen, and when it goes the caption is painted again with the text.
  m_skinData->BGChanged = true;
  ShowCaptionCover();
  const win::ScopeGuard cover([this] { HideCaptionCover(); });
  CallSaved(Message);
}

void TsSkinProvider::ShowCaptionCover() {
  if (!m_drawNonClientArea || !m_form) return;
  if (!m_cover) m_cover = std::make_unique<TCaptionCover>();
  win::POINT at{m_form->Left(), m_form->Top()};
  cl::TCustomForm* parent = MDISkinProvider() ? MDISkinProvider()->Form() : nullptr;
  const bool child = IsMDIChild() && parent && parent->HandleAllocated();
  if (child) {
    // A child lies in the MDI client, past the client's edge and the form's aligned controls.
    at.x += 2 + SumAlignedSizes(parent, cl::alLeft, true);
    at.y += 2 + SumAlignedSizes(parent, cl::alTop, true);
    win::ClientToScreen(parent->Handle(), &at);
  }
  const win::RECT place{at.x, at.y, at.x + m_form->Width(), at.y + NonClientTopHeight()};
  m_cover->Show(m_skinData->CacheBitmap.get(), place,
                !child && FormHasExStyle(win::WS_EX_TOPMOST) ? win::HWND_TOPMOST : win::HWND_TOP);
}

void TsSkinProvider::HideCaptionCover() {
  if (m_cover) m_cover->Hide();
}

}  // namespace skin
