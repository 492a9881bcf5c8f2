#pragma once
// Control and form tests: a virtual clock, a scripted headless screen, the forms unit around each
// test, message boxes caught instead of shown, and a recorder that sits in front of a control's
// window method.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/SysUtils.h"
#include "classlib/controls/CustomControl.h"
#include "classlib/controls/GraphicControl.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/FormsUnit.h"
#include "classlib/forms/Screen.h"
#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"

namespace cl::test {

using MessageLog = std::vector<win::UINT>;

// Logs every message the control's window method gets, then passes it on to the method it
// replaced; the old method is back when the recorder goes.
class TMessageRecorder {
 public:
  TMessageRecorder(TControl& control, MessageLog& log) : m_control(control), m_saved(control.WindowProc()) {
    control.SetWindowProc([this, &log](TMessage& message) {
      log.push_back(message.Msg);
      m_saved(message);
    });
  }
  ~TMessageRecorder() { m_control.SetWindowProc(m_saved); }
  TMessageRecorder(const TMessageRecorder&) = delete;
  TMessageRecorder& operator=(const TMessageRecorder&) = delete;

 private:
  TControl& m_control;
  TWndMethod m_saved;
};

// A windowed container that paints itself.
class TTestPanel : public TCustomControl {
  CL_CLASS(TTestPanel, TCustomControl)
 public:
  explicit TTestPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
  }
  using TWinControl::CreateParams;
  void Paint() override {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};

// A graphic control that fills itself with its colour.
class TTestShape : public TGraphicControl {
  CL_CLASS(TTestShape, TGraphicControl)
 public:
  explicit TTestShape(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 20, 20); }
  void Paint() override {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
    ++paints;
  }
  int paints = 0;
};

struct ShownBox {
  win::HWND owner;
  String text;
  String caption;
  win::UINT flags;
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::SetClock(&clock);
    auto display = std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768});
    screen = display.get();
    win::SetDisplayBackend(std::move(display));
    m_savedBox = PlatformMessageBox;
    PlatformMessageBox = [this](win::HWND owner, const String& text, const String& caption, win::UINT flags) {
      boxes.push_back({owner, text, caption, flags});
      return 1;
    };
    m_forms = std::make_unique<TFormsUnit>();
  }

  void TearDown() override {
    m_forms.reset();
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
    }
    PlatformMessageBox = m_savedBox;
    win::SetClock(nullptr);
  }

  void Pump() { Application->ProcessMessages(); }

  // A form without owner, shown, with its client area at a known place.
  TOwned<TForm> MakeShownForm(int left = 100, int top = 100, int clientWidth = 200, int clientHeight = 150) {
    auto form = MakeComponent<TForm>();
    form->SetBorderStyle(bsNone);
    form->SetBounds(left, top, clientWidth, clientHeight);
    form->Show();
    Pump();
    return form;
  }

  win::VirtualClock clock{1000};
  win::HeadlessDisplay* screen = nullptr;
  std::vector<ShownBox> boxes;

 private:
  std::unique_ptr<TFormsUnit> m_forms;
  TMessageBoxFunction m_savedBox;
};

// A control test around a shown form, 300 x 200 at (100, 100), to put controls on.
class ShownFormTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 300, 200);
  }
  void TearDown() override {
    form.reset();
    ControlTest::TearDown();
  }

  TOwned<TForm> form;
};

}  // namespace cl::test
