#pragma once
// Directory text helpers; paths use the platform's "\" delimiter.
#include <string>

// Dir with a final delimiter: a final "/" becomes "\", a lone drive letter becomes its root.
std::string NormalDir(const std::string& Dir);

// The folder of the program's own file, with its final "\".
std::string GetApplicationPath();
