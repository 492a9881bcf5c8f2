#pragma once
// A program of tools/ whose skin file is damaged says which file and why in one sentence on its
// error output, and ends with exit status 1 instead of an uncaught exception:
//
//   if (!tools::LoadSkinOrTell("mdi-demo", name, [&] { frame->ShowSkin(name); })) return 1;
#include <functional>
#include <string>

namespace tools {

// Runs Load, which loads the skin SkinName from the skin folder the tools' managers keep (a skin
// request's own, "c:\Skins"). A failure to read the skin's file is told on stderr as
// "<Program>: <sentence>" and answers false; any other failure goes on to the caller.
bool LoadSkinOrTell(const std::string& Program, const std::string& SkinName, const std::function<void()>& Load);

}  // namespace tools
