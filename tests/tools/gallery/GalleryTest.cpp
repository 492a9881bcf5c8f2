// The control gallery: every control of the listed classes is hooked with the window adapter and
// section of its row; the whole window on every skin the program has; hardly any of it left in the platform's
// plain face; the form's own scroll bars scroll it.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "classlib/comctrls/PageControl.h"
#include "classlib/comctrls/ToolBar.h"
#include "platform/controls/ScrollInfo.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/acBitBtnWnd.h"
#include "skin/adapters/acBtnWnd.h"
#include "skin/adapters/acCheckBoxWnd.h"
#include "skin/adapters/acComboBoxWnd.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/adapters/acGridWnd.h"
#include "skin/adapters/acGroupBoxWnd.h"
#include "skin/adapters/acListViewWnd.h"
#include "skin/adapters/acPageControlWnd.h"
#include "skin/adapters/acPanelWnd.h"
#include "skin/adapters/acStatusBarWnd.h"
#include "skin/adapters/acTabControlWnd.h"
#include "skin/adapters/acToolBarWnd.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "skin/adapters/acVirtualTreeViewWnd.h"
#include "skin/adapters/acWWComboBoxWnd.h"
#include "skin/data/RectUtils.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/sCommonData.h"
#include "tests/support/Golden.h"
#include "tests/tools/gallery/GalleryFixture.h"
#include "tools/gallery/PlainFace.h"

namespace gallery::test {
namespace {

using skin::TacMainWnd;

template <class T>
bool Is(const TacMainWnd* adapter) {
  return dynamic_cast<const T*>(adapter) != nullptr;
}

struct Expected {
  bool (*adapter)(const TacMainWnd*);
  const char* section;
};

// The row of each listed class, the most derived adapter class checked exactly.
Expected ExpectedFor(const cl::TWinControl& control) {
  static const std::map<std::string, Expected> rows = {
      {"TEdit", {[](const TacMainWnd* a) { return typeid(*a) == typeid(skin::TacEditWnd); }, "EDIT"}},
      {"TButton", {Is<skin::TacBtnWnd>, "BUTTON"}},
      {"TBitBtn", {Is<skin::TacBitBtnWnd>, "BUTTON"}},
      {"TCheckBox", {Is<skin::TacCheckBoxWnd>, "CHECKBOX"}},
      {"TComboBox", {[](const TacMainWnd* a) { return typeid(*a) == typeid(skin::TacComboBoxWnd); }, "EDIT"}},
      {"TStringGrid", {[](const TacMainWnd* a) { return typeid(*a) == typeid(skin::TacGridWnd); }, "EDIT"}},
      {"TGroupBox", {Is<skin::TacGroupBoxWnd>, "GROUPBOX"}},
      {"TListView", {Is<skin::TacListViewWnd>, "EDIT"}},
      {"TTreeView", {[](const TacMainWnd* a) { return typeid(*a) == typeid(skin::TacTreeViewWnd); }, "EDIT"}},
      {"TLookupCombo", {Is<skin::TacWWComboBoxWnd>, "EDIT"}},
      {"TRecordGrid", {Is<skin::TacGridEhWnd>, "EDIT"}},
      {"TOutlineTree", {Is<skin::TacVirtualTreeViewWnd>, "EDIT"}},
      {"TPageControl", {Is<skin::TacPageControlWnd>, "PAGECONTROL"}},
      {"TTabControl",
       {[](const TacMainWnd* a) { return typeid(*a) == typeid(skin::TacTabControlWnd); }, "PAGECONTROL"}},
      {"TToolBar", {Is<skin::TacToolBarVCLWnd>, "TOOLBAR"}},
      {"TStatusBar", {Is<skin::TacStatusBarWnd>, "STATUSBAR"}},
  };
  if (control.ClassName() == "TPanel") {
    // The panel's section follows its bevels.
    static const std::map<std::string, std::string> byCaption = {
        {"Raised", "PANEL"}, {"Lowered", "PANEL_LOW"}, {"Framed", "GROUPBOX"}, {"Over a picture", "CHECKBOX"}};
    static std::string section;
    section = byCaption.at(const_cast<cl::TWinControl&>(control).Caption());
    return {Is<skin::TacPanelWnd>, section.c_str()};
  }
  return rows.at(control.ClassName());
}

TEST_F(GalleryTest, EveryListedControlIsHookedWithTheAdapterAndSectionOfItsRow) {
  TGalleryForm& gallery = ShowGallery();
  skin::TacCtrlAdapter& items = *gallery.Provider->Adapter();
  std::set<std::string> classes;
  int hooked = 0;
  for (int i = 0; i < gallery.ComponentCount(); ++i) {
    auto* control = dynamic_cast<cl::TWinControl*>(gallery.Components(i));
    if (!control || control->ClassName() == "TTabSheet") continue;
    SCOPED_TRACE(control->ClassName() + " " + control->Name());
    skin::TacAdapterItem* item = nullptr;
    for (int k = 0; k < items.Count(); ++k)
      if (items.GetItem(k)->Control == control) item = items.GetItem(k);
    ASSERT_NE(item, nullptr) << "the control is hooked";
    const Expected want = ExpectedFor(*control);
    EXPECT_TRUE(want.adapter(item->WindowAdapter.get())) << "with the adapter of its row";
    EXPECT_EQ(item->SkinData->SkinSection(), want.section);
    classes.insert(control->ClassName());
    ++hooked;
  }
  EXPECT_EQ(classes.size(), 17u) << "a control of every row";
  EXPECT_EQ(hooked, items.Count()) << "and nothing else";
}

// The share of the client area still in the platform's plain button face.
double ClientPlainShare(cl::TForm& form, win::Surface& surface) {
  win::RECT client{};
  win::GetClientRect(form.Handle(), &client);
  win::POINT origin{0, 0};
  win::ClientToScreen(form.Handle(), &origin);
  win::RECT window{};
  win::GetWindowRect(form.Handle(), &window);
  return PlainFaceShare(win::gdi::ViewOf(surface),
                        skin::MovedRect(client, origin.x - window.left, origin.y - window.top));
}

// The same on each of the program's skins.
class GalleryLook : public GalleryTest, public testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  std::string Golden(const std::string& Name) const { return vesp::test::GoldenName(Name, GetParam()); }
};

TEST_P(GalleryLook, GoldenWholeWindowOfEveryPage) {
  TGalleryForm& gallery = ShowGallery(GetParam().Name);
  ASSERT_EQ(gallery.Manager->SkinName(), GetParam().Name);
  for (int page = 0; page < gallery.Pages->PageCount(); ++page) {
    gallery.Pages->SetActivePageIndex(page);
    Pump();
    EXPECT_LT(ClientPlainShare(gallery, Surface()), 0.05) << "page " << page;
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(Surface()),
                                          Golden("tools/gallery/page" + std::to_string(page) + ".png")));
  }
}

