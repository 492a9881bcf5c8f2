/*
 * Destroys real windows and counts destructor runs to pin down when an object attached to a window
 * is let go. The tests hand shared pointers to AttachToWindow, look them up by type with
 * FindWindowOwned, and compare Tracked::released before and after a window is destroyed or a slot
 * is changed. SetUp zeroes that static count, since it would otherwise carry over from one test to
 * the next.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window/WindowOwned.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

// Counts its own releases: what a window owns is gone exactly when this count moves.
struct Tracked {
  static inline int released = 0;
  int value = 0;
  ~Tracked() { ++released; }
};
// The derived destructor runs ~Tracked too, so releasing an Other also adds 1 to the shared count.
struct Other : Tracked {};

class WindowOwned : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Tracked::released = 0;
  }
};

// What each window saw of its owned object while it was being destroyed.
struct Sighting {
  HWND hwnd;
  UINT msg;
  int releasedSoFar;
  bool stillFound;
  bool operator==(const Sighting&) const = default;
};

TEST_F(WindowOwned, ObjectsGoWithTheWindowAfterItsOwnNcDestroy) {
  // Whether the window's procedure passes WM_NCDESTROY to the default procedure or answers it
  // itself, the window manager releases what the window owns.
  for (const bool answeredByWindow : {false, true}) {
    SCOPED_TRACE(answeredByWindow ? "WM_NCDESTROY answered by the window" : "WM_NCDESTROY passed on");
    // The first pass ends with a count of 2, so the second has to start again from 0.
    Tracked::released = 0;
    const HWND top = MakeTop();
    const HWND child = MakeChild(top, {0, 0, 50, 50});
    AttachToWindow(top, std::make_shared<Tracked>());
    AttachToWindow(child, std::make_shared<Tracked>());
    std::vector<Sighting> seen;
    log.handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_DESTROY && msg != WM_NCDESTROY) return std::nullopt;
      // Sampled before the message is answered, so the entry shows the state while the window's
      // own procedure is still running.
      seen.push_back({hwnd, msg, Tracked::released, FindWindowOwned<Tracked>(hwnd) != nullptr});
      if (msg == WM_NCDESTROY && answeredByWindow) return 0;
      return std::nullopt;
    };
    ASSERT_TRUE(DestroyWindow(top));
    // The handler holds a reference to seen, which ends with this pass.
    log.handler = nullptr;
    // WM_DESTROY runs from parent to child, WM_NCDESTROY from child to parent. The single release
    // seen by the last entry is therefore the child's object.
    const std::vector<Sighting> expected = {{top, WM_DESTROY, 0, true},
                                            {child, WM_DESTROY, 0, true},
                                            {child, WM_NCDESTROY, 0, true},
                                            {top, WM_NCDESTROY, 1, true}};
    EXPECT_EQ(seen, expected) << "the child's object goes after its own WM_NCDESTROY, before the parent's";
    EXPECT_EQ(Tracked::released, 2);
  }
}

TEST_F(WindowOwned, OneObjectOfEachTypeReplacedOrDetachedAtOnce) {
  const HWND hwnd = MakeTop();
  const auto first = AttachToWindow(hwnd, std::make_shared<Tracked>());
  ASSERT_NE(first, nullptr);
  first->value = 1;
  AttachToWindow(hwnd, std::make_shared<Other>())->value = 2;
  EXPECT_EQ(FindWindowOwned<Tracked>(hwnd), first) << "another type takes a slot of its own";
  EXPECT_EQ(FindWindowOwned<Other>(hwnd)->value, 2);

  // The window drops its reference to the old object here, which leaves first as the sole owner
  // with a use count of 1.
  AttachToWindow(hwnd, std::make_shared<Tracked>())->value = 3;
  EXPECT_EQ(FindWindowOwned<Tracked>(hwnd)->value, 3);
  EXPECT_EQ(Tracked::released, 0) << "the replaced object lives on while someone holds it";
  EXPECT_EQ(first.use_count(), 1);

  DetachFromWindow<Other>(hwnd);
  EXPECT_EQ(FindWindowOwned<Other>(hwnd), nullptr);
  EXPECT_EQ(Tracked::released, 1);
  EXPECT_EQ(FindWindowOwned<Tracked>(hwnd)->value, 3);
}

TEST_F(WindowOwned, AHeldObjectOutlivesItsWindow) {
  const HWND hwnd = MakeTop();
  AttachToWindow(hwnd, std::make_shared<Tracked>());
  const auto held = FindWindowOwned<Tracked>(hwnd);
  ASSERT_TRUE(DestroyWindow(hwnd));
  EXPECT_EQ(Tracked::released, 0);
  held->value = 7;  // still live memory
  EXPECT_EQ(FindWindowOwned<Tracked>(hwnd), nullptr);
}

TEST_F(WindowOwned, DeadHandlesFindNothingAndKeepNothing) {
  const HWND dead = MakeTop();
  AttachToWindow(dead, std::make_shared<Tracked>());
  ASSERT_TRUE(DestroyWindow(dead));
  ASSERT_EQ(Tracked::released, 1);
  // A destroyed window, a null handle and one with all bits set.
  for (const HWND handle : {dead, HWND{}, reinterpret_cast<HWND>(~std::uintptr_t{0})}) {
    EXPECT_EQ(FindWindowOwned<Tracked>(handle), nullptr);
    EXPECT_EQ(AttachToWindow(handle, std::make_shared<Tracked>()), nullptr);
    DetachFromWindow<Tracked>(handle);
  }
  // One release came with the window, and three more from the refused objects: 1 + 3 = 4.
  EXPECT_EQ(Tracked::released, 4) << "an object given to a dead handle is not kept";
}

}  // namespace
}  // namespace win::test
