/*
 * Owns the forms unit's global objects and keeps their lifetimes nested. The application is made
 * last and freed first, so its forms can still use Screen and PopupList while they go. A second
 * InitializeForms does nothing while an application exists.
 */
#include "classlib/forms/FormsUnit.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "classlib/forms/Application.h"
#include "classlib/forms/Screen.h"
#include "classlib/menus/PopupList.h"

namespace cl {

namespace {
TOwned<TScreen> g_screen;
TOwned<TApplication> g_application;
std::unique_ptr<TPopupList> g_popupList;
bool g_exitHandlerRegistered = false;
std::vector<void (*)()> g_laterUnits;
}  // namespace

void AddUnitFinalization(void (*finalize)()) {
  if (std::find(g_laterUnits.begin(), g_laterUnits.end(), finalize) == g_laterUnits.end())
    g_laterUnits.push_back(finalize);
}

void InitializeForms() {
  if (g_application) return;
  g_screen = MakeComponent<TScreen>();
  g_popupList = std::make_unique<TPopupList>();
  PopupList = g_popupList.get();
  g_application = MakeComponent<TApplication>();
  // Registered after the platform's state exists, so it runs before that state goes at exit.
  if (!g_exitHandlerRegistered) {
    // An atexit registration cannot be withdrawn, so this flag survives FinalizeForms and a later
    // start does not register again.
    g_exitHandlerRegistered = true;
    std::atexit(FinalizeForms);
  }
}

void FinalizeForms() {
  while (!g_laterUnits.empty()) {
    void (*finalize)() = g_laterUnits.back();
    // Removed before the call, so a nested FinalizeForms cannot run the same function twice.
    g_laterUnits.pop_back();
    finalize();
  }
  g_application.reset();
  PopupList = nullptr;
  g_popupList.reset();
  g_screen.reset();
}

}  // namespace cl
