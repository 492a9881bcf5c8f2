#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/menus/MainMenu.h"
#include "platform/window/WindowLong.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/BorderDrag.h"
#include "skin/forms/DragFrameWindow.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sMDIForm.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "tests/skin/adapters/MessageTable.h"
#include "tests/skin/forms/ProviderFixture.h"
#include "tests/support/ProjectSkins.h"
#include "tests/support/SurfacePixel.h"

namespace skin::test {
namespace {

// What a window was sent, as "name wParam" for the messages a test follows.
class Sent {
 public:
  explicit Sent(win::HWND Wnd) : m_log(Wnd) {}
  // The followed messages noted since the last call, and the log emptied.
  std::vector<win::UINT> Take() {
    std::vector<win::UINT> followed;
    for (win::UINT msg : m_log.Log)
      if (msg == win::WM_NCPAINT || msg == win::WM_SETREDRAW || msg == win::WM_ERASEBKGND) followed.push_back(msg);
    m_log.Log.clear();
    return followed;
  }

 private:
  ProcLog m_log;
};

std::vector<win::UINT> Followed(const std::vector<win::UINT>& Log, win::UINT Msg) {
  std::vector<win::UINT> found;
  std::copy_if(Log.begin(), Log.end(), std::back_inserter(found), [Msg](win::UINT m) { return m == Msg; });
  return found;
}

// A Pulsar-skinned MDI form with a menu bar (File, Window) and skinned children made as a program
// makes them, each with a provider of its own.
class MDIProvider : public ProviderTest {
 protected:
  void SetUp() override {
    ProviderTest::SetUp();
    form = cl::NewComponent<TSkinnedTestForm>(cl::Application);
    form->SetFormStyle(cl::fsMDIForm);
    form->SetBorderStyle(cl::bsSizeable);
    form->SetBorderIcons(cl::biSystemMenu | cl::biMinimize | cl::biMaximize);
    form->SetBounds(40, 40, 520, 380);
    auto* menu = cl::NewComponent<cl::TMainMenu>(form);
    for (const char* caption : {"&File", "&Window"}) {
      auto* item = cl::NewComponent<cl::TMenuItem>(form);
      item->SetCaption(caption);
      menu->Items()->Add(item);
    }
    menu->AttachTo(form);
    form->Show();
    Pump();
    provider = form->Provider;
  }

  cl::TForm* NewChild(const std::string& caption,
                      cl::TBorderIcons icons = cl::biSystemMenu | cl::biMinimize | cl::biMaximize) {
    cl::TForm* child = nullptr;
    cl::Application->CreateForm(child);
    child->SetCaption(caption);
    child->SetBorderIcons(icons);
    child->SetBounds(0, 0, 160, 120);
    cl::NewComponent<TsSkinProvider>(child);
    child->OnClose = [](cl::TObject*, cl::TCloseAction& action) { action = cl::caFree; };
    child->SetFormStyle(cl::fsMDIChild);
    Pump();
    return child;
  }

  static TsSkinProvider* ProviderOf(cl::TCustomForm* Form) {
    return reinterpret_cast<TsSkinProvider*>(
        win::SendMessageA(Form->Handle(), SM_ALPHACMD, Command(CmdGetProvider), 0));
  }

  void SysCommand(cl::TCustomForm* Form, win::WPARAM Command) {
    win::SendMessageA(Form->Handle(), win::WM_SYSCOMMAND, Command, 0);
    Pump();
  }

  // A window point of the form, where the mouse presses and lets go.
  void Click(win::POINT window) {
    Press(window);
    Release(window);
  }

  win::COLORREF CachePixel(win::POINT p) const {
    return win::GetPixel(provider->SkinData()->CacheBitmap->Canvas()->Handle(), p.x, p.y);
  }

