// The child-control adapter on a skinned form: which control gets which window adapter and section,
// what is skipped, labels, dead items, and the provider's walks.
#include <array>
#include <string>

#include "classlib/comctrls/ListView.h"
#include "classlib/comctrls/PageControl.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/extctrls/Panel.h"
#include "classlib/grids/StringGrid.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/CheckBox.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/GroupBox.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/stdctrls/ListBox.h"
#include "classlib/stdctrls/Memo.h"
#include "classlib/stdctrls/RadioButton.h"
#include "skin/adapters/acBitBtnWnd.h"
#include "skin/adapters/acBtnWnd.h"
#include "skin/adapters/acCheckBoxWnd.h"
#include "skin/adapters/acComboBoxWnd.h"
#include "skin/adapters/acComboListWnd.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/adapters/acGridWnd.h"
#include "skin/adapters/acGroupBoxWnd.h"
#include "skin/adapters/acListViewWnd.h"
#include "skin/adapters/acPageControlWnd.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "skin/data/SkinColors.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;
using cl::test::TTestPanel;

// An edit of a library of its own that is skinned already: it answers the skin engine's question.
class TSelfSkinnedEdit : public TEdit {
  CL_CLASS(TSelfSkinnedEdit, TEdit)
 public:
  using TEdit::TEdit;
  // Answers the is-handled question with 1 before TEdit sees it, which is the reply a hooked
  // control gives. The walk therefore takes this edit for skinned already and makes no item for
  // it, although its class name stands in the list of edits. Other messages go on to TEdit.
  void WndProc(TMessage& m) override {
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdIsHandled) {
      m.Result = 1;
      return;
    }
    TEdit::WndProc(m);
  }
};

// A label class of another library.
class TOtherLabel : public TCustomLabel {
  CL_CLASS(TOtherLabel, TCustomLabel)
 public:
  using TCustomLabel::TCustomLabel;
};

// An edit whose window tells no parent that it was made.
class TQuietEdit : public TEdit {
  CL_CLASS(TQuietEdit, TEdit)
 public:
  using TEdit::TEdit;

 protected:
  // The flag is added after TEdit has filled the styles, so the base cannot overwrite it. With it
  // the system sends the parent no WM_PARENTNOTIFY, and the making of this edit sets off no walk
  // of the form.
  void CreateParams(TCreateParams& params) override {
    TEdit::CreateParams(params);
    params.ExStyle |= win::WS_EX_NOPARENTNOTIFY;
  }
};

// A panel that makes its two edits while its own window is being made: one that tells its parents,
// one that does not.
class TNestingPanel : public TPanel {
  CL_CLASS(TNestingPanel, TPanel)
 public:
  using TPanel::TPanel;
  // Both stay null until the panel's window handles WM_CREATE; the panel owns the edits made then.
  TEdit* Telling = nullptr;
  TEdit* Quiet = nullptr;

 protected:
  void WndProc(TMessage& m) override {
    // TPanel handles WM_CREATE first. The edits are made before this procedure returns, so their
    // windows exist while the call that makes the panel's window is still running.
    TPanel::WndProc(m);
    if (m.Msg != win::WM_CREATE) return;
    Telling = Inner<TEdit>(0);
    Quiet = Inner<TQuietEdit>(30);
  }

 private:
  template <class T>
  T* Inner(int top) {
    T* edit = NewComponent<T>(this);
    // The parent must be set before HandleNeeded, because a child window is made inside its
    // parent's window.
    edit->SetParent(this);
    edit->SetBounds(4, top, 80, 22);
    edit->HandleNeeded();
    return edit;
  }
};