// Started with the skin, the window looks just as when it is switched to the skin once shown: the
// active page's sheet is painted at once, the controls on it show the sheet behind their corners, and
// the list counts its header in a page though it was filled before the window showed.
TEST_P(GalleryLook, StartedWithTheSkinTheWindowLooksAsWhenSwitchedToIt) {
  TGalleryForm& gallery = ShowGallery(GetParam().Name, SkinWhen::BeforeShowing);
  ASSERT_EQ(gallery.Manager->SkinName(), GetParam().Name);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(Surface()), Golden("tools/gallery/page0.png")));
}

TEST_P(GalleryLook, TheFormsOwnScrollBarsAreSkinnedAndScrollIt) {
  TGalleryForm& gallery = ShowGallery(GetParam().Name);
  ASSERT_TRUE(gallery.VertScrollBar()->IsScrollBarVisible()) << "the pages reach below the client area";
  skin::TacScrollWnd* bars = gallery.Provider->ScrollWnd();
  ASSERT_NE(bars, nullptr) << "the form's bars are the skin's";
  ASSERT_TRUE(bars->VertBar && bars->VertBar->BarVisible);
  const int top = gallery.Pages->Top();
  const win::RECT bar = skin::GetVertScrollRect(*bars, gallery.Handle());
  const int x = (bar.left + bar.right) / 2;
  screen->Click(win::InputEvent::Button::Left, x, bar.bottom - 6);
  Pump();
  EXPECT_EQ(gallery.VertScrollBar()->Position(), gallery.VertScrollBar()->Increment());
  EXPECT_EQ(gallery.Pages->Top(), top - gallery.VertScrollBar()->Increment()) << "the contents moved up";
  EXPECT_EQ(win::GetScrollPos(gallery.Handle(), win::SB_VERT), gallery.VertScrollBar()->Position());
  // At the end of the range the status bar shows, its grip in the corner.
  gallery.VertScrollBar()->SetPosition(gallery.VertScrollBar()->Range());
  Pump();
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(Surface()), Golden("tools/gallery/scrolled.png")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, GalleryLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace gallery::test