  TsSkinProvider* provider = nullptr;
};

TEST_F(MDIProvider, TheSkinnedMDIFormKeepsItsClientSkinnedAndIsTheMDIProvider) {
  ASSERT_TRUE(provider->MDIForm());
  EXPECT_EQ(MDISkinProvider(), provider);
  EXPECT_TRUE(provider->MDIForm()->ClientAdapter);
  // Without a child there is nothing on the menu line but the form's own items.
  EXPECT_FALSE(provider->MDIButtonsShown());
  EXPECT_EQ(provider->MDICloseButton().State, -1);
}

TEST_F(MDIProvider, AMaximizedChildsButtonsStandAtTheMenuLinesRightEndAndAct) {
  NewChild("A");
  cl::TForm* b = NewChild("B");
  SysCommand(b, win::SC_MAXIMIZE);
  ASSERT_EQ(b->WindowState(), cl::wsMaximized);
  ASSERT_TRUE(provider->MDIButtonsShown());
  EXPECT_EQ(LastActiveProvider(), ProviderOf(b));
  form->Repaint();
  Pump();

  // From right to left close, restore and minimise, one image wide each with one pixel between them,
  // in the menu row below the caption.
  const win::SIZE size = provider->MDIButtonSize();
  const win::RECT close = provider->MDICloseButton().Rect, restore = provider->MDIMaxButton().Rect,
                  minimise = provider->MDIMinButton().Rect;
  EXPECT_EQ(close.right, form->Width() - provider->SysBorderWidth() - 1);
  EXPECT_EQ(restore.right + 1, close.left);
  EXPECT_EQ(minimise.right + 1, restore.left);
  for (const win::RECT& r : {close, restore, minimise}) {
    EXPECT_EQ(r.right - r.left, size.cx);
    EXPECT_EQ(r.bottom - r.top, size.cy);
    EXPECT_GE(r.top, provider->CaptionHeight());
    EXPECT_LE(r.bottom, provider->NonClientTopHeight());
  }
  // They are painted over the menu line: the close image differs from the line left of the buttons.
  const int y = (close.top + close.bottom) / 2;
  EXPECT_NE(CachePixel(Centre(close)), CachePixel({minimise.left - 4, y}));

  // The real mouse: over restore it is hot, a click there restores the child and the buttons go.
  MoveMouse(Centre(restore));
  EXPECT_EQ(HitTest(Centre(restore).x, Centre(restore).y), HTCHILDRESTORE);
  EXPECT_EQ(provider->MDIMaxButton().State, 1);
  Click(Centre(restore));
  EXPECT_EQ(b->WindowState(), cl::wsNormal);
  EXPECT_FALSE(provider->MDIButtonsShown());
  form->Repaint();
  Pump();
  EXPECT_EQ(provider->MDIMaxButton().State, -1);
  EXPECT_NE(HitTest(Centre(restore).x, Centre(restore).y), HTCHILDRESTORE);

  // Maximized again, a click on close closes the child.
  SysCommand(b, win::SC_MAXIMIZE);
  form->Repaint();
  Pump();
  ASSERT_TRUE(provider->MDIButtonsShown());
  const int before = form->MDIChildCount();
  Click(Centre(provider->MDICloseButton().Rect));
  EXPECT_EQ(form->MDIChildCount(), before - 1);
}

TEST_F(MDIProvider, AChildsOwnMaximizeButtonPutsItsButtonsOnTheMenuLine) {
  cl::TForm* child = NewChild("A");
  child->Repaint();
  Pump();
  const TsCaptionButton& max = ProviderOf(child)->MaxButton();
  ASSERT_GE(max.State, 0);
  win::RECT place{};
  win::GetWindowRect(child->Handle(), &place);
  const win::POINT at{place.left + Centre(max.Rect).x, place.top + Centre(max.Rect).y};
  clock.Advance(1000);
  screen->MoveMouse(at.x, at.y);
  Pump();
  screen->Press(win::InputEvent::Button::Left, at.x, at.y);
  Pump();
  screen->Release(win::InputEvent::Button::Left, at.x, at.y);
  Pump();
  EXPECT_EQ(child->WindowState(), cl::wsMaximized);
  EXPECT_EQ(LastActiveProvider(), ProviderOf(child));
  EXPECT_TRUE(provider->MDIButtonsShown());
}

TEST_F(MDIProvider, TheMenuLineDrawsTheMergedChildsItemsBesideTheMaximizedChildsIcon) {
  form->Menu()->Items()->Items(1)->SetGroupIndex(9);  // Window stays last
  cl::TForm* child = NewChild("Document");
  auto* childMenu = cl::NewComponent<cl::TMainMenu>(child);
  auto* edit = cl::NewComponent<cl::TMenuItem>(child);
  edit->SetCaption("&Edit");
  edit->SetGroupIndex(1);
  childMenu->Items()->Add(edit);
  childMenu->AttachTo(child);
  // A menu given after the skin: a refresh hands it to the skin's menus.
  win::SendMessageA(child->Handle(), SM_ALPHACMD, Command(CmdRefresh),
                    reinterpret_cast<win::LPARAM>(provider->SkinData()->SkinManager()));
  // The child's menu is merged at its next activation.
  NewChild("Other");
  win::SendMessageA(form->ClientHandle(), win::WM_MDIACTIVATE, reinterpret_cast<win::WPARAM>(child->Handle()), 0);
  SysCommand(child, win::SC_MAXIMIZE);
  form->Repaint();
  Pump();
  ASSERT_TRUE(provider->MDIChildMaximized());
  std::vector<std::string> captions;
  std::vector<win::UINT> places;
  for (const auto& i : provider->MenuLineItems()) {
    captions.push_back(i.Item->Caption());
    places.push_back(i.Position);
  }
  // The child's icon holds the bar's first place.
  EXPECT_EQ(captions, (std::vector<std::string>{"&File", "&Edit", "&Window"}));
  EXPECT_EQ(places, (std::vector<win::UINT>{1, 2, 3}));
  // The child's item is drawn on the MDI form's menu line like the form's own.
  const win::RECT r = provider->MenuLineItems()[1].Rect;
  std::vector<win::COLORREF> pixels;
  for (int x = r.left; x < r.right; ++x) pixels.push_back(CachePixel({x, (r.top + r.bottom) / 2}));
  EXPECT_NE(std::count(pixels.begin(), pixels.end(), pixels.front()), static_cast<long>(pixels.size()));
}

TEST_F(MDIProvider, AChildWithoutSystemMenuPutsNoButtonsOnTheMenuLine) {
  cl::TForm* child = NewChild("Bare", cl::biMinimize | cl::biMaximize);
  SysCommand(child, win::SC_MAXIMIZE);
  ASSERT_EQ(child->WindowState(), cl::wsMaximized);
  EXPECT_FALSE(provider->MDIButtonsShown());
  form->Repaint();
  Pump();
  EXPECT_EQ(provider->MDICloseButton().State, -1);
}

TEST_F(MDIProvider, ARestoreWhileAChildIsMadeMaximizedIsDropped) {
  cl::TForm* child = NewChild("A");
  SysCommand(child, win::SC_MAXIMIZE);
  SetMDIChildMaxAtCreate(true);
  SysCommand(child, win::SC_RESTORE);
  EXPECT_EQ(child->WindowState(), cl::wsMaximized);
  SetMDIChildMaxAtCreate(false);
  EXPECT_FALSE(provider->SkinData()->UpdatingFlag()) << "the dropped command let the MDI form paint again";
  SysCommand(child, win::SC_RESTORE);
  EXPECT_EQ(child->WindowState(), cl::wsNormal);
}

// What the MDI form's window and its client window are sent while its children change, in the order
// the provider's MDI support sends it.
TEST_F(MDIProvider, TheChildrensChangesReachTheMDIFormAsTheirRepaints) {
  cl::TForm* a = NewChild("A");
  cl::TForm* b = NewChild("B");
  // The frame's repaint comes as a message to its window, the held drawing through its own method.
  Sent frame(form->Handle());
  using Log = std::vector<win::UINT>;
  struct Row {
    const char* what;
    std::function<void()> action;
    bool framePainted;  // the MDI form's frame and menu line painted again
    bool drawingHeld;   // the MDI form's drawing held around the change
  };
  const Row rows[] = {
      // Activating a normal child: the menu line shows its menu now.
      {"activate",
       [&] {
         win::SendMessageA(form->ClientHandle(), win::WM_MDIACTIVATE, reinterpret_cast<win::WPARAM>(a->Handle()), 0);
       },
       true, false},
      // Maximizing: the child and the MDI form are held while it grows, then painted.
      {"maximize", [&] { SysCommand(a, win::SC_MAXIMIZE); }, true, true},
      // Restoring likewise.
      {"restore", [&] { SysCommand(a, win::SC_RESTORE); }, true, true},
      // Minimizing a normal child repaints the MDI form, which no longer shows it.
      {"minimize", [&] { SysCommand(b, win::SC_MINIMIZE); }, true, false},
      // The MDI form itself maximized: its frame is painted anew.
      {"frame maximize", [&] { SysCommand(form, win::SC_MAXIMIZE); }, true, false},
  };
  for (const Row& row : rows) {
    frame.Take();
    form->ownMessages.clear();
    row.action();
    Pump();
    EXPECT_EQ(Saw(frame.Take(), win::WM_NCPAINT), row.framePainted) << row.what;
    const Log held = Followed(form->ownMessages, win::WM_SETREDRAW);
    // Held and let go again, never left held.
    EXPECT_EQ(held.size(), row.drawingHeld ? 2u : 0u) << row.what;
  }
}

TEST_F(MDIProvider, AMaximizedChildDestroyedLeavesTheMenuLineAndTheClientIsRepainted) {
  cl::TForm* only = NewChild("Only");
  SysCommand(only, win::SC_MAXIMIZE);
  ASSERT_TRUE(provider->MDIButtonsShown());
  Sent frame(form->Handle());
  Sent client(form->ClientHandle());
  cl::Application->RemoveComponent(only);
  Pump();
  EXPECT_EQ(form->ActiveMDIChild(), nullptr);
  EXPECT_TRUE(Saw(frame.Take(), win::WM_NCPAINT));
  // With no child left the client shows its background again.
  EXPECT_TRUE(Saw(client.Take(), win::WM_ERASEBKGND));
  EXPECT_FALSE(provider->MDIButtonsShown());
  form->Repaint();
  Pump();
  EXPECT_EQ(provider->MDICloseButton().State, -1);
}

TEST_F(MDIProvider, RemovingTheSkinWithChildrenUpGivesTheClientItsOwnLookAndApplyingItSkinsItAgain) {
  cl::TForm* a = NewChild("A");
  NewChild("B");
  const win::HWND client = form->ClientHandle();
  const auto skinnedProc = win::GetWindowLongPtrA(client, win::GWL_WNDPROC);
  Sent clientLog(client);
  form->Manager->SetActive(false);
  Pump();
  EXPECT_EQ(provider->MDIForm(), nullptr);
  EXPECT_NE(win::GetWindowLongPtrA(client, win::GWL_WNDPROC), skinnedProc);
  EXPECT_TRUE(Saw(clientLog.Take(), win::WM_ERASEBKGND));
  EXPECT_EQ(form->MDIChildCount(), 2);
  EXPECT_FALSE(IsSkinned(ProviderOf(a)->SkinData(), true));

  form->Manager->SetActive(true);
  Pump();
  ASSERT_TRUE(provider->MDIForm());
  EXPECT_TRUE(provider->MDIForm()->ClientAdapter);
  EXPECT_TRUE(IsSkinned(ProviderOf(a)->SkinData(), true));
}

TEST_F(MDIProvider, ARefreshWithAMaximizedChildPaintsTheFrameAndTheChildOnly) {
  cl::TForm* child = NewChild("A");
  SysCommand(child, win::SC_MAXIMIZE);
  form->Repaint();
  Pump();
  win::RECT update{};
  ASSERT_FALSE(win::GetUpdateRect(child->Handle(), &update, win::FALSE));
  Sent frame(form->Handle());
  Sent client(form->ClientHandle());
  win::SendMessageA(form->Handle(), SM_ALPHACMD, Command(CmdRefresh),
                    reinterpret_cast<win::LPARAM>(provider->SkinData()->SkinManager()));
  EXPECT_TRUE(Saw(frame.Take(), win::WM_NCPAINT));
  EXPECT_TRUE(win::GetUpdateRect(child->Handle(), &update, win::FALSE));
  // The client lies wholly under the child: it is not painted.
  EXPECT_EQ(client.Take(), std::vector<win::UINT>{});
  Pump();
}

TEST_F(ProviderTest, TheHookTakesOverAnMDIFormWithItsChildren) {
  ShowForm();  // the skinned form whose manager skins the rest
  cl::TForm* mdi = nullptr;
  cl::Application->CreateForm(mdi);
  mdi->SetFormStyle(cl::fsMDIForm);
  mdi->Show();
  std::vector<cl::TForm*> children;
  for (int i = 0; i < 2; ++i) {
    cl::TForm* child = nullptr;
    cl::Application->CreateForm(child);
    child->SetFormStyle(cl::fsMDIChild);
    children.push_back(child);
  }
  Pump();
  ASSERT_FALSE(WindowAnswersOne(children[0]->Handle(), CmdIsHandled));
  ASSERT_TRUE(AttachProviderToWindow(mdi->Handle()));
  for (cl::TForm* child : children) EXPECT_TRUE(WindowAnswersOne(child->Handle(), CmdIsHandled));
  // A child made afterwards is taken over when the MDI form is shown again.
  cl::TForm* late = nullptr;
  cl::Application->CreateForm(late);
  late->SetFormStyle(cl::fsMDIChild);
  mdi->Hide();
  mdi->Show();
  Pump();
  EXPECT_TRUE(WindowAnswersOne(late->Handle(), CmdIsHandled));
}

TEST_F(MDIProvider, AChildsBorderDragShowsItsFrameWhereTheChildIsOnTheScreen) {
  cl::TForm* child = NewChild("A");
  child->SetBounds(30, 20, 200, 150);
  ProviderOf(child)->SetResizeMode(rmBorder);
  Pump();
  win::RECT before{};
  win::GetWindowRect(child->Handle(), &before);
  // A press on the child's right edge, the mouse 25 pixels to the right.
  const win::POINT start{before.right - 2, (before.top + before.bottom) / 2};
  clock.Advance(1000);
  screen->Press(win::InputEvent::Button::Left, start.x, start.y);
  Pump();
  screen->MoveMouse(start.x + 25, start.y);
  Pump();
  const TDragFrameWindow* frame = BorderDrag().Frame.get();
  ASSERT_TRUE(frame && frame->Window());
  win::RECT shown{};
  win::GetWindowRect(frame->Window()->Handle(), &shown);
  EXPECT_EQ(shown, (win::RECT{before.left, before.top, before.right + 25, before.bottom}));
  screen->Release(win::InputEvent::Button::Left, start.x + 25, start.y);
  Pump();
  win::RECT after{};
  win::GetWindowRect(child->Handle(), &after);
  EXPECT_EQ(after, shown);
}

// The window named "acMDIIcons" among the application's components, nil without one.
cl::TForm* MenuLoopStrip() {
  for (int i = 0; i < cl::Application->ComponentCount(); ++i)
    if (cl::Application->Components(i)->Name() == "acMDIIcons")
      return dynamic_cast<cl::TForm*>(cl::Application->Components(i));
  return nullptr;
}

TEST_F(MDIProvider, WhileTheMenuIsOpenWithAMaximizedChildAStripShowsTheMenuLinesRightEnd) {
  cl::TForm* child = NewChild("A");
  // Without a maximized child the menu opens as it is.
  win::SendMessageA(form->Handle(), win::WM_ENTERMENULOOP, 0, 0);
  EXPECT_EQ(MenuLoopStrip(), nullptr);
  EXPECT_FALSE(provider->InMenuLoop());
  win::SendMessageA(form->Handle(), win::WM_EXITMENULOOP, 0, 0);

  SysCommand(child, win::SC_MAXIMIZE);
  form->Repaint();
  Pump();
  win::SendMessageA(form->Handle(), win::WM_ENTERMENULOOP, 0, 0);
  Pump();
  EXPECT_TRUE(provider->InMenuLoop());
  cl::TForm* strip = MenuLoopStrip();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(strip->Handle()));
  win::RECT place{};
  win::GetWindowRect(strip->Handle(), &place);
  EXPECT_EQ(place.right, form->Left() + form->Width());
  EXPECT_EQ(place.right - place.left, 60);
  EXPECT_EQ(place.top, form->Top() + provider->CaptionHeight());
  // It shows the cached menu line: the close button of the child among it.
  const win::RECT close = provider->MDICloseButton().Rect;
  const win::POINT inStrip{Centre(close).x - (form->Width() - 60), Centre(close).y - provider->CaptionHeight()};
  EXPECT_EQ(vesp::test::SurfacePixel(*screen->GetSurface(strip->Handle()), inStrip.x, inStrip.y),
            CachePixel(Centre(close)));
  win::SendMessageA(form->Handle(), win::WM_EXITMENULOOP, 0, 0);
  Pump();
  EXPECT_EQ(MenuLoopStrip(), nullptr);
  EXPECT_FALSE(provider->InMenuLoop());
}

// The MDI form's own look on every skin: the skin's MDI area behind the client, the maximized child's
// icon and buttons on the menu line.
class MDIOnEverySkin : public MDIProvider, public ::testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  void SetUp() override {
    ProviderTest::SetUp();
    form = cl::NewComponent<TSkinnedTestForm>(cl::Application);
    form->Manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
    form->Manager->SetSkinName(GetParam().Name);
    form->SetFormStyle(cl::fsMDIForm);
    form->SetBorderStyle(cl::bsSizeable);
    form->SetBounds(40, 40, 520, 380);
    auto* menu = cl::NewComponent<cl::TMainMenu>(form);
    auto* item = cl::NewComponent<cl::TMenuItem>(form);
    item->SetCaption("&File");
    menu->Items()->Add(item);
    menu->AttachTo(form);
    form->Show();
    Pump();
    provider = form->Provider;
  }
  // The cache's pixels in R, row by row.
  std::vector<win::COLORREF> Pixels(const win::RECT& R) const {
    std::vector<win::COLORREF> found;
    for (int y = R.top; y < R.bottom; ++y)
      for (int x = R.left; x < R.right; ++x) found.push_back(CachePixel({x, y}));
    return found;
  }

