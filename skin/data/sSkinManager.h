#pragma once
// TsSkinManager: the component that owns the skin of the process. It loads a skin when its name is
// set, announces it to every form and skinned control, removes it, and repaints the forms. The first
// manager made is the default one: controls without a manager of their own use it, it keeps the
// hook that skins new windows, and it watches the application window for popup menus to prepare.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "classlib/Component.h"
#include "classlib/controls/Messages.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/MenuSkinner.h"
#include "skin/data/MenuSupport.h"
#include "skin/data/SkinManagerSettings.h"

namespace cl {
class TMenuItem;
class TStringList;
}  // namespace cl

namespace skin {

class TsStoredSkins;
struct TsSkinRequest;

// True while a removed skin is being announced.
bool RemovingSkin();
bool IsNTPlatform();

class TsSkinManager : public cl::TComponent {
  CL_CLASS(TsSkinManager, cl::TComponent)
 public:
  explicit TsSkinManager(cl::TComponent* owner);
  ~TsSkinManager() override;
  void AfterConstruction() override;
  void Loaded() override;

  // The first manager made while there was none; nil when there is none.
  static TsSkinManager* DefaultManager();

  // The loaded skin; its arrays are empty and its indexes -1 while there is none.
  const TsLoadedSkin& Skin() const { return *m_skin; }
  bool SkinApplied() const { return m_skin->SkinData.Active; }
  bool Packed() const { return m_packed; }

  const std::string& SkinName() const { return m_skinName; }
  // Loads the skin of that name and announces it while Active.
  void SetSkinName(const std::string& Value);
  const std::string& SkinDirectory() const { return m_skinDirectory; }
  void SetSkinDirectory(const std::string& Value);
  bool Active() const { return m_active; }
  void SetActive(bool Value);
  bool IsDefault() const { return DefaultManager() == this; }
  // True takes the default role; the role is never given up this way.
  void SetIsDefault(bool Value);
  bool SkinnedPopups() const { return m_skinnedPopups; }
  void SetSkinnedPopups(bool Value);
  bool AllowGlowing() const { return m_allowGlowing; }
  void SetAllowGlowing(bool Value) { m_allowGlowing = Value; }
  int HueOffset() const { return m_hueOffset; }
  void SetHueOffset(int Value);
  int Saturation() const { return m_saturation; }
  void SetSaturation(int Value);
  TacSkinningRules SkinningRules() const { return m_skinningRules; }
  void SetSkinningRules(TacSkinningRules Value) { m_skinningRules = Value; }
  // The loaded skin's version, or "N/A".
  std::string SkinInfo() const;
  static std::string Version() { return "6.21"; }

  // The skins stored in the form, read before SkinDirectory and SkinName.
  TsStoredSkins& InternalSkins() const { return *m_internalSkins; }
  cl::TStringList& CommonSections() const { return *m_commonSections; }
  ThirdPartyList& ThirdParty() const { return *m_thirdParty; }
  // The class names of kind i, from ThirdParty once the manager is loaded.
  const std::vector<std::string>& ClassList(int Kind) const { return m_classLists.at(static_cast<std::size_t>(Kind)); }
  TacAnimEffects& AnimEffects() const { return *m_animEffects; }
  TacMenuSupport& MenuSupport() const { return *m_menuSupport; }
  // The menu skinner, nil until skin/forms hangs one on the manager.
  TsMenuSkinner* MenuSkinner() const { return m_menuSkinner.get(); }
  void SetMenuSkinner(std::unique_ptr<TsMenuSkinner> Skinner) { m_menuSkinner = std::move(Skinner); }

  // The skins a user can choose (stored ones, folders and packed files of SkinDirectory), sorted.
  std::vector<std::string> ListSkinNames(int Kind);

  // Announces the skin (CmdSetNewSkin) to all forms; nothing while the manager loads.
  void BroadcastNewSkin(bool Repaint);
  // Announces the skin's removal (CmdRemoveSkin) and drops it.
  void BroadcastRemoveSkin();
  void RepaintAllForms();

  win::HWND HotWindow() const { return m_hotWindow; }
  void SetHotWindow(win::HWND Wnd);

  cl::TNotifyEvent OnBeforeChange;
  cl::TNotifyEvent OnAfterChange;
  TacGetExtraLineData OnGetMenuExtraLineData;

 private:
  bool IsLoading() const { return HasState(cl::csLoading | cl::csReading); }
  void LoadSkin();
  TsSkinRequest Request();
  void Recolour();
  void SyncThirdPartyLists();
  void WriteBackThirdPartyLists();
  void InstallHook();
  void RemoveHook();
  // The application window's messages: popup windows to prepare.
  bool MainWindowHook(cl::TMessage& Message);
  void PreparePopup(cl::TMenuItem* Item, win::HWND Wnd);

  std::string m_skinName;
  std::string m_skinDirectory;
  bool m_active = true;
  std::unique_ptr<TsStoredSkins> m_internalSkins;
  std::unique_ptr<TsMenuSkinner> m_menuSkinner;
  bool m_skinnedPopups = true;
  std::unique_ptr<cl::TStringList> m_commonSections;
  std::unique_ptr<TacMenuSupport> m_menuSupport;
  std::unique_ptr<TacAnimEffects> m_animEffects;
  win::HWND m_hotWindow = nullptr;
  TacSkinningRules m_skinningRules = AllSkinningRules;
  std::unique_ptr<ThirdPartyList> m_thirdParty;
  bool m_allowGlowing = true;
  std::unique_ptr<TsLoadedSkin> m_skin;
  bool m_packed = false;
  int m_hueOffset = 0;
  int m_saturation = 0;
  bool m_hookedMainWindow = false;
  std::array<std::vector<std::string>, ThirdPartyList::KindCount> m_classLists;
};

}  // namespace skin
