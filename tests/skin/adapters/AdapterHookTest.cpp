/*
 * Hooks a TacMainWnd adapter onto a raw window, a control and a form behind a provider, and checks
 * how it leaves the chain of window procedures. Make builds the window and returns its handle,
 * skin data and own log; a test then creates the adapter, sometimes puts another subclass in front
 * with SubclassAfter, ends the adapter or the window, and sends Probe to see which logs still
 * fill. The fixture keeps the skin data, so the adapter of one round has to be gone before Make
 * runs again.
 */
#include <functional>
#include <string>

#include "platform/system/LastError.h"
#include "tests/skin/adapters/AdapterFixture.h"

namespace skin::test {

namespace {

using namespace adaptertest;

constexpr win::UINT Probe = win::WM_USER + 7;

// One of the three kinds of hooked window, with the log of its own procedure and a way for somebody
// else to subclass it after the adapter (logging to Later) and to undo that.
struct HookedWindow {
  win::HWND Wnd = nullptr;
  TsCommonData* SkinData = nullptr;  // nil: the adapter makes its own (a raw window)
  MessageLog* Original = nullptr;
  // The raw variant ignores Later and writes to g_laterRawLog, so a test has to read the log that
  // fits the way.
  std::function<void(MessageLog& Later)> SubclassAfter;
  // Puts back what SubclassAfter saved, so it makes sense only after that call and while that
  // subclass is still the front one.
  std::function<void()> UndoSubclass;
};

// Globals, because a WNDPROC is a plain function pointer and can capture nothing; hence one later
// raw subclass at a time.
MessageLog g_laterRawLog;
win::WNDPROC g_laterRawPrevious = nullptr;

win::LRESULT LaterRawProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  g_laterRawLog.push_back(msg);
  return win::CallWindowProcA(g_laterRawPrevious, wnd, msg, wp, lp);
}

class AdapterHook : public AdapterTest {
 protected:
  enum class Way { Raw, Control, Provider };

  HookedWindow Make(Way way) {
    HookedWindow h;
    switch (way) {
      case Way::Raw: {
        h.Wnd = MakeRawWindow();
        h.Original = &RawLogs()[h.Wnd];
        h.SubclassAfter = [wnd = h.Wnd](MessageLog&) {
          g_laterRawLog.clear();
          g_laterRawPrevious = reinterpret_cast<win::WNDPROC>(
              win::SetWindowLongPtrA(wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&LaterRawProc)));
        };
        h.UndoSubclass = [wnd = h.Wnd] {
          win::SetWindowLongPtrA(wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(g_laterRawPrevious));
        };
        return h;
      }
      case Way::Control: {
        TLoggedPanel* panel = MakePanel();
        return ForControl(h, panel, std::make_unique<TsCommonData>(panel, true), panel->Log);
      }
      case Way::Provider: {
        second = cl::MakeComponent<TLoggedForm>();
        second->SetBorderStyle(cl::bsNone);
        second->SetBounds(500, 100, 120, 90);
        second->Show();
        Pump();
        provider = std::make_unique<TStandInProvider>(second.get());
        return ForControl(h, second.get(), std::make_unique<TsCommonData>(provider.get(), true), second->Log);
      }
    }
    return h;
  }

  // The data moves into the fixture because the returned HookedWindow carries only a bare pointer
  // to it.
  HookedWindow ForControl(HookedWindow h, cl::TWinControl* control, std::unique_ptr<TsCommonData> data,
                          MessageLog& log) {
    skinData = std::move(data);
    h.Wnd = control->Handle();
    h.SkinData = skinData.get();
    h.Original = &log;
    // Subclasses through the control's WindowProc instead of GWL_WNDPROC. The closure has its own
    // copy of the saved procedure but refers to the caller's log, which must outlive the subclass.
    h.SubclassAfter = [this, control](MessageLog& later) {
      laterSaved = control->WindowProc();
      control->SetWindowProc([saved = laterSaved, &later](cl::TMessage& m) {
        later.push_back(m.Msg);
        saved(m);
      });
    };
    h.UndoSubclass = [this, control] { control->SetWindowProc(laterSaved); };
    return h;
  }

  // gtest destroys fixture members only after TearDown, so without the reset the form would still
  // exist while the base fixture is taken down.
  void TearDown() override {
    second.reset();
    AdapterTest::TearDown();
  }

  static constexpr struct {
    const char* name;
    Way way;
  } ways[] = {{"raw window", Way::Raw}, {"control", Way::Control}, {"provider's form", Way::Provider}};

