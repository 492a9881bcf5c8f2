#include "platform/controls/OwnerDraw.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace cl::test {
namespace {

class WinControl : public ControlTest {};

// A standard class stand-in whose procedure remembers what reached it.
std::vector<win::UINT> g_standardMessages;
win::LRESULT StandardProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  g_standardMessages.push_back(msg);
  // The default procedure has to follow, because it accepts the creation of the window and stores
  // its text.
  return win::DefWindowProcA(hwnd, msg, wp, lp);
}

class TStandardWrapper : public TWinControl {
  CL_CLASS(TStandardWrapper, TWinControl)
 public:
  explicit TStandardWrapper(TComponent* owner) : TWinControl(owner) { SetBounds(5, 6, 50, 20); }
  std::vector<TMessage> reflected;

 protected:
  // The base fills the parameters first, then the standard class is laid underneath. The window
  // still carries the control's own class name, while messages the control leaves alone end in
  // StandardProc.
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "VespStandardThing");
    params.Style |= 0x0001;  // a style bit of the standard class
  }
  void WndProc(TMessage& message) override {
    // A reflected message is the original number plus CN_BASE, and the range covers the originals
    // below 0x400. Each is recorded and answered with 77, which the test looks for as the parent's
    // own result.
    if (message.Msg >= CN_BASE && message.Msg < CN_BASE + 0x400) {
      reflected.push_back(message);
      message.Result = 77;
      return;
    }
    TWinControl::WndProc(message);
  }
};

// The result is not looked at, so more than one test may call this.
void RegisterStandardThing() {
  win::WNDCLASSA wc;
  wc.lpfnWndProc = StandardProc;
  wc.lpszClassName = "VespStandardThing";
  win::RegisterClassA(&wc);
}

TEST_F(WinControl, HandlesAreMadeOnDemandParentsFirstFromCreateParams) {
  RegisterStandardThing();
  auto form = MakeComponent<TForm>();
  auto* wrapper = NewComponent<TStandardWrapper>(form.get());
  wrapper->SetParent(form.get());
  wrapper->SetCaption("hello");
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_FALSE(wrapper->HandleAllocated());
  // Cleared here so that the later check for a non-empty list speaks of this window's creation
  // alone.
  g_standardMessages.clear();
  // Asking the child for its handle makes the form's window first, as a child window cannot exist
  // without its parent.
  const win::HWND hwnd = wrapper->Handle();
  ASSERT_TRUE(form->HandleAllocated());
  EXPECT_EQ(win::GetParent(hwnd), form->Handle());
  EXPECT_EQ(FindControl(hwnd), wrapper);
  char name[32] = {};
  win::GetClassNameA(hwnd, name, sizeof(name));
  EXPECT_STREQ(name, "TStandardWrapper");
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(hwnd, win::GWL_STYLE));
  EXPECT_EQ(style & (win::WS_CHILD | win::WS_CLIPSIBLINGS | 0x0001), win::WS_CHILD | win::WS_CLIPSIBLINGS | 0x0001);
  win::RECT r;
  win::GetWindowRect(hwnd, &r);
  // A RECT is two points in a row, so both corners are converted from screen to form coordinates
  // in one call. The size 50 x 20 at 5,6 gives the right and bottom edges 55 and 26.
  win::MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<win::POINT*>(&r), 2);
  EXPECT_EQ(r, (win::RECT{5, 6, 55, 26}));
  EXPECT_EQ(wrapper->Caption(), "hello");
  // What the control does not handle goes on to the standard class's procedure.
  EXPECT_FALSE(g_standardMessages.empty());
  g_standardMessages.clear();
  // The control has no handling for this number, so it must arrive below exactly once and with
  // nothing beside it.
  win::SendMessageA(hwnd, win::WM_USER + 3, 0, 0);
  EXPECT_EQ(g_standardMessages, (std::vector<win::UINT>{win::WM_USER + 3}));
}

