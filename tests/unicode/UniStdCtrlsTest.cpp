// The Unicode label: its wide caption drawn as it is, its 8-bit caption in the code page, its
// measuring, its accelerator and its extra resource values.
#include <map>

#include "classlib/Filer.h"
#include "classlib/TypInfo.h"
#include "classlib/stdctrls/Edit.h"
#include "platform/display/Surface.h"
#include "platform/gdi/SysColors.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/support/Golden.h"
#include "unicode/UniStdCtrls.h"

namespace uni::test {
namespace {

using cl::WideString;

// The decorative line of the main window (73 code units): symbols overlaid with combining marks.
const WideString kDecorativeLine =
    u"*\u0321\u034Cl\u0321*\u0321\u0321 \u0334\u0321\u0131\u0334\u0334\u0321 \u0321\u0321\u0361|\u0332"
    u"\u0332\u0332\u0361\u0361\u0361 \u0332\u25AB\u0332\u0361 \u0332\u0332\u0332\u0361\u0361\u03C0\u0332"
    u"\u0332\u0361\u0361 \u0332\u0332\u0361\u25AB\u0332\u0332\u0361\u0361 \u0332|\u0321\u0321\u0321 \u0321"
    u" \u0334\u0321\u0131\u0334\u0321\u0321 *\u0321\u034Cl\u0321*";

class UniLabelTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 240, 60);
    form->SetColor(cl::clBtnFace);
  }
  void TearDown() override {
    form.reset();
    ControlTest::TearDown();
  }
  // The form owns the label as well as showing it. The caption comes last, when the label already
  // has its parent. The 10 by 10 bounds are only a starting size.
  TUniLabel* AddLabel(int x, int y, const WideString& caption) {
    auto* label = cl::NewComponent<TUniLabel>(form.get());
    label->SetBounds(x, y, 10, 10);
    label->SetParent(form.get());
    label->SetCaption(caption);
    return label;
  }
  // Pending messages are handled first, so that painting is finished before the pixels are read.
  // The result refers to the screen's own surface and is not a copy.
  win::Surface& Picture() {
    Pump();
    return *screen->GetSurface(form->Handle());
  }
  // How many pixels of each colour the rectangle holds.
  std::map<win::COLORREF, int> Colours(const cl::TRect& r) {
    std::map<win::COLORREF, int> count;
    const win::Surface& s = Picture();
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        // A pixel takes four bytes in the order blue, green, red. They are turned round here so
        // that the keys compare directly with GetSysColor and RGB values.
        const auto* p = s.Row(y) + 4 * x;
        ++count[win::RGB(p[2], p[1], p[0])];
      }
    return count;
  }
  cl::TOwned<cl::TForm> form;
};

TEST_F(UniLabelTest, TheCaptionDrawsUnchangedAndADisabledLabelIsEngraved) {
  AddLabel(6, 6, kDecorativeLine)->SetTransparent(true);
  auto* disabled = AddLabel(6, 32, u"Disabled \u03A9\u03BC\u03AD\u03B3\u03B1");
  disabled->SetEnabled(false);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(Picture()), "unicode/uni-label.png"));

  const auto colours = Colours(disabled->BoundsRect());
  // A colour that does not occur counts as zero; a bare at() would throw and end the test without
  // a useful message.
  const auto has = [&](int index) {
    return colours.count(win::GetSysColor(index)) ? colours.at(win::GetSysColor(index)) : 0;
  };
  // An engraved text shows both the highlight and the shadow colour, which tells it apart from one
  // merely drawn in grey.
  EXPECT_GT(has(win::COLOR_BTNHIGHLIGHT), 0);
  EXPECT_GT(has(win::COLOR_BTNSHADOW), 0);
  EXPECT_EQ(colours.count(win::RGB(0, 0, 0)), 0u) << "no text in the font colour";
}

TEST_F(UniLabelTest, TheEightBitCaptionHoldsQuestionMarksWhereTheCodePageHasNoCharacter) {
  auto* label = AddLabel(0, 0, kDecorativeLine);
  cl::String expected;
  // One byte is expected for each code unit. This simple rule fits the decorative line because it
  // has no surrogate pairs and no character above 0x7F that the code page could hold.
  for (const char16_t c : kDecorativeLine) expected += c < 0x80 ? static_cast<char>(c) : '?';
  EXPECT_EQ(label->cl::TControl::Caption(), expected);
  EXPECT_EQ(label->Caption(), kDecorativeLine);
  // Both characters exist in Windows-1252, where e acute is 0xE9 and the euro sign 0x80, so
  // neither may turn into a question mark.
  label->SetCaption(u"caf\u00E9 \u20AC");
  EXPECT_EQ(label->cl::TControl::Caption(), "caf\xE9 \x80") << "what the code page has stays";
}

