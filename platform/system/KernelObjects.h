#pragma once
// Kernel objects (named semaphores, ...) behind HANDLEs closed with CloseHandle. A kind of object
// derives from KernelObject; its destructor gives back what the object holds.
#include <memory>

#include "platform/Types.h"

namespace win {

struct SECURITY_ATTRIBUTES {
  DWORD nLength = 0;
  LPVOID lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = FALSE;
};

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object);
// Null for a closed or unknown handle.
KernelObject* FindKernelObject(HANDLE handle);

// FALSE with ERROR_INVALID_HANDLE for a closed or unknown handle.
BOOL CloseHandle(HANDLE handle);

}  // namespace win