TEST_F(WinControl, DestroyingTheHandleKeepsTheTextAndTheWindowComesBack) {
  RegisterStandardThing();
  auto form = MakeComponent<TForm>();
  auto* wrapper = NewComponent<TStandardWrapper>(form.get());
  wrapper->SetParent(form.get());
  wrapper->SetCaption("kept");
  const win::HWND first = wrapper->Handle();
  wrapper->DestroyHandle();
  EXPECT_FALSE(wrapper->HandleAllocated());
  EXPECT_FALSE(win::IsWindow(first));
  EXPECT_EQ(FindControl(first), nullptr);
  // No window exists at this point, so the text can only come from the control itself.
  EXPECT_EQ(wrapper->Caption(), "kept");
  const win::HWND second = wrapper->Handle();
  EXPECT_NE(second, first);
  char text[16] = {};
  // Reading through the API shows that the new window received the text, which Caption alone would
  // not prove.
  win::GetWindowTextA(second, text, sizeof(text));
  EXPECT_STREQ(text, "kept");
}

TEST_F(WinControl, AChildWithoutParentWindowCannotMakeItsHandle) {
  auto orphan = MakeComponent<TTestPanel>();
  orphan->SetName("Orphan");
  try {
    orphan->HandleNeeded();
    FAIL() << "a child window needs a parent";
  } catch (const EInvalidOperation& e) {
    EXPECT_STREQ(e.what(), "Control 'Orphan' has no parent window");
  }
  // The failed attempt must leave the control without a handle.
  EXPECT_FALSE(orphan->HandleAllocated());
}

// From its WM_CREATE it makes a bare window of its own class and the window of a child control.
class TCreatingPanel : public TTestPanel {
  CL_CLASS(TCreatingPanel, TTestPanel)
 public:
  using TTestPanel::TTestPanel;
  TTestPanel* child = nullptr;
  win::HWND bare = nullptr;
  TWinControl* namedBefore = nullptr;
  TWinControl* namedAfter = nullptr;

 protected:
  // The inherited handling runs first. By WM_CREATE the panel is already bound to its window, so
  // Handle() can serve as the parent of the bare window without starting a second creation.
  void WndProc(TMessage& message) override {
    TTestPanel::WndProc(message);
    if (message.Msg != win::WM_CREATE) return;
    namedBefore = CreationControl();
    // This window shares the panel's class and is born while the panel is still named as being
    // created, so it could be mistaken for the panel's own window. The test checks that it stays
    // unbound.
    bare =
        win::CreateWindowExA(0, "TCreatingPanel", "", win::WS_CHILD, 0, 0, 5, 5, Handle(), nullptr, nullptr, nullptr);
    // The child's creation nests inside the panel's and names the child for a while. Reading the
    // name again afterwards shows that the panel was put back.
    child->HandleNeeded();
    namedAfter = CreationControl();
  }
};

TEST_F(WinControl, TheControlBeingCreatedIsNamedUntilItsCreationEndsAndBindsOnlyItsOwnWindow) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TCreatingPanel>(form.get());
  // The child must be set and parented before the panel's window is made, because the panel's
  // WM_CREATE handling uses it without a check.
  panel->child = NewComponent<TTestPanel>(form.get());
  panel->child->SetParent(panel);
  panel->SetParent(form.get());
  panel->HandleNeeded();

  EXPECT_EQ(panel->namedBefore, panel);
  EXPECT_EQ(panel->namedAfter, panel) << "named again after the child's creation";
  EXPECT_EQ(CreationControl(), nullptr);
  ASSERT_TRUE(win::IsWindow(panel->bare));
  EXPECT_EQ(FindControl(panel->bare), nullptr);
  EXPECT_NE(panel->Handle(), panel->bare);
  EXPECT_EQ(FindControl(panel->Handle()), panel);
  EXPECT_EQ(FindControl(panel->child->Handle()), panel->child);
  EXPECT_EQ(win::GetParent(panel->child->Handle()), panel->Handle());
}

