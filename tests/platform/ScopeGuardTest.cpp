/*
 * Checks the guards that run cleanup at the end of a scope, on return and on exception alike. Most
 * cases run their scope through Leave, which throws or returns as told and swallows the test's own
 * exception, so the effects can be examined afterwards. Counters and changed variables live
 * outside the guarded scope for that reason.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/ScopeGuard.h"

namespace win {
namespace {

// A type of its own, so that Leave swallows only the planned exception and any other one still
// fails the test.
struct Failure : std::runtime_error {
  Failure() : std::runtime_error("failure") {}
};

// Leaves the scope of `guarded` the way `fail` says: by return or by exception.
template <typename Guarded>
void Leave(bool fail, Guarded guarded) {
  try {
    guarded(fail);
  } catch (const Failure&) {
  }
}

TEST(ScopeGuard, RunsOnceHoweverTheScopeIsLeft) {
  for (const bool fail : {false, true}) {
    int runs = 0;
    Leave(fail, [&](bool raise) {
      const ScopeGuard guard([&] { ++runs; });
      EXPECT_EQ(runs, 0) << "not before the scope ends";
      if (raise) throw Failure();
    });
    EXPECT_EQ(runs, 1) << (fail ? "left by an exception" : "left by return");
  }
}

TEST(ScopeGuard, ACleanupThatRaisesOnAPlainExitRaisesToTheCaller) {
  EXPECT_THROW({ const ScopeGuard guard([] { throw Failure(); }); }, Failure);
}

TEST(ScopeGuard, ACleanupThatRaisesWhileUnwindingLeavesTheFirstExceptionToTheCaller) {
  struct CleanupFailure : std::runtime_error {
    CleanupFailure() : std::runtime_error("cleanup") {}
  };
  // Both cleanups run while Failure unwinds, `undo` first and then `guard`. An exception escaping
  // a destructor at that point would end the program, so each guard has to hold its own back.
  EXPECT_THROW(
      {
        const ScopeGuard guard([] { throw CleanupFailure(); });
        const DismissableScopeGuard undo([] { throw CleanupFailure(); });
        throw Failure();
      },
      Failure);
}

TEST(DismissableScopeGuard, UndoesOnlyWorkThatDidNotFinish) {
  struct Case {
    const char* name;
    bool fail;
    bool dismissEarly;
    int undone;
  };
  const Case cases[] = {
      {"finished and dismissed", false, false, 0},
      {"raised before the dismissal", true, false, 1},
      {"dismissed, then raised", true, true, 0},
  };
  for (const Case& c : cases) {
    int undone = 0;
    Leave(c.fail, [&](bool raise) {
      DismissableScopeGuard undo([&] { ++undone; });
      // Dismissing twice must be harmless too: the early dismissal may be followed by the one at
      // the end.
      if (c.dismissEarly) undo.Dismiss();
      if (raise) throw Failure();
      undo.Dismiss();
    });
    EXPECT_EQ(undone, c.undone) << c.name;
  }
  int undone = 0;
  {
    const DismissableScopeGuard undo([&] { ++undone; });
  }
  EXPECT_EQ(undone, 1) << "a scope left before the dismissal, without an exception, undoes too";
}

TEST(TemporaryChange, GivesBackTheValueFromBeforeHoweverTheScopeIsLeft) {
  for (const bool fail : {false, true}) {
    bool flag = false;
    std::string name = "outer";
    Leave(fail, [&](bool raise) {
      const TemporaryChange flagSet(flag, true);
      const TemporaryChange renamed(name, std::string("inner"));
      EXPECT_TRUE(flag);
      EXPECT_EQ(name, "inner");
      if (raise) throw Failure();
    });
    EXPECT_FALSE(flag);
    EXPECT_EQ(name, "outer");
  }
}

TEST(TemporaryChange, NestedChangesUnwindToTheOuterValueNotTheFirst) {
  int level = 0;
  {
    const TemporaryChange first(level, 1);
    {
      // Saves the value it finds, 1, not the original 0, so the level goes 0, 1, 2, 1, 0.
      const TemporaryChange second(level, 2);
      EXPECT_EQ(level, 2);
    }
    EXPECT_EQ(level, 1) << "the inner scope gives back the outer change, which still holds";
  }
  EXPECT_EQ(level, 0);
}

}  // namespace
}  // namespace win
