#pragma once
// The hook that skins the windows a program makes without a skin component of their own. The
// default skin manager keeps it in place while its skin is applied; the form layer supplies it and
// registers it here, so that the manager never needs to know how windows are taken over.
#include <vector>

#include "platform/window/WindowTypes.h"

namespace skin {

class TsWindowHook {
 public:
  // Nothing when it is in place already.
  virtual void Install() = 0;
  // Drops what the hook made (its providers and popup-menu adapters) and takes it away.
  virtual void Remove() = 0;
  // The windows of the foreign dialogs the hook skinned that are visible now, in the order skinned.
  virtual std::vector<win::HWND> VisibleDialogs() const = 0;

 protected:
  ~TsWindowHook() = default;
};

// Nil while no hook is registered: then no new window is skinned automatically.
TsWindowHook* WindowHook();
// Registers Hook (nil to withdraw it); the registered one is installed and removed by the manager.
void SetWindowHook(TsWindowHook* Hook);
// VisibleDialogs of the registered hook, none without one.
std::vector<win::HWND> VisibleHookedDialogs();

}  // namespace skin
