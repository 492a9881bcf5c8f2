/*
 * Finds where a requested skin lies and builds a complete TsLoadedSkin from it. LoadSkin takes the
 * source chosen by FindSkinSource and brings a packed file, a folder or stored packed data to one
 * form, an ini text plus a picture source; a stored skin without such data goes through its fields
 * instead. Both ways meet again in the extra sections' entries and in CompleteRecords.
 * ListSkinNames looks in the same places through the same ResolveSkinDirectory, but only gathers
 * names.
 */
#include "skin/data/SkinSources.h"

#include <algorithm>

#include "classlib/FileUtils.h"
#include "classlib/MemIniFile.h"
#include "classlib/Streams.h"
#include "classlib/StringList.h"
#include "platform/system/FileFind.h"
#include "platform/system/KernelObjects.h"
#include "platform/system/StartupTrace.h"
#include "skin/data/Recolour.h"
#include "skin/data/SkinEntries.h"
#include "skin/data/SkinOptions.h"
#include "skin/data/StoredSkinFields.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/acSkinPack.h"

namespace skin {

namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

const char* const OptionsFileName = "Options.dat";

// The options text of a packed skin, or an empty one when the data was rejected.
void ReadPacked(std::span<const std::uint8_t> data, std::unique_ptr<TacSkinConvertor>& reader, cl::TMemIniFile& ini,
                TsSkinNotices& notices) {
  // A rejection does not end the load: ini stays empty and LoadSkin goes on to the extra sections,
  // without trying another source.
  if (UnpackSkinData(reader, data) == TacUnpackResult::NotPacked) {
    notices.Warning(NotPackedSkinMessage);
    return;
  }
  if (!reader->Options) return;
  cl::TStringList lines;
  lines.SetText(std::string(reader->Options->begin(), reader->Options->end()));
  ini.SetStrings(lines);
}

// What follows the section records of any source: the version check, the extra sections, the
// recolouring and the indexes.
void CompleteRecords(const TsSkinRequest& request, TsLoadedSkin& skin, TsSkinNotices& notices) {
  // The comparison is strict, so version 6.29 itself gives no notice. The notice does not stop the
  // load.
  if (skin.SkinData.Version > NewestSupportedSkinVersion) notices.Message(UnsupportedSkinVersionMessage);
  TIniSections extra;
  ParseIniSections(request.CommonSections, extra);
  // The merge comes before the recolouring and the indexes because it can append records, which
  // the later steps must find in gd.
  MergeCommonSections(extra, skin.gd);
  RecolourByHue(skin, request.HueOffset);
  RecolourBySaturation(skin, request.Saturation);
  skin.FillConstantIndexes();
  skin.FillSectionBorderIndexes();
}

}  // namespace

// The result depends on the first characters of SkinDirectory. With the program in "c:\App\Bin\",
// "..\Skins" gives "c:\App\Skins", and both ".\Skins" and "Skins" give "c:\App\Bin\Skins".
std::string ResolveSkinDirectory(const std::string& SkinDirectory, const std::string& ApplicationPath) {
  const std::string& s = SkinDirectory;
  std::string result;
  if (s.starts_with("..")) {
    std::string parent = ApplicationPath;
    // The final delimiter goes first; otherwise the loop would stop at once and return the
    // program's own folder instead of its parent.
    if (!parent.empty()) parent.pop_back();
    while (!parent.empty() && !IsDelimiter(parent.back())) parent.pop_back();
    // A root folder has no parent: ".." stays in it instead of losing the drive.
    if (parent.empty()) parent = ApplicationPath;
    // Drops ".." and the delimiter after it. Only this first step up is resolved: "..\..\Skins"
    // leaves "..\Skins" behind the parent. A bare ".." gives the parent itself.
    result = parent + (s.size() > 3 ? s.substr(3) : std::string());
  } else if (s.starts_with(".\\") || s.starts_with("./")) {
    result = ApplicationPath + s.substr(2);
  } else if (s.find(':') != std::string::npos || s.find("\\\\") != std::string::npos) {
    // A drive colon or a double backslash, as in a network path, marks the path as absolute.
    result = s;
  } else {
    result = ApplicationPath + s;
  }
  while (result.size() > 1 && IsDelimiter(result.back())) result.pop_back();
  // Even a root loses its delimiter, "c:\" becoming "c:", so callers put "\" before whatever they
  // append.
  return result;
}

// Kind limits only what is taken from the directory; stored skins are listed for every Kind. Names
// are added without a check for duplicates, so a skin both stored and on disk is added twice.
std::vector<std::string> ListSkinNames(const TsSkinRequest& Request, int Kind, std::string& FirstName) {
  FirstName.clear();
  const std::string dir = ResolveSkinDirectory(Request.SkinDirectory, Request.ApplicationPath);
  cl::TStringList names;
  for (int i = 0; Request.StoredSkins && i < Request.StoredSkins->Count(); ++i) {
    const std::string& name = Request.StoredSkins->Items(i)->Name;
    names.Add(name);
    // Taken in the order of discovery, before the sort, so it need not be the first name of the
    // returned list.
    if (FirstName.empty()) FirstName = name;
  }
  auto add = [&](const std::string& name) {
    names.Add(name);
    if (FirstName.empty()) FirstName = name;
  };
  win::WIN32_FIND_DATAA found{};
  const win::HANDLE find =
      cl::DirectoryExists(dir) ? win::FindFirstFileA((dir + "\\*.*").c_str(), &found) : win::INVALID_HANDLE_VALUE;
  if (find != win::INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      // Leaves out "." and ".." along with other names that start with a point; continue goes to
      // the loop condition, so the search still moves on.
      if (name.starts_with(".")) continue;
      if (found.dwFileAttributes & win::FILE_ATTRIBUTE_DIRECTORY) {
        // A folder without an options file is not a skin and is passed over.
        if (Kind != 1 && cl::FileExists(dir + "\\" + name + "\\" + OptionsFileName)) add(name);
      } else if (Kind != 0 && name.size() > 4 && name.ends_with(".asz")) {
        add(name.substr(0, name.find('.')));
      }
    } while (win::FindNextFileA(find, &found));
    win::FindClose(find);
  }
  names.Sort();
  std::vector<std::string> out;
  for (int i = 0; i < names.Count(); ++i) out.push_back(names.Strings(i));
  return out;
}

