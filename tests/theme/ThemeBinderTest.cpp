// The binder's two units over the platform's visual-styles library: both tables filled and two
// references held while the program runs; without the library, or with one lacking a name, the
// program starts unbound.
#include <gtest/gtest.h>

#include "platform/system/Modules.h"
#include "platform/uxtheme/VisualStyles.h"
#include "tests/platform/system/ChildProcess.h"
#include "theme/AOBXPVS.h"
#include "theme/BtnXPVS.h"
#include "theme/ThemeUnit.h"

namespace theme {
namespace {

constexpr const char* kModule = "UXTHEME.DLL";

void Dummy() {}

// First, and each case in a process of its own: a library once offered stays offered.
TEST(ThemeBinder, WithoutTheLibraryOrWithOneLackingANameTheUnitsStayUnboundAndHoldNothing) {
  const struct {
    const char* what;
    int missing;  // the name left out, -1 for no library at all
  } cases[] = {{"no library", -1}, {"no first name", 0}, {"no SetWindowTheme", 25}, {"no last name", 44}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    win::test::ForkedChild child([&] {
      if (c.missing >= 0)
        for (int i = 0; i < kThemeApiCount; ++i)
          if (i != c.missing) win::RegisterLibraryProc(kModule, ThemeApiNames[i], &Dummy);
      InitializeThemeBinder();
      if (AOBXPVS::Binding().Loaded() || BtnXPVS::Binding().Loaded()) return 1;
      if (win::LibraryReferenceCount(kModule) != 0) return 2;
      if (AOBXPVS::Binding().Table()[0] || BtnXPVS::Binding().Table()[0]) return 3;
      FinalizeThemeBinder();
      return 0;
    });
    EXPECT_EQ(child.Wait(), 0);
  }
}

TEST(ThemeBinder, BothTablesHoldEveryEntryPointAndTheLibraryTwoReferencesUntilTheEnd) {
  win::RegisterVisualStylesModule();
  ASSERT_EQ(win::LibraryReferenceCount(kModule), 0);
  InitializeThemeBinder();
  EXPECT_EQ(win::LibraryReferenceCount(kModule), 2);
  const win::HMODULE library = win::GetModuleHandleA(kModule);
  ASSERT_NE(library, nullptr);
  for (const TThemeApiBinding* binding : {&BtnXPVS::Binding(), &AOBXPVS::Binding()}) {
    EXPECT_TRUE(binding->Loaded());
    EXPECT_EQ(binding->Library(), library);
    for (int i = 0; i < kThemeApiCount; ++i) {
      ASSERT_NE(binding->Table()[i], nullptr) << ThemeApiNames[i];
      EXPECT_EQ(binding->Table()[i], win::GetProcAddress(library, ThemeApiNames[i])) << ThemeApiNames[i];
    }
  }
  EXPECT_EQ(BtnXPVS::Binding().Table()[25], reinterpret_cast<win::FARPROC>(&win::SetWindowTheme));
  // Binding again takes no further reference.
  BtnXPVS::BindThemeApi();
  EXPECT_EQ(win::LibraryReferenceCount(kModule), 2);

  FinalizeThemeBinder();
  EXPECT_EQ(win::LibraryReferenceCount(kModule), 0);
  EXPECT_EQ(win::GetModuleHandleA(kModule), nullptr);
  EXPECT_FALSE(AOBXPVS::Binding().Loaded());
  EXPECT_FALSE(BtnXPVS::Binding().Loaded());
  EXPECT_EQ(AOBXPVS::Binding().Table()[0], nullptr);
}

// What the platform's library answers: no theme is active and none can be opened.
TEST(ThemeBinder, ThePlatformLibraryAnswersThatNoThemeIsActive) {
  win::RegisterVisualStylesModule();
  InitializeThemeBinder();
  const TThemeApiTable& table = AOBXPVS::Binding().Table();
  EXPECT_EQ(reinterpret_cast<win::BOOL (*)()>(table[34])(), win::FALSE) << "IsThemeActive";
  EXPECT_EQ(reinterpret_cast<win::BOOL (*)()>(table[35])(), win::FALSE) << "IsAppThemed";
  const auto open = reinterpret_cast<win::HTHEME (*)(win::HWND, win::LPCWSTR)>(table[0]);
  EXPECT_EQ(open(nullptr, u"BUTTON"), nullptr);
  const win::RECT rect{0, 0, 10, 10};
  const auto draw = reinterpret_cast<decltype(&win::DrawThemeBackground)>(table[2]);
  EXPECT_EQ(draw(nullptr, nullptr, 1, 1, &rect, nullptr), win::E_HANDLE);
  FinalizeThemeBinder();
}

}  // namespace
}  // namespace theme
