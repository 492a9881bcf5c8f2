// The rotation on the virtual clock: which items reach the messenger, in which order.
#include "classlib/extctrls/Timer.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/stdctrls/RadioButton.h"
#include "tests/app/AppFixture.h"

using cl::String;

namespace app::test {
namespace {

// In milliseconds of the virtual clock. It equals the interval the rotation starts with, so
// advancing by it gives one tick.
constexpr std::uint64_t kMinute = 60000;

// Titles "T0", "T1" and so on. Statuses builds its texts from the same numbers, so a list of item
// indexes is enough to describe a whole run.
std::vector<std::string> Titles(int count) {
  std::vector<std::string> titles;
  for (int i = 0; i < count; ++i) titles.push_back("T" + std::to_string(i));
  return titles;
}

// The status the messenger gets for item i with the feed link in front.
std::vector<String> Statuses(const std::vector<int>& items) {
  std::vector<String> out;
  for (int i : items) out.push_back("L" + std::to_string(i) + " T" + std::to_string(i) + " (Vesperine) ");
  return out;
}

// One feed size with the run it must give. The list in shown begins with the first selection, so
// it can be one longer than ticks: case "five" has 10 ticks and 11 entries.
struct RotationCase {
  const char* name;
  int items;
  int ticks;  // forward or backward timer intervals after the first selection
  std::vector<int> shown;
};

class Rotation : public AppTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, StepsBackAndForthBetweenTheFirstItemAndTheLastButOne) {
  const RotationCase& c = GetParam();
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", Rss(Titles(c.items))));
  // The length field is preset to one less than the item count, and the rotation turns at the
  // index one below that. With 5 items it holds 4, so the turn comes at index 3 and item 4 is
  // never shown.
  EXPECT_EQ(form.Edit1->Text(), std::to_string(c.items - 1));
  EXPECT_TRUE(messenger.statuses.empty()) << "nothing is shown before the first-selection timer";

