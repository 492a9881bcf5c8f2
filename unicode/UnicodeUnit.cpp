#include "unicode/UnicodeUnit.h"

#include <cstdlib>
#include <memory>

#include "classlib/forms/FormsUnit.h"
#include "unicode/UniApplication.h"
#include "unicode/UniDialogs.h"
#include "unicode/UniPlatform.h"
#include "unicode/UniPopupList.h"
#include "unicode/WideMessageHook.h"
#include "unicode/WinControlTrap.h"

namespace uni {
namespace {

cl::TOwned<TUniApplication> g_application;
std::unique_ptr<TUniPopupList> g_popupList;
bool g_initialized = false;
bool g_exitHandlerRegistered = false;

}  // namespace

void InitializeUnicode() {
  if (g_initialized) return;
  g_initialized = true;
  // The layer lets go of the application and the class library's popup list before they are
  // freed: at exit this handler runs before the forms unit's, and Halt, which ends the forms unit
  // itself, ends the layer through it.
  if (!g_exitHandlerRegistered) {
    g_exitHandlerRegistered = true;
    std::atexit(FinalizeUnicode);
  }
  cl::AddUnitFinalization(FinalizeUnicode);
  RegisterTrapMessages();
  InitializeUniDialogs();
  g_application = cl::MakeComponent<TUniApplication>();
  WideApplication = g_application.get();
  if (IsUnicodePlatform()) InstallWideMessageHook();
  g_popupList = std::make_unique<TUniPopupList>();
  WidePopupList = g_popupList.get();
}

void FinalizeUnicode() {
  if (!g_initialized) return;
  g_initialized = false;
  WidePopupList = nullptr;
  g_popupList.reset();
  RemoveWideMessageHook();
  WideApplication = nullptr;
  g_application.reset();
  FinalizeUniDialogs();
}

}  // namespace uni