// The lists as a form resource would set them: TButton stands in two lists, TListBox is listed in the
// wrong letter case.
std::array<std::string, ThirdPartyList::KindCount> ListedClasses() {
  std::array<std::string, ThirdPartyList::KindCount> texts;
  // A kind that gets no text of its own below keeps the blank and so lists no class. The filled
  // texts start with the same blank line, followed by one class name per line.
  texts.fill(" ");
  texts[ThirdPartyList::ThirdEdits] = " \nTEdit\nTMemo\ntlistbox\nTSelfSkinnedEdit\nTQuietEdit";
  texts[ThirdPartyList::ThirdButtons] = " \nTButton";
  texts[ThirdPartyList::ThirdBitBtns] = " \nTBitBtn";
  texts[ThirdPartyList::ThirdCheckBoxes] = " \nTCheckBox\nTRadioButton\nTButton";
  texts[ThirdPartyList::ThirdComboBoxes] = " \nTComboBox";
  texts[ThirdPartyList::ThirdGroupBoxes] = " \nTGroupBox";
  texts[ThirdPartyList::ThirdPanels] = " \nTPanel\nTNestingPanel";
  texts[ThirdPartyList::ThirdPageControl] = " \nTPageControl";
  texts[ThirdPartyList::ThirdGrids] = " \nTStringGrid";
  texts[ThirdPartyList::ThirdListViews] = " \nTListView";
  texts[ThirdPartyList::ThirdTreeViews] = " \nTTreeView";
  return texts;
}

// A form built from a description in code instead of a resource. It carries its own manager and
// provider, so showing it gives a skinned form whose adapter knows the classes of ListedClasses.
class TListedForm : public TForm {
  CL_CLASS(TListedForm, TForm)
 public:
  explicit TListedForm(TComponent* owner) : TForm(owner, &Description()) {}
  TsSkinManager* Manager = nullptr;
  TsSkinProvider* Provider = nullptr;

  static const TFormDescription& Description() {
    using F = TListedForm;
    // Built on the first call and shared by later forms of this class. That is why the steps
    // receive the form or component as an argument and the components are named by member
    // pointers.
    static const TFormDescription description = TFormDescription()
                                                    .Form<F>([](F& f) {
                                                      f.SetBorderStyle(bsSingle);
                                                      f.SetBounds(100, 100, 320, 240);
                                                    })
                                                    .Add(&F::Manager, "sSkinManager1", "",
                                                         [](TsSkinManager& m) {
                                                           m.ThirdParty().Texts = ListedClasses();
                                                           // The skin is put among the manager's internal skins
                                                           // before it is selected by name, so that the name
                                                           // can be found.
                                                           AddPulsarSkin(m.InternalSkins());
                                                           m.SetSkinName("Pulsar (internal)");
                                                         })
                                                    .Add(&F::Provider, "sSkinProvider1", "");
    return description;
  }
};

// A test calls ShowListedForm first, since the other helpers work on that form. Placing a control
// may already hook it, because its new window tells the form; Walk then repeats the walk
// explicitly, and what is hooked already must stay as it is.
class CtrlAdapterTest : public ProviderTest {
 protected:
  TListedForm& ShowListedForm() {
    listed = NewComponent<TListedForm>(Application);
    listed->Show();
    Pump();
    return *listed;
  }
  // A control on the form, owned by it, with its window made (which lets the provider hook it).
  template <class T>
  T* Place(TWinControl* parent = nullptr, int top = 0, const std::function<void(T&)>& before = nullptr) {
    T* control = NewComponent<T>(listed);
    // Runs before the control has a parent or a window. A name or tag set here is thus in place
    // when the new window sets off the provider's walk.
    if (before) before(*control);
    control->SetParent(parent ? parent : listed);
    control->SetBounds(8, top, 90, 22);
    control->HandleNeeded();
    return control;
  }
  // Valid only while the skin is active: the provider's adapter is null once the manager is
  // switched off, and this helper, like Walk and ItemOf, would then dereference null.
  TacCtrlAdapter& Adapter() { return *listed->Provider->Adapter(); }
  void Walk() { Adapter().AddAllControls(nullptr); }
  // Searches the items by control pointer and gives null when none matches. An item found here may
  // still have a detached window adapter, so this does not prove that the control is hooked.
  TacAdapterItem* ItemOf(const TWinControl* control) {
    for (int i = 0; i < Adapter().Count(); ++i)
      if (Adapter().GetItem(i)->Control == control) return Adapter().GetItem(i);
    return nullptr;
  }
  // Puts to the control the question that TSelfSkinnedEdit answers by itself. A 1 therefore means
  // skinned by whatever means, not that the adapter holds an item.
  static bool Hooked(TWinControl* control) { return AskControl(control, CmdIsHandled) == 1; }