TEST_F(WinControl, NotificationsOfChildWindowsAreReflectedBackToThem) {
  RegisterStandardThing();
  auto form = MakeShownForm();
  auto* wrapper = NewComponent<TStandardWrapper>(form.get());
  wrapper->SetParent(form.get());
  const win::HWND child = wrapper->Handle();
  // WM_MEASUREITEM carries no window handle, just an identifier in wParam, so the child window
  // needs one by which the parent can find it.
  win::SetWindowLongA(child, win::GWL_ID, 12);
  // Laid out like the header of a WM_NOTIFY message: the sender's window, its identifier and the
  // code.
  struct Header {
    win::HWND from;
    win::UINT_PTR id;
    win::UINT code;
  } header{child, 12, 0xFFFFFDD9};
  win::DRAWITEMSTRUCT draw;
  draw.CtlType = win::ODT_BUTTON;
  draw.CtlID = 12;
  draw.hwndItem = child;
  struct Case {
    win::UINT msg;
    win::WPARAM wp;
    win::LPARAM lp;
  };
  // The child is named in different places: by a handle in lParam, inside the notify header, in
  // hwndItem, or by identifier 12 alone. Values such as 0x1234 and 0x5678 merely have to come
  // through unchanged.
  const Case cases[] = {
      {win::WM_COMMAND, win::MAKEWPARAM(12, 0), reinterpret_cast<win::LPARAM>(child)},
      {win::WM_NOTIFY, 12, reinterpret_cast<win::LPARAM>(&header)},
      {win::WM_CTLCOLOREDIT, 0x1234, reinterpret_cast<win::LPARAM>(child)},
      {win::WM_HSCROLL, 1, reinterpret_cast<win::LPARAM>(child)},
      {win::WM_DRAWITEM, 12, reinterpret_cast<win::LPARAM>(&draw)},
      {win::WM_MEASUREITEM, 12, 0x5678},
  };
  for (const Case& c : cases) {
    wrapper->reflected.clear();
    // The form's answer must be the child's 77, so the result travels back as well as the message
    // going down.
    EXPECT_EQ(win::SendMessageA(form->Handle(), c.msg, c.wp, c.lp), 77) << std::hex << c.msg;
    ASSERT_EQ(wrapper->reflected.size(), 1u) << std::hex << c.msg;
    EXPECT_EQ(wrapper->reflected[0].Msg, CN_BASE + c.msg);
    EXPECT_EQ(wrapper->reflected[0].WParam, c.wp);
    EXPECT_EQ(wrapper->reflected[0].LParam, c.lp);
  }
  // A menu's item (identifier 0) and a window the class library did not make stay with the parent.
  wrapper->reflected.clear();
  win::DRAWITEMSTRUCT menuDraw;
  menuDraw.CtlType = win::ODT_MENU;
  win::SendMessageA(form->Handle(), win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&menuDraw));
  const win::HWND foreign = win::CreateWindowExA(0, "VespStandardThing", "", win::WS_CHILD, 0, 0, 5, 5, form->Handle(),
                                                 nullptr, nullptr, nullptr);
  win::SendMessageA(form->Handle(), win::WM_COMMAND, 0, reinterpret_cast<win::LPARAM>(foreign));
  EXPECT_TRUE(wrapper->reflected.empty());
}

TEST_F(WinControl, ShowingFollowsVisibilityOfTheControlAndItsParents) {
  auto form = MakeComponent<TForm>();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  auto* inner = NewComponent<TTestPanel>(form.get());
  inner->SetParent(panel);
  EXPECT_FALSE(inner->IsShowing());
  EXPECT_FALSE(inner->HandleAllocated()) << "nothing is made before the form shows";
  MessageLog log;
  // The recorder is in place before the form is shown, so the single showing change counted below
  // is the one caused by Show.
  TMessageRecorder recorder(*inner, log);
  form->Show();
  EXPECT_TRUE(inner->IsShowing());
  EXPECT_TRUE(win::IsWindowVisible(inner->Handle()));
  EXPECT_EQ(std::count(log.begin(), log.end(), CM_SHOWINGCHANGED), 1);
  log.clear();
  panel->Hide();
  EXPECT_FALSE(win::IsWindowVisible(inner->Handle()));
  EXPECT_TRUE(inner->Visible()) << "the inner control's own flag stays";
  EXPECT_TRUE(log.empty()) << "the hidden parent takes its children's windows along";
  // Hiding under a hidden parent changes the control's own flag but not whether it is showing,
  // hence a visible change and no showing change.
  inner->Hide();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), CM_VISIBLECHANGED);
  EXPECT_EQ(std::count(log.begin(), log.end(), CM_SHOWINGCHANGED), 0) << "no showing change under a hidden parent";
  log.clear();
  // The inner control is turned on while its parent is still hidden, and its window must come into
  // view together with the parent.
  inner->Show();
  panel->Show();
  EXPECT_TRUE(win::IsWindowVisible(inner->Handle()));
}

