/*
 * Edits a memo through its line list and through its whole text in turn, checking after each
 * change that the other view shows it, so the two must share one content.
 */
#include "classlib/stdctrls/Memo.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class MemoTest : public ControlTest {};

TEST_F(MemoTest, LinesAreTheWindowsTextSplitAtItsBreaks) {
  auto form = MakeShownForm();
  auto* memo = NewComponent<TMemo>(form.get());
  memo->SetParent(form.get());
  TStrings* lines = memo->Lines();
  lines->Add("first");
  lines->Add("third");
  lines->Insert(1, "second");
  EXPECT_EQ(memo->Text(), "first\r\nsecond\r\nthird");
  EXPECT_EQ(lines->Count(), 3);
  EXPECT_EQ(lines->Strings(1), "second");
  lines->Delete(0);
  lines->SetString(1, "last");
  EXPECT_EQ(memo->Text(), "second\r\nlast");
  // Two lines are left, so index 2 is the first one out of range.
  EXPECT_THROW(lines->Strings(2), EStringListError);
  // A lone line feed and a lone carriage return each end a line, which gives a, b and c.
  memo->SetText("a\nb\rc");
  EXPECT_EQ(lines->Count(), 3) << "any line break counts";
  lines->Clear();
  EXPECT_EQ(lines->Count(), 0);
  EXPECT_TRUE(win::GetWindowLongA(memo->Handle(), win::GWL_STYLE) & win::WS_VSCROLL);
}

}  // namespace
}  // namespace cl::test
