#pragma once
// The questions that painting and the adapters ask of a skin state. Each takes nil.
namespace skin {

class TsCommonData;

// The state follows a manager whose skin has its section, and neither the owner nor the manager is
// going; with CheckActive the skin must also be active.
bool IsSkinned(const TsCommonData* SkinData, bool CheckActive);
// The section lets something of the parent show through.
bool SectionIsTransparent(const TsCommonData* SkinData);
// The thing is painted from its cache rather than as a plain colour.
bool NeedsSkinPaint(const TsCommonData* SkinData);
bool IsHotOrFocused(const TsCommonData* SkinData);
// The look depends on the parent's background.
bool NeedsParentBg(const TsCommonData* SkinData);
// The owner's parent says its background is more than a plain colour.
bool AskParentComplexBg(const TsCommonData* SkinData);

}  // namespace skin
