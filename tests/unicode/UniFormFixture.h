#pragma once
// A shown form to put the layer's controls on.
#include <memory>

#include "tests/classlib/controls/ControlFixture.h"
#include "unicode/UnicodeUnit.h"

namespace uni::test {

// The lParam of WM_NOTIFYFORMAT with which a child asks its parent (NF_QUERY).
inline constexpr win::LPARAM kNotifyQuery = 3;

class UniFormTest : public cl::test::ShownFormTest {
 protected:
  // A control of the form at x, y, on parent or on the form itself.
  template <class T>
  T* Add(int x = 0, int y = 0, cl::TWinControl* parent = nullptr) {
    auto* control = cl::NewComponent<T>(form.get());
    control->SetLeft(x);
    control->SetTop(y);
    control->SetParent(parent ? parent : form.get());
    return control;
  }
};

// The same with the layer's unit running, for its windowed controls.
class UniUnitFormTest : public UniFormTest {
 protected:
  void SetUp() override {
    UniFormTest::SetUp();
    unit = std::make_unique<TUnicodeUnit>();
  }
  void TearDown() override {
    unit.reset();
    UniFormTest::TearDown();
  }
  std::unique_ptr<TUnicodeUnit> unit;
};

}  // namespace uni::test
