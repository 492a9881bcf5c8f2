// Start-up and closing of the main window: user id, feed list, caption, version, single instance.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "app/rssTreeAddresses.h"
#include "classlib/FileReplace.h"
#include "classlib/Registry.h"
#include "classlib/comctrls/ListView.h"
#include "classlib/comctrls/PageControl.h"
#include "classlib/forms/Application.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "platform/system/Semaphore.h"
#include "platform/system/SessionEnd.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/system/ChildProcess.h"

using cl::String;

namespace app::test {
namespace {

TEST_F(AppTest, WindowHasItsDesignSettings) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  EXPECT_EQ(form.ClientWidth(), 281);
  EXPECT_EQ(form.ClientHeight(), 86);
  EXPECT_EQ(form.BorderStyle(), cl::bsSingle);
  EXPECT_EQ(form.BorderIcons(), cl::biSystemMenu | cl::biMinimize);
  EXPECT_EQ(form.FormStyle(), cl::fsStayOnTop);
  EXPECT_EQ(form.Font()->Name(), "Tahoma");
  EXPECT_EQ(form.Font()->Height(), -11);
  EXPECT_EQ(cl::Application->MainForm(), &form);

  // The two buttons take turns: one makes the window taller and gives way to the other, which
  // brings the small height back. Just one of them is visible at a time.
  form.BitBtn3Click(form.BitBtn3);
  EXPECT_EQ(form.Height(), 205);
  EXPECT_FALSE(form.BitBtn3->Visible());
  EXPECT_TRUE(form.BitBtn4->Visible());
  form.BitBtn4Click(form.BitBtn4);
  EXPECT_EQ(form.Height(), 110);
  EXPECT_TRUE(form.BitBtn3->Visible());
  EXPECT_FALSE(form.BitBtn4->Visible());
}

// One start-up: what the registry holds and the user answers beforehand, then what must be found
// afterwards.
struct StartCase {
  const char* name;
  const char* storedId;        // nullptr: none stored
  std::deque<String> answers;  // the prompt's answers
  const char* updatePage;      // nullptr: none stored
  String expectedId;           // in the registry afterwards ("<missing>" when none)
  bool terminates;
  // The entry selected in ComboBox3: 1 when the stored page is kMessenger8UpdatePage, 0 for
  // another page or none.
  int versionIndex;
  // Counts message boxes; the prompts for the id are counted apart.
  int boxesShown;
};

class Start : public AppTest, public ::testing::WithParamInterface<StartCase> {};

// The registry and the answers are set up first, because the prompt is shown and answered inside
// StartApp.
TEST_P(Start, AsksForTheUserIdOnlyWhenNoneIsStored) {
  const StartCase& c = GetParam();
  if (c.storedId) StoreUserId(c.storedId);
  if (c.updatePage) {
    cl::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Yahoo", true));
    registry.WriteString("ClientUpdatePage", c.updatePage);
  }
  answers = c.answers;
  TRSSTreeForm& form = StartApp();
  EXPECT_EQ(ReadValue("\\Software\\Yahoo\\Pager", "Yahoo! User ID"), c.expectedId);
  // Each answer must be used up by one prompt: a refused id followed by a good one makes two. With
  // a stored id there must be no prompt.
  EXPECT_EQ(prompts.size(), c.storedId ? 0u : c.answers.size());
  EXPECT_EQ(form.ComboBox3->ItemIndex(), c.versionIndex);
  EXPECT_EQ(static_cast<int>(boxes.size()), c.boxesShown);
  // The queue is run before the check, so an ending that was merely posted counts too.
  Pump();
  EXPECT_EQ(cl::Application->Terminated(), c.terminates);
  // After an empty answer there is no id for the caption to show, so it is left unchecked.
  if (!c.terminates) {
    EXPECT_EQ(form.Caption(), "Vesperine - " + c.expectedId);
  }
}

// In the case of the refused backslash, the first answer brings one message box and a second
// prompt, and the second answer is stored. An empty answer shows no box, stores nothing and ends
// the program.
INSTANTIATE_TEST_SUITE_P(
    UserId, Start,
    ::testing::Values(StartCase{"stored", "alice", {}, nullptr, "alice", false, 0, 0},
                      StartCase{"asked", nullptr, {"bob"}, nullptr, "bob", false, 0, 0},
                      StartCase{"backslashRefused", nullptr, {"a\\b", "bob"}, nullptr, "bob", false, 0, 1},
                      StartCase{"emptyAnswerEnds", nullptr, {""}, nullptr, "<missing>", true, 0, 0},
                      StartCase{"messenger8", "alice", {}, kMessenger8UpdatePage, "alice", false, 1, 0},
                      StartCase{"otherUpdatePage", "alice", {}, "http://elsewhere/", "alice", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The test plays the first instance by holding the semaphore whose name the program looks for.
TEST_F(AppTest, SecondInstanceSaysSoAndEndsWithoutShowing) {
  StoreUserId("alice");
  const win::HANDLE first = win::CreateSemaphoreA(nullptr, 0, 1, "PROGRAM_NAME");
  ASSERT_NE(first, nullptr);
  // In the fixture a halt arrives as an exception, so StartApp does not return and the exit code
  // can be read from the halts list.
  EXPECT_THROW(StartApp(), HaltCalled);
  EXPECT_EQ(halts, std::vector<int>{0});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "This program is already running.");
  EXPECT_EQ(boxes[0].caption, "Vesperine");
  // A named semaphore lasts as long as a handle to it is open. Left open, it would make later
  // starts in this process look like second instances.
  win::CloseHandle(first);
}

// A list that does not exist is no error: no box appears, and the single entry from the form's
// design stays selected.
TEST_F(AppTest, MissingFeedListKeepsTheDesignListAndStartUpGoesOn) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  ASSERT_EQ(form.ComboBox1->Items()->Count(), 1);
  EXPECT_EQ(form.ComboBox1->Items()->Strings(0), kDefaultFeedAddress);
  EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(form.Caption(), "Vesperine - alice") << "the steps after the list ran";
  EXPECT_TRUE(boxes.empty());
  // The running form already holds the semaphore, so a second start in the same process must halt.
  EXPECT_THROW(StartApp(), HaltCalled) << "the single-instance step ran too";
}

TEST_F(AppTest, UnreadableFeedListIsReportedAndStartUpGoesOn) {
  StoreUserId("alice");
  // A directory under the file's name exists but cannot be read as a file. Unlike a file without
  // read permission, this fails for a superuser as well.
  ASSERT_EQ(mkdir(Path("feeds.txt").c_str(), 0700), 0);
  TRSSTreeForm& form = StartApp();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("feeds.txt"), String::npos) << boxes[0].text;
  EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(form.Caption(), "Vesperine - alice");
}

// Follows one list from reading through editing to writing, so the final text depends on every
// step before it.
TEST_F(AppTest, FeedListIsReadAndRewrittenWithCrLfAndClosingClearsTheStatus) {
  StoreUserId("alice");
  // The three kinds of line end are mixed and the last line has none, which must still give four
  // entries.
  WriteFile("feeds.txt", "a\r\nb\nc\rd");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  ASSERT_EQ(form.ComboBox1->Items()->Count(), 4);
  EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);

