#pragma once
// Where a skin comes from and how it is loaded: a packed file "<name>.asz" in the skin directory, a
// folder "<name>" holding "Options.dat", or a skin stored in the program. A load builds a complete new
// TsLoadedSkin; the caller swaps it in only when the load succeeded, so a failing load leaves the
// skin in use untouched.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/data/LoadedSkin.h"

namespace skin {

class TsStoredSkins;

// The skin directory as an absolute path without a final delimiter. ApplicationPath is the program's
// folder with its final "\".
std::string ResolveSkinDirectory(const std::string& SkinDirectory, const std::string& ApplicationPath);

struct TsSkinRequest {
  std::string SkinDirectory = "c:\\Skins";
  std::string SkinName;
  std::string ApplicationPath;
  const TsStoredSkins* StoredSkins = nullptr;  // the manager's InternalSkins; none when nil
  std::vector<std::string> CommonSections;     // as the manager keeps them (blanks removed)
  int HueOffset = 0;
  int Saturation = 0;
  TsSkinManager* Manager = nullptr;  // written into every mask
};

// What a load tells the user: the warning box of a rejected packed skin and the plain notice of a
// skin newer than the engine.
class TsSkinNotices {
 public:
  virtual ~TsSkinNotices() = default;
  virtual void Warning(const std::string& Text) = 0;
  virtual void Message(const std::string& Text) = 0;
};

enum class TsSkinSourceKind { None, PackedFile, Folder, Stored };

struct TsSkinSource {
  TsSkinSourceKind Kind = TsSkinSourceKind::None;
  std::string Path;      // the packed file, or the folder with its final "\"
  int StoredIndex = -1;  // the stored skin
  std::string SkinName;  // the name in force: a stored skin standing in gives its own
};

// A packed file wins over a folder of the same name; then the stored skin of that exact name, then the
// first stored skin.
TsSkinSource FindSkinSource(const TsSkinRequest& Request);

struct TsSkinLoadResult {
  std::unique_ptr<TsLoadedSkin> Skin;  // null when there is no source at all
  std::string SkinName;
  bool Packed = false;  // pictures come from the packed-skin reader
};

// The skin names a user can choose, sorted as the string list sorts: every stored skin, then from
// the skin directory the folders holding "Options.dat" (Kind 0 or 2) and the files ending exactly in
// ".asz", named by the part before their first "." (Kind 1 or 2). FirstName: the first stored skin,
// else the first name the directory gave; empty when there is none.
std::vector<std::string> ListSkinNames(const TsSkinRequest& Request, int Kind, std::string& FirstName);

// Throws what reading the skin raises (conversion errors, damaged packed data); nothing is kept then.
TsSkinLoadResult LoadSkin(const TsSkinRequest& Request, TsSkinNotices& Notices);

}  // namespace skin
