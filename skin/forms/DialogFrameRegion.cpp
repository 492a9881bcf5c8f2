// The dialog's window region: its rectangle less the see-through corners of the skin's borders.
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacDialogWnd::ApplyRegion() {
  m_regionRuns.clear();
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin) return;
  if (const TsMaskData* border = skin->MaskAt(SkinData->BorderIndex)) {
    CollectMaskCornerRuns(m_regionRuns, m_dlgWidth, *border, 0, false);
    CollectMaskCornerRuns(m_regionRuns, m_dlgWidth, *border, m_dlgHeight - border->WB, true);
  }
  const int titleIndex = skin->FindSectionIndex("FORMTITLE");
  if (titleIndex >= 0)
    if (const TsMaskData* title = skin->MaskAt(skin->FindMaskIndex(titleIndex, "FORMTITLE", "BORDERSMASK")))
      CollectMaskCornerRuns(m_regionRuns, m_dlgWidth, *title, 0, false);
  const win::HRGN region = win::CreateRectRgn(0, 0, m_dlgWidth, m_dlgHeight);
  for (const cl::TRect& run : m_regionRuns) {
    const win::HRGN cut = win::CreateRectRgn(run.left, run.top, run.right, run.bottom);
    win::CombineRgn(region, region, cut, win::RGN_DIFF);
    win::DeleteObject(cut);
  }
  const bool keepsOwn =
      m_borderKind == bkPopup || win::SendMessageA(Handle, KeepRegionQuery, KeepRegionAnswer, 0) == KeepRegionAnswer;
  if (keepsOwn) {
    // Made and not applied: nobody else will free it.
    win::DeleteObject(region);
    return;
  }
  DialogRegionBusy = true;
  win::SetWindowRgn(Handle, region, win::TRUE);
}

}  // namespace skin
