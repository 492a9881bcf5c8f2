#include "tools/skinload/SkinLoadReport.h"

#include <cstdio>
#include <optional>

#include "classlib/Exceptions.h"
#include "platform/system/Paths.h"
#include "skin/data/PathUtils.h"
#include "skin/data/SkinSources.h"

namespace tools {

namespace {

// The program's path and, where it leads elsewhere on this machine, the host's.
std::string BothPaths(const std::string& Path) {
  const std::optional<std::string> host = win::HostPathFromAnsi(Path);
  return host && *host != Path ? Path + " (" + *host + ")" : Path;
}

// The sentence for the skin SkinName that failed to load with Reason; none when the name leads to
// no file of the skin folder (a stored skin).
std::optional<std::string> DamagedSkinSentence(const std::string& SkinName, std::string Reason) {
  if (Reason.empty() || Reason.back() != '.') Reason += '.';
  skin::TsSkinRequest request;
  request.SkinName = SkinName;
  request.ApplicationPath = skin::GetApplicationPath();
  const skin::TsSkinSource source = skin::FindSkinSource(request);
  switch (source.Kind) {
    case skin::TsSkinSourceKind::PackedFile:
      return "the skin file " + BothPaths(source.Path) + " is damaged: " + Reason;
    case skin::TsSkinSourceKind::Folder:
      return "a file of the skin folder " + BothPaths(source.Path) + " is damaged: " + Reason;
    default: return std::nullopt;
  }
}

}  // namespace

bool LoadSkinOrTell(const std::string& Program, const std::string& SkinName, const std::function<void()>& Load) {
  try {
    Load();
    return true;
  } catch (const cl::Exception& e) {
    const std::optional<std::string> sentence = DamagedSkinSentence(SkinName, e.Message());
    if (!sentence) throw;
    std::fprintf(stderr, "%s: %s\n", Program.c_str(), sentence->c_str());
    return false;
  }
}

}  // namespace tools
