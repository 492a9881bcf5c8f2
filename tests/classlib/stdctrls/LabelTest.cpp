/*
 * Drives labels on a shown form, once through simulated keys and once through their size
 * properties. The fixture's screen sends the keys, and Pump runs between the steps so that focus
 * and key messages are handled before the checks. Every component is owned by the form and also
 * parented to it.
 */
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class LabelTest : public ControlTest {};

TEST_F(LabelTest, ItsAcceleratorFocusesItsControl) {
  auto form = MakeShownForm();
  auto* label = NewComponent<TLabel>(form.get());
  label->SetParent(form.get());
  label->SetCaption("&Name:");
  auto* edit = NewComponent<TEdit>(form.get());
  edit->SetParent(form.get());
  edit->SetBounds(60, 0, 100, 21);
  auto* other = NewComponent<TEdit>(form.get());
  other->SetParent(form.get());
  other->SetBounds(60, 40, 100, 21);
  label->SetFocusControl(edit);
  // Focus starts on the other edit, so the check below can pass only if the keystroke moved it.
  other->SetFocus();
  Pump();
  // Alt has to be down before N and up after it, otherwise N is plain typing and not the
  // accelerator from "&Name:".
  screen->KeyDown(win::VK_MENU);
  screen->KeyDown('N', u'n');
  screen->KeyUp('N');
  screen->KeyUp(win::VK_MENU);
  Pump();
  EXPECT_TRUE(edit->Focused());
  // A freed focus control is forgotten.
  form->RemoveComponent(edit);
  EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(LabelTest, AutoSizeFollowsTheTextAndWordWrapKeepsTheWidth) {
  auto form = MakeShownForm();
  auto* label = NewComponent<TLabel>(form.get());
  label->SetParent(form.get());
  label->SetCaption("Feed name:");
  const int oneLine = label->Height();
  const int shortWidth = label->Width();
  label->SetCaption("Total number of feed items to show:");
  EXPECT_GT(label->Width(), shortWidth);
  EXPECT_EQ(label->Height(), oneLine);
  label->SetWordWrap(true);
  label->SetWidth(60);
  label->SetCaption("Total number of feed items to show:");
  // The trailing space makes this text differ from the one before, so the caption really changes
  // once more with wrapping on and the width at 60.
  label->SetCaption("Total number of feed items to show: ");
  EXPECT_EQ(label->Width(), 60);
  EXPECT_GT(label->Height(), oneLine) << "the words wrap onto more lines";
  // With auto size off, even a one-letter caption must leave the width at 60.
  label->SetAutoSize(false);
  label->SetCaption("x");
  EXPECT_EQ(label->Width(), 60);
}

}  // namespace
}  // namespace cl::test
