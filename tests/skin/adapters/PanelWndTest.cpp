// The container adapters: panels by their bevels, a panel over a picture, the dialog panel with and
// without a control of the application, and the transparent panel.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "classlib/controls/CustomControl.h"
#include "classlib/extctrls/Image.h"
#include "classlib/extctrls/Panel.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Picture.h"
#include "skin/adapters/acDlgPanelWnd.h"
#include "skin/adapters/acPanelWnd.h"
#include "skin/adapters/acTransPanelWnd.h"
#include "skin/data/SkinColors.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

// Makes panels on the form and keeps their adapters and skin data for the length of a test, so
// that several skinned panels can stand side by side in one picture.
class PanelWnd : public EditAdapterTest {
 protected:
  // The form is the parent in every case, while the owner can be another component; the dialog
  // panel test passes the application. HandleNeeded makes the window at once, since an adapter
  // hangs on a window handle.
  cl::TPanel* MakePanel(cl::TRect r, cl::TPanelBevel outer, cl::TPanelBevel inner, const char* caption,
                        cl::TComponent* owner = nullptr) {
    auto* panel = cl::NewComponent<cl::TPanel>(owner ? owner : form.get());
    panel->SetCaption(caption);
    panel->SetBevelOuter(outer);
    panel->SetBevelInner(inner);
    panel->SetParent(form.get());
    panel->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    panel->HandleNeeded();
    return panel;
  }
  // Hangs a panel adapter and paints the panel before returning, so callers can read the section
  // or take a shot straight away. The reference stays good when more panels are skinned: the
  // vector holds pointers, and its growth does not move the adapters.
  TacPanelWnd& Skin(cl::TPanel& panel) {
    adapters.push_back(Hang<TacPanelWnd>(&panel, "PANEL"));
    // Hang leaves the data in the fixture's single itemData. Moving it out keeps it alive when the
    // next Hang fills itemData again.
    states.push_back(std::move(itemData));
    win::RedrawWindow(panel.Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
    return static_cast<TacPanelWnd&>(*adapters.back());
  }
  // Filled in step with states: entry i of one belongs to entry i of the other.
  std::vector<TacAdapterPtr<TacMainWnd>> adapters;
  std::vector<std::unique_ptr<TsCommonData>> states;
};

// The same on each of the program's skins.
using PanelLook = vesp::test::OnEachSkin<PanelWnd>;

// Skin hands in "PANEL" each time, so any other section comes from the bevels. The outer bevel
// decides first: with none or only a space the section is "CHECKBOX", even if the inner one is
// raised. A raised or lowered outer bevel gives "PANEL" or "PANEL_LOW" when it stands alone, and
// "GROUPBOX" together with the opposite inner one.
TEST_F(PanelWnd, TheBevelsChooseTheSection) {
  struct Case {
    cl::TPanelBevel outer, inner;
    const char* section;
  };
  const Case cases[] = {
      {cl::bvRaised, cl::bvNone, "PANEL"},      {cl::bvRaised, cl::bvLowered, "GROUPBOX"},
      {cl::bvLowered, cl::bvNone, "PANEL_LOW"}, {cl::bvLowered, cl::bvRaised, "GROUPBOX"},
      {cl::bvNone, cl::bvNone, "CHECKBOX"},     {cl::bvSpace, cl::bvRaised, "CHECKBOX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer << " " << c.inner);
    // The six panels pile up on the same spot, which does no harm as only their sections are read.
    cl::TPanel* panel = MakePanel({10, 10, 110, 50}, c.outer, c.inner, "");
    EXPECT_EQ(Skin(*panel).SkinData->SkinSection(), c.section);
  }
}

TEST_P(PanelLook, GoldenBevelsAndAPanelOverAPicture) {
  Skin(*MakePanel({8, 8, 98, 48}, cl::bvRaised, cl::bvNone, "Raised"));
  Skin(*MakePanel({104, 8, 194, 48}, cl::bvLowered, cl::bvNone, "Lowered"));
  Skin(*MakePanel({200, 8, 290, 48}, cl::bvRaised, cl::bvLowered, "Framed"));
  auto* picture = cl::NewComponent<cl::TImage>(form.get());
  picture->SetParent(form.get());
  picture->SetBounds(8, 56, 180, 60);
  cl::TBitmap& bmp = *picture->Picture()->Bitmap();
  bmp.SetSize(180, 60);
  // Eighteen bands of 10 pixels: red climbs from 0 to 170 while blue falls from 250 to 80, so
  // neighbouring bands always differ in colour.
  for (int x = 0; x < 180; x += 10) {
    bmp.Canvas()->Brush()->SetColor(win::RGB(static_cast<win::BYTE>(x), 90, static_cast<win::BYTE>(250 - x)));
    bmp.Canvas()->FillRect({x, 0, x + 10, 60});
  }
  Skin(*MakePanel({20, 64, 176, 108}, cl::bvNone, cl::bvNone, "Over a picture"));
  // The shot starts at the form's origin, so its pixels are form coordinates. The picture begins
  // at x = 8: pixel 34 is its column 26, in the band with red 20, and pixel 44 is column 36, in
  // the band with red 30.
  const auto shown = Shot({0, 0, 300, 124});
  // The panel's left edge, below its caption, across two bands of the picture: their colours show.
  EXPECT_NE(PixelOf(*shown, 34, 100), PixelOf(*shown, 44, 100)) << "the picture shows through the panel";
  EXPECT_TRUE(vesp::test::MatchesGolden(shown->Handle(), Golden("skin/adapters/panels.png")));
}

// A container of another class in the panels list: it has no bevels, and is painted as a panel of
// the section it was given.
class TBox : public cl::TCustomControl {
  CL_CLASS(TBox, cl::TCustomControl)
 public:
  explicit TBox(cl::TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() | cl::csAcceptsControls);
  }
};

// The real panel gets "PANEL_LOW" from its lowered bevel, the box by name. Both are 130 by 50 with
// the same caption, so a difference in pixels could come only from the class or from the place on
// the form.
TEST_P(PanelLook, AContainerThatIsNoPanelIsPaintedAsAPanelOfItsSection) {
  Skin(*MakePanel({8, 8, 138, 58}, cl::bvLowered, cl::bvNone, "Box"));
  auto* box = cl::NewComponent<TBox>(form.get());
  box->SetCaption("Box");
  box->SetParent(form.get());
  box->SetBounds(150, 8, 130, 50);
  box->HandleNeeded();
  // Done by hand because Skin takes a TPanel; the data has to be moved to states here as well.
  adapters.push_back(Hang<TacPanelWnd>(box, "PANEL_LOW"));
  states.push_back(std::move(itemData));
  EXPECT_EQ(adapters.back()->SkinData->SkinSection(), "PANEL_LOW");
  win::RedrawWindow(box->Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  const auto panel = Shot({8, 8, 138, 58}), shown = Shot({150, 8, 280, 58});
  EXPECT_TRUE(SamePixels(*shown, *panel)) << "the box looks as a lowered panel of the same size and caption";
  EXPECT_TRUE(vesp::test::MatchesGolden(shown->Handle(), Golden("skin/adapters/panel-of-another-class.png")));
}

// A panel whose own handling of a new caption raises.
class TFailingCaptionPanel : public cl::TPanel {
  CL_CLASS(TFailingCaptionPanel, cl::TPanel)
 public:
  using TPanel::TPanel;
  // Off while the window is made and the adapter is hung, and on for the one message under test.
  bool Fails = false;

 protected:
  void WndProc(cl::TMessage& m) override {
    // Raised before TPanel sees the message, so the new caption is not taken. Other messages go on
    // as usual.
    if (m.Msg == win::WM_SETTEXT && Fails) throw std::runtime_error("no caption");
    TPanel::WndProc(m);
  }
};

// The adapter holds the panel's redrawing while the panel takes a new caption; a panel that raises
// there (the window procedure hands the error to the application) stays shown all the same.
TEST_F(PanelWnd, APanelThatFailsToTakeACaptionStaysShown) {
  auto* panel = cl::NewComponent<TFailingCaptionPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 10, 100, 40);
  panel->HandleNeeded();
  adapters.push_back(Hang<TacPanelWnd>(panel, "PANEL"));
  states.push_back(std::move(itemData));
  // Without this check the last one would prove nothing: a panel hidden from the start would fail
  // for another reason.
  ASSERT_TRUE(win::IsWindowVisible(panel->Handle()));
  panel->Fails = true;
  win::SendMessageA(panel->Handle(), win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>("New"));
  panel->Fails = false;
  // IsWindowVisible reads the WS_VISIBLE style, which WM_SETREDRAW takes away while redrawing is
  // held. A hold that was not released after the error would therefore show here as an invisible
  // panel.
  EXPECT_TRUE(win::IsWindowVisible(panel->Handle()));
}

// A plain Static window has no control behind it, so PanelControl is null. The messages and calls
// that follow have to get by without one, and the section is "GROUPBOX" instead of the "CHECKBOX"
// of a panel owned by the application.
TEST_F(PanelWnd, ADialogPanelWithoutAnApplicationControlIsGuarded) {
  const win::HWND raw = win::CreateWindowExA(0, "Static", "", win::WS_CHILD | win::WS_VISIBLE, 10, 10, 120, 60,
                                             form->Handle(), nullptr, nullptr, nullptr);
  auto dialogPanel = CreateAdapter<TacDlgPanelWnd>({raw, nullptr, manager, "", true});
  EXPECT_EQ(dialogPanel->PanelControl, nullptr);
  EXPECT_EQ(dialogPanel->SkinData->SkinSection(), "GROUPBOX");
  for (const win::UINT msg : {win::WM_PAINT, win::WM_THEMECHANGED}) win::SendMessageA(raw, msg, 0, 0);
  // The LParam would carry the new child's handle; 0 stands for a notice without a usable child.
  win::SendMessageA(raw, win::WM_PARENTNOTIFY, win::WM_CREATE, 0);
  dialogPanel->ApplySkinColors();
  win::RedrawWindow(raw, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_UPDATENOW);
  // The adapter goes while its window still exists.
  dialogPanel.reset();
  win::DestroyWindow(raw);
}

TEST_F(PanelWnd, ADialogPanelOfTheApplicationTakesTheGlobalColourAndGivesItBack) {
  // Owned by the application but shown on the form; with this owner the adapter finds the panel as
  // its PanelControl.
  cl::TPanel* panel = MakePanel({10, 10, 130, 70}, cl::bvRaised, cl::bvNone, "", cl::Application);
  auto dialogPanel = CreateAdapter<TacDlgPanelWnd>({panel->Handle(), nullptr, manager, "", true});
  const cl::TColor global = GetGlobalColor(manager->Skin());
  EXPECT_EQ(dialogPanel->PanelControl, panel);
  EXPECT_EQ(dialogPanel->SkinData->SkinSection(), "CHECKBOX");
  EXPECT_EQ(panel->Color(), global);
  // The colour goes there and back: the skin's global colour once hung, clBtnFace after
  // WM_THEMECHANGED, and the global colour again with the next WM_PAINT.
  win::SendMessageA(panel->Handle(), win::WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(panel->Color(), cl::clBtnFace);
  win::SendMessageA(panel->Handle(), win::WM_PAINT, 0, 0);
  EXPECT_EQ(panel->Color(), global);
  dialogPanel.reset();
  cl::Application->RemoveComponent(panel);  // freed here
}

TEST_P(PanelLook, GoldenDialogAndTransparentPanels) {
  const win::HWND dialogWnd = win::CreateWindowExA(0, "Static", "", win::WS_CHILD | win::WS_VISIBLE, 8, 8, 130, 70,
                                                   form->Handle(), nullptr, nullptr, nullptr);
  const win::HWND clearWnd = win::CreateWindowExA(0, "Static", "", win::WS_CHILD | win::WS_VISIBLE, 150, 8, 130, 70,
                                                  form->Handle(), nullptr, nullptr, nullptr);
  auto dialogPanel = CreateAdapter<TacDlgPanelWnd>({dialogWnd, nullptr, manager, "", true});
  auto clear = CreateAdapter<TacTransPanelWnd>({clearWnd, nullptr, manager, "CHECKBOX", true});
  // RDW_FRAME has the non-client part painted too, and RDW_UPDATENOW finishes both windows before
  // the shot.
  for (const win::HWND wnd : {dialogWnd, clearWnd})
    win::RedrawWindow(wnd, nullptr, nullptr,
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_UPDATENOW);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({0, 0, 290, 86})->Handle(), Golden("skin/adapters/dialog-panels.png")));
  dialogPanel.reset();
  clear.reset();
}

INSTANTIATE_TEST_SUITE_P(AllSkins, PanelLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
