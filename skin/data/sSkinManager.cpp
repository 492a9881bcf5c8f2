/*
 * Holds the loaded skin and decides when it is loaded, announced, recoloured or removed. The
 * setters store a value first and then act on it, since Request gathers a load's input from the
 * members. LoadSkin swaps in a new skin only when the load succeeds and otherwise clears the
 * active flag, which its callers can test to choose between announcing a skin and announcing a
 * removal. One process-wide pointer names the default manager, and painting code reaches it and
 * its skin through lookups that the constructor installs. Static initialisation publishes the
 * properties through which a form stores these settings.
 */
#include "skin/data/sSkinManager.h"

#include "classlib/StringList.h"
#include "classlib/SysUtils.h"
#include "classlib/TypInfo.h"
#include "classlib/Win32Version.h"
#include "classlib/forms/Application.h"
#include "platform/ScopeGuard.h"
#include "platform/system/CodePage.h"
#include "platform/system/Version.h"
#include "skin/data/PathUtils.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinNotices.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

constexpr const char* DefaultSkinDirectory = "c:\\Skins";
constexpr const char* DefaultIcoLineSkin = "ICOLINE";

// Not owned. The destructor clears it when its own manager holds the role; no surviving manager
// steps in by itself, so it stays null until another is constructed or SetIsDefault is called.
TsSkinManager* g_defaultManager = nullptr;

// An object property read through a getter that hands out a reference.
template <class O>
cl::TPropInfo ObjectProperty(const char* Name, O& (TsSkinManager::*Get)() const) {
  cl::TPropInfo p;
  p.Name = Name;
  p.Kind = cl::TTypeKind::Class;
  // Hands out the address of the live sub-object, so a change made through the property reaches
  // the manager directly and no setter is needed.
  p.GetObject = [Get](const cl::TObject& o) -> cl::TObject* { return &(static_cast<const TsSkinManager&>(o).*Get)(); };
  return p;
}

// The manager keeps byte strings while the property system works with wide ones, so both
// directions convert here. Characters outside the ANSI code page do not survive being set.
cl::TPropInfo StringProperty(const char* Name, std::string (*Get)(const TsSkinManager&),
                             void (*Set)(TsSkinManager&, const std::string&)) {
  cl::TPropInfo p;
  p.Name = Name;
  p.Kind = cl::TTypeKind::WString;
  p.GetWStr = [Get](const cl::TObject& o) { return win::AnsiToWide(Get(static_cast<const TsSkinManager&>(o))); };
  p.SetWStr = [Set](cl::TObject& o, const cl::WideString& v) {
    Set(static_cast<TsSkinManager&>(o), win::WideToAnsi(v));
  };
  return p;
}

// The published properties, in the order a form stores them.
std::vector<cl::TPropInfo> PublishedProperties() {
  using M = TsSkinManager;
  // The order matters when a form is read: SetSkinName loads at once while the manager is active,
  // so the directory, stored skins, common sections and colour shifts have to come before
  // SkinName. A stored Active of false also comes earlier and prevents that load.
  return {
      cl::OrdProperty("SkinnedPopups", &M::SkinnedPopups, &M::SetSkinnedPopups),
      cl::OrdProperty("AllowGlowing", &M::AllowGlowing, &M::SetAllowGlowing),
      ObjectProperty("AnimEffects", &M::AnimEffects), cl::OrdProperty("IsDefault", &M::IsDefault, &M::SetIsDefault),
      cl::OrdProperty("Active", &M::Active, &M::SetActive), ObjectProperty("CommonSections", &M::CommonSections),
      cl::OrdProperty("Saturation", &M::Saturation, &M::SetSaturation),
      cl::OrdProperty("HueOffset", &M::HueOffset, &M::SetHueOffset), ObjectProperty("InternalSkins", &M::InternalSkins),
      ObjectProperty("MenuSupport", &M::MenuSupport),
      StringProperty(
          "SkinDirectory", [](const M& m) { return m.SkinDirectory(); },
          [](M& m, const std::string& v) { m.SetSkinDirectory(v); }),
      StringProperty(
          "SkinName", [](const M& m) { return m.SkinName(); }, [](M& m, const std::string& v) { m.SetSkinName(v); }),
      // Writing the skin's version does nothing.
      StringProperty(
          "SkinInfo", [](const M& m) { return m.SkinInfo(); }, [](M&, const std::string&) {}),
      cl::SetProperty("SkinningRules", &M::SkinningRules, &M::SetSkinningRules,
                      {"srStdForms", "srStdDialogs", "srThirdParty"}),
      ObjectProperty("ThirdParty", &M::ThirdParty)};
}
// A control's skin state names its manager, which only this layer knows as a component: its published
// properties are registered here.
std::vector<cl::TPropInfo> CommonDataProperties() {
  using D = TsCommonData;
  cl::TPropInfo manager;
  manager.Name = "SkinManager";
  manager.Kind = cl::TTypeKind::Class;
  manager.GetObject = [](const cl::TObject& o) -> cl::TObject* { return static_cast<const D&>(o).SkinManager(); };
  cl::TPropInfo section;
  section.Name = "SkinSection";
  section.Kind = cl::TTypeKind::WString;
  section.GetWStr = [](const cl::TObject& o) { return win::AnsiToWide(static_cast<const D&>(o).SkinSection()); };
  section.SetWStr = [](cl::TObject& o, const cl::WideString& v) {
    static_cast<D&>(o).SetSkinSection(win::WideToAnsi(v));
  };
  return {cl::OrdProperty("CustomColor", &D::CustomColor, &D::SetCustomColor),
          cl::OrdProperty("CustomFont", &D::CustomFont, &D::SetCustomFont), manager, section};
}

