// Every control of the main window skinned: the form's child-control adapter hooks each listed
// control with the adapter and section of its list, labels take the skin's font colour, and removing
// the skin gives the window back the look it has without one.
#include <map>
#include <string>

#include "classlib/comctrls/PageControl.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/stdctrls/RadioButton.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/adapters/acBitBtnWnd.h"
#include "skin/adapters/acBtnWnd.h"
#include "skin/adapters/acCheckBoxWnd.h"
#include "skin/adapters/acComboBoxWnd.h"
#include "skin/adapters/acComboListWnd.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/adapters/acListViewWnd.h"
#include "skin/adapters/acPageControlWnd.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"
#include "tests/app/AppFixture.h"
#include "tests/support/Golden.h"

namespace app::test {
namespace {

using skin::TacMainWnd;

// True when the adapter is of the class Adapter or one derived from it; null gives false. Every
// instantiation has the same function type, so the table below can hold it as a plain pointer.
template <class Adapter>
bool Is(TacMainWnd* adapter) {
  return dynamic_cast<Adapter*>(adapter) != nullptr;
}

// What a hooked control of one class must have: a window adapter that passes the predicate, and
// skin data that names this section.
struct Expected {
  bool (*isAdapter)(TacMainWnd*);
  const char* section;
};

// The classes of the main window whose adapter exists, by class name.
const std::map<std::string, Expected>& HookedClasses() {
  // Built on the first call and kept from then on, so the entry pointers that ForEachWindowed
  // hands out stay valid. The key is the exact class name: a derived control class with a name of
  // its own is not found.
  static const std::map<std::string, Expected> classes{
      {"TEdit", {Is<skin::TacEditWnd>, "EDIT"}},
      {"TMemo", {Is<skin::TacEditWnd>, "EDIT"}},
      {"TComboBox", {Is<skin::TacComboBoxWnd>, "EDIT"}},
      {"TButton", {Is<skin::TacBtnWnd>, "BUTTON"}},
      {"TBitBtn", {Is<skin::TacBitBtnWnd>, "BUTTON"}},
      {"TCheckBox", {Is<skin::TacCheckBoxWnd>, "CHECKBOX"}},
      {"TRadioButton", {Is<skin::TacCheckBoxWnd>, "CHECKBOX"}},
      {"TPageControl", {Is<skin::TacPageControlWnd>, "PAGECONTROL"}},
      {"TListView", {Is<skin::TacListViewWnd>, "EDIT"}},
      {"TTreeView", {Is<skin::TacTreeViewWnd>, "EDIT"}},
  };
  return classes;
}

class MainWindowSkin : public AppTest {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    AppTest::SetUp();
    StoreUserId("alice");
  }
  void TearDown() override {
    AppTest::TearDown();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }
  // Pumping after Show handles the waiting messages, so a test starts from a window that is up and
  // hooked. Call it once the user id is stored, as SetUp does.
  TRSSTreeForm& Shown() {
    TRSSTreeForm& form = StartApp();
    form.Show();
    Pump();
    return form;
  }
  // Usable only while the skin is active: once it is switched off the provider's Adapter() is null
  // and must not be dereferenced.
  static skin::TacCtrlAdapter& Adapter(TRSSTreeForm& form) { return *form.sSkinProvider1->Adapter(); }
  // Compares control addresses one item after the other; null means that the control is not
  // hooked.
  static skin::TacAdapterItem* ItemOf(TRSSTreeForm& form, const cl::TComponent* control) {
    for (int i = 0; i < Adapter(form).Count(); ++i)
      if (Adapter(form).GetItem(i)->Control == control) return Adapter(form).GetItem(i);
    return nullptr;
  }
  // The windowed controls of the form that have a window, each with what its class should get.
  template <class Visit>
  static void ForEachWindowed(TRSSTreeForm& form, Visit visit) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
      auto* control = dynamic_cast<cl::TWinControl*>(form.Components(i));
      // A control without a window has nothing to hook yet. The visitors can therefore ask for
      // Handle() without creating one.
      if (!control || !control->HandleAllocated()) continue;
      const auto expected = HookedClasses().find(control->ClassName());
      // A class missing from the table reaches the visitor as null instead of being skipped, so a
      // test can also check that such a control stays unhooked.
      visit(*control, expected == HookedClasses().end() ? nullptr : &expected->second);
    }
  }
};

