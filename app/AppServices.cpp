/*
 * Connects the replaceable services to the real input box, process exit and shell call. The one
 * instance is built on first use and returned by reference, so a replaced member stays replaced.
 */
#include "app/AppServices.h"

#include "classlib/dialogs/Dialogs.h"
#include "classlib/forms/Application.h"
#include "platform/shell/ShellExecute.h"

namespace app {

TAppServices& AppServices() {
  static TAppServices services{
      [](const cl::String& caption, const cl::String& prompt, const cl::String& value) {
        return cl::InputBox(caption, prompt, value);
      },
      [](int exitCode) { cl::Halt(exitCode); },
      &win::ShellExecuteA,
  };
  return services;
}

}  // namespace app
