/*
 * Answers yes-or-no questions about a skin state from its flags, its owner control and its
 * manager's loaded skin. IsSkinned is the base test, and NeedsParentBg relies on it before reading
 * the section. NeedsParentBg may also send a command to the parent through AskParentComplexBg, so
 * its answer can depend on the parent's message handling.
 */
#include "skin/paint/SkinStateTests.h"

#include "classlib/controls/WinControl.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// Whether the skin state's owner object is being freed.
bool OwnerIsGoing(const TsCommonData& SkinData) {
  // The owner object is nearly always the owner control itself, which needs no cast.
  const cl::TComponent* component = SkinData.OwnerObject == SkinData.OwnerControl
                                        ? SkinData.OwnerControl
                                        : dynamic_cast<const cl::TComponent*>(SkinData.OwnerObject);
  // An owner object that is no component, or is nil, counts as not going.
  return component && component->HasState(cl::csDestroying);
}

}  // namespace

bool IsSkinned(const TsCommonData* SkinData, bool CheckActive) {
  if (!SkinData || SkinData->SkinIndex < 0 || OwnerIsGoing(*SkinData)) return false;
  const TsSkinManager* manager = SkinData->SkinManager();
  const TsLoadedSkin* skin = LoadedSkinOf(manager);
  if (!skin || ManagerIsGoing(manager)) return false;
  if (CheckActive && !skin->SkinData.Active) return false;
  // The index is checked against the skin loaded now, since an index kept from another skin may
  // lie outside it.
  return skin->IsValidSkinIndex(SkinData->SkinIndex);
}

bool SectionIsTransparent(const TsCommonData* SkinData) {
  const TsGeneralData* section = SkinData ? SkinData->Section() : nullptr;
  return section && section->Transparency >= 1;
}

bool NeedsSkinPaint(const TsCommonData* SkinData) {
  if (SkinChangeAnimating()) return true;
  // No state, or a background not marked plain, means painting from the cache; a plain one still
  // needs it while hot or focused.
  if (!SkinData || !(SkinData->BgFlags & BgPlainColor)) return true;
  return IsHotOrFocused(SkinData);
}

bool IsHotOrFocused(const TsCommonData* SkinData) {
  const cl::TControl* owner = SkinData ? SkinData->OwnerControl : nullptr;
  if (!owner || owner->HasState(cl::csDestroying | cl::csDesigning) || !owner->Enabled()) return false;
  if (SkinData->Focused) return true;
  if (const auto* windowed = dynamic_cast<const cl::TWinControl*>(owner); windowed && windowed->Focused()) return true;
  // Focus counts for all kinds of control, the mouse just for kinds that have a hot look.
  return SkinData->MouseOver && !IsNoHotKind(SkinData->ControlKind);
}

bool NeedsParentBg(const TsCommonData* SkinData) {
  if (!SkinData || SkinData->UseParentBg || !IsSkinned(SkinData, false)) return true;
  const cl::TControl* owner = SkinData->OwnerControl;
  if (!owner || (owner->ControlState() & cl::csCreating) || !owner->Visible()) return true;
  // Section() can be used without a nil test because IsSkinned has passed above.
  bool result = !owner->Enabled() || SkinData->Section()->Transparency > 0;
  const cl::TWinControl* parent = owner->Parent();
  // The parent's answer replaces a yes, so a plain parent turns it into no. Without a parent
  // window to ask, the yes stands.
  if (result && parent && parent->HandleAllocated()) result = AskParentComplexBg(SkinData);
  return result;
}

bool AskParentComplexBg(const TsCommonData* SkinData) {
  cl::TWinControl* parent = SkinData && SkinData->OwnerControl ? SkinData->OwnerControl->Parent() : nullptr;
  return parent && parent->HandleAllocated() && AskControl(parent, CmdHasComplexBg) != 0;
}

}  // namespace skin
