/*
 * Turns a section name and a manager into the indexes, flags and cache that painting works from. A
 * change of either reads the indexes again, and then a control that is ready for it is told by a
 * skin command, while a form's provider has its caption cache dropped. Skin, Section and
 * BorderMask look their records up at every call and hold no pointers, so callers must expect
 * null. SkinIndex has to be right before the flags are computed, because they are derived from the
 * section it selects.
 */
#include "skin/paint/sCommonData.h"

#include "classlib/SysUtils.h"
#include "classlib/comctrls/PageControl.h"
#include "classlib/controls/ScrollingWinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/stdctrls/Edit.h"
#include "platform/window/MessageQueue.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/GlowLink.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"

namespace skin {

namespace {

constexpr int ThickBorderSides = 30;

bool HasSections(const TsSkinManager* Manager) {
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  return skin && !skin->gd.empty();
}

win::LPARAM ManagerParam(TsSkinManager* Manager) { return reinterpret_cast<win::LPARAM>(Manager); }

TsProviderOwner* ProviderOf(cl::TObject* Object) { return dynamic_cast<TsProviderOwner*>(Object); }

// The two bits combine: mode 0 gives 2, mode 1 gives 1, mode 2 gives 3, and any other mode counts
// as no gradient.
std::uint16_t GradientFillBits(int Mode) {
  switch (Mode) {
    case 0: return FillGradientHorizontal;
    case 1: return FillGradientVertical;
    case 2: return FillGradientHorizontal | FillGradientVertical;
    default: return 0;
  }
}

}  // namespace

TsCommonData::TsCommonData(cl::TObject* Owner, bool CreateCacheBitmap)
    : OwnerControl(dynamic_cast<cl::TControl*>(Owner)), OwnerObject(Owner) {
  if (CreateCacheBitmap) CacheBitmap = NewBitmap24(0, 0);
}

// The glow is hidden here because its handle goes with this object.
TsCommonData::~TsCommonData() { HideGlowOf(Glow); }

TsSkinManager* TsCommonData::SkinManager() const { return m_skinManager ? m_skinManager : DefaultSkinManager(); }

const TsLoadedSkin* TsCommonData::Skin() const { return LoadedSkinOf(SkinManager()); }

const TsGeneralData* TsCommonData::Section() const {
  const TsLoadedSkin* skin = Skin();
  return skin && skin->IsValidSkinIndex(SkinIndex) ? &skin->gd[static_cast<std::size_t>(SkinIndex)] : nullptr;
}

const TsMaskData* TsCommonData::BorderMask() const {
  const TsLoadedSkin* skin = Skin();
  return skin ? skin->MaskAt(BorderIndex) : nullptr;
}

void TsCommonData::SetSkinManager(TsSkinManager* Value) {
  if (Value == m_skinManager) return;
  // The default manager is stored as null, so the thing keeps following the default even when
  // another manager takes that role.
  m_skinManager = Value == DefaultSkinManager() ? nullptr : Value;
  // During loading only the pointer changes; the indexes wait for a later refresh, such as the one
  // in DefaultSectionForControl.
  if (OwnerControl && OwnerControl->HasState(cl::csLoading)) return;
  if (HasSections(Value))
    RefreshSkinIndexes();
  else
    SkinIndex = -1;
  if (!OwnerControl || !OwnerControl->Parent() || OwnerControl->HasState(cl::csDestroying)) return;
  // The owner's trouble with its new look must not stop the assignment.
  try {
    NotifyOwnerOfSkin(Value);
  } catch (...) {
  }
}

// Stores "Edit" as "EDIT". The indexes are read before the owner is told, since the command it
// receives depends on SkinIndex.
void TsCommonData::SetSkinSection(const std::string& Value) {
  if (Value == m_skinSection) return;
  m_skinSection = Value.empty() ? "UNKNOWN" : cl::UpperCase(Value);
  TsSkinManager* manager = SkinManager();
  if (HasSections(manager))
    RefreshSkinIndexes();
  else
    SkinIndex = -1;
  if (OwnerControl) {
    if (!OwnerControl->HasState(cl::csLoading | cl::csReading | cl::csDestroying) && OwnerControl->Parent())
      NotifyOwnerOfSkin(manager);
  } else if (TsProviderOwner* provider = ProviderOf(OwnerObject)) {
    BGChanged = true;
    provider->DropCaptionCache();
  }
}

// OwnerControl must not be null here; both callers check it. Perform runs the owner's handler
// before returning, so the indexes must already be current.
void TsCommonData::NotifyOwnerOfSkin(TsSkinManager* Manager) {
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  const bool valid = skin && !skin->gd.empty() && skin->IsValidSkinIndex(SkinIndex);
  OwnerControl->Perform(SM_ALPHACMD, SkinCommandWParam(valid ? CmdRefresh : CmdRemoveSkin), ManagerParam(Manager));
}

void TsCommonData::SetCustomColor(bool Value) {
  if (Value == m_customColor) return;
  m_customColor = Value;
  // When the flag is switched off, the section's colour comes back at once; when it is switched
  // on, ApplyEditColors leaves the present colour alone.
  if (IsSkinned(this, false) && dynamic_cast<cl::TCustomEdit*>(OwnerControl) &&
      !OwnerControl->HasState(cl::csLoading)) {
    ApplyEditColors();
    Invalidate();
  }
}

void TsCommonData::SetCustomFont(bool Value) {
  if (Value == m_customFont) return;
  m_customFont = Value;
  Invalidate();
}

// Each colour is written only when it differs, which spares the edit needless change handling. The
// two custom flags act separately: a custom font still lets the background follow the section.
void TsCommonData::ApplyEditColors() {
  const TsGeneralData* section = Section();
  if (!section || !OwnerControl) return;
  if (!m_customColor && OwnerControl->Color() != section->Color) OwnerControl->SetColor(section->Color);
  if (!m_customFont && OwnerControl->Font()->Color() != section->FontColor[0])
    OwnerControl->Font()->SetColor(section->FontColor[0]);
}

void TsCommonData::ClearEditColors() {
  if (!OwnerControl) return;
  if (!m_customColor) OwnerControl->SetColor(cl::clWindow);
  if (!m_customFont) OwnerControl->Font()->SetColor(cl::clWindowText);
}

// The order of the tests matters. Without a manager nothing is held back, even with the flag set;
// a thing not painted from the skin answers with its flag alone. A skinned control without a
// parent counts as updating, and otherwise the parent is asked.
bool TsCommonData::Updating() const {
  if (!SkinManager()) return false;
  if (!NeedsSkinPaint(this)) return m_updating;
  if (!OwnerControl || OwnerControl->HasState(cl::csDestroying)) return m_updating;
  if (m_updating || !OwnerControl->Parent()) return true;
  return AskControl(OwnerControl->Parent(), CmdGetUpdating) != 0;
}

void TsCommonData::RefreshSkinIndexes() {
  BGChanged = true;
  const TsLoadedSkin* skin = Skin();
  // This index comes first: UpdateFillFlags and Section both read it.
  SkinIndex = skin ? skin->FindSectionIndex(m_skinSection) : -1;
  UpdateFillFlags();
  BgFlags = 0;
  // A section is found only in a loaded skin, so skin is not null in this branch. BorderIndex must
  // be set before UpdateBackgroundFlags, which reaches the border mask through HasOwnLook.
  if (const TsGeneralData* section = Section()) {
    BorderIndex = section->BorderIndex;
    TextureIndex = skin->FindTextureIndex(SkinIndex, m_skinSection, "PATTERN");
    HotTextureIndex = skin->FindTextureIndex(SkinIndex, m_skinSection, "HOTPATTERN");
    UpdateBackgroundFlags(false);
  } else {
    BorderIndex = TextureIndex = HotTextureIndex = -1;
  }
}

// Only the first gradient point decides the kind. A section with a non-zero image share and a
// first point of mode 2 gets 4 + 3 = 7.
void TsCommonData::UpdateFillFlags() {
  FillFlags = 0;
  const TsGeneralData* section = Section();
  if (!section) return;
  if (section->ImagePercent != 0) FillFlags |= FillTexture;
  if (section->GradientPercent != 0 && !section->GradientArray.empty())
    FillFlags |= GradientFillBits(section->GradientArray.front().Mode);
}

bool TsCommonData::HasOwnLook() const {
  const TsGeneralData* section = Section();
  if (!section) return false;
  // Opposite sides are added: widths of 15 and 15 make 30 and do not count, 16 and 15 make 31 and
  // do.
  if (const TsMaskData* border = BorderMask();
      border && (border->WL + border->WR > ThickBorderSides || border->WT + border->WB > ThickBorderSides))
    return true;
  // A fully transparent section shows its parent, so it is plain only if the parent reports a
  // plain background and the section adds no image or gradient. Partial transparency, 1 to 99,
  // always counts as a look of its own.
  if (section->Transparency == 100) {
    if (!OwnerControl || !OwnerControl->Parent()) return true;
    if (!(SendSkinCommandToControl(OwnerControl->Parent(), CmdGetBgFlags, 0) & BgPlainColor)) return true;
  } else if (section->Transparency != 0) {
    return true;
  }
  return section->ImagePercent != 0 || section->GradientPercent != 0;
}

void TsCommonData::UpdateBackgroundFlags(bool Recurse) {
  // The old bit is cleared first, so a background that stopped being plain does not keep it. The
  // cast narrows the complement back from int.
  BgFlags &= static_cast<std::uint16_t>(~BgPlainColor);
  if (OwnerControl) {
    const bool container =
        dynamic_cast<cl::TScrollingWinControl*>(OwnerControl) || dynamic_cast<cl::TPageControl*>(OwnerControl);
    // Only scrolling containers and page controls can be marked plain; other controls keep the bit
    // clear.
    if (container && !HasOwnLook()) BgFlags |= BgPlainColor;
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(OwnerControl); windowed && Recurse)
      for (int i = 0; i < windowed->ControlCount(); ++i)
        SendSkinCommandToControl(windowed->Controls(i), CmdGetBgFlags, 1);
  } else if (ProviderOf(OwnerObject) && !HasOwnLook()) {
    BgFlags |= BgPlainColor;
  }
}