  // "+" then "ok" with an empty edit adds nothing; with a text adds it first.
  form.Button2Click(form.Button2);
  EXPECT_TRUE(form.Edit2->Visible());
  // BitBtn1 is disabled while the edit for a new address is open and comes back once the entry is
  // finished.
  EXPECT_FALSE(form.BitBtn1->Enabled());
  form.Button17Click(form.Button17);
  EXPECT_EQ(form.ComboBox1->Items()->Count(), 4);
  form.Button2Click(form.Button2);
  form.Edit2->SetText("new");
  // The new entry goes to the top, which makes the list new, a, b, c, d.
  form.Button17Click(form.Button17);
  EXPECT_FALSE(form.Edit2->Visible());
  EXPECT_TRUE(form.Button2->Visible());
  EXPECT_FALSE(form.Button17->Visible());
  EXPECT_TRUE(form.BitBtn1->Enabled());
  // "-" deletes the selected entry and selects the first.
  form.ComboBox1->SetItemIndex(2);
  form.Button18Click(form.Button18);
  EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);

  form.Close();
  Pump();
  // The list is written with CR LF after each entry, the last one too, whatever line ends were
  // read.
  EXPECT_EQ(ReadFile("feeds.txt"), "new\r\na\r\nc\r\nd\r\n");
  EXPECT_EQ(messenger.statuses, std::vector<String>{""});
  EXPECT_TRUE(cl::Application->Terminated()) << "closing the main form ends the program";
}