  // Declared before the adapters that point at them.
  cl::TOwned<TLoggedForm> second;
  std::unique_ptr<TStandInProvider> provider;
  std::unique_ptr<TsCommonData> skinData;
  cl::TWndMethod laterSaved;
};

// Three ways times three endings make nine rounds. CmdIsHandled is the gauge: 1 while the adapter
// answers, 0 once the command falls through to the window.
TEST_F(AdapterHook, WindowIsAdaptedUntilDetachFreeOrDestroyThenItsOwnProcedureIsBack) {
  enum class End { Detach, Free, Destroy };
  const struct {
    const char* name;
    End end;
  } endings[] = {{"detached", End::Detach}, {"freed", End::Free}, {"window destroyed", End::Destroy}};
  for (const auto& way : ways)
    for (const auto& ending : endings) {
      SCOPED_TRACE(std::string(way.name) + ", " + ending.name);
      HookedWindow h = Make(way.way);
      auto adapter = CreateAdapter<TacMainWnd>({h.Wnd, h.SkinData, nullptr, "PANEL", false});
      EXPECT_EQ(GetAdapterOfWindow(h.Wnd), adapter.get());
      EXPECT_EQ(SendCommand(h.Wnd, CmdIsHandled), 1);
      h.Original->clear();
      win::SendMessageA(h.Wnd, Probe, 0, 0);
      EXPECT_TRUE(Saw(*h.Original, Probe)) << "messages pass through the adapter";

      switch (ending.end) {
        case End::Detach:
          DetachAdapter(false, false, adapter);
          ASSERT_TRUE(adapter);
          EXPECT_TRUE(adapter->Detached);
          break;
        case End::Free: adapter.reset(); break;
        case End::Destroy: {
          h.Original->clear();
          win::DestroyWindow(h.Wnd);
          EXPECT_TRUE(Saw(*h.Original, win::WM_NCDESTROY)) << "the window's own procedure saw its end";
          EXPECT_TRUE(adapter->Detached);
          // A Windows call on a dead handle sets a nonzero error, while successful calls often
          // leave the old value, so it is zeroed just before the step under test.
          win::SetLastError(0);
          adapter.reset();
          EXPECT_EQ(win::GetLastError(), 0u) << "freeing the adapter left the dead window alone";
          continue;
        }
      }
      EXPECT_EQ(GetAdapterOfWindow(h.Wnd), nullptr);
      EXPECT_EQ(SendCommand(h.Wnd, CmdIsHandled), 0);
      h.Original->clear();
      win::SendMessageA(h.Wnd, Probe, 0, 0);
      EXPECT_TRUE(Saw(*h.Original, Probe));
      if (way.way == Way::Raw) {
        EXPECT_EQ(win::GetWindowLongPtrA(h.Wnd, win::GWL_WNDPROC), reinterpret_cast<win::LONG_PTR>(&RawProc));
      }
    }
}

// Frees the adapter while another subclass stands in front of it. Writing the adapter's
// predecessor back into the window at that moment would drop the later subclass from the chain.
TEST_F(AdapterHook, SubclassMadeAfterTheAdapterKeepsWorkingWhenTheAdapterGoes) {
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    HookedWindow h = Make(way.way);
    auto adapter = CreateAdapter<TacMainWnd>({h.Wnd, h.SkinData, nullptr, "PANEL", false});
    MessageLog later;
    MessageLog& laterLog = way.way == Way::Raw ? g_laterRawLog : later;
    h.SubclassAfter(later);
    const win::LONG_PTR laterProc = win::GetWindowLongPtrA(h.Wnd, win::GWL_WNDPROC);
    adapter.reset();

    EXPECT_EQ(win::GetWindowLongPtrA(h.Wnd, win::GWL_WNDPROC), laterProc) << "the later subclass was not cut off";
    EXPECT_EQ(GetAdapterOfWindow(h.Wnd), nullptr);
    EXPECT_EQ(SendCommand(h.Wnd, CmdIsHandled), 0);
    laterLog.clear();
    h.Original->clear();
    win::SendMessageA(h.Wnd, Probe, 0, 0);
    EXPECT_TRUE(Saw(laterLog, Probe));
    EXPECT_TRUE(Saw(*h.Original, Probe));

    // The later subclass goes the usual way, putting back what it found: the chain still ends in the
    // window's own procedure.
    h.UndoSubclass();
    // For the raw window the undo has just put back the procedure found while the adapter was
    // hooked, so that address must stay callable after the adapter object is gone.
    h.Original->clear();
    win::SendMessageA(h.Wnd, Probe, 0, 0);
    EXPECT_TRUE(Saw(*h.Original, Probe));
    EXPECT_EQ(SendCommand(h.Wnd, CmdIsHandled), 0);
  }
}