TsSkinSource FindSkinSource(const TsSkinRequest& Request) {
  TsSkinSource source;
  source.SkinName = Request.SkinName;
  const std::string dir = ResolveSkinDirectory(Request.SkinDirectory, Request.ApplicationPath);
  // An empty name would make the paths ".asz" and the skin directory itself, so it goes straight
  // to the stored skins.
  if (!Request.SkinName.empty()) {
    // Existence alone decides here; the content is not examined until LoadSkin reads it.
    if (const std::string packed = dir + "\\" + Request.SkinName + ".asz"; cl::FileExists(packed)) {
      source.Kind = TsSkinSourceKind::PackedFile;
      source.Path = packed;
      return source;
    }
    if (const std::string folder = dir + "\\" + Request.SkinName + "\\"; cl::FileExists(folder + OptionsFileName)) {
      source.Kind = TsSkinSourceKind::Folder;
      source.Path = folder;
      return source;
    }
  }
  // Kind stays None, and SkinName stays the requested one.
  if (!Request.StoredSkins || Request.StoredSkins->Count() == 0) return source;
  source.Kind = TsSkinSourceKind::Stored;
  // IndexOf gives -1 for an unknown name, which max turns into 0, the first stored skin.
  source.StoredIndex = std::max(Request.StoredSkins->IndexOf(Request.SkinName), 0);
  source.SkinName = Request.StoredSkins->Items(source.StoredIndex)->Name;
  return source;
}

TsSkinLoadResult LoadSkin(const TsSkinRequest& Request, TsSkinNotices& Notices) {
  const win::startup::Step step("skin");
  const TsSkinSource source = FindSkinSource(Request);
  TsSkinLoadResult result;
  result.SkinName = source.SkinName;
  if (source.Kind == TsSkinSourceKind::None) return result;

  auto skin = std::make_unique<TsLoadedSkin>();
  cl::TMemIniFile ini;
  // Declared at function level because the picture source reads bytes inside the reader, so it
  // must live until the entries and patterns are loaded.
  std::unique_ptr<TacSkinConvertor> reader;
  const TsStoredSkin* fields = nullptr;  // a stored skin without an options text
  switch (source.Kind) {
    case TsSkinSourceKind::PackedFile: {
      cl::TMemoryStream file;
      file.LoadFromFile(source.Path);
      const auto* bytes = static_cast<const std::uint8_t*>(file.Memory());
      ReadPacked(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(file.Size())), reader, ini, Notices);
      // A packed file has no folder of its own, so its path is the skin directory with "\" added.
      skin->SkinData.SkinPath = ResolveSkinDirectory(Request.SkinDirectory, Request.ApplicationPath) + "\\";
      result.Packed = true;
      break;
    }
    case TsSkinSourceKind::Folder:
      ini.Rename(source.Path + OptionsFileName, true);
      skin->SkinData.SkinPath = source.Path;
      break;
    case TsSkinSourceKind::Stored: {
      const TsStoredSkin& stored = *Request.StoredSkins->Items(source.StoredIndex);
      // Without data bytes the skin is described by its fields, and ini stays empty and unused.
      if (stored.DataBytes().empty()) {
        fields = &stored;
      } else {
        ReadPacked(stored.DataBytes(), reader, ini, Notices);
        result.Packed = true;
      }
      break;
    }
    case TsSkinSourceKind::None: break;
  }
  if (fields) {
    LoadStoredSkinEntries(*fields, Request.Manager, *skin);
  } else {
    // Without a reader the source gets null and looks for files under SkinPath.
    const bool packed = result.Packed && reader;
    const TsPictureSource pictures(packed ? reader.get() : nullptr, skin->SkinData.SkinPath);
    LoadSkinEntries(ini, pictures, Request.Manager, *skin);
    LoadSkinPatterns(ini, pictures, Request.Manager, *skin);
  }
  LoadCommonSectionEntries(Request.CommonSections, skin->SkinData.SkinPath, Request.Manager, *skin);
  if (fields) {
    ReadStoredSkinRecords(*fields, *skin);
  } else {
    ReadGlobalInfo(ini, skin->SkinData);
    skin->gd = ReadSectionRecords(ini);
  }
  CompleteRecords(Request, *skin, Notices);
  // Handed over as the last step: an exception before this point destroys the half-built skin
  // together with its unique_ptr.
  result.Skin = std::move(skin);
  return result;
}

}  // namespace skin
