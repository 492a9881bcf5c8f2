#pragma once
// Window adapters under test: a shown form with the default skin manager holding the stored skin
// "Pulsar", and the three kinds of window an adapter hooks, each noting the messages that reach its
// own procedure: a raw window of a class of ours, a windowed control, and the form of a skin provider.
#include <algorithm>
#include <memory>
#include <vector>

#include "classlib/controls/Control.h"
#include "platform/Api.h"
#include "skin/adapters/acMainWnd.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/sCommonData.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {

namespace adaptertest {

using MessageLog = std::vector<win::UINT>;

inline bool Saw(const MessageLog& Log, win::UINT Msg) { return std::find(Log.begin(), Log.end(), Msg) != Log.end(); }

// The messages that reached the raw window class's own procedure.
inline MessageLog& RawLog() {
  static MessageLog log;
  return log;
}

inline win::LRESULT RawProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  RawLog().push_back(msg);
  return win::DefWindowProcA(wnd, msg, wp, lp);
}

inline constexpr const char* RawClassName = "VespAdapterTestRaw";

// A panel and a form that note what reaches their own window procedure.
template <class Base>
class TLogged : public Base {
 public:
  using Base::Base;
  void WndProc(cl::TMessage& m) override {
    Log.push_back(m.Msg);
    Base::WndProc(m);
  }
  MessageLog Log;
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

inline win::LRESULT SendCommand(win::HWND Wnd, win::WORD Command, win::LPARAM LParam = 0) {
  return win::SendMessageA(Wnd, SM_ALPHACMD, SkinCommandWParam(Command), LParam);
}

class AdapterTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    RawLog().clear();
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = RawProc;
    wc.lpszClassName = RawClassName;
    win::RegisterClassA(&wc);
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
    win::UnregisterClassA(RawClassName, nullptr);
    ControlTest::TearDown();
  }

  win::HWND MakeRawWindow(cl::TRect r = {10, 10, 90, 50}) {
    return win::CreateWindowExA(0, RawClassName, "raw", win::WS_CHILD | win::WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, form->Handle(), nullptr, nullptr, nullptr);
  }
  TLoggedPanel* MakePanel(cl::TRect r = {10, 60, 90, 100}) {
    auto* panel = cl::NewComponent<TLoggedPanel>(form.get());
    panel->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    panel->SetParent(form.get());
    panel->HandleNeeded();
    return panel;
  }

  cl::TOwned<TLoggedForm> form;
  TsSkinManager* manager = nullptr;
};

}  // namespace adaptertest

}  // namespace skin::test
