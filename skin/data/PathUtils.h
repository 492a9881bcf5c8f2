#pragma once
// Directory text helpers; paths use the platform's "\" delimiter.
#include <string>

#include "classlib/FileSearch.h"

namespace skin {

// Dir with a final delimiter: a final "/" becomes "\", a lone drive letter becomes its root.
std::string NormalDir(const std::string& Dir);

// The folder of the program's own file, with its final "\".
std::string GetApplicationPath();

// The class library's folder walk under the skin library's names.
inline int FindFirstEntry(const std::string& Path, int Attr, cl::TSearchRec& F) { return cl::FindFirst(Path, Attr, F); }
inline int FindNextEntry(cl::TSearchRec& F) { return cl::FindNext(F); }
inline void FindCloseEntry(cl::TSearchRec& F) { cl::FindClose(F); }

}  // namespace skin
