#include "skin/paint/ControlText.h"

#include "classlib/controls/Control.h"
#include "classlib/controls/GraphicControl.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/text/TextConstants.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// Check boxes, radio buttons, group boxes and graphic controls that follow their parent's font show
// their parent's text colours while their own section lets the parent through.
bool TakesParentTextColors(const TsCommonData& SkinData) {
  cl::TControl* owner = SkinData.OwnerControl;
  if (!owner || !owner->ParentFont() || !owner->Parent()) return false;
  const int kind = SkinData.ControlKind;
  return kind == KindCheckBox || kind == KindRadioButton || kind == KindGroupBox ||
         dynamic_cast<cl::TGraphicControl*>(owner) != nullptr;
}

int TextSectionIndex(const TsCommonData& SkinData, const TsLoadedSkin* Skin, bool Hot, TsSkinManager* Manager) {
  const int own = SkinData.SkinIndex;
  if (!Skin || !Skin->IsValidSkinIndex(own) || !TakesParentTextColors(SkinData)) return own;
  const TsGeneralData& section = Skin->gd[static_cast<std::size_t>(own)];
  const int transparency = Hot ? section.HotTransparency : section.Transparency;
  return transparency > 0 ? GetFontSkinIndex(SkinData.OwnerControl, own, Manager) : own;
}

}  // namespace

void DrawControlText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags,
                     TsCommonData& SkinData, bool Hot, int) {
  DoDrawControlText(Canvas, Text, Enabled, R, Flags, SkinData, Hot);
}

void DoDrawControlText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags,
                       TsCommonData& SkinData, bool Hot) {
  if (SkinData.OwnerControl) Canvas->Font()->Assign(SkinData.OwnerControl->Font());
  if (Hot && SkinData.SkinSection() == "WEBBUTTON") Canvas->Font()->SetStyle(Canvas->Font()->Style() | cl::fsUnderline);
  // The font is selected before the state is saved, so that the restore puts back a live font.
  const win::HDC dc = Canvas->Handle();
  const win::DcStateSaver saved(dc);
  win::IntersectClipRect(dc, R.left, R.top, R.right, R.bottom);

  TsSkinManager* manager = SkinData.SkinManager();
  const TsLoadedSkin* skin = LoadedSkinOf(manager);
  const int index = TextSectionIndex(SkinData, skin, Hot, manager);
  const bool skinned = skin && skin->IsValidSkinIndex(index);
  if (!Enabled) {
    if (skinned) {
      Canvas->Font()->SetColor(
          DisabledTextColor(skin->gd[static_cast<std::size_t>(index)].FontColor[0], GlobalColorOf(manager)));
    }
    DrawTextOnDC(Canvas->Handle(), Text, R, Flags);
  } else if (!skinned || SkinData.CustomFont()) {
    // A custom font keeps the owner's colour and goes without outlines.
    DrawTextOnDC(Canvas->Handle(), Text, R, Flags | win::DT_NOCLIP);
  } else {
    DrawTextWithOutlines(Canvas, Text, R, Flags, Flags | win::DT_NOCLIP, skin->gd[static_cast<std::size_t>(index)],
                         Hot);
  }
}

}  // namespace skin
