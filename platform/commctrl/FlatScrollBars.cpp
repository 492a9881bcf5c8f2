/*
 * Records the flat mode as an empty object attached to the window; its presence is the whole
 * state.
 */
#include "platform/commctrl/FlatScrollBars.h"

#include <memory>

#include "platform/controls/ScrollTracker.h"
#include "platform/system/Ole.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOwned.h"

namespace win {
namespace {

struct FlatScrollMode {};

}  // namespace

BOOL InitializeFlatSB(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  FindOrAttachToWindow<FlatScrollMode>(hwnd);
  return TRUE;
}

HRESULT UninitializeFlatSB(HWND hwnd) {
  if (!FindWindowOwned<FlatScrollMode>(hwnd)) return S_FALSE;
  // Tested after the lookup, so a window without the mode gives S_FALSE even during a drag.
  if (controls::IsScrollTracking(hwnd)) return E_FAIL;
  DetachFromWindow<FlatScrollMode>(hwnd);
  return S_OK;
}

}  // namespace win