TEST_F(WinControl, EnabledColorAndFontReachTheWindowAndFollowingChildren) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  auto* follower = NewComponent<TTestPanel>(form.get());
  follower->SetParent(panel);
  auto* own = NewComponent<TTestPanel>(form.get());
  own->SetParent(panel);
  follower->SetParentColor(true);
  own->SetColor(clWhite);
  // Giving the font a name of its own ends the following, so the parent's later height of -20 must
  // not replace the -11 here.
  own->Font()->SetName("Own");
  MessageLog log;
  TMessageRecorder recorder(*follower, log);

  panel->SetColor(clRed);
  panel->Font()->SetHeight(-20);
  EXPECT_EQ(follower->Color(), clRed);
  EXPECT_TRUE(follower->ParentColor());
  EXPECT_EQ(follower->Font()->Height(), -20);
  EXPECT_TRUE(follower->ParentFont());
  EXPECT_EQ(own->Color(), clWhite);
  EXPECT_EQ(own->Font()->Height(), -11);
  EXPECT_EQ(panel->Brush()->Color(), clRed);
  EXPECT_NE(std::find(log.begin(), log.end(), CM_COLORCHANGED), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), CM_FONTCHANGED), log.end());

  log.clear();
  follower->SetEnabled(false);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), CM_ENABLEDCHANGED);
  EXPECT_NE(std::find(log.begin(), log.end(), win::WM_ENABLE), log.end()) << "the window heard of it too";
  EXPECT_FALSE(win::IsWindowEnabled(follower->Handle()));
  follower->SetColor(clBlue);
  EXPECT_FALSE(follower->ParentColor()) << "a colour of its own stops following";
}

TEST_F(WinControl, BoundsGoToTheWindowAndComeBackFromIt) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 20, 30, 40);
  win::RECT r;
  win::GetWindowRect(panel->Handle(), &r);
  EXPECT_EQ(r, (win::RECT{110, 120, 140, 160}));
  // The window is moved without telling the control, which has to learn of it from the window's
  // messages. Width 3 and height 4 at 1,2 give the rectangle 1,2,4,6.
  win::MoveWindow(panel->Handle(), 1, 2, 3, 4, win::TRUE);
  EXPECT_EQ(panel->BoundsRect(), (TRect{1, 2, 4, 6}));
  // The form's corner 100,100, the panel's place 1,2 and the point 5,5 add up to 106,107.
  EXPECT_EQ(panel->ClientToScreen({5, 5}), (TPoint{106, 107}));
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(panel);
  shape->SetBounds(2, 1, 5, 5);
  // A graphic control has no window, so its place is added to its parent's: 100 + 1 + 2 across and
  // 100 + 2 + 1 down.
  EXPECT_EQ(shape->ClientToScreen({0, 0}), (TPoint{103, 103}));
  EXPECT_EQ(shape->ScreenToClient({103, 103}), (TPoint{0, 0}));
}

