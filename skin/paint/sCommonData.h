#pragma once
// TsCommonData: the skin state of one skinned thing (a control, a form's skin provider or a window
// adapter). It names the skin section the thing is drawn from and the manager it follows, keeps the
// indexes of that section and its masks in the loaded skin, the thing's cache bitmap and the small
// flags with which painting, glows and the skin commands coordinate.
#include <cstdint>
#include <memory>
#include <string>

#include "classlib/Persistent.h"
#include "skin/paint/GlowHandle.h"

namespace cl {
class TBitmap;
class TControl;
class TCustomForm;
}  // namespace cl

namespace skin {

class TsSkinManager;
struct TsLoadedSkin;
struct TsGeneralData;
struct TsMaskData;

// What the skin state asks of a form skin provider that owns it. The provider implements this, so
// the state can reach the provider's form and drop its caption cache without knowing the provider.
class TsProviderOwner {
 public:
  virtual cl::TCustomForm* ProvidedForm() const = 0;
  // The caption background is drawn from the section; a new section makes it stale.
  virtual void DropCaptionCache() = 0;

 protected:
  ~TsProviderOwner() = default;
};

// BgFlags: the background is a plain colour, so children may take a colour instead of a copy.
inline constexpr std::uint16_t BgPlainColor = 1;
// FillFlags: the section's gradient kind (by the Mode of its first point) and its texture.
inline constexpr std::uint16_t FillGradientVertical = 1;
inline constexpr std::uint16_t FillGradientHorizontal = 2;
inline constexpr std::uint16_t FillTexture = 4;

class TsCommonData : public cl::TPersistent {
  CL_CLASS(TsCommonData, cl::TPersistent)
 public:
  // Owner: a control, a form skin provider, or nil for a window adapter.
  TsCommonData(cl::TObject* Owner, bool CreateCacheBitmap);
  ~TsCommonData() override;
  TsCommonData(const TsCommonData&) = delete;
  TsCommonData& operator=(const TsCommonData&) = delete;

  const std::string& SkinSection() const { return m_skinSection; }
  // Stored upper-cased, "UNKNOWN" for an empty name; re-reads the indexes and tells the owner.
  void SetSkinSection(const std::string& Value);
  // The manager set explicitly, else the default manager; nil when there is neither.
  TsSkinManager* SkinManager() const;
  // Nil while the default manager is followed.
  TsSkinManager* StoredSkinManager() const { return m_skinManager; }
  void SetSkinManager(TsSkinManager* Value);
  bool CustomColor() const { return m_customColor; }
  void SetCustomColor(bool Value);
  bool CustomFont() const { return m_customFont; }
  void SetCustomFont(bool Value);
  // Does the thing hold back its painting now: its own flag, or its parent's for a control painted
  // from the skin.
  bool Updating() const;
  // The flag alone, as set.
  bool UpdatingFlag() const { return m_updating; }
  void SetUpdating(bool Value) { m_updating = Value; }
  // The manager set explicitly is going: follow the default one, telling nobody.
  void ForgetSkinManager() { m_skinManager = nullptr; }

  // The loaded skin of the manager, nil without one; the section and border records at the indexes,
  // nil when they are not valid.
  const TsLoadedSkin* Skin() const;
  const TsGeneralData* Section() const;
  const TsMaskData* BorderMask() const;

  // Reads SkinIndex, BorderIndex and the texture indexes again from the manager's skin.
  void RefreshSkinIndexes();
  void UpdateFillFlags();
  void UpdateBackgroundFlags(bool Recurse);
  // The look is more than a plain colour.
  bool HasOwnLook() const;
  // The section from the kind table (or the owner's class name) when none is set; otherwise the
  // indexes read again.
  void DefaultSectionForControl();
  // A form's skin is applied: section, adapter for the owner's children, an edit's colours.
  void ApplyToOwner();
  void BeginUpdate();
  void EndUpdate();
  // The cache is made 24-bit and of the owner control's size.
  void PrepareCacheBitmap();
  // The cache is stale and the owner repaints.
  void Invalidate();
  // An edit owner takes the section's colours, unless it keeps its own; ClearEditColors gives it the
  // system's window colours back.
  void ApplyEditColors();
  void ClearEditColors();

  cl::TControl* OwnerControl = nullptr;
  cl::TObject* OwnerObject = nullptr;
  std::unique_ptr<cl::TBitmap> CacheBitmap;
  int ControlKind = 0;
  int SkinIndex = -1;
  int BorderIndex = -1;
  int TextureIndex = -1;
  int HotTextureIndex = -1;
  // Kept for the glow module, which alone reads it; stale once the glows were cleared.
  TGlowHandle Glow;
  bool UseParentBg = false;
  // The cache is stale: set by whatever changes the look, cleared by the painter that rebuilds it.
  bool BGChanged = true;
  bool ChildPaintPending = true;
  bool Focused = false;
  bool MouseOver = false;
  std::uint16_t BgFlags = 0;
  std::uint16_t FillFlags = 0;

 private:
  // The owner is told to refresh (a valid section) or to drop its skin.
  void NotifyOwnerOfSkin(TsSkinManager* Manager);
  // Sets the updating state and tells the owner (or the provider's form) with Command.
  void ChangeUpdating(bool Updating, int Command);

  std::string m_skinSection;
  bool m_customFont = false;
  bool m_customColor = false;
  bool m_updating = false;
  TsSkinManager* m_skinManager = nullptr;
};

}  // namespace skin
