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
