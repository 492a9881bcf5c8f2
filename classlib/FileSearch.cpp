/*
 * Runs a folder search over the platform's find calls and turns each accepted entry into the
 * fields of TSearchRec. FindFirst stores the exclusion mask and the handle in the record, FindNext
 * carries on from them, and both leave filtering and filling to FindMatching. The record is the
 * whole state of a search, so the same one must be passed until FindClose.
 */
#include "classlib/FileSearch.h"

#include <ctime>

#include "platform/system/LastError.h"

namespace cl {
namespace {

// The local time of a FILETIME packed as date (high word) and time (low word, in two-second steps).
Integer PackedLocalTime(const win::FILETIME& t) {
  const std::int64_t ticks =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
  // FILETIME counts steps of 100 nanoseconds, hence 10,000,000 to the second.
  const std::time_t seconds = static_cast<std::time_t>((ticks - win::kFileTimeUnixEpoch) / 10000000);
  std::tm local{};
  // tm_year counts from 1900 and the packed year from 1980, so earlier dates cannot be expressed
  // and give 0.
  if (!localtime_r(&seconds, &local) || local.tm_year < 80) return 0;
  // 15 March 2024 packs as 44, 3 and 15, which is 0x586F; 13:45:30 packs below as 13, 45 and 15,
  // which is 0x6DAF.
  const unsigned date = static_cast<unsigned>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  const unsigned time = static_cast<unsigned>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return static_cast<Integer>((date << 16) | time);
}

// Skips entries the filter leaves out; 0 at a match, else the error of the search.
Integer FindMatching(TSearchRec& F) {
  // One excluded bit is enough to skip an entry. With Attr = faDirectory the mask is 0x0E, so a
  // folder (0x10) passes but a hidden folder (0x12) does not.
  while (F.FindData.dwFileAttributes & static_cast<win::DWORD>(F.ExcludeAttr))
    if (!win::FindNextFileA(F.FindHandle, &F.FindData)) return static_cast<Integer>(win::GetLastError());
  F.Time = PackedLocalTime(F.FindData.ftLastWriteTime);
  F.Size = static_cast<Int64>((static_cast<std::uint64_t>(F.FindData.nFileSizeHigh) << 32) | F.FindData.nFileSizeLow);
  F.Attr = static_cast<Integer>(F.FindData.dwFileAttributes);
  F.Name = F.FindData.cFileName;
  return 0;
}

}  // namespace

Integer FindFirst(const String& Path, Integer Attr, TSearchRec& F) {
  F.ExcludeAttr = ~Attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  // This overwrites the handle, so close an earlier search held in F first.
  F.FindHandle = win::FindFirstFileA(Path.c_str(), &F.FindData);
  if (F.FindHandle == win::INVALID_HANDLE_VALUE) return static_cast<Integer>(win::GetLastError());
  const Integer result = FindMatching(F);
  if (result != 0) FindClose(F);
  return result;
}

Integer FindNext(TSearchRec& F) {
  if (F.FindHandle == win::INVALID_HANDLE_VALUE) return static_cast<Integer>(win::ERROR_NO_MORE_FILES);
  // Reaching the end does not close the search; the caller still has to call FindClose.
  if (!win::FindNextFileA(F.FindHandle, &F.FindData)) return static_cast<Integer>(win::GetLastError());
  return FindMatching(F);
}

void FindClose(TSearchRec& F) {
  if (F.FindHandle != win::INVALID_HANDLE_VALUE) win::FindClose(F.FindHandle);
  F.FindHandle = win::INVALID_HANDLE_VALUE;
}

}  // namespace cl
