#include "skin/forms/SkinHook.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {
namespace {

using namespace cl;

using SkinHook = cl::test::ControlTest;

TEST_F(SkinHook, FindsTheFormOfAWindowWithoutMakingWindowsForTheOthers) {
  auto* unmade = NewComponent<TForm>(Application);
  auto* shown = NewComponent<TForm>(Application);
  auto* later = NewComponent<TForm>(Application);
  shown->Show();
  Pump();
  ASSERT_FALSE(unmade->HandleAllocated());
  EXPECT_EQ(FindFormOfWindow(shown->Handle()), shown);
  EXPECT_FALSE(unmade->HandleAllocated());
  EXPECT_FALSE(later->HandleAllocated());

  const win::HWND other = win::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(FindFormOfWindow(other), nullptr);
  EXPECT_EQ(FindFormOfWindow(nullptr), nullptr);
  EXPECT_FALSE(unmade->HandleAllocated());
  win::DestroyWindow(other);
}

}  // namespace
}  // namespace skin::test