  TListedForm* listed = nullptr;
};

// Gives false for a null adapter too, and true for a class derived from the one asked for. Each
// instance is a plain function, so the table of cases can hold its address.
template <class Adapter>
bool Is(TacMainWnd* adapter) {
  return dynamic_cast<Adapter*>(adapter) != nullptr;
}

TEST_F(CtrlAdapterTest, EachListedClassGetsTheAdapterAndSectionOfItsList) {
  ShowListedForm();
  struct Case {
    const char* name;
    TWinControl* control;
    bool (*isExpected)(TacMainWnd*);
    const char* section;
  };
  // The entries are evaluated from top to bottom, so the controls are made in this order. The
  // button's class is listed for buttons and for check boxes; it must come out as a button.
  const Case cases[] = {
      {"edit", Place<TEdit>(nullptr, 0), Is<TacEditWnd>, "EDIT"},
      {"memo", Place<TMemo>(nullptr, 24), Is<TacEditWnd>, "EDIT"},
      {"button, also listed as a check box", Place<TButton>(nullptr, 48), Is<TacBtnWnd>, "BUTTON"},
      {"glyph button", Place<TBitBtn>(nullptr, 72), Is<TacBitBtnWnd>, "BUTTON"},
      {"check box", Place<TCheckBox>(nullptr, 96), Is<TacCheckBoxWnd>, "CHECKBOX"},
      {"radio button", Place<TRadioButton>(nullptr, 120), Is<TacCheckBoxWnd>, "CHECKBOX"},
      {"combo box", Place<TComboBox>(nullptr, 144), Is<TacComboBoxWnd>, "EDIT"},
      {"group box", Place<TGroupBox>(nullptr, 168), Is<TacGroupBoxWnd>, "GROUPBOX"},
      {"page control", Place<TPageControl>(nullptr, 192), Is<TacPageControlWnd>, "PAGECONTROL"},
      {"grid", Place<TStringGrid>(nullptr, 216), Is<TacGridWnd>, "EDIT"},
      {"list view", Place<TListView>(nullptr, 240), Is<TacListViewWnd>, "EDIT"},
      {"tree view", Place<TTreeView>(nullptr, 264), Is<TacTreeViewWnd>, "EDIT"},
  };
  Walk();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TacAdapterItem* item = ItemOf(c.control);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(c.isExpected(item->WindowAdapter.get()));
    // The adapter found through the window and the one the item holds must be the same object, not
    // two adapters for one control.
    EXPECT_EQ(GetAdapterOfWindow(c.control->Handle()), item->WindowAdapter.get());
    EXPECT_EQ(item->SkinData->SkinSection(), c.section);
    EXPECT_EQ(item->SkinData->ControlKind, 227);
    EXPECT_EQ(item->SkinData->OwnerControl, c.control);
    EXPECT_EQ(item->Adapter, &Adapter());
  }
  // One item per control: twelve cases give twelve items, so the button's second listing adds
  // none.
  EXPECT_EQ(Adapter().Count(), static_cast<int>(std::size(cases)));
}