TEST_F(MainWindowSkin, EveryListedControlGetsTheAdapterAndSectionOfItsList) {
  TRSSTreeForm& form = Shown();
  int hooked = 0;
  ForEachWindowed(form, [&](cl::TWinControl& control, const Expected* expected) {
    SCOPED_TRACE(control.Name());
    skin::TacAdapterItem* item = ItemOf(form, &control);
    if (!expected) {
      EXPECT_EQ(item, nullptr);
      return;
    }
    // A failed ASSERT leaves only this lambda, so the walk goes on with the next control. It
    // stands before the lines that dereference item.
    ASSERT_NE(item, nullptr);
    ++hooked;
    EXPECT_TRUE(expected->isAdapter(item->WindowAdapter.get()));
    EXPECT_EQ(item->SkinData->SkinSection(), expected->section);
    EXPECT_EQ(skin::AskControl(&control, skin::CmdIsHandled), 1);
  });
  // Equal counts rule out extra items: a control hooked twice, or an item for something the walk
  // did not reach, would make Count() larger than hooked.
  EXPECT_EQ(hooked, Adapter(form).Count());
  // The visible controls are among them.
  for (cl::TWinControl* control : std::initializer_list<cl::TWinControl*>{
           form.ComboBox1, form.Button2, form.Button18, form.BitBtn3, form.BitBtn1, form.BitBtn2, form.BitBtn6,
           form.BitBtn5, form.RadioButton3, form.RadioButton1, form.RadioButton2, form.ComboBox2, form.ComboBox3,
           form.Edit1})
    EXPECT_NE(ItemOf(form, control), nullptr) << control->Name();
}

TEST_F(MainWindowSkin, LabelsAreTransparentInTheSkinsFontColour) {
  TRSSTreeForm& form = Shown();
  const cl::TColor fontColor = skin::GetGlobalFontColor(form.sSkinManager1->Skin());
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* label = dynamic_cast<cl::TCustomLabel*>(form.Components(i));
    // Labels have no window of their own, so ForEachWindowed never meets them and the test walks
    // the components itself.
    if (!label) continue;
    SCOPED_TRACE(label->Name());
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Font()->Color(), fontColor);
  }
}

TEST_F(MainWindowSkin, ASecondWalkAddsNothing) {
  TRSSTreeForm& form = Shown();
  std::vector<TacMainWnd*> adapters;
  // Keeps the address of each adapter in item order. Comparing addresses after the second walk
  // shows that the adapters were left in place, not replaced by equal ones.
  for (int i = 0; i < Adapter(form).Count(); ++i) adapters.push_back(Adapter(form).GetItem(i)->WindowAdapter.get());
  Adapter(form).AddAllControls(nullptr);
  // Must hold before the loop, which uses the item index to read the saved list.
  ASSERT_EQ(Adapter(form).Count(), static_cast<int>(adapters.size()));
  for (int i = 0; i < Adapter(form).Count(); ++i)
    EXPECT_EQ(Adapter(form).GetItem(i)->WindowAdapter.get(), adapters[static_cast<std::size_t>(i)]);
}

TEST_F(MainWindowSkin, AnAddressEditShownLaterIsHookedWhenItGetsItsWindow) {
  TRSSTreeForm& form = Shown();
  form.Button2Click(form.Button2);
  Pump();
  // Shown() leaves this edit out of the checks; the button click brings it up. Both asserts guard
  // the last line, which dereferences the item found.
  ASSERT_TRUE(form.Edit2->HandleAllocated());
  ASSERT_NE(ItemOf(form, form.Edit2), nullptr);
  EXPECT_TRUE(Is<skin::TacEditWnd>(ItemOf(form, form.Edit2)->WindowAdapter.get()));
}

TEST_F(MainWindowSkin, RemovingTheSkinGivesEveryControlItsOwnProcedureAndLook) {
  TRSSTreeForm& form = Shown();
  form.sSkinManager1->SetActive(false);
  Pump();
  // With the provider's adapter gone, ItemOf cannot be used, so the loop below asks each window
  // and control directly.
  EXPECT_EQ(form.sSkinProvider1->Adapter(), nullptr);
  ForEachWindowed(form, [&](cl::TWinControl& control, const Expected*) {
    SCOPED_TRACE(control.Name());
    EXPECT_EQ(skin::GetAdapterOfWindow(control.Handle()), nullptr);
    EXPECT_EQ(skin::AskControl(&control, skin::CmdIsHandled), 0);
  });
  // The caption is drawn differently for an inactive window, so the form is made active before it
  // is compared with the golden picture.
  win::SetForegroundWindow(form.Handle());
  Pump();
  // The window of the program without a skin.
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*screen->GetSurface(form.Handle())),
                                        "app/main-window-skin-removed.png"));
}

// The pressed "Menu" hides itself for the other one in the same place, which must take the next click.
TEST_F(MainWindowSkin, TheTwoMenuButtonsTakeTheirClicksInTurn) {
  TRSSTreeForm& form = Shown();
  auto clickMenu = [&] {
    // Client coordinates inside both buttons, as they share one place. The point is made anew for
    // each click because ClientToScreen overwrites it. A real mouse click, unlike a direct handler
    // call, also tests which button receives it.
    win::POINT centre{28, 46};
    win::ClientToScreen(form.Handle(), &centre);
    screen->Click(win::InputEvent::Button::Left, centre.x, centre.y);
    Pump();
  };
  clickMenu();
  // The first click expands the window from 110 to 205 and hides BitBtn3; the second can only
  // bring back 110 if the other button took it.
  EXPECT_EQ(form.Height(), 205);
  EXPECT_FALSE(win::IsWindowVisible(form.BitBtn3->Handle()));
  clickMenu();
  EXPECT_EQ(form.Height(), 110);
}

}  // namespace
}  // namespace app::test
