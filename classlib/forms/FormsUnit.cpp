#include "classlib/forms/FormsUnit.h"

#include <cstdlib>

#include "classlib/forms/Application.h"
#include "classlib/forms/Screen.h"

namespace cl {

namespace {
TOwned<TScreen> g_screen;
TOwned<TApplication> g_application;
bool g_exitHandlerRegistered = false;
}  // namespace

void InitializeForms() {
  if (g_application) return;
  g_screen = MakeComponent<TScreen>();
  g_application = MakeComponent<TApplication>();
  // Registered after the platform's state exists, so it runs before that state goes at exit.
  if (!g_exitHandlerRegistered) {
    g_exitHandlerRegistered = true;
    std::atexit(FinalizeForms);
  }
}

void FinalizeForms() {
  g_application.reset();
  g_screen.reset();
}

}  // namespace cl