TEST_F(CtrlAdapterTest, SkipsWhatIsNotListedExactlyMarkedOrSkinnedAlready) {
  ShowListedForm();
  struct Case {
    const char* why;
    TWinControl* control;
  };
  // The tag has to be set before the window is made; set afterwards, it would come too late for
  // the walk that the new window sets off.
  TEdit* marked = Place<TEdit>(nullptr, 0, [](TEdit& e) { e.SetTag(AuxWindowTag); });
  const Case cases[] = {
      {"listed in another letter case", Place<TListBox>(nullptr, 24)},
      {"not listed", Place<TTestPanel>(nullptr, 72)},
      {"the skin engine's own window", marked},
      {"skinned already", Place<TSelfSkinnedEdit>(nullptr, 96)},
  };
  Walk();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ItemOf(c.control), nullptr);
    // The adapter is looked up here instead of calling Hooked, which would be true for the edit
    // that skins itself.
    EXPECT_EQ(GetAdapterOfWindow(c.control->Handle()), nullptr);
  }
  // Also covers the walks set off while the controls were being placed: none of them left an item
  // behind.
  EXPECT_EQ(Adapter().Count(), 0);
}

TEST_F(CtrlAdapterTest, ASecondWalkAddsNothing) {
  ShowListedForm();
  TEdit* edit = Place<TEdit>();
  Place<TButton>(nullptr, 30);
  Walk();
  // Kept to show that the second walk leaves the same adapter in place; an equal count alone would
  // not rule out a replacement.
  TacMainWnd* first = GetAdapterOfWindow(edit->Handle());
  ASSERT_EQ(Adapter().Count(), 2);
  Walk();
  EXPECT_EQ(Adapter().Count(), 2);
  EXPECT_EQ(GetAdapterOfWindow(edit->Handle()), first);
}

TEST_F(CtrlAdapterTest, AControlWithoutAWindowYetIsHookedByALaterWalk) {
  ShowListedForm();
  // Children of a panel that is on no parent yet have no window.
  auto* panel = NewComponent<TTestPanel>(listed);
  panel->SetBounds(0, 0, 200, 100);
  auto* edit = NewComponent<TEdit>(listed);
  edit->SetParent(panel);
  // The walk must pass over the edit and must not make its window either, as the next check shows.
  Walk();
  ASSERT_FALSE(edit->HandleAllocated());
  EXPECT_EQ(Adapter().Count(), 0);

  panel->SetParent(listed);
  // Making the panel's window makes its children's windows too, so the edit has one without being
  // asked itself.
  panel->HandleNeeded();
  ASSERT_TRUE(edit->HandleAllocated());
  Walk();
  EXPECT_NE(ItemOf(edit), nullptr);
  EXPECT_TRUE(Hooked(edit));
}

TEST_F(CtrlAdapterTest, ControlsInsideWindowedChildrenAreWalkedToo) {
  ShowListedForm();
  auto* box = Place<TGroupBox>();
  box->SetBounds(0, 0, 200, 100);
  // Owned by nobody, so only the walk into the group box's children finds it.
  TOwned<TEdit> edit = MakeComponent<TEdit>();
  edit->SetParent(box);
  edit->HandleNeeded();
  Walk();
  EXPECT_NE(ItemOf(edit.get()), nullptr);
  // Taken off the group box first, so the box no longer holds the edit when the local owner frees
  // it at the end of the test.
  edit->SetParent(nullptr);
}

TEST_F(CtrlAdapterTest, WithoutThirdPartyRuleTheWalkHooksNothing) {
  ShowListedForm();
  // Clears the one bit of the third-party rule and leaves the others set. It comes before Place,
  // because the edit's new window would otherwise be hooked at once.
  listed->Manager->SetSkinningRules(AllSkinningRules & ~(1u << srThirdParty));
  TEdit* edit = Place<TEdit>();
  Walk();
  EXPECT_EQ(Adapter().Count(), 0);
  EXPECT_FALSE(Hooked(edit));
}