// The second flag picks the message a visible window gets: WM_NCCALCSIZE when true, WM_NCPAINT
// when false. The lists are compared exactly, so both messages together, or one of them twice,
// would fail.
TEST_F(AdapterHook, DetachingRedrawsTheFrameOfAVisibleWindowOnly) {
  const struct {
    const char* name;
    bool visible, redrawFrame;
    MessageLog want;
  } cases[] = {
      {"frame computed again", true, true, {win::WM_NCCALCSIZE}},
      {"frame painted", true, false, {win::WM_NCPAINT}},
      {"hidden", false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND wnd = MakeRawWindow();
    if (!c.visible) win::ShowWindow(wnd, win::SW_HIDE);
    auto adapter = CreateAdapter<TacMainWnd>({wnd, nullptr, nullptr, "PANEL", false});
    RawLogs()[wnd].clear();
    DetachAdapter(false, c.redrawFrame, adapter);
    MessageLog frame;
    for (win::UINT m : RawLogs()[wnd])
      if (m == win::WM_NCCALCSIZE || m == win::WM_NCPAINT) frame.push_back(m);
    EXPECT_EQ(frame, c.want);
  }
}

// The adapter cannot leave a chain it is in the middle of: it passes messages on until the window is
// gone, and its end still reaches the window's own procedure.
TEST_F(AdapterHook, WindowDestroyedBehindALaterSubclassEndsTheWholeChain) {
  // Detached turns true through the destruction itself, with no call to DetachAdapter; freeing the
  // adapter afterwards must not raise a window error.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    HookedWindow h = Make(way.way);
    auto adapter = CreateAdapter<TacMainWnd>({h.Wnd, h.SkinData, nullptr, "PANEL", false});
    MessageLog later;
    h.SubclassAfter(later);
    h.Original->clear();
    win::DestroyWindow(h.Wnd);
    EXPECT_TRUE(adapter->Detached);
    EXPECT_TRUE(Saw(*h.Original, win::WM_DESTROY));
    EXPECT_TRUE(Saw(*h.Original, win::WM_NCDESTROY));
    win::SetLastError(0);
    adapter.reset();
    EXPECT_EQ(win::GetLastError(), 0u);
    // A control object outlives its window, and its closure still refers to the local log, so it
    // has to be removed before this round ends. The raw handle is dead and has nothing to restore.
    if (way.way != Way::Raw) h.UndoSubclass();
  }
}

// A window whose end never reached the adapter (somebody in front kept it) is not written to later,
// whether the adapter is detached or freed.
TEST_F(AdapterHook, AdapterOfAWindowThatDiedUnseenLeavesItAlone) {
  for (const bool detach : {true, false}) {
    SCOPED_TRACE(detach ? "detached" : "freed");
    const win::HWND wnd = MakeRawWindow();
    auto adapter = CreateAdapter<TacMainWnd>({wnd, nullptr, nullptr, "PANEL", false});
    // Static, so that the lambda can use it without a capture; only a captureless lambda converts
    // to a WNDPROC, which the unary plus forces.
    static win::WNDPROC next;
    next = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(wnd, win::GWL_WNDPROC));
    win::SetWindowLongPtrA(
        wnd, win::GWL_WNDPROC,
        reinterpret_cast<win::LONG_PTR>(+[](win::HWND h, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
          // Swallowing both messages here keeps the end of the window from everything behind this
          // procedure.
          if (m == win::WM_DESTROY || m == win::WM_NCDESTROY) return win::LRESULT{0};
          return win::CallWindowProcA(next, h, m, wp, lp);
        }));
    win::DestroyWindow(wnd);
    // The precondition of the test: the adapter still counts itself as attached to a handle that
    // is dead.
    ASSERT_FALSE(adapter->Detached);
    win::SetLastError(0);
    // Asks for the frame redraw too, so that branch also meets the dead handle.
    if (detach) DetachAdapter(false, true, adapter);
    adapter.reset();
    EXPECT_EQ(win::GetLastError(), 0u);
  }
}

}  // namespace

}  // namespace skin::test
