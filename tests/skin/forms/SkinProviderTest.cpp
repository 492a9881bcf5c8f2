#include "platform/Api.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/FormProvider.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

bool HasSysMenuStyle(win::HWND wnd) {
  return (win::GetWindowLongPtrA(wnd, win::GWL_STYLE) & static_cast<win::LONG_PTR>(win::WS_SYSMENU)) != 0;
}

TEST_F(ProviderTest, TakesOverTheFormsWindowProcedureAndTheSystemMenuStyle) {
  TSkinnedTestForm& f = ShowForm();
  EXPECT_EQ(FormProviderOf(&f), static_cast<TsFormProvider*>(f.Provider));
  EXPECT_EQ(f.Provider->Form(), &f);
  EXPECT_EQ(SkinnedForms(), std::vector<TCustomForm*>{&f});
  // The system would draw and open its own menu with WS_SYSMENU; the provider keeps it away.
  EXPECT_FALSE(HasSysMenuStyle(f.Handle()));
  EXPECT_TRUE(f.Provider->HaveSysMenu());
  EXPECT_EQ(AskControl(&f, CmdIsHandled), 1);
}

TEST_F(ProviderTest, RemovingTheSkinGivesTheSystemMenuBackAndApplyingItTakesItAgain) {
  TSkinnedTestForm& f = ShowForm();
  f.Manager->SetActive(false);
  EXPECT_TRUE(HasSysMenuStyle(f.Handle()));
  EXPECT_FALSE(f.Provider->HaveSysMenu());
  EXPECT_EQ(f.Provider->SkinData()->CacheBitmap, nullptr);
  const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(win::GetWindowRgn(f.Handle(), region), win::ERROR) << "the window keeps a region";
  win::DeleteObject(region);

  f.Manager->SetActive(true);
  EXPECT_FALSE(HasSysMenuStyle(f.Handle()));
  EXPECT_TRUE(f.Provider->HaveSysMenu());
}

TEST_F(ProviderTest, DestroyingTheProviderGivesTheFormItsOwnWindowProcedureBack) {
  TSkinnedTestForm& f = ShowForm();
  // A command the skinned provider does not know stops there; the form's own method never sees it.
  const win::WPARAM unknown = SkinCommandWParam(999);
  EXPECT_EQ(win::SendMessageA(f.Handle(), SM_ALPHACMD, unknown, 0), 0);
  EXPECT_TRUE(f.ownSkinCommands.empty());

  f.RemoveComponent(f.Provider);  // frees it
  EXPECT_EQ(FormProviderOf(&f), nullptr);
  EXPECT_TRUE(SkinnedForms().empty());
  f.ownSkinCommands.clear();
  win::SendMessageA(f.Handle(), SM_ALPHACMD, unknown, 0);
  EXPECT_EQ(f.ownSkinCommands, std::vector<int>{999});
}

// Freed with a form, once the form's own part is gone: it notes what the provider then holds of the form.
class TFormEndProbe : public TComponent {
  CL_CLASS(TFormEndProbe, TComponent)
 public:
  struct Seen {
    bool freed = false;
    TCustomForm* providerForm = nullptr;
    bool formStillSkinned = false;
  };
  TFormEndProbe(TComponent* owner, const TsSkinProvider* provider, const TComponent* form, Seen& seen)
      : TComponent(owner), m_provider(provider), m_form(form), m_seen(seen) {}
  ~TFormEndProbe() override {
    m_seen.freed = true;
    m_seen.providerForm = m_provider->Form();
    for (TCustomForm* skinned : SkinnedForms())
      if (static_cast<const void*>(skinned) == static_cast<const void*>(m_form)) m_seen.formStillSkinned = true;
  }

 private:
  const TsSkinProvider* m_provider;
  const TComponent* m_form;
  Seen& m_seen;
};

// A form that goes runs its BeforeDestruction with the provider in front of its window method; then
// the provider gives the window method back and lets go of the form, before the form's own part goes:
// the end of the form's window, in the control's destructor, no longer reaches the provider, and
// nothing of the form is read once only its component part is left.
TEST_F(ProviderTest, AFormThatGoesIsLetGoOfBeforeItsOwnPartGoes) {
  TSkinnedTestForm& f = ShowForm();
  TFormEndProbe::Seen seen;
  NewComponent<TFormEndProbe>(&f, f.Provider, &f, seen);  // freed before the provider, made before it
  const TsSkinProvider* provider = f.Provider;
  bool skinnedOnDestroy = false;
  f.OnDestroy = [&](TObject*) {
    skinnedOnDestroy = provider->Form() == &f && SkinnedForms() == std::vector<TCustomForm*>{&f};
  };
  Application->RemoveComponent(&f);  // frees it
  EXPECT_TRUE(skinnedOnDestroy) << "the provider lets go only after the form's OnDestroy";
  ASSERT_TRUE(seen.freed);
  EXPECT_EQ(seen.providerForm, nullptr);
  EXPECT_FALSE(seen.formStillSkinned);
  EXPECT_TRUE(SkinnedForms().empty());
}

// The same for a provider placed on a component of the form rather than on the form itself.
TEST_F(ProviderTest, AProviderDeeperInTheFormLetsGoOfItToo) {
  TSkinnedTestForm& f = ShowForm();
  f.RemoveComponent(f.Provider);  // frees it
  auto* holder = NewComponent<TComponent>(&f);
  auto* provider = NewComponent<TsSkinProvider>(holder);
  ASSERT_EQ(provider->Form(), &f);
  ASSERT_EQ(SkinnedForms(), std::vector<TCustomForm*>{&f});
  TFormEndProbe::Seen seen;
  NewComponent<TFormEndProbe>(&f, provider, &f, seen);
  Application->RemoveComponent(&f);  // frees it
  ASSERT_TRUE(seen.freed);
  EXPECT_EQ(seen.providerForm, nullptr);
  EXPECT_FALSE(seen.formStillSkinned);
  EXPECT_TRUE(SkinnedForms().empty());
}

TEST_F(ProviderTest, ASecondProviderOnTheFormStaysInert) {
  TSkinnedTestForm& f = ShowForm();
  auto* second = NewComponent<TsSkinProvider>(&f);
  EXPECT_EQ(second->Form(), nullptr);
  EXPECT_EQ(FormProviderOf(&f), static_cast<TsFormProvider*>(f.Provider));
  EXPECT_EQ(SkinnedForms().size(), 1u);
  f.RemoveComponent(second);
  EXPECT_EQ(FormProviderOf(&f), static_cast<TsFormProvider*>(f.Provider));
}

}  // namespace
}  // namespace skin::test
