#pragma once
// End-to-end fixture for the program's own windows: the platform draws on the private X server and
// the forms unit is up for the test. A derived SetUp goes on only when this one neither skipped nor
// failed.
#include <memory>

#include "classlib/forms/FormsUnit.h"
#include "platform/display/DisplayBackend.h"
#include "platform/display/x11/X11Display.h"
#include "tests/e2e/support/XDisplayTest.h"

namespace e2e {

class FormsOnXDisplayTest : public XDisplayTest {
 protected:
  void SetUp() override {
    XDisplayTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(win::UseX11Display(Session().Display().c_str()));
    m_forms = std::make_unique<cl::TFormsUnit>();
  }
  void TearDown() override {
    m_forms.reset();
    win::SetDisplayBackend(nullptr);  // before the session's server goes
    XDisplayTest::TearDown();
  }
  bool SetUpStopped() { return IsSkipped() || HasFatalFailure(); }

 private:
  std::unique_ptr<cl::TFormsUnit> m_forms;
};

}  // namespace e2e
