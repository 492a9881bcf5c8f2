#include <gtest/gtest.h>

#include "classlib/forms/FormsUnit.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/system/Modules.h"
#include "skin/data/AlphaImageList.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StdGlyphList.h"
#include "skin/forms/SkinUnit.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/WindowTheme.h"

namespace skin::test {

namespace {

win::HRESULT FakeSetWindowTheme(win::HWND, win::LPCWSTR, win::LPCWSTR) { return 0; }

// What start-up leaves behind, and that the end takes it back; the message number stays pinned.
TEST(SkinEngineUnit, StartUpEffectsAndTheirEnd) {
  SM_ALPHACMD = 0;
  {
    const TSkinEngineUnit unit;
    EXPECT_EQ(SM_ALPHACMD, 0xA100u);
    EXPECT_EQ(UpdateLayeredWindowProc, &win::UpdateLayeredWindow);
    ASSERT_NE(StdGlyphList(), nullptr);
    EXPECT_EQ(StdGlyphList()->Count(), 5);
  }
  EXPECT_EQ(SM_ALPHACMD, 0xA100u);
  EXPECT_EQ(UpdateLayeredWindowProc, nullptr);
  EXPECT_EQ(StdGlyphList(), nullptr);
}

// A form left registered at the end is never reached again: the list holds no pointer past its life.
TEST(SkinEngineUnit, TheEndEmptiesTheSkinnedForms) {
  // The list keeps only the pointer, which is never followed here.
  int storage = 0;
  auto* stale = reinterpret_cast<cl::TCustomForm*>(&storage);
  {
    const TSkinEngineUnit unit;
    RegisterSkinnedForm(stale);
    ASSERT_EQ(SkinnedForms().size(), 1u);
  }
  EXPECT_TRUE(SkinnedForms().empty());
}

// SetWindowTheme is bound only where the theme library is there and offers it.
TEST(SkinEngineUnit, SetWindowThemeIsBoundWhenTheSystemOffersIt) {
  const struct {
    const char* what;
    void (*prepare)();
    bool bound;
  } cases[] = {
      {"no theme library", [] {}, false},
      {"library without the entry point", [] { win::RegisterLibrary("uxtheme"); }, false},
      {"library with the entry point",
       [] { win::RegisterLibraryProc("uxtheme", "SetWindowTheme", &FakeSetWindowTheme); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    {
      const TSkinEngineUnit unit;
      EXPECT_EQ(SetWindowThemeProc, c.bound ? &FakeSetWindowTheme : nullptr);
    }
    EXPECT_EQ(SetWindowThemeProc, nullptr);
  }
}

// Halt ends the forms unit directly; the engine ends with it.
TEST(SkinEngineUnit, EndsWithTheFormsUnit) {
  cl::InitializeForms();
  InitializeSkinEngine();
  ASSERT_NE(StdGlyphList(), nullptr);
  cl::FinalizeForms();
  EXPECT_EQ(StdGlyphList(), nullptr);
  EXPECT_EQ(UpdateLayeredWindowProc, nullptr);
}

}  // namespace

}  // namespace skin::test
