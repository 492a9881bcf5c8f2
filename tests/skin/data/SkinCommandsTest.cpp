/*
 * Checks how a skin command and its argument are packed into one message parameter and taken out
 * again.
 */
#include <gtest/gtest.h>

#include "skin/data/SkinCommands.h"

namespace skin::test {

namespace {

TEST(SkinCommands, MessageNumberIsFixed) { EXPECT_EQ(SM_ALPHACMD, 0xA100u); }

TEST(SkinCommands, CommandAndArgumentTravelInWParamWords) {
  struct Case {
    win::WORD code, arg;
    win::WPARAM wparam;
  };
  // The code fills the high word and the argument the low one: code 8 with argument 1 gives
  // 0x00080001. The argument 0x8000 shows that its top bit does not spill into the code.
  const Case cases[] = {
      {CmdSetNewSkin, 0, 0x00010000},      {CmdSetUpdating, 1, 0x00080001}, {CmdRecheckParentBg, 1, 0x00140001},
      {CmdGetClientOffset, 0, 0x003D0000}, {0xFFFF, 0xFFFF, 0xFFFFFFFF},    {CmdGetBgFlags, 0x8000, 0x00248000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(SkinCommandWParam(c.code, c.arg), c.wparam);
    EXPECT_EQ(SkinCommandCode(c.wparam), c.code);
    EXPECT_EQ(SkinCommandArg(c.wparam), c.arg);
  }
}

TEST(SkinCommands, HighBitsAboveTheLowDwordDoNotLeakIntoTheCode) {
  // WPARAM is pointer-sized here; only the low 32 bits carry the command.
  const win::WPARAM wide = (static_cast<win::WPARAM>(1) << 40) | SkinCommandWParam(CmdRefresh, 2);
  EXPECT_EQ(SkinCommandCode(wide), CmdRefresh);
  EXPECT_EQ(SkinCommandArg(wide), 2);
}

// Neighbouring message numbers must not match.
TEST(SkinCommands, RecognisesOnlyTheVariableNumber) {
  EXPECT_TRUE(IsSkinCommand(0xA100));
  EXPECT_FALSE(IsSkinCommand(0xA101));
  EXPECT_FALSE(IsSkinCommand(0xC000));
}

}  // namespace

}  // namespace skin::test
