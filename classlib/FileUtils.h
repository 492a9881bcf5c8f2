#pragma once
// File-name routines of the class library. Names are Windows style ("C:\Skins\a.zip", "feeds.txt");
// "\", "/" and the drive colon all end a directory part. HostPath turns such a name into the path that
// the file system here understands; every file access of the library goes through it.
#include "classlib/Types.h"

namespace cl {

String HostPath(const String& fileName);
// The system's reason for a failed file call (an errno value) in the words the library's file errors use.
String SystemErrorText(int error);

bool FileExists(const String& fileName);
bool DirectoryExists(const String& directory);
bool DeleteFile(const String& fileName);

String ExtractFilePath(const String& fileName);  // with its final delimiter
String ExtractFileDir(const String& fileName);   // without it (a drive root keeps it)
String ExtractFileName(const String& fileName);
String ExtractFileExt(const String& fileName);  // with the dot; empty when there is none
String ChangeFileExt(const String& fileName, const String& extension);
String IncludeTrailingPathDelimiter(const String& s);
String ExcludeTrailingPathDelimiter(const String& s);

}  // namespace cl
