// The window region of a skinned form and the snapping of the form to the work area's edges.
#include "classlib/forms/Form.h"
#include "classlib/forms/Monitor.h"
#include "platform/Api.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/BorderRegion.h"
#include "skin/forms/ScreenSnap.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/AnimatedShow.h"

namespace skin {

namespace {

// The show animation cuts its overlay like the form.
const bool kOverlayShapeInstalled = [] {
  SetProviderWindowRegion([](TsSkinProvider* Answer) -> win::HRGN {
    // The form's answer to CmdGetProvider is the provider as a class-library object.
    auto* provider = dynamic_cast<TsSkinProvider*>(reinterpret_cast<cl::TObject*>(Answer));
    if (!provider) return nullptr;
    provider->BuildBorderRegionRects();
    return provider->RegionFromRects(0, 0);
  });
  return true;
}();

}  // namespace

std::string TsSkinProvider::CaptionSectionName() const { return m_titleSkin.empty() ? "FORMTITLE" : m_titleSkin; }

bool TsSkinProvider::HasVisibleMenu() const {
  return m_form && m_form->BorderStyle() != cl::bsDialog && !IsMDIChild() && m_form->MenuHandle();
}

void TsSkinProvider::BuildBorderRegionRects() {
  const TsLoadedSkin* skin = m_skinData->Skin();
  if (!skin || !m_form) {
    m_regionRects.clear();
    return;
  }
  m_regionRects = BorderRegionRects(*skin, m_skinData->SkinIndex, CaptionSectionName(), FormWidth(), m_form->Height());
}

win::HRGN TsSkinProvider::RegionFromRects(int OffsetX, int OffsetY) const {
  return skin::RegionFromRects(m_regionRects, FormWidth(), m_form ? m_form->Height() : 0, OffsetX, OffsetY);
}

void TsSkinProvider::ApplyFormRegion(bool Repaint) {
  if (!m_form || !m_drawNonClientArea || (!IsBorderedForm() && !IsIconic())) return;
  const win::HWND wnd = m_form->Handle();
  if (!m_firstPaintDone && win::SendMessageA(wnd, KeepRegionQuery, KeepRegionAnswer, 0) == KeepRegionAnswer) return;
  m_regionChanging = true;
  // A maximized form is cut to its client and frame inside the screen, not to the skin's corners (the
  // class library's forms have no size constraints that would keep it from filling the screen).
  const int width = m_form->Width(), height = m_form->Height();
  const win::HRGN region = IsMaximized() && !IsMDIChild()
                               ? win::CreateRectRgn(SysBorderWidth(), SysBorderHeight(), width - SysBorderWidth(),
                                                    height - SysBorderHeight())
                               : RegionFromRects(0, 0);
  m_rgnChanged = true;
  win::SetWindowRgn(wnd, region, Repaint ? win::TRUE : win::FALSE);
  // Only a visible window is painted again: a hidden one gets no non-client paint to end the change.
  if (!win::IsWindowVisible(wnd)) m_regionChanging = false;
}

void TsSkinProvider::OnWindowPosChanging(cl::TMessage& Message) {
  // The region being applied moves nothing.
  if (m_regionChanging) return;
  // The monitor the form is on, asked again at every step: a form dragged across changes monitor.
  if (!IsMaximized() && m_screenSnap && Message.LParam)
    SnapToWorkArea(*reinterpret_cast<win::WINDOWPOS*>(Message.LParam), cl::MonitorOf(*m_form).WorkareaRect(),
                   m_form->Width(), m_form->Height(), m_snapBuffer);
  CallSaved(Message);
}

}  // namespace skin
