#pragma once
// The component runtime's start and end on a thread, with the results that say whether this call
// started it. Nothing here needs the runtime, so it only keeps count per thread.
#include "platform/Types.h"

namespace win {

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// S_OK for the thread's first call, S_FALSE for each further one.
HRESULT OleInitialize(void* reserved);
// Undoes one OleInitialize of this thread; nothing when there is none left.
void OleUninitialize();

}  // namespace win
