// The messenger's custom status values and the command that applies them.
#include "classlib/Registry.h"
#include "classlib/stdctrls/ComboBox.h"
#include "tests/app/AppFixture.h"

using cl::String;

namespace app::test {
namespace {

// The path ends in the profile of alice, so tests that read it have to store that id first.
const String kProfile = "\\Software\\Yahoo\\Pager\\profiles\\alice\\Custom Msgs";

// The version selected in ComboBox3 decides which of the two values takes the text. The other one
// must not appear at all.
struct StatusCase {
  const char* name;
  int versionIndex;
  String msg;
  String writtenValue;  // "1_W" or "1"
  String untouchedValue;
};

class StatusWrite : public AppTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusWrite, WritesTheValuesThenTellsTheMessenger) {
  const StatusCase& c = GetParam();
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  form.ComboBox3->SetItemIndex(c.versionIndex);
  {
    // The messenger lives just inside this block, so the later ChangeStatus finds none.
    FakeMessenger messenger;
    form.ChangeStatus(c.msg, 1);
    // The messenger saw every value already written when the command came.
    EXPECT_EQ(messenger.statuses, std::vector<String>{c.msg});
    EXPECT_EQ(messenger.lastBusy, 0);
    // The binary value is the text with a closing zero: four bytes for abc, a single one for an
    // empty text.
    EXPECT_EQ(messenger.lastBinary, c.msg + '\0');
    EXPECT_EQ(form.Caption(), "Vesperine - alice");
  }
  cl::TRegistry registry;
  // Opened without creating it, so the step fails if ChangeStatus has not made the key.
  ASSERT_TRUE(registry.OpenKey(kProfile, false));
  EXPECT_EQ(registry.GetDataType(c.writtenValue), cl::TRegDataType::rdString);
  EXPECT_EQ(registry.GetDataType("1_DND"), cl::TRegDataType::rdInteger);
  EXPECT_EQ(registry.GetDataType("1_bin"), cl::TRegDataType::rdBinary);
  EXPECT_FALSE(registry.ValueExists(c.untouchedValue));

  // Without the messenger the values are written all the same.
  form.ChangeStatus("later", 1);
  EXPECT_EQ(form.Caption(), "Vesperine - Yahoo not opened!");
  EXPECT_EQ(ReadValue(kProfile, c.writtenValue), "later");
}

// The empty text is a case of its own: it must still be written as a string value and not be
// skipped.
INSTANTIATE_TEST_SUITE_P(Versions, StatusWrite,
                         ::testing::Values(StatusCase{"nine", 0, "abc", "1_W", "1"},
                                           StatusCase{"eight", 1, "abc", "1", "1_W"},
                                           StatusCase{"nineEmpty", 0, "", "1_W", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, UserIdIsFoundWhateverTheCaseOfItsKey) {
  {
    cl::TRegistry registry;
    // Both the key and the value are stored in another case than the program uses, and before the
    // start that looks them up.
    ASSERT_TRUE(registry.OpenKey("\\software\\YAHOO\\pager", true));
    registry.WriteString("yahoo! USER id", "alice");
  }
  TRSSTreeForm& form = StartApp();
  EXPECT_TRUE(prompts.empty());
  form.ChangeStatus("x", 1);
  EXPECT_EQ(ReadValue(kProfile, "1_W"), "x");
}

// Without a usable id there is no profile to write, yet the messenger is told and the caption set.
TEST_F(AppTest, WithoutAUsableUserIdNoStatusIsWrittenButTheMessengerIsStillTold) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  FakeMessenger messenger;
  int commands = 0;
  // A backslash separates keys in a registry path, so such an id cannot name one profile; an empty
  // id names none.
  for (const char* id : {"", "bad\\id"}) {
    // The id changes while the program runs. The caption below follows it, so ChangeStatus reads
    // the id anew on each call.
    StoreUserId(id);
    form.ChangeStatus("x", 1);
    // One command per call is expected, so the count is 1 after the first id and 2 after the
    // second.
    EXPECT_EQ(messenger.commands, ++commands) << id;
    EXPECT_EQ(form.Caption(), String("Vesperine - ") + id);
  }
  EXPECT_TRUE(messenger.statuses.empty()) << "no profile was found for either id";
  cl::TRegistry registry;
  // Not even the parent key may be made on the way to a profile that is not written.
  EXPECT_FALSE(registry.KeyExists("\\Software\\Yahoo\\Pager\\profiles"));
}

TEST_F(AppTest, ReadRegLeavesTheVariableAloneWhenTheValueIsMissing) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  String value = "kept";
  // The first call fails on the key, the second on the value within an existing key. Neither may
  // touch the variable.
  form.ReadReg("Software\\Nowhere", "Name", value);
  form.ReadReg("Software\\Yahoo\\Pager", "Missing", value);
  EXPECT_EQ(value, "kept");
  form.ReadReg("Software\\Yahoo\\Pager", "YAHOO! USER ID", value);
  EXPECT_EQ(value, "alice");
}

}  // namespace
}  // namespace app::test
