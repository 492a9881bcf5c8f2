/*
 * Decides whether the combo box has a drop-down button and where it lies.
 */
#include "skin/adapters/acWWComboBoxWnd.h"

#include "classlib/stdctrls/ComboBox.h"
#include "platform/Api.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacWWComboBoxWnd::Create(const TacCreateParams& Params) {
  TacComboBoxWnd::Create(Params);
  cl::TControl* control = SkinData ? SkinData->OwnerControl : nullptr;
  if (control && control->ClassName() == "TComboBox") {
    const auto* combo = dynamic_cast<cl::TComboBox*>(control);
    // If the cast fails the style counts as csDropDown, so the button stays.
    const auto style = combo ? combo->Style() : cl::csDropDown;
    HasButton = style == cl::csDropDown || style == cl::csDropDownList;
  }
}

void TacWWComboBoxWnd::ButtonRect(cl::TRect& R) {
  const int w = HasButton ? win::GetSystemMetrics(win::SM_CXVSCROLL) : 0;
  win::RECT wr{};
  win::GetWindowRect(Handle, &wr);
  // In a window 120 wide with a 17-pixel button it spans 101 to 118, or 2 to 19 when reading right
  // to left. Without a button the rectangle has no width.
  R.left = (win::GetWindowLongA(Handle, win::GWL_EXSTYLE) & win::WS_EX_RTLREADING) ? 2 : RectWidth(wr) - w - 2;
  R.top = 2;
  R.right = R.left + w;
  R.bottom = RectHeight(wr) - 2;
}

}  // namespace skin