// A name already set is never replaced and only has its indexes refreshed. If neither the kind
// table nor the class name yields one, SetSkinSection turns the empty name into "UNKNOWN".
void TsCommonData::DefaultSectionForControl() {
  if (!m_skinSection.empty()) {
    RefreshSkinIndexes();
    return;
  }
  std::string section = DefaultSectionOfKind(ControlKind);
  if (section.empty() && OwnerObject) section = OwnerObject->ClassName();
  SetSkinSection(section);
}

void TsCommonData::ApplyToOwner() {
  DefaultSectionForControl();
  if (!IsSkinned(this, false) || !OwnerControl || !OwnerControl->Parent() || OwnerControl->HasState(cl::csLoading))
    return;
  if (dynamic_cast<cl::TWinControl*>(OwnerControl)) AddToAdapter(OwnerControl);
  if (dynamic_cast<cl::TCustomEdit*>(OwnerControl) || ControlKind == 97) ApplyEditColors();
}

void TsCommonData::BeginUpdate() { ChangeUpdating(true, CmdBeginUpdate); }

void TsCommonData::EndUpdate() { ChangeUpdating(false, CmdEndUpdate); }

void TsCommonData::ChangeUpdating(bool Updating, int Command) {
  // The flag is set before the command goes out, so a handler that asks for it sees the new state.
  m_updating = Updating;
  if (OwnerControl)
    OwnerControl->Perform(SM_ALPHACMD, SkinCommandWParam(Command), 0);
  else if (TsProviderOwner* provider = ProviderOf(OwnerObject))
    win::SendMessageA(provider->ProvidedForm()->Handle(), SM_ALPHACMD, SkinCommandWParam(Command), 0);
}

// Without an owner control only the pixel format is ensured, and the size stays as it was. Each
// dimension is set only when it differs.
void TsCommonData::PrepareCacheBitmap() {
  if (!CacheBitmap) CacheBitmap = NewBitmap24(0, 0);
  if (CacheBitmap->PixelFormat() != cl::pf24bit) CacheBitmap->SetPixelFormat(cl::pf24bit);
  if (!OwnerControl) return;
  if (CacheBitmap->Width() != OwnerControl->Width()) CacheBitmap->SetWidth(OwnerControl->Width());
  if (CacheBitmap->Height() != OwnerControl->Height()) CacheBitmap->SetHeight(OwnerControl->Height());
}

void TsCommonData::Invalidate() {
  if (!OwnerControl || OwnerControl->HasState(cl::csDestroying | cl::csLoading)) return;
  // Marked stale even if the control cannot repaint yet, so that its next painting rebuilds the
  // cache.
  BGChanged = true;
  if (ControlIsReady(OwnerControl)) OwnerControl->Invalidate();
}

}  // namespace skin
