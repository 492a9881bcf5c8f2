#pragma once
// FILETIME: 100-nanosecond ticks since 1601-01-01 UTC, split into two DWORDs.
#include <cstdint>
#include <ctime>

#include "platform/Types.h"

namespace win {

struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};

inline constexpr std::int64_t kFileTimeUnixEpoch = 116444736000000000;  // 1970-01-01 in ticks

inline FILETIME FileTimeFromTicks(std::int64_t ticks) {
  const auto value = static_cast<std::uint64_t>(ticks);
  return FILETIME{static_cast<DWORD>(value & 0xFFFFFFFF), static_cast<DWORD>(value >> 32)};
}

inline std::int64_t TicksFromUnixTime(const struct timespec& t) {
  return kFileTimeUnixEpoch + static_cast<std::int64_t>(t.tv_sec) * 10000000 + t.tv_nsec / 100;
}

}  // namespace win
