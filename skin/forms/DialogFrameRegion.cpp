// The dialog's window region: its rectangle less the see-through corners of the skin's borders.
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Painting.h"
#include "skin/forms/BorderRegion.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacDialogWnd::ApplyRegion() {
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin || m_borderKind == bkPopup) return;
  TAOR runs = BorderRegionRects(*skin, SkinData->SkinIndex, "FORMTITLE", m_dlgWidth, m_dlgHeight);
  const cl::TPoint size{m_dlgWidth, m_dlgHeight};
  // Setting a region repaints the frame and every child: the same shape is not set again.
  if (m_regionSet && size == m_regionSize && runs == m_regionRuns) return;
  if (win::SendMessageA(Handle, KeepRegionQuery, KeepRegionAnswer, 0) == KeepRegionAnswer) return;
  if (!m_regionSet) {
    // The dialog's own region, given back when the skin lets the dialog go.
    m_ownRegion = cl::TGdiHandle<win::HRGN>(win::CreateRectRgn(0, 0, 0, 0), true);
    if (win::GetWindowRgn(Handle, m_ownRegion.Get()) == win::ERROR) m_ownRegion.Reset();
  }
  m_regionRuns = std::move(runs);
  m_regionSize = size;
  m_regionSet = true;
  win::SetWindowRgn(Handle, RegionFromRects(m_regionRuns, m_dlgWidth, m_dlgHeight, 0, 0), win::TRUE);
}

}  // namespace skin
