#pragma once
// The skin hook in place under a shown main form that holds the default manager (Pulsar, with edits
// and buttons in its class lists) and its own provider. While a modal box of `owner` waits for input,
// the steps of IdleScript() run one at a time.
#include <deque>
#include <functional>

#include "classlib/forms/FormDescription.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/WindowClass.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/acProvider.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/support/ProjectSkins.h"

namespace skin::test {

using namespace cl;

// The main form: the manager, with edits and buttons in its class lists, and its own provider.
class TManagerForm : public TForm {
  CL_CLASS(TManagerForm, TForm)
 public:
  explicit TManagerForm(TComponent* owner) : TForm(owner, &Description()) {}
  TsSkinManager* Manager = nullptr;
  TsSkinProvider* Provider = nullptr;
  static const TFormDescription& Description() {
    using F = TManagerForm;
    static const TFormDescription description =
        TFormDescription()
            .Form<F>([](F& f) { f.SetBounds(100, 100, 289, 110); })
            .Add(&F::Manager, "sSkinManager1", "",
                 [](TsSkinManager& m) {
                   m.ThirdParty().Texts[ThirdPartyList::ThirdEdits] = " \nTEdit";
                   m.ThirdParty().Texts[ThirdPartyList::ThirdButtons] = " \nTButton";
                   AddPulsarSkin(m.InternalSkins());
                   m.SetSkinName("Pulsar (internal)");
                 })
            .Add(&F::Provider, "sSkinProvider1", "");
    return description;
  }
};

// The steps run while a box owned by the scripted owner waits for input, each given the box.
inline std::deque<std::function<void(win::HWND box)>>& IdleScript() {
  static std::deque<std::function<void(win::HWND)>> script;
  return script;
}

inline win::LRESULT ScriptedOwnerProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_ENTERIDLE && !IdleScript().empty()) {
    auto step = std::move(IdleScript().front());
    IdleScript().pop_front();
    step(reinterpret_cast<win::HWND>(lp));
  }
  return win::DefWindowProcA(wnd, msg, wp, lp);
}

class SkinHook : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    unit = std::make_unique<TSkinHookUnit>();
    form = NewComponent<TManagerForm>(Application);
    form->Show();
    Pump();
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = ScriptedOwnerProc;
    wc.lpszClassName = "ScriptedOwner";
    win::RegisterClassA(&wc);
    owner = win::CreateWindowExA(0, wc.lpszClassName, "Owner", win::WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                 nullptr);
  }
  void TearDown() override {
    win::DestroyWindow(owner);
    IdleScript().clear();
    for (TCustomForm* f : std::vector<TCustomForm*>(SkinnedForms())) UnregisterSkinnedForm(f);
    unit.reset();
    ControlTest::TearDown();
  }
  // A plain form of the application, shown and so activated.
  template <class T = TForm>
  T* ShowPlainForm(std::intptr_t tag = 0) {
    auto* f = NewComponent<T>(Application);
    f->SetTag(tag);
    f->SetBounds(300, 300, 200, 120);
    f->Show();
    Pump();
    return f;
  }
  static int SkinProvidersOn(const TComponent& c) {
    int n = 0;
    for (int i = 0; i < c.ComponentCount(); ++i) n += dynamic_cast<TsSkinProvider*>(c.Components(i)) != nullptr;
    return n;
  }
  static bool Handled(win::HWND wnd) { return WindowAnswersOne(wnd, CmdIsHandled); }

  std::unique_ptr<TSkinHookUnit> unit;
  TManagerForm* form = nullptr;
  // Owns the modal boxes of a test.
  win::HWND owner = nullptr;
};

// The same on each skin of the project.
class SkinHookOnEverySkin : public SkinHook, public ::testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  void SetUp() override {
    SkinHook::SetUp();
    form->Manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
    form->Manager->SetSkinName(GetParam().Name);
    Pump();
  }
  // "skin/forms/`stem`-pulsar.png", "-umbra.png" or "-linen.png".
  std::string Golden(const std::string& stem) const {
    const std::string& tag = GetParam().Tag;
    return "skin/forms/" + stem + "-" + (tag.empty() ? "pulsar" : tag) + ".png";
  }

 private:
  vesp::test::ScopedSkinFolder m_skins;
};

}  // namespace skin::test
