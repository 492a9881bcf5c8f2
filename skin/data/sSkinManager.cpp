#include "skin/data/sSkinManager.h"

#include "classlib/StringList.h"
#include "classlib/SysUtils.h"
#include "classlib/TypInfo.h"
#include "classlib/Win32Version.h"
#include "classlib/forms/Application.h"
#include "platform/ScopeGuard.h"
#include "platform/system/Version.h"
#include "skin/data/PathUtils.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinNotices.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MasterBitmap.h"

namespace skin {

namespace {

constexpr const char* DefaultSkinDirectory = "c:\\Skins";
constexpr const char* DefaultIcoLineSkin = "ICOLINE";

TsSkinManager* g_defaultManager = nullptr;

cl::TPropInfo InternalSkinsProperty() {
  cl::TPropInfo p;
  p.Name = "InternalSkins";
  p.Kind = cl::TTypeKind::Class;
  p.GetObject = [](const cl::TObject& o) -> cl::TObject* {
    return &static_cast<const TsSkinManager&>(o).InternalSkins();
  };
  return p;
}

// The ordinal properties and the stored skins, in the order a form stores them.
std::vector<cl::TPropInfo> PublishedProperties() {
  using M = TsSkinManager;
  return {cl::OrdProperty("SkinnedPopups", &M::SkinnedPopups, &M::SetSkinnedPopups),
          cl::OrdProperty("AllowGlowing", &M::AllowGlowing, &M::SetAllowGlowing),
          cl::OrdProperty("IsDefault", &M::IsDefault, &M::SetIsDefault),
          cl::OrdProperty("Active", &M::Active, &M::SetActive),
          cl::OrdProperty("Saturation", &M::Saturation, &M::SetSaturation),
          cl::OrdProperty("HueOffset", &M::HueOffset, &M::SetHueOffset),
          InternalSkinsProperty()};
}
const bool g_published = (cl::PublishProperties(TsSkinManager::StaticClass(), PublishedProperties()), true);

void LinkPainters() {
  SetManagerLink({[] { return g_defaultManager; },
                  [](const TsSkinManager* m) -> const TsLoadedSkin* { return &m->Skin(); },
                  [](const TsSkinManager* m) { return GetGlobalColor(m->Skin()); },
                  [](const TsSkinManager* m) { return m->AnimEffects().SkinChanging.Active; },
                  [](const TsSkinManager* m) { return m->HasState(cl::csDestroying); },
                  [](const TsSkinManager* m) { return m->AllowGlowing(); },
                  [](TsSkinManager* m, win::HWND wnd) { m->SetHotWindow(wnd); },
                  [](const TsSkinManager* m) { return m->AnimEffects().SkinChanging.Time; }});
  SetMasterBitmapLookup([](const TsSkinManager* m) { return m->Skin().MasterBitmap.get(); });
}

// The lines of the common sections, blanks removed, as a load takes them.
std::vector<std::string> CommonSectionLines(const cl::TStringList& Lines) {
  std::vector<std::string> result;
  for (int i = 0; i < Lines.Count(); ++i) {
    std::string line = Lines.Strings(i);
    std::erase(line, ' ');
    result.push_back(std::move(line));
  }
  return result;
}

}  // namespace

bool IsNTPlatform() { return cl::Win32Platform() == static_cast<int>(win::VER_PLATFORM_WIN32_NT); }

TsSkinManager* TsSkinManager::DefaultManager() { return g_defaultManager; }

TsSkinManager::TsSkinManager(cl::TComponent* owner)
    : TComponent(owner),
      m_internalSkins(std::make_unique<TsStoredSkins>(this)),
      m_commonSections(std::make_unique<cl::TStringList>()),
      m_menuSupport(std::make_unique<TacMenuSupport>()),
      m_animEffects(std::make_unique<TacAnimEffects>(this)),
      m_thirdParty(std::make_unique<ThirdPartyList>()),
      m_skin(std::make_unique<TsLoadedSkin>()) {
  LinkPainters();
  if (!g_defaultManager) {
    g_defaultManager = this;
    if (IsNTPlatform() && !HasState(cl::csDesigning) && cl::Application) {
      cl::Application->HookMainWindow(cl::TWindowHook(this, &TsSkinManager::MainWindowHook));
      m_hookedMainWindow = true;
    }
  }
}

void TsSkinManager::AfterConstruction() {
  TComponent::AfterConstruction();
  SyncThirdPartyLists();
  if (m_skinDirectory.empty()) m_skinDirectory = DefaultSkinDirectory;
}

TsSkinManager::~TsSkinManager() {
  SetActive(false);
  // The hook goes with the manager that put it on, even when another one took the default role since.
  if (m_hookedMainWindow && cl::Application)
    cl::Application->UnhookMainWindow(cl::TWindowHook(this, &TsSkinManager::MainWindowHook));
  if (g_defaultManager == this) g_defaultManager = nullptr;
  WriteBackThirdPartyLists();
}

void TsSkinManager::Loaded() {
  // The broadcast below does nothing while the manager still counts as loading.
  TComponent::Loaded();
  if (m_skinDirectory.empty()) m_skinDirectory = DefaultSkinDirectory;
  if (m_menuSupport->IcoLineSkin.empty()) m_menuSupport->IcoLineSkin = DefaultIcoLineSkin;
  SyncThirdPartyLists();
  if (m_active && !m_skinName.empty()) BroadcastNewSkin(false);
}

void TsSkinManager::SyncThirdPartyLists() {
  for (std::size_t i = 0; i < m_classLists.size(); ++i) {
    std::string& text = m_thirdParty->Texts[i];
    if (text.empty()) text = ThirdPartyList::DefaultText;
    cl::TStringList lines;
    lines.SetText(text);
    m_classLists[i].clear();
    for (int j = 0; j < lines.Count(); ++j) m_classLists[i].push_back(lines.Strings(j));
  }
}

void TsSkinManager::WriteBackThirdPartyLists() {
  for (std::size_t i = 0; i < m_classLists.size(); ++i) {
    cl::TStringList lines;
    for (const std::string& name : m_classLists[i]) lines.Add(name);
    m_thirdParty->Texts[i] = lines.Text();
  }
}

void TsSkinManager::SetSkinName(const std::string& Value) {
  m_skinName = Value;
  if (!m_active) return;
  if (OnBeforeChange) OnBeforeChange(this);
  m_skin->SkinData.Active = false;
  LoadSkin();
  if (m_active)
    BroadcastNewSkin(true);
  else
    BroadcastRemoveSkin();
  if (OnAfterChange) OnAfterChange(this);
}

TsSkinRequest TsSkinManager::Request() {
  TsSkinRequest request;
  request.SkinDirectory = m_skinDirectory;
  request.SkinName = m_skinName;
  request.ApplicationPath = GetApplicationPath();
  request.StoredSkins = m_internalSkins.get();
  request.CommonSections = CommonSectionLines(*m_commonSections);
  request.HueOffset = m_hueOffset;
  request.Saturation = m_saturation;
  request.Manager = this;
  return request;
}

std::vector<std::string> TsSkinManager::ListSkinNames(int Kind) {
  std::string first;
  return skin::ListSkinNames(Request(), Kind, first);
}

void TsSkinManager::LoadSkin() {
  TsMessageBoxNotices notices;
  TsSkinLoadResult result = skin::LoadSkin(Request(), notices);
  if (!result.Skin) {
    m_active = false;
    return;
  }
  m_skin = std::move(result.Skin);
  m_skinName = result.SkinName;
  m_packed = result.Packed;
}

void TsSkinManager::SetSkinDirectory(const std::string& Value) {
  if (Value == m_skinDirectory) return;
  m_skinDirectory = Value;
  m_skin->SkinData.SkinPath = ResolveSkinDirectory(Value, GetApplicationPath());
}

void TsSkinManager::SetActive(bool Value) {
  if (Value == m_active) return;
  m_active = Value;
  if (Value) {
    SetSkinName(m_skinName);
    return;
  }
  if (!IsLoading()) BroadcastRemoveSkin();
  m_skin->FillConstantIndexes();
}

void TsSkinManager::SetIsDefault(bool Value) {
  if (!Value && g_defaultManager) return;
  g_defaultManager = this;
  if (m_active) {
    BroadcastNewSkin(true);
    RepaintAllForms();
  } else {
    BroadcastRemoveSkin();
  }
}

void TsSkinManager::SetSkinnedPopups(bool Value) {
  if (Value == m_skinnedPopups) return;
  m_skinnedPopups = Value;
  if (Value && IsDefault() && !IsLoading() && m_menuSkinner) m_menuSkinner->UpdateMenuSkinning(SkinApplied());
}

void TsSkinManager::SetHueOffset(int Value) {
  if (Value == m_hueOffset) return;
  m_hueOffset = Value;
  Recolour();
}

void TsSkinManager::SetSaturation(int Value) {
  if (Value == m_saturation) return;
  m_saturation = Value;
  Recolour();
}

void TsSkinManager::Recolour() {
  // The same skin again, so the controls keep their indexes: no announcement, only a repaint.
  if (!SkinApplied()) return;
  LoadSkin();
  m_skin->SkinData.Active = true;
  if (!IsLoading()) RepaintAllForms();
}

std::string TsSkinManager::SkinInfo() const {
  if (!SkinApplied()) return "N/A";
  win::TemporaryChange<char> point(cl::DecimalSeparator, '.');
  return cl::FloatToStr(m_skin->SkinData.Version);
}

}  // namespace skin