  // The first selection comes from a timer of its own after one second; the ticks are counted from
  // there.
  Advance(1000);
  for (int tick = 0; tick < c.ticks; ++tick) Advance(kMinute);
  EXPECT_EQ(messenger.statuses, Statuses(c.shown));
  EXPECT_FALSE(form.Timer4->Enabled());
  EXPECT_TRUE(boxes.empty());
}

// With two items the length is 1 and the turning index 0. The first tick moves to item 1, past
// that index and already the last, so the other three ticks send nothing. One item leaves nowhere
// to go.
INSTANTIATE_TEST_SUITE_P(Items, Rotation,
                         ::testing::Values(RotationCase{"five", 5, 10, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
                                           RotationCase{"two", 2, 4, {0, 1}}, RotationCase{"one", 1, 3, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, RaisingTheLengthWhileRunningMovesTheForwardEnd) {
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", Rss(Titles(5))));
  Advance(1000 + kMinute);  // item 1
  // The preset length was 4. With 5 the turn moves from index 3 to 4, so the eight ticks give 2,
  // 3, 4, 3, 2, 1, 0, 1.
  form.Edit1->SetText("5");
  for (int tick = 0; tick < 8; ++tick) Advance(kMinute);
  EXPECT_EQ(messenger.statuses, Statuses({0, 1, 2, 3, 4, 3, 2, 1, 0, 1}));
}

TEST_F(AppTest, ALengthThatIsNoNumberTurnsNothingAndRaisesNothing) {
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", Rss(Titles(3))));
  form.Edit1->SetText("abc");
  // The first of these minutes also covers the one-second first selection. The preset length would
  // have turned the run at index 1; without a number it goes on to item 2 and stays there.
  for (int tick = 0; tick < 4; ++tick) Advance(kMinute);
  EXPECT_EQ(messenger.statuses, Statuses({0, 1, 2}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AppTest, NextAndPrevStepByHandAndTurnAtTheEnds) {
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", Rss(Titles(3))));
  // Before the first item is selected the buttons have nothing to step from.
  form.BitBtn5Click(form.BitBtn5);
  form.BitBtn6Click(form.BitBtn6);
  EXPECT_TRUE(messenger.statuses.empty());
  Advance(1000);

  form.BitBtn6Click(form.BitBtn6);  // at index 0: no move, stays forward
  EXPECT_TRUE(form.Timer2->Enabled());
  form.BitBtn5Click(form.BitBtn5);  // to 1 = N - 1: turns backward
  EXPECT_FALSE(form.Timer2->Enabled());
  EXPECT_TRUE(form.Timer3->Enabled());
  // Stepping by hand goes forward even though the backward timer is now the enabled one.
  form.BitBtn5Click(form.BitBtn5);  // to the last item, beyond the rotation
  form.BitBtn5Click(form.BitBtn5);  // no move at the last item
  form.BitBtn6Click(form.BitBtn6);
  form.BitBtn6Click(form.BitBtn6);  // to 0: turns forward
  EXPECT_TRUE(form.Timer2->Enabled());
  EXPECT_FALSE(form.Timer3->Enabled());
  // Five statuses for one selection and six later clicks: the click at index 0 and the one at the
  // last item moved nothing and sent nothing.
  EXPECT_EQ(messenger.statuses, Statuses({0, 1, 2, 1, 0}));
}

TEST_F(AppTest, StopHaltsEveryTimerAndClearsTheStatus) {
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", Rss(Titles(4))));
  form.BitBtn2Click(form.BitBtn2);  // before the first selection: the pending one must not come
  EXPECT_EQ(messenger.statuses, std::vector<String>{""});
  // The binary message is one zero byte, not an empty one.
  EXPECT_EQ(messenger.lastBinary, std::string(1, '\0'));
  Advance(3 * kMinute);
  // Three minutes would be enough for the first selection and several ticks. The count staying at
  // 1 shows that none of them came.
  EXPECT_EQ(messenger.statuses.size(), 1u);
  for (auto* timer : {form.Timer2, form.Timer3, form.Timer4}) EXPECT_FALSE(timer->Enabled());
  EXPECT_TRUE(form.BitBtn1->Enabled());
  for (cl::TControl* c : std::initializer_list<cl::TControl*>{form.BitBtn2, form.BitBtn5, form.BitBtn6, form.Edit1})
    EXPECT_FALSE(c->Enabled()) << c->Name();
}

TEST_F(AppTest, IntervalEntriesMeanTheMinutesTheySay) {
  // The comma operator runs its left side first, so the user id is stored before the program
  // starts.
  TRSSTreeForm& form = (StoreUserId("alice"), StartApp());
  // Indexed by the entry number: 1, 3, 5 and 10 minutes in milliseconds. Both direction timers
  // must follow, as the rotation changes from one to the other when it turns.
  const unsigned expected[] = {60000, 180000, 300000, 600000};
  for (int entry = 3; entry >= 0; --entry) {
    form.ComboBox2->SetItemIndex(entry);
    form.ComboBox2Change(form.ComboBox2);
    EXPECT_EQ(form.Timer2->Interval(), expected[entry]);
    EXPECT_EQ(form.Timer3->Interval(), expected[entry]);
  }
}

TEST_F(AppTest, TheLinkChoiceGoesInFrontOfTheTitle) {
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  StartFeed(form, WriteFeed("feed.xml", Rss({"Ticincx", "U"})));
  Advance(1000);
  // In "Ticincx" the five letters between "T" and "x" give way to one space. The other label and
  // the status keep the title as it came.
  EXPECT_EQ(form.lblTitle->Caption(), "T x") << "only the detail label loses the marker";
  EXPECT_EQ(form.Label2->Caption(), "Ticincx");

  form.RadioButton3->SetChecked(true);  // checking is the click
  form.BitBtn5Click(form.BitBtn5);
  // The answer has to be waiting before the button is checked, because checking it opens the
  // prompt at once.
  answers = {"http://mine"};
  form.RadioButton2->SetChecked(true);
  form.BitBtn6Click(form.BitBtn6);
  // The link and the title are joined by a space even when there is no link, which is why the
  // second status starts with one. Changing the choice sends nothing by itself; each new status
  // comes from a step.
  EXPECT_EQ(messenger.statuses,
            (std::vector<String>{"L0 Ticincx (Vesperine) ", " U (Vesperine) ", "http://mine Ticincx (Vesperine) "}));
  EXPECT_EQ(prompts.back(), "Write your own link");
}

}  // namespace
}  // namespace app::test