TEST_F(CtrlAdapterTest, OnSkinItemRefusesAControlOrChoosesItsSection) {
  ShowListedForm();
  std::vector<TComponent*> asked;
  // Set before the controls are placed, since their windows already lead to questions. The names
  // it compares are given in Place's early step for the same reason.
  listed->Provider->OnSkinItem = [&](TComponent* item, bool& canBeAdded, std::string& section) {
    asked.push_back(item);
    if (item->Name() == "refused") canBeAdded = false;
    if (item->Name() == "chosen") section = "Panel";
  };
  TEdit* refused = Place<TEdit>(nullptr, 0, [](TEdit& e) { e.SetName("refused"); });
  TEdit* chosen = Place<TEdit>(nullptr, 30, [](TEdit& e) { e.SetName("chosen"); });
  Walk();
  EXPECT_EQ(ItemOf(refused), nullptr);
  EXPECT_FALSE(Hooked(refused));
  ASSERT_NE(ItemOf(chosen), nullptr);
  // The handler wrote "Panel", but the section reads back in capitals.
  EXPECT_EQ(ItemOf(chosen)->SkinData->SkinSection(), "PANEL");
  // Shows that the control was left out by the handler's answer and not passed over unasked. A
  // refused control can be asked about again in a later walk, hence the search instead of a
  // comparison with a fixed list.
  EXPECT_NE(std::find(asked.begin(), asked.end(), refused), asked.end());
}

TEST_F(CtrlAdapterTest, LabelsTurnTransparentInTheSkinsFontColour) {
  ShowListedForm();
  const TColor fontColor = GetGlobalFontColor(listed->Manager->Skin());
  ASSERT_NE(fontColor, clWindowText) << "the skin's colour must differ from the default to be seen";
  struct Case {
    const char* what;
    TCustomLabel* label;
    bool changed;
  };
  auto place = [&](TCustomLabel* label) {
    label->SetParent(listed);
    return label;
  };
  // These two have no owner, so the walk can reach them only as children of the form. On that path
  // a TLabel is changed but a TOtherLabel is not, while among the components the form owns both
  // are.
  TOwned<TOtherLabel> childOnly = MakeComponent<TOtherLabel>();
  TOwned<TLabel> plainChild = MakeComponent<TLabel>();
  const Case cases[] = {
      {"a label of the form", place(NewComponent<TLabel>(listed)), true},
      {"another library's label of the form", place(NewComponent<TOtherLabel>(listed)), true},
      {"a label that is only a child", place(plainChild.get()), true},
      {"another library's label that is only a child", place(childOnly.get()), false},
  };
  Walk();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.label->Transparent(), c.changed);
    // Compares two truth values: the colour must equal the skin's where a change is expected and
    // differ from it where none is.
    EXPECT_EQ(c.label->Font()->Color() == fontColor, c.changed);
  }
  EXPECT_EQ(Adapter().Count(), 0) << "labels are not hooked";
  // Both leave the form before their local owners free them.
  childOnly->SetParent(nullptr);
  plainChild->SetParent(nullptr);
}

TEST_F(CtrlAdapterTest, DeadItemsNextToEachOtherAreAllDroppedInOrder) {
  ShowListedForm();
  TEdit* first = Place<TEdit>(nullptr, 0);
  TEdit* second = Place<TEdit>(nullptr, 24);
  TEdit* third = Place<TEdit>(nullptr, 48);
  TEdit* fourth = Place<TEdit>(nullptr, 72);
  Walk();
  ASSERT_EQ(Adapter().Count(), 4);
  // A window that goes detaches its adapter.
  second->DestroyHandle();
  third->DestroyHandle();
  // The item of a lost window stays in the list, marked by its detached adapter, until dead items
  // are dropped.
  ASSERT_TRUE(Adapter().GetItem(1)->WindowAdapter->Detached);
  // The second and third items are dead neighbours. Removing one moves another into its index, so
  // a loop that stepped on regardless could miss it; the first and fourth must remain, at 0 and 1.
  Adapter().DropDeadItems();
  ASSERT_EQ(Adapter().Count(), 2);
  EXPECT_EQ(Adapter().GetItem(0)->Control, first);
  EXPECT_EQ(Adapter().GetItem(1)->Control, fourth);
}

