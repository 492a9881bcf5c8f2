/*
 * Exercises the ways a form can go: closed with each close action, refused by its close query,
 * released from its own handler, or taking the application with it as the main form. One test
 * covers painting instead. The fixture shows two forms made through Application. The tests then
 * act on one of them, or on a form of their own, and check both the library's view and the window
 * itself. A freed form goes only when messages are handled, so Pump has to run before a test looks
 * for the destruction.
 */
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

class FormClose : public ControlTest {
 protected:
  // A main form and a second, shown form, both the application's.
  void SetUp() override {
    ControlTest::SetUp();
    // Created first, which makes it the application's main form;
    // ClosingTheMainFormEndsTheApplication depends on this order.
    Application->CreateForm(main);
    Application->CreateForm(second);
    main->Show();
    second->Show();
    Pump();
  }
  TForm* main = nullptr;
  TForm* second = nullptr;
};

TEST_F(FormClose, TheCloseActionDecidesWhatBecomesOfTheForm) {
  struct Case {
    TCloseAction action;
    bool visible;
    bool iconic;
    bool exists;
  };
  const Case cases[] = {
      {caNone, true, false, true},
      {caHide, false, false, true},
      {caMinimize, true, true, true},
      {caFree, false, false, false},
  };
  for (const Case& c : cases) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    Log log;
    form->OnClose = [&](TObject*, TCloseAction& action) {
      log.push_back(action == caHide ? "close (hide offered)" : "close");
      action = c.action;
    };
    form->OnDestroy = [&](TObject*) { log.push_back("destroy"); };
    // Taken before the close, because after caFree and Pump the form object is gone and only the
    // handle can still be asked about.
    const win::HWND hwnd = form->Handle();
    form->Close();
    EXPECT_TRUE(win::IsWindow(hwnd)) << "a freed form goes only once the waiting messages are handled";
    Pump();
    Log expected{"close (hide offered)"};
    if (!c.exists) expected.push_back("destroy");
    EXPECT_EQ(log, expected) << c.action;
    EXPECT_EQ(win::IsWindow(hwnd) != 0, c.exists) << c.action;
    EXPECT_EQ(Screen->FormCount(), c.exists ? 3 : 2) << c.action;
    // The form pointer dangles from here on for caFree, so nothing below may run for that row.
    if (!c.exists) continue;
    EXPECT_EQ(win::IsWindowVisible(hwnd) != 0, c.visible) << c.action;
    EXPECT_EQ(win::IsIconic(hwnd) != 0, c.iconic) << c.action;
    form->OnClose = nullptr;
    form->OnDestroy = nullptr;
    // Takes the surviving form away, so that the next row counts from the fixture's two forms
    // again.
    Application->RemoveComponent(form);
  }
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(FormClose, CloseQueryCanRefuseAndTheWindowsCloseMessageAsksTheSame) {
  Log log;
  bool allow = false;
  second->OnCloseQuery = [&](TObject*, bool& canClose) {
    log.push_back("query");
    canClose = allow;
  };
  // Leaves the action as offered, which is caHide; that is why the form ends hidden with its
  // window intact.
  second->OnClose = [&](TObject*, TCloseAction&) { log.push_back("close"); };
  win::SendMessageA(second->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  EXPECT_EQ(log, (Log{"query"}));
  EXPECT_TRUE(win::IsWindowVisible(second->Handle()));
  allow = true;
  win::SendMessageA(second->Handle(), win::WM_CLOSE, 0, 0);
  // The log is not cleared in between: the first query belongs to the refused close, the second
  // query and the close to WM_CLOSE.
  EXPECT_EQ(log, (Log{"query", "query", "close"}));
  EXPECT_FALSE(second->Visible());
  EXPECT_TRUE(win::IsWindow(second->Handle())) << "hidden, not destroyed";
}

TEST_F(FormClose, ClosingTheMainFormEndsTheApplication) {
  bool closed = false;
  main->OnClose = [&](TObject*, TCloseAction& action) {
    closed = true;
    action = caFree;
  };
  main->Close();
  EXPECT_TRUE(closed);
  Pump();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Application->MainForm(), main) << "the main form is not released; it goes with the application";
}

TEST_F(FormClose, AFormMayReleaseItselfFromItsOwnHandler) {
  bool destroyed = false;
  second->OnDestroy = [&](TObject*) { destroyed = true; };
  second->OnClick = [this](TObject*) {
    second->Release();
    second->SetCaption("still usable until the release arrives");
  };
  auto* self = second;
  const win::HWND hwnd = second->Handle();
  screen->Click(win::InputEvent::Button::Left, self->Left() + self->Width() / 2, self->Top() + self->Height() / 2);
  Pump();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(win::IsWindow(hwnd));
  EXPECT_EQ(Application->ComponentCount(), 1);
}

TEST_F(FormClose, OnPaintDrawsOnTheFormsCanvasAfterTheBackground) {
  second->SetBorderStyle(bsNone);
  second->SetBounds(0, 0, 40, 30);
  second->SetColor(clWhite);
  second->OnPaint = [this](TObject*) {
    second->Canvas()->Brush()->SetColor(clRed);
    second->Canvas()->FillRect({5, 5, 10, 10});
  };
  // Starts black, so white at (0, 0) shows that the background was painted. The red rectangle
  // covers pixels 5 to 9, as its right and bottom edges are exclusive, which leaves (10, 10)
  // white.
  win::test::TestCanvas canvas(40, 30, 32, true, win::RGB(0, 0, 0));
  second->PaintTo(canvas.Dc(), 0, 0);
  EXPECT_EQ(canvas.At(0, 0), win::RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(5, 5), win::RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(10, 10), win::RGB(255, 255, 255));
  EXPECT_THROW(second->Canvas()->FillRect({0, 0, 1, 1}), EInvalidOperation) << "no drawing outside painting";
}

}  // namespace
}  // namespace cl::test
