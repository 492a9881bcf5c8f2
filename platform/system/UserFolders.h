#pragma once
// Where the platform keeps the user's files. Each is read from the environment at the call, so a
// test can point the platform at a temporary folder.
//   VESPERINE_REGISTRY  the registry database (default $XDG_CONFIG_HOME/vesperine/registry.sqlite3)
//   VESPERINE_DRIVES    the folder holding one folder per drive letter, "c" for C:
//                       (default $XDG_DATA_HOME/vesperine/drives)
//   XDG_RUNTIME_DIR     named objects' lock files go into its "vesperine" folder
//                       (default /tmp/vesperine-<uid>)
#include <string>

namespace win {

std::string RegistryDatabasePath();
std::string DrivesFolder();
std::string RuntimeFolder();

// Creates a folder and its missing parents, private to the user; false when that fails.
bool MakeFolders(const std::string& path);

}  // namespace win