// A window method in front of the control's, as a skin hooks a form, sees the new size once the
// control has taken its WM_SIZE.
TEST_F(WinControl, TheControlHasItsNewSizeWhenItTakesWmSize) {
  auto form = MakeShownForm();
  int widthAfterSize = 0;
  const TWndMethod saved = form->WindowProc();
  form->SetWindowProc([&](TMessage& m) {
    // The width is read after the saved procedure returns. It would still be the old one if the
    // control took its size at some later point.
    saved(m);
    if (m.Msg == win::WM_SIZE) widthAfterSize = form->Width();
  });
  win::MoveWindow(form->Handle(), 100, 100, 260, 180, win::TRUE);
  EXPECT_EQ(widthAfterSize, 260);
  // The hook refers to locals that are destroyed before the form, so it must be gone before the
  // test ends.
  form->SetWindowProc(saved);
}

TEST_F(WinControl, AlignedChildrenShareTheClientArea) {
  auto form = MakeShownForm(0, 0, 200, 100);
  struct Case {
    TAlign align;
    TRect bounds;  // as designed
    TRect placed;
  };
  // The client area is 200 x 100. The two top panels take 10 and 15 rows and the bottom one 20,
  // leaving rows 25 to 80. Left and right take 30 and 40 columns of that, and the client panel
  // gets columns 30 to 160.
  const Case cases[] = {
      {alTop, {0, 0, 10, 10}, {0, 0, 200, 10}},      {alTop, {0, 50, 10, 65}, {0, 10, 200, 25}},
      {alBottom, {0, 0, 10, 20}, {0, 80, 200, 100}}, {alLeft, {0, 0, 30, 10}, {0, 25, 30, 80}},
      {alRight, {0, 0, 40, 10}, {160, 25, 200, 80}}, {alClient, {0, 0, 1, 1}, {30, 25, 160, 80}},
  };
  std::vector<TTestPanel*> panels;
  for (const Case& c : cases) {
    auto* panel = NewComponent<TTestPanel>(form.get());
    panel->SetBoundsRect(c.bounds);
    panel->SetAlign(c.align);
    panel->SetParent(form.get());
    panels.push_back(panel);
  }
  for (std::size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i]->BoundsRect(), cases[i].placed) << i;
  panels[0]->Hide();
  EXPECT_EQ(panels[1]->BoundsRect(), (TRect{0, 0, 200, 15})) << "a hidden control gives its room back";
}

TEST_F(WinControl, AnchoredChildrenKeepTheirDistanceToTheParentsSides) {
  auto form = MakeComponent<TForm>();
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 200, 100);
  struct Case {
    TAnchors anchors;
    TRect placed;  // after the parent grows by 50 x 20
  };
  // Each child starts at 10,10 with size 30 x 20. A right anchor alone moves it by 50, to 60; left
  // and right together widen it from 30 to 80. The bottom anchor does the same downwards with 20.
  const Case cases[] = {
      {akLeft | akTop, {10, 10, 40, 30}},           {akRight | akTop, {60, 10, 90, 30}},
      {akLeft | akRight | akTop, {10, 10, 90, 30}}, {akLeft | akTop | akBottom, {10, 10, 40, 50}},
      {akRight | akBottom, {60, 30, 90, 50}},
  };
  std::vector<TControl*> children;
  for (const Case& c : cases) {
    // Panels and shapes take turns, so anchoring is tried on children with and without a window.
    TControl* child = children.size() % 2 ? static_cast<TControl*>(NewComponent<TTestShape>(form.get()))
                                          : NewComponent<TTestPanel>(form.get());
    child->SetBounds(10, 10, 30, 20);
    child->SetAnchors(c.anchors);
    child->SetParent(form.get());
    children.push_back(child);
  }
  form->Show();
  form->SetBounds(0, 0, 250, 120);
  for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->BoundsRect(), cases[i].placed) << i;
  // Shrinking to the old size must undo the stretch exactly, with no drift left over.
  form->SetBounds(0, 0, 200, 100);
  EXPECT_EQ(children[2]->BoundsRect(), (TRect{10, 10, 40, 30})) << "and back";
}

