#pragma once
// What the skin engine asks of the skin provider of a form. A form answers CmdGetProvider with its
// provider (a class-library object); the form skin provider implements this interface, so that
// code below it can freeze, repaint and reshape the form around a skin change.
#include "classlib/Object.h"

namespace cl {
class TControl;
}

namespace skin {

class TsSkinManager;

class TsFormProvider {
 public:
  virtual TsSkinManager* ProviderManager() const = 0;
  // The provider paints the form's caption and borders itself.
  virtual bool DrawNonClientArea() const = 0;
  // Builds the border region again from the skin and puts it on the window, repainting.
  virtual void RebuildBorderRegion() = 0;

 protected:
  ~TsFormProvider() = default;
};

// The provider of the form (CmdGetProvider), nil when it has none.
TsFormProvider* FormProviderOf(cl::TControl* Form);

}  // namespace skin
