#include "classlib/forms/FormsUnit.h"

#include <cstdlib>
#include <memory>

#include "classlib/forms/Application.h"
#include "classlib/forms/Screen.h"
#include "classlib/menus/PopupList.h"

namespace cl {

namespace {
TOwned<TScreen> g_screen;
TOwned<TApplication> g_application;
std::unique_ptr<TPopupList> g_popupList;
bool g_exitHandlerRegistered = false;
}  // namespace

void InitializeForms() {
  if (g_application) return;
  g_screen = MakeComponent<TScreen>();
  g_popupList = std::make_unique<TPopupList>();
  PopupList = g_popupList.get();
  g_application = MakeComponent<TApplication>();
  // Registered after the platform's state exists, so it runs before that state goes at exit.
  if (!g_exitHandlerRegistered) {
    g_exitHandlerRegistered = true;
    std::atexit(FinalizeForms);
  }
}

void FinalizeForms() {
  g_application.reset();
  PopupList = nullptr;
  g_popupList.reset();
  g_screen.reset();
}

}  // namespace cl