TEST_F(CtrlAdapterTest, AWalkFirstDropsTheItemsOfFreedControls) {
  ShowListedForm();
  TEdit* kept = Place<TEdit>(nullptr, 0);
  TEdit* freed = Place<TEdit>(nullptr, 24);
  Walk();
  ASSERT_EQ(Adapter().Count(), 2);
  // The pointer must not be dereferenced from here on. The next walk has to drop the edit's item
  // before it relies on the control behind it.
  listed->RemoveComponent(freed);  // frees it
  Walk();
  ASSERT_EQ(Adapter().Count(), 1);
  EXPECT_EQ(Adapter().GetItem(0)->Control, kept);
}

TEST_F(CtrlAdapterTest, AControlWhoseWindowIsMadeAgainIsHookedAgainOnce) {
  ShowListedForm();
  TEdit* edit = Place<TEdit>();
  // No Walk is needed before this: the new window has told the form, which hooked the edit.
  TacMainWnd* first = GetAdapterOfWindow(edit->Handle());
  ASSERT_NE(first, nullptr);
  edit->DestroyHandle();
  EXPECT_TRUE(Adapter().GetItem(0)->WindowAdapter->Detached);
  edit->HandleNeeded();
  Walk();
  EXPECT_TRUE(Hooked(edit));
  // The dead item of the first window is gone and the new window has one item, so remaking a
  // window does not make the list grow.
  EXPECT_EQ(Adapter().Count(), 1);
}

TEST_F(CtrlAdapterTest, RemovingAnItemMovesTheLastIntoItsPlace) {
  ShowListedForm();
  TEdit* edits[] = {Place<TEdit>(nullptr, 0), Place<TEdit>(nullptr, 24), Place<TEdit>(nullptr, 48)};
  Walk();
  // With items 0, 1, 2 the last takes the free place, which leaves 2, 1. An index or an order
  // remembered from before a removal is therefore no longer good. The control itself lives on and
  // must lose its hook.
  Adapter().RemoveItemAt(0);
  ASSERT_EQ(Adapter().Count(), 2);
  EXPECT_EQ(Adapter().GetItem(0)->Control, edits[2]);
  EXPECT_EQ(Adapter().GetItem(1)->Control, edits[1]);
  EXPECT_FALSE(Hooked(edits[0]));
  // An index equal to the count or below zero gives null instead of reading outside the list.
  EXPECT_EQ(Adapter().GetItem(2), nullptr);
  EXPECT_EQ(Adapter().GetItem(-1), nullptr);
}

TEST_F(CtrlAdapterTest, TheProviderHooksControlsThatComeLater) {
  ShowListedForm();
  // A new child window tells the form, which walks it.
  TEdit* created = Place<TEdit>();
  EXPECT_TRUE(Hooked(created));

  // A control that was refused once is taken when the form is asked to add it.
  bool refuse = true;
  // Captures the flag by reference, so changing it later changes the answer without setting a new
  // handler.
  listed->Provider->OnSkinItem = [&](TComponent*, bool& canBeAdded, std::string&) { canBeAdded = !refuse; };
  TEdit* asked = Place<TEdit>(nullptr, 30);
  ASSERT_FALSE(Hooked(asked));
  refuse = false;
  AddToAdapter(asked);
  EXPECT_FALSE(Hooked(asked)) << "the command walks the control's children, not the control";
  // Sent to the form, the same command walks the form's children, and the edit is among them. The
  // handler now agrees, so it is hooked.
  win::SendMessageA(listed->Handle(), SM_ALPHACMD, SkinCommandWParam(CmdAddControl), 0);
  EXPECT_TRUE(Hooked(asked));
}

