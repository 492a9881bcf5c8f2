// Wide captions and hints of actions, and the links that carry them into controls and menu items.
#include <typeindex>

#include "classlib/comctrls/ToolBar.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/CheckBox.h"
#include "classlib/stdctrls/Edit.h"
#include "tests/unicode/UniFormFixture.h"
#include "unicode/UniActions.h"
#include "unicode/UniMenuItem.h"
#include "unicode/UniStdCtrls.h"
#include "unicode/WideActionLinks.h"
#include "unicode/WideControlText.h"

namespace uni::test {
namespace {

using cl::WideString;

// Two texts that differ only in characters code page 1252 lacks: both are "?1" in 8 bits.
const WideString kOmega = u"\u03A9 1";
const WideString kPsi = u"\u03A8 1";

// Notes the action's wide caption each time the action tells its clients of a change.
class TChangeSpy : public cl::TBasicActionLink {
 public:
  using TBasicActionLink::TBasicActionLink;
  std::vector<WideString> captions;

 protected:
  void Change() override { captions.push_back(GetWideActionCaption(static_cast<cl::TCustomAction*>(Action()))); }
};

// A button of the layer: it takes its action through the wide link.
class TWideButton : public cl::TButton {
  CL_CLASS(TWideButton, cl::TButton)
 public:
  using cl::TButton::TButton;

