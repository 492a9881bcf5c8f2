/*
 * Answers the skin code's questions from static test data instead of a real manager. SetUp
 * installs callbacks that look skins up in a map keyed by manager address, and TearDown removes
 * them before the map is emptied. Add puts a control into a parent and names its section, which
 * makes the control's state read its indexes from the mapped skin. Tests then edit that skin in
 * place through Skin and Index to set up a case.
 */
#pragma once
// Skinned controls for the skin-state tests: a panel, an edit and a graphic control that each own a
// TsCommonData and send their messages through HandleControlMessage first, two managers told apart
// by address, and a small skin whose sections the tests pick by name.
#include <map>
#include <memory>

#include "classlib/stdctrls/Edit.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/GlowLink.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/sCommonData.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace statetest {

template <class Base>
class TSkinned : public Base {
 public:
  explicit TSkinned(cl::TComponent* owner) : Base(owner), SkinData(std::make_unique<TsCommonData>(this, true)) {}
  void WndProc(cl::TMessage& m) override {
    // A true result ends the message here; otherwise the base class handles it as usual.
    if (!HandleControlMessage(m, SkinData.get())) Base::WndProc(m);
  }
  std::unique_ptr<TsCommonData> SkinData;
};

using TSkinnedPanel = TSkinned<cl::test::TTestPanel>;
using TSkinnedShape = TSkinned<cl::test::TTestShape>;
using TSkinnedEdit = TSkinned<cl::TEdit>;

using painttest::FakeManager;
using painttest::Grey;

class SkinStateTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    skins[FakeManager(0)] = MakeSkin();
    // The callbacks capture nothing, so all they touch has to be static. An unknown manager gives
    // a null skin here, which is how a test plays a manager without a skin.
    SetManagerLink({[] { return FakeManager(0); },
                    [](const TsSkinManager* m) -> const TsLoadedSkin* {
                      const auto it = skins.find(m);
                      return it == skins.end() ? nullptr : it->second.get();
                    },
                    [](const TsSkinManager*) { return Grey(77); }, nullptr,
                    [](const TsSkinManager*) { return managerGoing; }, [](const TsSkinManager*) { return true; },
                    [](TsSkinManager*, win::HWND wnd) { hotWindow = wnd; }});
    // Unlike the skin lookup above, at() throws for a manager that has no entry.
    SetMasterBitmapLookup([](const TsSkinManager* m) { return skins.at(m)->MasterBitmap.get(); });
  }
  void TearDown() override {
    // The links go first, so that nothing torn down afterwards can look up a skin in the emptied
    // map. The static members outlive a test and must be reset by hand.
    SetManagerLink({});
    SetMasterBitmapLookup(nullptr);
    SetGlowLink({});
    ControlTest::TearDown();
    skins.clear();
    managerGoing = false;
    hotWindow = nullptr;
  }

  // Sections by name: opaque colours, see-through ones, a half-transparent black, a gradient over a
  // texture and one with a thick border mask.
  static std::unique_ptr<TsLoadedSkin> MakeSkin() {
    auto skin = std::make_unique<TsLoadedSkin>();
    skin->SkinData.Active = true;
    skin->MasterBitmap = std::shared_ptr<cl::TBitmap>(painttest::Make24(40, 40, painttest::Pattern).release());
    // Use the returned reference at once: the next add may move the elements.
    auto add = [&](const char* name, cl::TColor colour, int transparency) -> TsGeneralData& {
      TsGeneralData gd;
      gd.ClassName = name;
      gd.Color = colour;
      gd.HotColor = colour;
      gd.Transparency = transparency;
      gd.HotTransparency = transparency;
      gd.FontColor[0] = Grey(3);
      skin->gd.push_back(gd);
      return skin->gd.back();
    };
    add("FORM", Grey(250), 0);
    add("PANEL", Grey(200), 0);
    add("TRANSPARENT", Grey(10), 100);
    add("HALF", 0, 50);
    add("EDIT", painttest::Rgb(250, 250, 200), 0);
    add("GRADIENT", Grey(90), 0);
    add("THICK", Grey(60), 100);
    add("FONTGIVER", Grey(40), 0).GiveOwnFont = true;
    add("FADED", Grey(30), 80).GiveOwnFont = true;
    add("SHINY", Grey(120), 0).GlowCount = 1;
    TsMaskData border;
    border.ClassName = "THICK";
    border.PropertyName = "BORDERSMASK";
    border.R = {0, 0, 40, 40};
    border.ImageCount = 1;
    // 13 + 13 = 26 stays under the limit of 30 from which a border counts as a look of its own.
    // Client area tests also rely on 13 and 2.
    border.WL = border.WR = 13;
    border.WT = border.WB = 2;
    skin->ma.push_back(border);
    // Section 6 is THICK and mask 0 its border. Tests use these positions as plain numbers, so
    // append new sections and masks at the end.
    skin->gd[6].BorderIndex = 0;
    TsMaskData texture;
    texture.ClassName = "GRADIENT";
    texture.PropertyName = "PATTERN";
    texture.R = {0, 0, 4, 4};
    texture.ImageCount = 1;
    texture.ImgType = itisaTexture;
    skin->ma.push_back(texture);
    return skin;
  }
  static TsLoadedSkin& Skin(int i = 0) { return *skins.at(FakeManager(i)); }
  static int Index(const char* name, int i = 0) { return Skin(i).FindSectionIndex(name); }

  template <class T>
  T* Add(cl::TWinControl* parent, const char* section, cl::TRect r = {10, 10, 60, 40}) {
    // The parent is passed as owner too, so tests keep only a plain pointer.
    auto* c = cl::NewComponent<T>(parent);
    c->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    c->SetParent(parent);
    // Naming the section comes last because it notifies the control, which by then has its bounds
    // and parent.
    c->SkinData->SetSkinSection(section);
    return c;
  }

  static inline std::map<const TsSkinManager*, std::unique_ptr<TsLoadedSkin>> skins;
  // Tests set this to make the link report every manager as going away.
  static inline bool managerGoing = false;
  // The last window handed to the link's final callback.
  static inline win::HWND hotWindow = nullptr;
};

}  // namespace statetest

}  // namespace skin::test
