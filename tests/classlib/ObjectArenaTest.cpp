/*
 * Checks that the arena keeps objects at fixed addresses and destroys each one once, newest first.
 * Every object reports its id to a shared vector from its destructor, so the vector shows both the
 * count and the order of the ends. The vector has to be declared before the arena, because the
 * arena may still destroy objects as it goes out of scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/ObjectArena.h"

namespace cl {
namespace {

// Notes its own end, so that a test sees every object destroyed exactly once.
struct Noted {
  Noted(std::vector<int>& ends, int id)
      : ends(ends), id(id), text(std::to_string(id) + " needs a heap block of its own") {}
  ~Noted() { ends.push_back(id); }
  std::vector<int>& ends;
  int id;
  // Long enough to need the heap, so a skipped destructor would leak and a repeated one would free
  // the block twice.
  std::string text;
};

TEST(ObjectArena, ObjectsStayPutAcrossBlocksAndDieOnceWhenCleared) {
  std::vector<int> ends;
  TObjectArena<Noted, 4> arena;
  std::vector<Noted*> made;
  // Ten objects go past the 4 given to the template, so later ones need further blocks while the
  // saved pointers must stay valid.
  for (int i = 0; i < 10; ++i) made.push_back(&arena.Make(ends, i));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(made[static_cast<std::size_t>(i)]->id, i) << "a later block must not move an earlier object";
    EXPECT_EQ(made[static_cast<std::size_t>(i)]->text, std::to_string(i) + " needs a heap block of its own");
  }
  arena.Clear();
  EXPECT_EQ(ends, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

  // A refill takes the same places again.
  EXPECT_EQ(&arena.Make(ends, 20), made[0]);
  // Ids 21 to 25 take places 1 to 5, so made[5] now points to the object with id 25, beyond the
  // first block.
  for (int i = 21; i < 26; ++i) arena.Make(ends, i);
  EXPECT_EQ(made[5]->id, 25);
}

TEST(ObjectArena, GoingDestroysWhatIsLeft) {
  std::vector<int> ends;
  {
    TObjectArena<Noted, 2> arena;
    // There is no Clear here: the arena's own destructor has to do the work.
    for (int i = 0; i < 3; ++i) arena.Make(ends, i);
  }
  EXPECT_EQ(ends, (std::vector<int>{2, 1, 0}));
}

}  // namespace
}  // namespace cl