 private:
  vesp::test::ScopedSkinFolder m_skins;
};

TEST_P(MDIOnEverySkin, TheMDIAreaLiesBehindTheClientAndTheMaximizedChildShowsOnTheMenuLine) {
  const TsLoadedSkin* skin = provider->SkinData()->Skin();
  const int area = skin->FindSectionIndex("MDIAREA");
  ASSERT_GE(area, 0);
  win::RECT outer{}, client{};
  win::GetWindowRect(form->Handle(), &outer);
  win::GetWindowRect(form->ClientHandle(), &client);
  const win::POINT middle{(client.left + client.right) / 2 - outer.left, (client.top + client.bottom) / 2 - outer.top};
  EXPECT_EQ(CachePixel(middle), static_cast<win::COLORREF>(cl::ColorToRGB(skin->gd[area].Color)));

  // Before a child is maximized the menu line's right end and its first place are the plain line.
  cl::TForm* child = NewChild("Document");
  form->Repaint();
  Pump();
  const int row = provider->CaptionHeight() + provider->SysBorderHeight();
  const int size = provider->MenuRowHeight() - 2;
  const win::RECT icon{provider->SysBorderWidth() + 1, row + 1, provider->SysBorderWidth() + 1 + size, row + 1 + size};
  const std::vector<win::COLORREF> plainIcon = Pixels(icon);
  SysCommand(child, win::SC_MAXIMIZE);
  form->Repaint();
  Pump();
  ASSERT_TRUE(provider->MDIButtonsShown());
  EXPECT_NE(Pixels(icon), plainIcon);
  const win::RECT buttons[] = {provider->MDICloseButton().Rect, provider->MDIMaxButton().Rect,
                               provider->MDIMinButton().Rect};
  std::vector<std::vector<win::COLORREF>> drawn;
  for (const win::RECT& r : buttons) drawn.push_back(Pixels(r));
  // Restored, the child's pictures leave the line plain where they were.
  SysCommand(child, win::SC_RESTORE);
  form->Repaint();
  Pump();
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    ASSERT_FALSE(drawn[i].empty());
    EXPECT_NE(Pixels(buttons[i]), drawn[i]) << "button " << i << " from the right";
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, MDIOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
