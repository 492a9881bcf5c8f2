#pragma once
// A form skinned by the stored "Pulsar": the manager streamed first, then the provider, as the main
// window has them; single border, minimise and system menu by default.
#include "classlib/forms/FormDescription.h"
#include "platform/display/InputEvent.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "platform/window/Painting.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {

class TSkinnedTestForm : public cl::TForm {
  CL_CLASS(TSkinnedTestForm, cl::TForm)
 public:
  explicit TSkinnedTestForm(cl::TComponent* owner) : TForm(owner, &Description()) {}

  TsSkinManager* Manager = nullptr;
  TsSkinProvider* Provider = nullptr;
  // The skin command codes that reached the form's own window method.
  std::vector<int> ownSkinCommands;
  // Every message that reached the form's own window method.
  cl::test::MessageLog ownMessages;
  // What the form's own method answers the client rectangle computation with.
  win::LRESULT ncCalcSizeAnswer = 0;

 protected:
  void WndProc(cl::TMessage& m) override {
    ownMessages.push_back(m.Msg);
    if (IsSkinCommand(m.Msg)) ownSkinCommands.push_back(SkinCommandCode(m.WParam));
    TForm::WndProc(m);
    if (m.Msg == win::WM_NCCALCSIZE) m.Result = ncCalcSizeAnswer;
  }

 public:
  static const cl::TFormDescription& Description() {
    using F = TSkinnedTestForm;
    static const cl::TFormDescription description = cl::TFormDescription()
                                                        .Form<F>([](F& f) {
                                                          f.SetCaption("Skinned");
                                                          f.SetBorderStyle(cl::bsSingle);
                                                          f.SetBorderIcons(cl::biSystemMenu | cl::biMinimize);
                                                          f.SetBounds(100, 100, 289, 110);
                                                        })
                                                        .Add(&F::Manager, "sSkinManager1", "",
                                                             [](TsSkinManager& m) {
                                                               AddPulsarSkin(m.InternalSkins());
                                                               m.SetSkinName("Pulsar (internal)");
                                                             })
                                                        .Add(&F::Provider, "sSkinProvider1", "");
    return description;
  }
};

// The middle of a caption button, where a test points the mouse.
inline win::POINT Centre(const win::RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class ProviderTest : public cl::test::ControlTest {
 protected:
  void TearDown() override {
    for (cl::TCustomForm* form : std::vector<cl::TCustomForm*>(SkinnedForms())) UnregisterSkinnedForm(form);
    ControlTest::TearDown();
  }
  // The form, shown and painted, with border icons changed first when asked.
  TSkinnedTestForm& ShowForm(cl::TBorderIcons icons = cl::biSystemMenu | cl::biMinimize) {
    form = cl::NewComponent<TSkinnedTestForm>(cl::Application);
    form->SetBorderIcons(icons);
    form->Show();
    Pump();
    return *form;
  }
  // A window point of the form as a screen point.
  win::POINT Screen(int x, int y) const { return {form->Left() + x, form->Top() + y}; }
  // The mouse at a window point of the form; a press comes well after the last one, so that no two
  // make a double click.
  void Press(win::POINT window) {
    clock.Advance(1000);
    const win::POINT s = Screen(window.x, window.y);
    screen->Press(win::InputEvent::Button::Left, s.x, s.y);
    Pump();
  }
  void MoveMouse(win::POINT window) {
    const win::POINT s = Screen(window.x, window.y);
    screen->MoveMouse(s.x, s.y);
    Pump();
  }
  void Release(win::POINT window) {
    const win::POINT s = Screen(window.x, window.y);
    screen->Release(win::InputEvent::Button::Left, s.x, s.y);
    Pump();
  }
  // The form's window region as a new region for the caller, nil without one.
  win::HRGN WindowRegion() const {
    const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
    if (win::GetWindowRgn(form->Handle(), region) != win::ERROR) return region;
    win::DeleteObject(region);
    return nullptr;
  }
  bool HasRegion() const {
    const win::HRGN region = WindowRegion();
    if (!region) return false;
    win::DeleteObject(region);
    return true;
  }
  win::LRESULT HitTest(int x, int y) {
    const win::POINT p = Screen(x, y);
    return win::SendMessageA(form->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(p.x, p.y));
  }

  TSkinnedTestForm* form = nullptr;
};

}  // namespace skin::test