TEST_F(WinControl, ControlsListGraphicChildrenFirstAndTabOrderIsItsOwnList) {
  auto form = MakeComponent<TForm>();
  auto* a = NewComponent<TTestPanel>(form.get());
  auto* shape = NewComponent<TTestShape>(form.get());
  auto* b = NewComponent<TTestPanel>(form.get());
  for (TControl* c : std::initializer_list<TControl*>{a, shape, b}) c->SetParent(form.get());
  ASSERT_EQ(form->ControlCount(), 3);
  // The shape joined second but is listed first; the windowed children follow in the order they
  // joined.
  EXPECT_EQ(form->Controls(0), shape);
  EXPECT_EQ(form->Controls(1), a);
  EXPECT_EQ(form->Controls(2), b);
  EXPECT_THROW(form->Controls(3), EListError);
  // The graphic control takes no number in the tab order, so a is 0 and b is 1. Moving b to 0
  // pushes a to 1.
  EXPECT_EQ(b->TabOrder(), 1);
  b->SetTabOrder(0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(form->Controls(1), a) << "tab order leaves the control list alone";
  shape->SetParent(nullptr);
  EXPECT_EQ(form->ControlCount(), 2);
  shape->SetParent(a);
  EXPECT_EQ(a->Controls(0), shape);
}

TEST_F(WinControl, TheParentHearsOfChildrenJoiningAndLeaving) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  std::vector<String> log;
  form->SetWindowProc([&, saved = form->WindowProc()](TMessage& message) {
    if (message.Msg == CM_CONTROLLISTCHANGE || message.Msg == CM_CONTROLCHANGE) {
      // Membership is asked for while the message is still on its way. This shows that the list
      // message comes before a child is added and after it is removed, with the change message on
      // the inner side of both.
      const bool listed = form->ContainsControl(reinterpret_cast<TControl*>(message.WParam));
      log.push_back(String(message.Msg == CM_CONTROLLISTCHANGE ? "list" : "change") +
                    (message.LParam ? " in" : " out") + (listed ? " (listed)" : ""));
    }
    saved(message);
  });
  panel->SetParent(form.get());
  panel->SetParent(nullptr);
  EXPECT_EQ(log, (std::vector<String>{"list in", "change in (listed)", "change out (listed)", "list out"}));
}

TEST_F(WinControl, FreeingAParentFreesTheChildrenItsOwnerHolds) {
  auto form = MakeComponent<TForm>();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  auto* owned = NewComponent<TTestShape>(form.get());
  owned->SetParent(panel);
  auto loose = MakeComponent<TTestShape>();
  loose->SetParent(panel);
  // The panel and the owned shape are both gone after this, so only the form and the loose shape
  // may still be touched.
  form->RemoveComponent(panel);  // frees the panel
  EXPECT_EQ(form->ComponentCount(), 0) << "the owned child went with its parent";
  EXPECT_EQ(loose->Parent(), nullptr) << "a child nobody owns is only let go";
}

TEST_F(WinControl, PaintToDrawsTheControlItsGraphicChildrenAndItsWindowedChildren) {
  auto form = MakeShownForm(0, 0, 60, 40);
  form->SetColor(clWhite);
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(form.get());
  shape->SetBounds(5, 5, 10, 10);
  shape->SetColor(clRed);
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(30, 10, 20, 20);
  panel->SetColor(clBlue);
  win::test::TestCanvas canvas(80, 60, 32, true, win::RGB(0, 255, 0));
  // The offset 10,10 shifts everything: the 60 x 40 form covers 10,10 to 69,49, the shape 15,15 to
  // 24,24 and the panel 40,20 to 59,39. The points below sit on these edges, and green marks what
  // was left unpainted.
  form->PaintTo(canvas.Dc(), 10, 10);
  EXPECT_EQ(canvas.At(5, 5), win::RGB(0, 255, 0)) << "outside the control nothing is painted";
  EXPECT_EQ(canvas.At(12, 12), win::RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(15, 15), win::RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(24, 24), win::RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(25, 25), win::RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(40, 20), win::RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(69, 49), win::RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(70, 50), win::RGB(0, 255, 0));
}

