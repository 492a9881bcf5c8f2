#include "unicode/UnicodeUnit.h"

#include <cstdlib>
#include <memory>

#include "unicode/UniApplication.h"
#include "unicode/UniDialogs.h"
#include "unicode/UniPlatform.h"
#include "unicode/UniPopupList.h"
#include "unicode/WideMessageHook.h"

namespace vesp {
namespace {

cl::TOwned<TUniApplication> g_application;
std::unique_ptr<TUniPopupList> g_popupList;
bool g_initialized = false;
bool g_exitHandlerRegistered = false;

}  // namespace

void InitializeUnicode() {
  if (g_initialized) return;
  g_initialized = true;
  // After the forms unit's handler, so it runs first at exit (Halt): the layer lets go of the
  // application and the class library's popup list before they are freed.
  if (!g_exitHandlerRegistered) {
    g_exitHandlerRegistered = true;
    std::atexit(FinalizeUnicode);
  }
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

}  // namespace vesp