 protected:
  std::unique_ptr<cl::TControlActionLink> CreateActionLink() override { return MakeWideControlActionLink(this); }
  void ActionChange(cl::TBasicAction* sender, bool checkDefaults) override {
    WideControlActionChange(this, sender, checkDefaults);
    cl::TButton::ActionChange(sender, checkDefaults);
  }
};

using UniActionsTest = UniFormTest;

TEST_F(UniActionsTest, TheHelperIsMadeOnceForWideActionsOnly) {
  EXPECT_THROW(FindActionHelper(nullptr), cl::EAssertionFailed);
  auto* plain = cl::NewComponent<cl::TAction>(form.get());
  EXPECT_EQ(FindActionHelper(plain), nullptr);
  SetWideActionCaption(plain, kOmega);
  EXPECT_EQ(plain->Caption(), "? 1");
  EXPECT_EQ(GetWideActionCaption(plain), u"? 1") << "a plain action keeps only its 8-bit text";

  auto* wide = cl::NewComponent<TUniAction>(form.get());
  TCustomActionHelper* helper = FindActionHelper(wide);
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->Owner(), wide);
  EXPECT_EQ(FindActionHelper(wide), helper);
  wide->SetCaption(kOmega);
  wide->SetHint(u"\u0E2A|long \u0E27");
  EXPECT_EQ(wide->Caption(), kOmega);
  EXPECT_EQ(wide->cl::TCustomAction::Caption(), "? 1");
  EXPECT_EQ(wide->Hint(), u"\u0E2A|long \u0E27");
  // The class library changes the 8-bit caption on its own: the wide one follows.
  wide->cl::TCustomAction::SetCaption("Open");
  EXPECT_EQ(wide->Caption(), u"Open");
}

TEST_F(UniActionsTest, TheChangeNotificationReadsTheNewWideCaptionEvenWhenTheEightBitFormsAgree) {
  auto* action = cl::NewComponent<TUniAction>(form.get());
  action->SetCaption(kOmega);
  TChangeSpy spy(nullptr);
  spy.SetAction(action);
  action->SetCaption(kPsi);
  // Through "" first, so that the 8-bit side changes at all; then the new text.
  EXPECT_EQ(spy.captions, (std::vector<WideString>{u"", kPsi}));
  EXPECT_EQ(action->Caption(), kPsi);
  spy.captions.clear();
  action->SetCaption(kPsi);
  EXPECT_TRUE(spy.captions.empty()) << "the same text again is no change";
}

TEST_F(UniActionsTest, AControlLinkedToAWideActionFollowsItWhileTheirCaptionsAreEqual) {
  auto* action = cl::NewComponent<TUniAction>(form.get());
  action->SetCaption(kOmega);
  action->SetHint(u"\u0416 hint");
  auto* label = Add<TUniLabel>();
  label->SetAction(action);
  EXPECT_EQ(label->Caption(), kOmega);
  EXPECT_EQ(label->Hint(), u"\u0416 hint");

  action->SetCaption(kPsi);  // the same 8-bit text: only the wide link can tell
  EXPECT_EQ(label->Caption(), kPsi);
  action->SetHint(u"\u0417 hint");
  EXPECT_EQ(label->Hint(), u"\u0417 hint");

  label->SetCaption(u"own");
  action->SetCaption(u"\u03A6 2");
  EXPECT_EQ(label->Caption(), u"own") << "a caption of its own is no longer linked";

  // A windowed button shows what its 8-bit window can hold, through the same rules.
  auto* button = Add<TWideButton>();
  auto* latin = cl::NewComponent<TUniAction>(form.get());
  latin->SetCaption(u"Caf\u00E9");
  button->SetAction(latin);
  EXPECT_EQ(GetWideControlText(button), u"Caf\u00E9");
  latin->SetCaption(u"Th\u00E9");
  EXPECT_EQ(button->Caption(), "Th\xE9");
}

TEST_F(UniActionsTest, DefaultsAreCheckedOnlyWhileTheControlHasNoCaptionOfItsOwn) {
  struct Case {
    const char* name;
    WideString own;
    bool checkDefaults;
    WideString expected;
  };
  const Case cases[] = {
      {"not checked", u"mine", false, kOmega},
      {"empty", u"", true, kOmega},
      {"its name", u"Label9", true, kOmega},
      {"own text kept", u"mine", true, u"mine"},
  };
  auto* action = cl::NewComponent<TUniAction>(form.get());
  action->SetCaption(kOmega);
  for (const Case& c : cases) {
    auto* label = Add<TUniLabel>();
    label->SetName("Label9");
    label->SetCaption(c.own);
    WideControlActionChange(label, action, c.checkDefaults);
    EXPECT_EQ(label->Caption(), c.expected) << c.name;
    form->RemoveComponent(label);
  }
}

TEST_F(UniActionsTest, EachKindOfControlGetsTheWideLinkOfItsKind) {
  auto* toolBar = Add<cl::TToolBar>();
  auto* toolButton = cl::NewComponent<cl::TToolButton>(form.get());
  toolButton->SetParent(toolBar);
  const std::vector<std::pair<cl::TControl*, std::type_index>> cases = {
      {toolButton, typeid(TUniToolButtonActionLink)},       {Add<cl::TButton>(), typeid(TUniButtonActionLink)},
      {Add<cl::TCheckBox>(), typeid(TUniButtonActionLink)}, {Add<cl::TEdit>(), typeid(TUniControlActionLink)},
      {Add<TUniLabel>(), typeid(TUniControlActionLink)},
  };
  for (const auto& [control, expected] : cases) {
    const auto link = MakeWideControlActionLink(control);
    EXPECT_EQ(std::type_index(typeid(*link)), expected) << control->ClassName();
  }
}

TEST_F(UniActionsTest, AMenuItemFollowsItsWideActionIgnoringAccelerators) {
  auto* action = cl::NewComponent<TUniAction>(form.get());
  action->SetCaption(u"&\u03A9pen");
  auto* item = cl::NewComponent<TUniMenuItem>(form.get());
  item->SetAction(action);
  EXPECT_EQ(item->Caption(), u"&\u03A9pen");
  item->SetCaption(u"\u03A9p&en");  // the same caption with another accelerator: still linked
  action->SetCaption(u"&\u03A8rint");
  EXPECT_EQ(item->Caption(), u"&\u03A8rint");

  // Copies: from an action, and from a control.
  auto* copy = cl::NewComponent<TUniAction>(form.get());
  copy->Assign(action);
  EXPECT_EQ(copy->Caption(), u"&\u03A8rint");
  auto* label = Add<TUniLabel>();
  label->SetCaption(kPsi);
  label->SetHint(u"\u0416");
  copy->Assign(label);
  EXPECT_EQ(copy->Caption(), kPsi);
  EXPECT_EQ(copy->Hint(), u"\u0416");
}

}  // namespace
}  // namespace uni::test