TEST_F(WinControl, AGraphicControlIsPaintedByItsParentInItsOwnPlace) {
  auto form = MakeShownForm(0, 0, 60, 40);
  form->SetColor(clWhite);
  Pump();
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(form.get());
  shape->SetBounds(10, 5, 8, 6);
  shape->SetColor(clRed);
  // Clears what is already waiting to be painted, so the update rectangle comes from the shape
  // alone: 10 + 8 = 18 and 5 + 6 = 11.
  win::ValidateRect(form->Handle(), nullptr);
  shape->Invalidate();
  win::RECT update;
  ASSERT_TRUE(win::GetUpdateRect(form->Handle(), &update, win::FALSE));
  EXPECT_EQ(update, (win::RECT{10, 5, 18, 11})) << "only the control's place is invalid";

  win::test::TestCanvas canvas(60, 40, 32, true, win::RGB(0, 255, 0));
  // With a DC in wParam the form paints onto the test canvas instead of its window. The queue is
  // not pumped after the shape is made, so this is its first paint.
  win::SendMessageA(form->Handle(), win::WM_PAINT, reinterpret_cast<win::WPARAM>(canvas.Dc()), 0);
  EXPECT_EQ(shape->paints, 1);
  EXPECT_EQ(canvas.At(10, 5), win::RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(17, 10), win::RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(18, 10), win::RGB(0, 255, 0)) << "the control paints within its bounds only";
  shape->Hide();
  win::SendMessageA(form->Handle(), win::WM_PAINT, reinterpret_cast<win::WPARAM>(canvas.Dc()), 0);
  EXPECT_EQ(shape->paints, 1) << "a hidden graphic control is not painted";
}

TEST_F(WinControl, AFocusedControlThatHidesLosesTheFocusToItsFormWhileStillShown) {
  TOwned<TForm> form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetFocus();
  ASSERT_EQ(win::GetFocus(), panel->Handle());
  bool visibleAtKillFocus = false;
  int killFocus = 0;
  const TWndMethod saved = panel->WindowProc();
  panel->SetWindowProc([&](TMessage& m) {
    if (m.Msg == win::WM_KILLFOCUS) {
      ++killFocus;
      // Sampled inside the message because the order matters: the focus has to move on before the
      // window is hidden.
      visibleAtKillFocus = win::IsWindowVisible(panel->Handle());
    }
    saved(m);
  });
  panel->SetVisible(false);
  EXPECT_EQ(killFocus, 1);
  EXPECT_TRUE(visibleAtKillFocus);
  EXPECT_EQ(win::GetFocus(), form->Handle());
  EXPECT_FALSE(win::IsWindowVisible(panel->Handle()));
  // The hook uses locals that end before the form does, so the old procedure goes back first.
  panel->SetWindowProc(saved);
}

TEST_F(WinControl, ALaterControlLiesAboveAnEarlierOneWhenEverTheirWindowsAreMade) {
  TOwned<TForm> form = MakeShownForm();
  auto* first = NewComponent<TTestPanel>(form.get());
  auto* hidden = NewComponent<TTestPanel>(form.get());
  auto* last = NewComponent<TTestPanel>(form.get());
  hidden->SetVisible(false);
  for (TTestPanel* panel : {first, hidden, last}) panel->SetParent(form.get());
  first->HandleNeeded();
  last->HandleNeeded();
  ASSERT_FALSE(hidden->HandleAllocated());
  hidden->SetVisible(true);  // its window is made last
  std::vector<win::HWND> topDown;
  // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list runs from top
  // to bottom.
  for (win::HWND w = win::GetWindow(form->Handle(), win::GW_CHILD); w; w = win::GetWindow(w, win::GW_HWNDNEXT))
    topDown.push_back(w);
  // The order is the reverse of joining. The window made last must be slipped in between the other
  // two, not left at either end.
  EXPECT_EQ(topDown, (std::vector<win::HWND>{last->Handle(), hidden->Handle(), first->Handle()}));
}

}  // namespace
}  // namespace cl::test