TEST_F(AppTest, UnwritableFeedListIsReportedAndTheWindowStillCloses) {
  StoreUserId("alice");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  // The directory is made after the start, when the list was simply missing and nothing was
  // reported. The single box below therefore belongs to the closing.
  ASSERT_EQ(mkdir(Path("feeds.txt").c_str(), 0700), 0);
  form.Close();
  Pump();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("feeds.txt"), String::npos) << boxes[0].text;
  EXPECT_EQ(messenger.statuses, std::vector<String>{""});
  EXPECT_TRUE(cl::Application->Terminated());
}

// Acts as a disk that fills up: one call writes at most four bytes, the next fails with ENOSPC.
// For the nine bytes of c, a and b with their line ends, the first four reach the file and the
// rest is refused.
ssize_t DiskFullAfterFourBytes(int fd, const void* data, size_t size) {
  // A plain function is needed for the call table, so the state lives in a static. The failing
  // call sets it back, so that the next pair of calls behaves the same way.
  static bool first = true;
  if (std::exchange(first, false)) return ::write(fd, data, std::min<size_t>(size, 4));
  first = true;
  errno = ENOSPC;
  return -1;
}

TEST_F(AppTest, AFullDiskKeepsTheOldFeedListAndSaysSoInOneSentence) {
  StoreUserId("alice");
  WriteFile("feeds.txt", "a\r\nb\r\n");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  // The list in memory now differs from the file, so an unchanged file below shows that the old
  // text was kept.
  form.ComboBox1->Items()->Insert(0, "c");
  // The table is shared by the whole process. It is copied here and put back straight after the
  // closing, before other code writes a file.
  const cl::TFileReplaceCalls real = cl::FileReplaceCalls();
  cl::FileReplaceCalls().write = DiskFullAfterFourBytes;
  form.Close();
  cl::FileReplaceCalls() = real;
  Pump();
  EXPECT_EQ(ReadFile("feeds.txt"), "a\r\nb\r\n");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The feed list could not be saved (there is not enough space on the disk), so feeds.txt still holds the "
            "list it had before.");
  EXPECT_EQ(boxes[0].caption, "Vesperine");
  EXPECT_EQ(messenger.statuses, std::vector<String>{""}) << "the status is cleared all the same";
  EXPECT_TRUE(cl::Application->Terminated());
}

// In a child process: the signal handlers stay for the life of the process that installs them.
TEST_F(AppTest, ASessionEndSignalClosesTheWindowAsTheUserWouldAndEndsTheProgram) {
  StoreUserId("alice");
  WriteFile("feeds.txt", "a\r\n");
  FakeMessenger messenger;
  TRSSTreeForm& form = StartApp();
  // The child works on its own copy of the form and the messenger, and the parent sees only its
  // exit code. Each failed check therefore has its own number: 3, for example, means that the
  // status was not cleared.
  win::test::ForkedChild child([&] {
    win::CatchSessionEndSignals();
    // An entry that is not yet in the file makes the rewriting visible.
    form.ComboBox1->Items()->Add("b");
    // The signal is handled before raise returns, so the check right after it looks at what the
    // handler alone has done. The closing itself must wait for the pump.
    raise(SIGTERM);
    if (ReadFile("feeds.txt") != "a\r\n") return 1;  // nothing runs in the handler itself
    Pump();
    if (ReadFile("feeds.txt") != "a\r\nb\r\n") return 2;
    if (messenger.statuses != std::vector<String>{""}) return 3;
    if (!cl::Application->Terminated()) return 4;
    return boxes.empty() ? 0 : 5;
  });
  EXPECT_EQ(child.Wait(), 0);
}

}  // namespace
}  // namespace app::test
