#pragma once
// Window adapters under test: a shown form with the default skin manager holding the stored skin
// "Pulsar", and the three kinds of window an adapter hooks, each noting the messages that reach its
// own procedure: a raw window of a class of ours, a windowed control, and the form of a skin provider.
#include <map>
#include <memory>
#include <vector>

#include "classlib/controls/Control.h"
#include "platform/Api.h"
#include "skin/adapters/acMainWnd.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/sCommonData.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/adapters/MessageTable.h"
#include "tests/support/ProjectSkins.h"

namespace skin::test {

namespace adaptertest {

// The messages that reached the raw window class's own procedure, by window.
inline std::map<win::HWND, MessageLog>& RawLogs() {
  static std::map<win::HWND, MessageLog> logs;
  return logs;
}

inline win::LRESULT RawProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  RawLogs()[wnd].push_back(msg);
  return win::DefWindowProcA(wnd, msg, wp, lp);
}

inline constexpr const char* RawClassName = "VespAdapterTestRaw";

// A panel and a form that note what reaches their own window procedure, and the skin commands apart.
template <class Base>
class TLogged : public TNoted<Base> {
 public:
  using TNoted<Base>::TNoted;
  void WndProc(cl::TMessage& m) override {
    if (IsSkinCommand(m.Msg)) Commands.push_back(SkinCommandCode(m.WParam));
    TNoted<Base>::WndProc(m);
  }
  std::vector<win::WORD> Commands;
};
using TLoggedPanel = TLogged<cl::test::TTestPanel>;
using TLoggedForm = TLogged<cl::TForm>;

// Stands for a form skin provider: a skin state owned by it hooks the provider's form.
class TStandInProvider : public cl::TObject, public TsProviderOwner {
 public:
  explicit TStandInProvider(cl::TCustomForm* Form) : m_form(Form) {}
  cl::TCustomForm* ProvidedForm() const override { return m_form; }
  void DropCaptionCache() override {}

 private:
  cl::TCustomForm* m_form;
};

// A window behind adapted ones that answers the background query with Bitmap (or Colour without one)
// and the client-offset query with ClientOffset.
struct BackdropAnswers {
  cl::TBitmap* Bitmap = nullptr;
  cl::TColor Colour = 0;
  win::LRESULT ClientOffset = 0;
};

inline BackdropAnswers& Backdrop() {
  static BackdropAnswers answers;
  return answers;
}

inline win::LRESULT BackdropProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (!IsSkinCommand(msg)) return win::DefWindowProcA(wnd, msg, wp, lp);
  if (SkinCommandCode(wp) == CmdGetClientOffset) return Backdrop().ClientOffset;
  if (SkinCommandCode(wp) == CmdGetBackground) {
    auto& query = *reinterpret_cast<BackgroundQuery*>(lp);
    query.Bitmap = Backdrop().Bitmap;
    query.Kind = Backdrop().Bitmap ? BackgroundBitmap : BackgroundColor;
    query.Color = Backdrop().Colour;
    query.OffsetX = query.OffsetY = 0;
  }
  return 0;
}

inline constexpr const char* BackdropClassName = "VespAdapterTestBackdrop";

// The classes of the raw and the backdrop windows, registered for one test.
class TestWindowClasses {
 public:
  TestWindowClasses() {
    Backdrop() = {};
    RawLogs().clear();
    Register(RawClassName, RawProc);
    Register(BackdropClassName, BackdropProc);
  }
  ~TestWindowClasses() {
    win::UnregisterClassA(RawClassName, nullptr);
    win::UnregisterClassA(BackdropClassName, nullptr);
  }
  TestWindowClasses(const TestWindowClasses&) = delete;
  TestWindowClasses& operator=(const TestWindowClasses&) = delete;

 private:
  static void Register(const char* name, win::WNDPROC proc) {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    win::RegisterClassA(&wc);
  }
};

inline win::HWND MakeChildWindow(const char* ClassName, win::HWND Parent, cl::TRect r) {
  return win::CreateWindowExA(0, ClassName, "", win::WS_CHILD | win::WS_VISIBLE, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, Parent, nullptr, nullptr, nullptr);
}

inline win::LRESULT SendCommand(win::HWND Wnd, win::WORD Command, win::LPARAM LParam = 0) {
  return win::SendMessageA(Wnd, SM_ALPHACMD, SkinCommandWParam(Command), LParam);
}

class AdapterTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    classes = std::make_unique<TestWindowClasses>();
    form = cl::MakeComponent<TLoggedForm>();
    form->SetBorderStyle(cl::bsNone);
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    Pump();
    manager = cl::NewComponent<TsSkinManager>(form.get());
    AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
    manager->SetSkinName("Pulsar");
  }
  void TearDown() override {
    form.reset();
    classes.reset();
    ControlTest::TearDown();
  }

  win::HWND MakeRawWindow(cl::TRect r = {10, 10, 90, 50}, win::HWND parent = nullptr) {
    return win::CreateWindowExA(0, RawClassName, "raw", win::WS_CHILD | win::WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, parent ? parent : form->Handle(), nullptr, nullptr,
                                nullptr);
  }
  TLoggedPanel* MakePanel(cl::TRect r = {10, 60, 90, 100}) {
    auto* panel = cl::NewComponent<TLoggedPanel>(form.get());
    panel->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    panel->SetParent(form.get());
    panel->HandleNeeded();
    return panel;
  }

  // Loads one of the skins the program has, for a picture on each of them.
  void UseSkin(const vesp::test::ProjectSkin& Skin) {
    manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
    manager->SetSkinName(Skin.Name);
    Pump();
  }

  vesp::test::ScopedSkinFolder skinFolder;
  std::unique_ptr<TestWindowClasses> classes;
  cl::TOwned<TLoggedForm> form;
  TsSkinManager* manager = nullptr;
};

}  // namespace adaptertest

}  // namespace skin::test
