#pragma once
// Where the platform keeps the user's files. Each is read from the environment at the call, so a
// test can point the platform at a temporary folder.
//   VESPERINE_REGISTRY  the registry database (default $XDG_CONFIG_HOME/vesperine/registry.sqlite3)
//   VESPERINE_DRIVES    the folder holding one folder per drive letter, "c" for C:
//                       (default $XDG_DATA_HOME/vesperine/drives)
//   XDG_RUNTIME_DIR     named objects' lock files go into its "vesperine" folder
//                       (default /tmp/vesperine-<uid>)
#include <string>
#include <string_view>

namespace win {

std::string RegistryDatabasePath();
std::string DrivesFolder();
std::string RuntimeFolder();

// The user's folder of a kind ("DESKTOP", "DOCUMENTS", "MUSIC", "PICTURES", "VIDEOS", "TEMPLATES"):
// as $XDG_CONFIG_HOME/user-dirs.dirs names it, else $HOME/<Fallback> ("Desktop", ...).
std::string XdgUserFolder(std::string_view kind, std::string_view fallback);
// The folder that the text of a user-dirs.dirs file gives for a kind: a line XDG_<kind>_DIR="..."
// whose value starts with "$HOME" (replaced by home) or "/"; empty when no line gives one.
std::string UserDirFromConfig(std::string_view config, std::string_view kind, const std::string& home);
std::string HomeFolder();
// An XDG base folder ("XDG_CONFIG_HOME", "XDG_DATA_HOME"): its absolute value, else $HOME/<fallback>.
std::string XdgBaseFolder(const char* name, const char* fallbackUnderHome);

// Creates a folder and its missing parents, private to the user; false when that fails.
bool MakeFolders(const std::string& path);

}  // namespace win
