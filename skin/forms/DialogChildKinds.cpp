#include "skin/forms/DialogChildKinds.h"

#include <cstring>

namespace skin {

namespace {

using K = TacDialogChildKind;

TacDialogChildChoice ClassifyStatic(win::DWORD Style) {
  switch (Style & 0x1F) {
    // The picture adapter: the skinned background with the icon the static answers, if any.
    case 3:   // SS_ICON
    case 7:   // SS_BLACKFRAME
    case 14:  // SS_BITMAP
    case 15:  // SS_ENHMETAFILE
      return {K::Icon, "CHECKBOX"};
    // The other rectangles, frames and etched lines show no text: a caption painted over them would
    // hide them.
    case 4:   // SS_BLACKRECT
    case 5:   // SS_GRAYRECT
    case 6:   // SS_WHITERECT
    case 8:   // SS_GRAYFRAME
    case 9:   // SS_WHITEFRAME
    case 11:  // SS_SIMPLE
    case 13:  // SS_OWNERDRAW
    case 16:  // SS_ETCHEDHORZ
    case 17:  // SS_ETCHEDVERT
    case 18:  // SS_ETCHEDFRAME
      return {};
    default: return {K::Static, "CHECKBOX"};
  }
}

TacDialogChildChoice ClassifyButton(win::DWORD Style) {
  switch (Style & 0xF) {
    case 7: return {K::GroupBox, "GROUPBOX"};
    case 2:  // BS_CHECKBOX
    case 3:  // BS_AUTOCHECKBOX
    case 4:  // BS_RADIOBUTTON
    case 5:  // BS_3STATE
    case 6:  // BS_AUTO3STATE
    case 9:  // BS_AUTORADIOBUTTON
      return {K::CheckBox, "CHECKBOX"};
    default: return {K::Button, "BUTTON"};
  }
}

}  // namespace

bool TacDialogChildChoice::operator==(const TacDialogChildChoice& Other) const {
  return Kind == Other.Kind && std::strcmp(Section, Other.Section) == 0;
}

TacDialogChildChoice ClassifyDialogChild(std::string_view LowerClass, win::DWORD Style) {
  if (LowerClass == "static") return ClassifyStatic(Style);
  if (LowerClass == "#32770") return {K::TransPanel, "CHECKBOX"};
  if (LowerClass == "tpanel" || LowerClass == "tsilentpaintpanel") return {K::DlgPanel, "PANEL"};
  if (LowerClass == "button") return ClassifyButton(Style);
  if (LowerClass == "combobox" || LowerClass == "comboboxex32") return {K::ComboBox, "COMBOBOX"};
  if (LowerClass == "combolbox") return {K::ComboList, "COMBOBOX"};
  if (LowerClass == "scrollbar") return {K::Sizer, "CHECKBOX"};
  // Owner-drawn tabs (TCS_OWNERDRAWFIXED) are left to their owner.
  if (LowerClass == "systabcontrol32")
    return (Style & 0x2000) ? TacDialogChildChoice{} : TacDialogChildChoice{K::TabControl, "PAGECONTROL"};
  if (LowerClass == "syslistview32") return {K::ListView, "EDIT"};
  if (LowerClass == "msctls_updown32") return {K::Spin, "SPEEDBUTTON_SMALL"};
  if (LowerClass == "listbox") return {K::List, "EDIT"};
  if (LowerClass == "link window" || LowerClass == "syslink") return {K::Link, "CHECKBOX"};
  // A flat tool bar (TBSTYLE_FLAT) is a bar of its own.
  if (LowerClass == "toolbarwindow32") return {K::ToolBar, (Style & 0x200) ? "BAR" : "CHECKBOX"};
  if (LowerClass == "edit") return {K::Edit, "EDIT"};
  if (LowerClass == "systreeview32") return {K::TreeView, "EDIT"};
  if (LowerClass.find("shbrowseforfolder") != std::string_view::npos) return {K::TransPanel, "CHECKBOX"};
  return {};
}

}  // namespace skin
