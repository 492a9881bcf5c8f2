#pragma once
// TsMDIForm: what the skin provider of an MDI form keeps while it skins the form: the adapter of the
// form's MDI client window, hung on while the provider is skinned, and the repaint of the form's
// frame that the MDI code asks for. It paints nothing itself.
#include "classlib/Persistent.h"
#include "skin/adapters/acMDIWnd.h"

namespace cl {
class TCustomForm;
}

namespace skin {

class TsSkinProvider;

class TsMDIForm : public cl::TPersistent {
  CL_CLASS(TsMDIForm, cl::TPersistent)
 public:
  explicit TsMDIForm(TsSkinProvider* SkinProvider);
  ~TsMDIForm() override;

  // Hangs the adapter on when there is none yet (and the form is not being designed).
  void AttachClient();
  // A new adapter while the provider is skinned, none otherwise.
  void ConnectClient();
  // The adapter goes: the client window has its own procedure back.
  void DetachClient();
  // The form's caption and menu line painted again.
  void RefreshMDIFrame();

  cl::TCustomForm* Form = nullptr;
  TacAdapterPtr<TacMDIWnd> ClientAdapter;
  TsSkinProvider* SkinProvider = nullptr;
};

}  // namespace skin
