/*
 * Checks the registry that stands behind LoadLibrary and GetProcAddress. A library must be
 * registered before it can be loaded, and loading it gives a counted handle through which its
 * functions are looked up. The tests leave their registrations in place, so each uses library
 * names of its own.
 */
#include <gtest/gtest.h>

#include "platform/system/LastError.h"
#include "platform/system/Modules.h"

namespace win {
namespace {

// Two functions with different results, so that calling a looked-up pointer shows which one was
// registered.
int Answer() { return 42; }
int Other() { return 7; }

TEST(Modules, LibrariesAreFoundByFileNameWhateverTheCaseOrFolder) {
  RegisterLibraryProc("modtest_user", "Answer", &Answer);
  struct Case {
    const char* name;
    bool found;
  };
  // Folder, letter case and a .dll ending make no difference to the lookup, but another ending
  // does.
  const Case cases[] = {
      {"MODTEST_USER", true},      {"modtest_user.dll", true}, {"C:\\WINDOWS\\system32\\ModTest_User.DLL", true},
      {"modtest_user.", false},  // a trailing dot asks for a file without extension
      {"modtest_user.exe", false}, {"modtest_nothing", false},
  };
  for (const auto& c : cases) {
    SetLastError(ERROR_SUCCESS);
    const HMODULE module = LoadLibraryA(c.name);
    EXPECT_EQ(module != nullptr, c.found) << c.name;
    if (module) {
      // The pointer must be cast back to the function's real type before it is called.
      const auto answer = reinterpret_cast<int (*)()>(GetProcAddress(module, "Answer"));
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(answer(), 42);
      EXPECT_TRUE(FreeLibrary(module));
    } else {
      EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND) << c.name;
    }
  }
}

TEST(Modules, EntryPointsAreLookedUpByExactName) {
  RegisterLibraryProc("modtest_theme", "SetTheme", &Answer);
  RegisterLibraryProc("modtest_theme", "SetTheme", &Other);  // a later registration wins
  const HMODULE module = LoadLibraryW(u"modtest_theme");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)()>(GetProcAddress(module, "SetTheme"))(), 7);
  // Unlike library names, entry points must match in case and in full length, and an empty name
  // finds nothing.
  for (const char* name : {"settheme", "SetThemeX", ""}) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetProcAddress(module, name), nullptr) << name;
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  }
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr) << "ordinals are not provided";
  EXPECT_TRUE(FreeLibrary(module));
}

// Two loads under different spellings share one handle, so two frees are needed before it goes
// away. After that the old handle is refused by both FreeLibrary and GetProcAddress.
TEST(Modules, LoadingCountsReferencesAndAFreedLibraryIsGone) {
  RegisterLibrary("modtest_dwm");
  EXPECT_EQ(GetModuleHandleA("modtest_dwm"), nullptr) << "registered is not loaded";
  const HMODULE first = LoadLibraryA("modtest_dwm");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LoadLibraryA("MODTEST_DWM.DLL"), first);
  EXPECT_EQ(GetModuleHandleA("modtest_dwm.dll"), first);
  // A library registered without functions can be loaded, but looking up a name in it gives null.
  EXPECT_EQ(GetProcAddress(first, "DwmIsCompositionEnabled"), nullptr);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(GetModuleHandleA("modtest_dwm"), first) << "one reference is left";
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(GetModuleHandleA("modtest_dwm"), nullptr);
  EXPECT_FALSE(FreeLibrary(first));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(GetProcAddress(first, "x"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  const HMODULE again = LoadLibraryA("modtest_dwm");
  EXPECT_NE(again, first) << "handles are never reused";
  EXPECT_TRUE(FreeLibrary(again));

  // A null name stands for the running program and needs no registration, whereas loading an empty
  // name is an invalid parameter.
  const HMODULE program = GetModuleHandleA(nullptr);
  EXPECT_NE(program, nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), program);
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace win
