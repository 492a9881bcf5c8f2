/*
 * Checks how a message kind and a set of buttons become the flags, caption and position of a
 * platform message box, and how the answer comes back. The fixture replaces the global box
 * function with one that records each call, so no window opens and the test decides whether the
 * box answers or fails. The position is not an argument of that function but sits in two global
 * variables that hold for one call, which is why the recorder copies them while the box is up.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "classlib/forms/Application.h"
#include "platform/dialogs/DialogTypes.h"
#include "platform/dialogs/MessageBox.h"
#include "skin/data/SkinMessageBoxes.h"
#include "skin/data/SkinNotices.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"

namespace skin::test {

namespace {

struct ShownBox {
  std::string text, caption;
  win::UINT flags = 0;
  int left = 0, top = 0;  // the position variables while the box was up
};

// Stands in for the platform's box: records what would be shown and answers.
class SkinMessageBoxes : public ::testing::Test {
 protected:
  // The function is global, so the old one is kept and put back in TearDown; the replacement
  // captures the fixture and must not outlive it. The call is recorded before it may throw, so a
  // failing box still counts as shown.
  void SetUp() override {
    m_saved = cl::PlatformMessageBox;
    cl::PlatformMessageBox = [this](win::HWND, const std::string& text, const std::string& caption, win::UINT flags) {
      shown.push_back({text, caption, flags, MessageBoxLeft, MessageBoxTop});
      if (throwing) throw std::runtime_error("box failed");
      return answer;
    };
  }
  void TearDown() override { cl::PlatformMessageBox = m_saved; }

  std::vector<ShownBox> shown;
  int answer = win::IDOK;
  bool throwing = false;

 private:
  cl::TMessageBoxFunction m_saved;
};

TEST_F(SkinMessageBoxes, FlagsByKindAndButtons) {
  using namespace MessageButton;
  struct Case {
    const char* what;
    MessageKind kind;
    MessageButtons buttons;
    win::UINT flags;
  };
  // The lowest digit is the button set and the next one the icon: Confirmation 0x20, Error 0x10,
  // Warning 0x30, Information 0x40, Custom none. OK with Cancel is 1, so with Confirmation it
  // makes 0x21. OK is decided first, and Abort comes before Yes and No. Help is added on top of
  // any set, as in 0x40 + 0x4000 = 0x4040.
  const Case cases[] = {
      {"OK, Cancel, Confirmation", MessageKind::Confirmation, OK | Cancel, 0x21},
      {"Yes, No, Cancel, Error", MessageKind::Error, Yes | No | Cancel, 0x13},
      {"Abort, Retry, Ignore, Warning", MessageKind::Warning, Abort | Retry | Ignore, 0x32},
      {"Retry, Cancel, Information", MessageKind::Information, Retry | Cancel, 0x45},
      {"OK alone", MessageKind::Warning, OK, 0x30},
      {"OK wins over Yes and Abort", MessageKind::Custom, OK | Yes | Abort, 0x00},
      {"Ignore alone is abort-retry-ignore", MessageKind::Custom, Ignore, 0x02},
      {"Abort wins over Yes, No, Cancel", MessageKind::Custom, Abort | Yes | No | Cancel, 0x02},
      {"Yes, No", MessageKind::Confirmation, Yes | No, 0x24},
      {"No alone is yes-no", MessageKind::Custom, No, 0x04},
      {"Retry alone is retry-cancel", MessageKind::Custom, Retry, 0x05},
      {"Cancel alone is OK", MessageKind::Custom, Cancel, 0x00},
      {"no buttons is OK", MessageKind::Error, 0, 0x10},
      {"Help adds the help button", MessageKind::Information, OK | Help, 0x4040},
      {"Help alone", MessageKind::Custom, Help, 0x4000},
      {"unknown bits ignored", MessageKind::Custom, 0x0180 | 0x8000, 0x00},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageBoxFlags(c.kind, c.buttons), c.flags) << c.what;
}

TEST_F(SkinMessageBoxes, CaptionsComeFromTheKindUnlessOneIsGiven) {
  // Listed in the order the boxes are shown, so an index into this table is also an index into the
  // record.
  const std::pair<MessageKind, const char*> kinds[] = {{MessageKind::Warning, "Warning"},
                                                       {MessageKind::Error, "Error"},
                                                       {MessageKind::Information, "Information"},
                                                       {MessageKind::Confirmation, "Confirm"},
                                                       {MessageKind::Custom, ""}};
  for (const auto& [kind, caption] : kinds) ShowSkinMessageBox("m", kind, MessageButton::OK, 0);
  // The sixth box gives its own caption, which replaces the "Error" of its kind; -1 for both
  // coordinates means that no position is asked for.
  ShowSkinMessageBoxAt("Mine", "m", MessageKind::Error, MessageButton::OK, 0, -1, -1, "");
  ASSERT_EQ(shown.size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(shown[i].caption, kinds[i].second);
  EXPECT_EQ(shown[4].flags, 0u);  // Custom: no icon
  EXPECT_EQ(shown[5].caption, "Mine");
}

TEST_F(SkinMessageBoxes, WarningAndErrorShowOneOkButton) {
  ShowWarning("x");
  ShowError("y");
  // Checked with ASSERT since the lines below index the record.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "x");
  EXPECT_EQ(shown[0].caption, "Warning");
  EXPECT_EQ(shown[0].flags, win::MB_ICONWARNING | win::MB_OK);
  EXPECT_EQ(shown[1].caption, "Error");
  EXPECT_EQ(shown[1].flags, win::MB_ICONERROR | win::MB_OK);
}

TEST_F(SkinMessageBoxes, PositionHoldsForOneBoxAndTheAnswerComesBack) {
  // An answer other than the default OK, so that a fixed result would be noticed.
  answer = win::IDCANCEL;
  EXPECT_EQ(ShowSkinMessageBoxAt("", "m", MessageKind::Confirmation, MessageButton::OK | MessageButton::Cancel, 0, 120,
                                 80, ""),
            win::IDCANCEL);
  ShowSkinMessageBox("m", MessageKind::Information, MessageButton::OK, 0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].left, 120);
  EXPECT_EQ(shown[0].top, 80);
  // The second box asks for no position and must see -1, not the 120 and 80 of the box before. The
  // globals are also back at -1 after both calls.
  EXPECT_EQ(shown[1].left, -1);
  EXPECT_EQ(shown[1].top, -1);
  EXPECT_EQ(MessageBoxLeft, -1);
  EXPECT_EQ(MessageBoxTop, -1);
}

TEST_F(SkinMessageBoxes, FailingBoxDoesNotLeaveItsPositionForTheNextOne) {
  // The exception passes through to the caller, so the position has to be reset on that path as
  // well; otherwise the next box would open at 5, 6.
  throwing = true;
  EXPECT_THROW(ShowSkinMessageBoxAt("", "m", MessageKind::Warning, MessageButton::OK, 0, 5, 6, ""), std::runtime_error);
  EXPECT_EQ(MessageBoxLeft, -1);
  EXPECT_EQ(MessageBoxTop, -1);
}

TEST_F(SkinMessageBoxes, RejectedPackedSkinIsReportedInTheWarningBox) {
  // Runs the whole path from loading to the box. The folder does not exist, which leaves the
  // stored entry as the only source.
  TsSkinRequest request;
  request.SkinDirectory = "Z:\\no\\such\\folder";
  // Begins with the signature of a zip archive, but what follows is plain text.
  const std::string notPacked = "PK\x03\x04 not a skin";
  TsStoredSkins stored;
  AddPackedSkin(
      stored, "Bad",
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(notPacked.data()), notPacked.size()));
  request.StoredSkins = &stored;
  TsMessageBoxNotices boxes;
  const auto result = LoadSkin(request, boxes);
  // A rejected skin still yields a result object; the failure shows only in the one notice, which
  // the notices object turns into a warning box.
  ASSERT_TRUE(result.Skin);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Loaded data is not packed skin file");
  EXPECT_EQ(shown[0].caption, "Warning");
  EXPECT_EQ(shown[0].flags, win::MB_ICONWARNING | win::MB_OK);
}

}  // namespace

}  // namespace skin::test