TEST_F(UniLabelTest, MeasuringKeepsALineForEmptyAndAcceleratorOnlyCaptions) {
  auto* reference = AddLabel(0, 0, u" ");
  struct Case {
    const char* name;
    WideString caption;
    bool showAccelChar;
    WideString measuredAs;
  };
  // The last field is the plain text whose size the caption must have. An ampersand taken as a
  // marker leaves "&" with nothing to show, so it is measured as a blank and keeps a line's
  // height. With markers off the same "&" is an ordinary character.
  const Case cases[] = {
      {"Empty", u"", true, u" "},
      {"EmptyWithoutAccelerators", u"", false, u" "},
      {"LoneAmpersand", u"&", true, u" "},
      {"LoneAmpersandShown", u"&", false, u"&"},
      {"AcceleratorHidden", u"&Go", true, u"Go"},
      {"PrefixShownAsIs", u"&Go", false, u"&Go"},
  };
  for (const Case& c : cases) {
    // The label starts with another caption, so the size compared below comes from the later
    // change. The accelerator setting is made before the caption that depends on it.
    auto* label = AddLabel(0, 0, u"x");
    label->SetShowAccelChar(c.showAccelChar);
    label->SetCaption(c.caption);
    // The reference takes its text literally, so "&Go" there is three characters wide.
    reference->SetShowAccelChar(false);
    reference->SetCaption(c.measuredAs);
    EXPECT_EQ(label->Width(), reference->Width()) << c.name;
    EXPECT_EQ(label->Height(), reference->Height()) << c.name;
    EXPECT_GT(label->Height(), 0) << c.name;
  }
}

TEST_F(UniLabelTest, TheAcceleratorOfTheWideCaptionFocusesItsControl) {
  struct Case {
    const char* name;
    WideString caption;
    unsigned key;
    bool enabled;
    bool focuses;
  };
  // Letters match in either case, also outside Latin: 0x03C9 is the small omega for a capital one,
  // and 0xC9 is the capital E acute of the code page for a small one. A question mark must not
  // match, although it is what Omega becomes in the 8-bit caption.
  const Case cases[] = {
      {"LatinEitherCase", u"&Name", 'n', true, true},
      {"GreekLowerForUpper", u"&\u03A9mega", 0x03C9, true, true},
      {"QuestionMarkIsNotTheGreekLetter", u"&\u03A9mega", '?', true, false},
      {"KeyThroughTheCodePage", u"caf&\u00E9", 0xC9, true, true},
      {"DoubledAmpersandIsNoAccelerator", u"&&N", 'n', true, false},
      {"DisabledLabel", u"&Name", 'n', false, false},
  };
  for (const Case& c : cases) {
    auto* label = AddLabel(0, 0, c.caption);
    auto* edit = cl::NewComponent<cl::TEdit>(form.get());
    edit->SetParent(form.get());
    auto* other = cl::NewComponent<cl::TEdit>(form.get());
    other->SetParent(form.get());
    other->SetTop(30);
    label->SetFocusControl(edit);
    label->SetEnabled(c.enabled);
    // The focus is put elsewhere first, so the edit can have it afterwards only if the label moved
    // it.
    other->SetFocus();
    // The message goes straight to this label, so labels left on the form by earlier rounds cannot
    // answer for it. A nonzero result means the key was used.
    const win::LRESULT result = label->Perform(cl::CM_DIALOGCHAR, c.key, 0);
    EXPECT_EQ(result != 0, c.focuses) << c.name;
    EXPECT_EQ(edit->Focused(), c.focuses) << c.name;
  }
}

TEST_F(UniLabelTest, CaptionAndHintArePublishedWideAndTheirExtraResourceValuesDropped) {
  auto* label = AddLabel(0, 0, u"stored");
  const cl::TPropInfo* caption = cl::GetPropInfo(label, "Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Kind, cl::TTypeKind::WString);
  cl::SetWideStrProp(label, cl::GetPropInfo(label, "Hint"), u"\u03A9|long");
  EXPECT_EQ(label->Hint(), u"\u03A9|long");
  EXPECT_EQ(label->cl::TControl::Hint(), "?|long");

  // Both values stand for Omega, "CaptionW" as the UTF-8 bytes CE A9 and "Hint_UTF7" as UTF-7,
  // where "A6k" is 0x03A9 in Base64. If either were applied, the caption or hint would change to
  // that single letter, so the old texts below prove that they were read and dropped.
  cl::TReader reader(form.get(), {{"CaptionW", {cl::TValueType::vaString, "\xCE\xA9", {}}},
                                  {"Hint_UTF7", {cl::TValueType::vaString, "+A6k-", {}}}});
  reader.ReadProperties(label);
  EXPECT_EQ(cl::GetWideStrProp(label, caption), u"stored");
  EXPECT_EQ(label->Hint(), u"\u03A9|long");
  EXPECT_TRUE(cl::TWriter().WriteProperties(label).empty());
}

}  // namespace
}  // namespace uni::test