// The comma expression runs both registrations during static initialisation; the bool exists only
// to give them a place to run.
const bool g_published = (cl::PublishProperties(TsSkinManager::StaticClass(), PublishedProperties()),
                          cl::PublishProperties(TsCommonData::StaticClass(), CommonDataProperties()), true);

// Runs for every manager constructed. The lambdas capture nothing and look up the state at each
// call, so repeating the setup changes nothing, and a new default manager or a newly loaded skin
// is seen without linking again.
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
    // Blanks inside a line go too, so "Font Color = 1" becomes "FontColor=1". Tabs stay.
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
  // Only a manager that finds the role free takes it here and may hook the application window. The
  // flag records that the hook was really set, so the destructor removes no hook that was never
  // added.
  if (!g_defaultManager) {
    g_defaultManager = this;
    if (IsNTPlatform() && !HasState(cl::csDesigning) && cl::Application) {
      cl::Application->HookMainWindow(cl::TWindowHook(this, &TsSkinManager::MainWindowHook));
      m_hookedMainWindow = true;
    }
  }
}

// Fills the defaults for a manager created in code, which gets no Loaded call. For one read from a
// form, Loaded repeats this once the stored values are in.
void TsSkinManager::AfterConstruction() {
  TComponent::AfterConstruction();
  SyncThirdPartyLists();
  if (m_skinDirectory.empty()) m_skinDirectory = DefaultSkinDirectory;
}

TsSkinManager::~TsSkinManager() {
  // Comes first so that the removal is announced while the members still exist and the default
  // role is still held. An inactive manager returns from it at once.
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
  // SetSkinName already loaded the skin while the form was being read, but its announcement was
  // suppressed; only that is made up for here.
  if (m_active && !m_skinName.empty()) BroadcastNewSkin(false);
}

// Splits each text into one class name per line. Clearing the list first lets this run again after
// loading without duplicates, and an empty text is itself replaced by the default.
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

// An unchanged name is not skipped: SetActive relies on this to load the current name again. While
// inactive, only the name is stored, without a load or events.
void TsSkinManager::SetSkinName(const std::string& Value) {
  m_skinName = Value;
  if (!m_active) return;
  if (OnBeforeChange) OnBeforeChange(this);
  // Marks the old skin as not applied before the load, so it does not count as applied if the load
  // fails and leaves it in place.
  m_skin->SkinData.Active = false;
  LoadSkin();
  if (m_active)
    BroadcastNewSkin(true);
  else
    BroadcastRemoveSkin();
  if (OnAfterChange) OnAfterChange(this);
}

// The stored skins and the manager are passed as plain pointers, so a request must not outlive
// this manager. The common sections are a copy made at this moment.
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
  // The qualifier is needed: inside the class the bare name would find this member instead of the
  // free function.
  return skin::ListSkinNames(Request(), Kind, first);
}

void TsSkinManager::LoadSkin() {
  TsMessageBoxNotices notices;
  TsSkinLoadResult result = skin::LoadSkin(Request(), notices);
  // A failed load keeps the previous skin object and name but switches the manager off.
  if (!result.Skin) {
    m_active = false;
    return;
  }
  // Destroys the previous skin, so references obtained from Skin() must not be kept across a load.
  // The name reported by the loader replaces the requested one.
  m_skin = std::move(result.Skin);
  m_skinName = result.SkinName;
  m_packed = result.Packed;
}

void TsSkinManager::SetSkinDirectory(const std::string& Value) {
  if (Value == m_skinDirectory) return;
  m_skinDirectory = Value;
  // Only the path is updated; no skin is loaded until the name is set, the manager is activated or
  // the colours change.
  m_skin->SkinData.SkinPath = ResolveSkinDirectory(Value, GetApplicationPath());
}

void TsSkinManager::SetActive(bool Value) {
  if (Value == m_active) return;
  // Must be set before SetSkinName, which otherwise only stores the name. If that load fails, the
  // flag is false again on return.
  m_active = Value;
  if (Value) {
    SetSkinName(m_skinName);
    return;
  }
  if (!IsLoading()) BroadcastRemoveSkin();
  m_skin->FillConstantIndexes();
}

void TsSkinManager::SetIsDefault(bool Value) {
  // False is ignored while any manager holds the role. With no holder, either value makes this
  // manager the default.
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
  // Only switching on acts immediately, and only for the default manager with a menu skinner
  // attached; switching off just stores the value.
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
  // Loads from the source again instead of shifting the current pictures, so shifts do not add up:
  // a hue offset of 30 followed by 50 gives 50, not 80.
  LoadSkin();
  m_skin->SkinData.Active = true;
  if (!IsLoading()) RepaintAllForms();
}

std::string TsSkinManager::SkinInfo() const {
  if (!SkinApplied()) return "N/A";
  // Makes version 6.5 read "6.5" even where the system uses a decimal comma; the old separator
  // returns when the function ends.
  win::TemporaryChange<char> point(cl::DecimalSeparator, '.');
  return cl::FloatToStr(m_skin->SkinData.Version);
}

}  // namespace skin
