// The window region of a skinned form, screen snapping, the border-drag resize, the caption cover
// and showing.
#include <cstdlib>

#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

bool CompositionEnabled() { return false; }

void TsSkinProvider::BuildBorderRegionRects() { m_regionRects.clear(); }

win::HRGN TsSkinProvider::RegionFromRects(int OffsetX, int OffsetY) const {
  return win::CreateRectRgn(OffsetX, OffsetY, FormWidth() + OffsetX, (m_form ? m_form->Height() : 0) + OffsetY);
}

void TsSkinProvider::ApplyFormRegion(bool) {}

void TsSkinProvider::SnapEdge(int& Pos, int Edge, int Buffer, int Size) {
  if (std::abs(Pos + Size - Edge) < Buffer) Pos = Edge - Size;
}

bool TsSkinProvider::HideWhilePreparing(cl::TCustomForm*, bool) { return false; }

void TsSkinProvider::ShowCaptionCover() {}

void TsSkinProvider::HideCaptionCover() {}

void TsSkinProvider::CoverFormPaint(cl::TObject*) {}

void TsSkinProvider::CoverFormWndProc(cl::TMessage&) {}

void TsSkinProvider::SetupFormScrollBars() {}

void TsSkinProvider::BeginBorderDrag(int, int) {}

void TsSkinProvider::EndBorderDrag() {}

void TsSkinProvider::DrawBorderDragFrame(int, int) {}

void TsSkinProvider::NoteBorderDragCode(int) {}

void TsSkinProvider::StartBorderDrag(cl::TMessage& Message) { CallSaved(Message); }

bool TsSkinProvider::EndBorderDragOnRelease() { return false; }

void TsSkinProvider::FollowBorderDrag(cl::TMessage&) {}

std::string TsSkinProvider::CaptionSectionName() const { return m_titleSkin.empty() ? "FORMTITLE" : m_titleSkin; }

bool TsSkinProvider::HasVisibleMenu() const {
  return m_form && m_form->BorderStyle() != cl::bsDialog && !IsMDIChild() && m_form->MenuHandle();
}

void TsSkinProvider::OnSize(cl::TMessage& Message) { CallSaved(Message); }

void TsSkinProvider::OnSetText(cl::TMessage& Message) { CallSaved(Message); }

void TsSkinProvider::OnWindowPosChanging(cl::TMessage& Message) {
  if (m_regionChanging) return;
  CallSaved(Message);
}

void TsSkinProvider::OnSysCommand(cl::TMessage& Message) { CallSaved(Message); }

void TsSkinProvider::OnShowingChanged(cl::TMessage& Message) { CallSaved(Message); }

}  // namespace skin
