#pragma once
// A program of tools/ whose skin file is damaged says which file and why in one sentence on its
// error output, and ends with exit status 1 instead of an uncaught exception:
//
//   if (!tools::LoadSkinOrTell("mdi-demo", name, [&] { frame->ShowSkin(name); })) return 1;
#include <functional>
#include <optional>
#include <string>

namespace tools {

// The skin folder of the programs ("c:\Skins"), where a skin of a name is a file or a folder.
inline constexpr const char* ToolSkinDirectory = "c:\\Skins";

// The sentence for the skin SkinName of SkinDirectory that failed to load with Reason; none when
// the name leads to no file there (a stored skin).
std::optional<std::string> DamagedSkinSentence(const std::string& SkinName, const std::string& SkinDirectory,
                                               std::string Reason);

// Runs Load, which loads the skin SkinName. A failure to read the skin's file is told on stderr as
// "<Program>: <sentence>" and answers false; any other failure goes on to the caller.
bool LoadSkinOrTell(const std::string& Program, const std::string& SkinName, const std::function<void()>& Load,
                    const std::string& SkinDirectory = ToolSkinDirectory);

}  // namespace tools
