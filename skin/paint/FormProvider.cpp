/*
 * Asks the form for its provider by command; an answer of zero or without this interface gives
 * nil.
 */
#include "skin/paint/FormProvider.h"

#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

TsFormProvider* FormProviderOf(cl::TControl* Form) {
  auto* provider = reinterpret_cast<cl::TObject*>(AskControl(Form, CmdGetProvider));
  return dynamic_cast<TsFormProvider*>(provider);
}

}  // namespace skin
