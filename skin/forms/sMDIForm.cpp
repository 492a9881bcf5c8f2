/*
 * Keeps one adapter on the MDI client window of a form for its skin provider. AttachClient
 * connects only when no adapter hangs there, while ConnectClient always starts afresh; without a
 * form both leave the client alone.
 */
#include "skin/forms/sMDIForm.h"

#include "classlib/forms/Form.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

TsMDIForm::TsMDIForm(TsSkinProvider* Provider) : SkinProvider(Provider) {
  if (!Provider->Form()) return;
  Form = Provider->Form();
  Form->HandleNeeded();  // the MDI client window comes with the form's window
}

TsMDIForm::~TsMDIForm() { DetachClient(); }

void TsMDIForm::AttachClient() {
  if (Form && !Form->HasState(cl::csDesigning) && !ClientAdapter) ConnectClient();
}

void TsMDIForm::ConnectClient() {
  // The old adapter goes before the tests, so an unskinned provider or a form without a client
  // window ends up with none.
  DetachClient();
  TsCommonData* data = SkinProvider->SkinData();
  if (!Form || !Form->ClientHandle() || !IsSkinned(data, false)) return;
  TacCreateParams params;
  params.Handle = Form->ClientHandle();
  params.SkinManager = data->SkinManager();
  params.SkinSection = "CHECKBOX";
  params.Repaint = true;
  ClientAdapter = CreateAdapter<TacMDIWnd>(params);
  ClientAdapter->Form = Form;
  ClientAdapter->ProviderSkinData = data;
  ClientAdapter->SkinProvider = SkinProvider;
}

void TsMDIForm::DetachClient() { ClientAdapter.reset(); }

void TsMDIForm::RefreshMDIFrame() { SkinProvider->RepaintCaption(); }

}  // namespace skin
