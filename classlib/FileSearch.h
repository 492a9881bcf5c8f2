#pragma once
// Walking a folder listing with an attribute filter: FindFirst, FindNext and FindClose over the
// platform's file search. Plain files always match; hidden, system, volume and folder entries only
// when Attr asks for them.
#include "classlib/Types.h"
#include "platform/system/FileFind.h"

namespace cl {

inline constexpr Integer faReadOnly = 0x01;
inline constexpr Integer faHidden = 0x02;
inline constexpr Integer faSysFile = 0x04;
inline constexpr Integer faVolumeID = 0x08;
inline constexpr Integer faDirectory = 0x10;
inline constexpr Integer faArchive = 0x20;
inline constexpr Integer faAnyFile = 0x3F;

struct TSearchRec {
  Integer Time = 0;  // last write, local time, packed date and time
  Int64 Size = 0;
  Integer Attr = 0;
  String Name;
  Integer ExcludeAttr = 0;
  win::HANDLE FindHandle = win::INVALID_HANDLE_VALUE;
  win::WIN32_FIND_DATAA FindData{};
};

// 0 with F filled for the first match; otherwise the platform's error code (ERROR_FILE_NOT_FOUND,
// ERROR_PATH_NOT_FOUND, ERROR_NO_MORE_FILES) and nothing left open.
Integer FindFirst(const String& Path, Integer Attr, TSearchRec& F);
Integer FindNext(TSearchRec& F);
// Safe to call more than once, and after a failed FindFirst.
void FindClose(TSearchRec& F);

}  // namespace cl