TEST_F(CtrlAdapterTest, ControlsMadeInsideTheirContainersMakingAreHookedContainerFirst) {
  ShowListedForm();
  // Walk is not called in this test: the items come from the notices sent while the panel and its
  // edits are being made.
  auto* panel = Place<TNestingPanel>();
  ASSERT_TRUE(panel->Telling && panel->Quiet);
  ASSERT_EQ(Adapter().Count(), 3);
  // The panel is still being made when its first edit tells the form; a walk of the form found the
  // panel before the edit.
  EXPECT_EQ(Adapter().GetItem(0)->Control, panel);
  EXPECT_EQ(Adapter().GetItem(1)->Control, panel->Telling);
  // The quiet edit is found inside the panel once the panel's own window tells the form.
  EXPECT_EQ(Adapter().GetItem(2)->Control, panel->Quiet);
  for (TWinControl* control : std::initializer_list<TWinControl*>{panel, panel->Telling, panel->Quiet})
    EXPECT_TRUE(Hooked(control)) << control->ClassName();
}

TEST_F(CtrlAdapterTest, AControlMovedOntoTheFormIsHookedWithWhatItHolds) {
  ShowListedForm();
  // Made on a form without a skin, the edit owned by nobody: only the panel leads a walk to it.
  TOwned<TForm> other = MakeComponent<TForm>();
  other->HandleNeeded();
  TOwned<TPanel> panel = MakeComponent<TPanel>();
  panel->SetParent(other.get());
  TOwned<TEdit> edit = MakeComponent<TEdit>();
  edit->SetParent(panel.get());
  edit->HandleNeeded();
  ASSERT_FALSE(Hooked(edit.get()));

  // The move alone must lead to both hooks; no Walk follows. The edit has no owner, so it is found
  // by going down into the panel.
  panel->SetParent(listed);
  ASSERT_TRUE(edit->HandleAllocated());
  EXPECT_TRUE(Hooked(panel.get()));
  EXPECT_TRUE(Hooked(edit.get()));
  EXPECT_EQ(Adapter().Count(), 2);
  edit->SetParent(nullptr);
  panel->SetParent(nullptr);
}

TEST_F(CtrlAdapterTest, RemovingTheSkinGivesEveryControlItsOwnProcedureAndLook) {
  ShowListedForm();
  TEdit* edit = Place<TEdit>();
  TButton* button = Place<TButton>(nullptr, 30);
  // Read before Pump. The edit may be hooked by now but does not show the skin's colour yet, so
  // this is the value that must come back later.
  const TColor ownColor = edit->Color();
  Walk();
  Pump();
  ASSERT_TRUE(Hooked(edit));
  ASSERT_NE(edit->Color(), ownColor) << "the skin gives the edit its colour";

  listed->Manager->SetActive(false);
  // Asks the provider directly, because the Adapter helper would dereference the null expected
  // here.
  EXPECT_EQ(listed->Provider->Adapter(), nullptr);
  for (TWinControl* control : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(button)}) {
    EXPECT_FALSE(Hooked(control));
    EXPECT_EQ(GetAdapterOfWindow(control->Handle()), nullptr);
  }
  EXPECT_EQ(edit->Color(), ownColor);

  // Switching the skin on again hooks the controls that are there already, without a call to Walk.
  listed->Manager->SetActive(true);
  EXPECT_TRUE(Hooked(edit));
  EXPECT_TRUE(Hooked(button));
}

TEST_F(CtrlAdapterTest, FreeingTheProviderLeavesItsControlsAsTheSkinLeftThem) {
  ShowListedForm();
  TEdit* edit = Place<TEdit>();
  Pump();
  // Read after Pump, when the skin has coloured the edit. Unlike switching the manager off,
  // freeing the provider must leave this colour as it is.
  const TColor skinned = edit->Color();
  ASSERT_TRUE(Hooked(edit));
  listed->RemoveComponent(listed->Provider);  // frees it, as the form's destruction does
  // The form's member would otherwise point to the freed provider.
  listed->Provider = nullptr;
  EXPECT_EQ(GetAdapterOfWindow(edit->Handle()), nullptr);
  EXPECT_FALSE(Hooked(edit));
  EXPECT_EQ(edit->Color(), skinned) << "outside a skin removal the colours are not put back";
  // What stays of the hook passes every message on.
  edit->SetText("still there");
  EXPECT_EQ(edit->Text(), "still there");
}

}  // namespace
}  // namespace skin::test
