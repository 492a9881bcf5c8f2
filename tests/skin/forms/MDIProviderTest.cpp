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
#include "skin/forms/SkinHook.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sMDIForm.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "tests/skin/adapters/MessageTable.h"
#include "tests/skin/forms/ProviderFixture.h"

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

}  // namespace
}  // namespace skin::test
