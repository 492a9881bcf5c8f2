#pragma once
// A shown form to put the layer's controls on.
#include "tests/classlib/controls/ControlFixture.h"

namespace uni::test {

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

}  // namespace uni::test
