#include "platform/shell/FileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/gdi/IconFileReader.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/SampledIcon.h"
#include "platform/system/CaseFold.h"
#include "platform/system/LastError.h"
#include "platform/system/Paths.h"
#include "platform/system/Semaphore.h"

namespace win {
namespace {

using gdi::IconRgb;
using gdi::InRoundedBox;

// A page with a folded top right corner and four grey lines of text.
bool Page(double x, double y, IconRgb& out) {
  if (x < 6 || x > 26 || y < 2 || y > 30) return false;
  const double fold = 7;
  if (x - 26 + fold > y - 2) return false;  // cut corner
  const bool edge = x < 7 || x > 25 || y < 3 || y > 29 || x - 26 + fold > y - 3.2;
  out = edge ? IconRgb{120, 130, 145} : IconRgb{252, 252, 250};
  if (x >= 19 && y <= 2 + fold && x - 19 <= y - 2 + 0.2 && !edge) out = IconRgb{215, 220, 228};  // the fold
  for (int i = 0; i < 4; ++i) {
    const double top = 12 + 4 * i;
    if (InRoundedBox(x, y, 10, top, i == 3 ? 18 : 22, top + 1.6, 0.8)) out = IconRgb{150, 160, 175};
  }
  return true;
}

// An amber folder: a tab at the top left over the body.
bool Folder(double x, double y, IconRgb& out) {
  const bool tab = InRoundedBox(x, y, 2, 5, 14, 11, 1.5);
  const bool body = InRoundedBox(x, y, 2, 8, 30, 28, 2);
  if (!tab && !body) return false;
  const double t = (y - 5) / 23;
  out = IconRgb{250 - 20 * t, 200 - 45 * t, 70 - 30 * t};
  if (body && !InRoundedBox(x, y, 3, 9, 29, 27, 1.5)) out = IconRgb{185, 130, 30};
  if (tab && !body && !InRoundedBox(x, y, 3, 6, 13, 11, 1)) out = IconRgb{185, 130, 30};
  return true;
}

HICON PageIcon() {
  static const HICON icon = gdi::AddIcon(gdi::DrawSampledIcon(Page));
  return icon;
}

HICON FolderIcon() {
  static const HICON icon = gdi::AddIcon(gdi::DrawSampledIcon(Folder));
  return icon;
}

bool EndsWithExe(std::string_view path) {
  if (path.size() < 4) return false;
  return FoldCaseUtf8(path.substr(path.size() - 4)) == ".EXE";
}

// A program carries its own icon as an icon file of its name beside it ("prog" or "prog.exe":
// "prog.ico"), where a Windows program holds it in its resources. Nil without one.
HICON ProgramIcon(const std::string& hostPath, int size) {
  std::string base = hostPath;
  if (EndsWithExe(base)) base.resize(base.size() - 4);
  std::ifstream in(base + ".ico", std::ios::binary);
  if (!in) return nullptr;
  const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  gdi::IconResult icon = gdi::ReadIconFile(data, size);
  return icon.Ok() ? icon.Release() : nullptr;
}

HICON ShellIcon(std::string_view path, const std::string& hostPath, const struct stat& st, UINT flags) {
  const int size = (flags & SHGFI_SMALLICON) ? 16 : 32;
  // Each picture is drawn on first use only: a program's icon needs no page.
  HICON shared = nullptr;
  if (S_ISDIR(st.st_mode)) {
    shared = FolderIcon();
  } else if ((st.st_mode & S_IXUSR) || EndsWithExe(path)) {
    if (const HICON own = ProgramIcon(hostPath, size)) return own;
    shared = LoadIconA(nullptr, IDI_APPLICATION);
  } else {
    shared = PageIcon();
  }
  return static_cast<HICON>(CopyImage(shared, IMAGE_ICON, size, size, 0));
}

}  // namespace

DWORD_PTR SHGetFileInfoA(LPCSTR path, DWORD /*fileAttributes*/, SHFILEINFOA* info, UINT infoSize, UINT flags) {
  if (!path || !info || infoSize < sizeof(SHFILEINFOA) || (flags & SHGFI_PIDL)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const auto host = HostPathFromAnsi(path);
  struct stat st {};
  if (!host || ::stat(host->c_str(), &st) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  std::memset(info, 0, sizeof(SHFILEINFOA));
  if (flags & SHGFI_ICON) info->hIcon = ShellIcon(path, *host, st, flags);
  if (flags & SHGFI_DISPLAYNAME) {
    const std::string_view p(path);
    const auto slash = p.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
    const std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    std::memcpy(info->szDisplayName, name.data(), n);
  }
  return 1;
}

}  // namespace win
