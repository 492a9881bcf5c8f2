/*
 * Keeps the table through which a HANDLE owns its KernelObject, guarded by one mutex.
 */
#include "platform/system/KernelObjects.h"

#include <mutex>

#include "platform/HandleTable.h"
#include "platform/system/LastError.h"

namespace win {
namespace {

struct KernelState {
  std::mutex mutex;
  HandleTable<HANDLE, KernelObject> objects;
};

KernelState& State() {
  static KernelState state;
  return state;
}

}  // namespace

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.objects.Add(std::move(object));
}

// The pointer is borrowed: the lock ends on return, and CloseHandle destroys the object.
KernelObject* FindKernelObject(HANDLE handle) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.objects.Find(handle);
}

BOOL CloseHandle(HANDLE handle) {
  // Declared outside the locked block so the object's destructor runs after the mutex is released
  // and may itself use this table.
  std::unique_ptr<KernelObject> object;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    object = state.objects.Remove(handle);
  }
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

}  // namespace win
