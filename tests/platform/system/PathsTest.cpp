/*
 * Checks the mapping between the program's drive paths and the host's folders, in both directions.
 * The fixture builds a drives folder whose subfolders stand for drive letters and points the drive
 * variable at it. Tests then map paths to the host without regard to case, map host paths back,
 * and read the current folder and the program's own file name through the same mapping. Some tests
 * change the current folder or the variable, which belong to the whole process, so scoped objects
 * put both back.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"
#include "platform/system/Modules.h"
#include "platform/system/Paths.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

namespace fs = std::filesystem;

// Saves the current folder and restores it at the end of the scope. The old path is stored before
// the change, as members are initialised ahead of the constructor's body. A local object of this
// class ends before the fixture's temporary folder is removed, so the process is not left standing
// in a deleted folder.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::string& folder) : m_old(fs::current_path()) { fs::current_path(folder); }
  ~ScopedCurrentFolder() { fs::current_path(m_old); }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  fs::path m_old;
};

std::string Backslashed(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// The members depend on each other in the order they are declared: folder, resolved root, drives
// path, then the variable that uses it.
class Paths : public ::testing::Test {
 protected:
  test::ScopedTempFolder m_folder;
  // Resolved, so that host paths compare with what the mapping reports.
  std::string m_root = fs::canonical(m_folder.Path()).string();
  std::string m_drives = m_root + "/drives";
  test::ScopedEnv m_env{"VESPERINE_DRIVES", m_drives};

  void SetUp() override {
    // Only drive c gets a folder. Drive d stays absent, and a path on it must still map.
    for (const char* file : {"c/Skins/Pulsar/Options.dat", "c/App/feeds.txt"}) {
      fs::create_directories(fs::path(m_drives + "/" + file).parent_path());
      std::ofstream(m_drives + "/" + file) << "12345";
    }
  }

  // Turns a refused path into a text that no expected host path equals, so a failure shows up in
  // the comparison.
  std::string Host(const char* program) {
    const auto host = HostPathFromAnsi(program);
    return host ? *host : "<none>";
  }
};

// Each part is looked up without regard to case and takes the spelling found on disk. Parts that
// do not exist are kept as given, so a path for a new file can be mapped too.
TEST_F(Paths, DrivePathsMapToFoldersWithCaseBlindLookup) {
  const std::string c = m_drives + "/c";
  struct Case {
    const char* program;
    std::string host;
  };
  const Case cases[] = {
      {"C:\\Skins\\Pulsar\\Options.dat", c + "/Skins/Pulsar/Options.dat"},
      {"c:\\SKINS\\pulsar\\OPTIONS.DAT", c + "/Skins/Pulsar/Options.dat"},
      {"C:/Skins/Pulsar", c + "/Skins/Pulsar"},
      {"C:\\Skins\\\\Pulsar\\", c + "/Skins/Pulsar"},
      {"C:\\Skins\\..\\skins\\.\\pulsar", c + "/Skins/Pulsar"},
      {"C:\\..\\..\\etc\\passwd", c + "/etc/passwd"},                       // never above the drive's root
      {"c:\\skins\\New\\file.TXT", c + "/Skins/New/file.TXT"},              // missing parts keep their spelling
      {"C:\\Skins\\Pulsar\\OPTIONS.DAT", c + "/Skins/Pulsar/Options.dat"},  // only the last part in another case
      {"C:\\Skins\\Pulsar\\Umbra.asz", c + "/Skins/Pulsar/Umbra.asz"},      // only the last part missing
      {"C:", c},
      {"C:\\", c},
      {"d:\\Data", m_drives + "/d/Data"},
      {"\\\\?\\C:\\Skins", c + "/Skins"},
  };
  for (const auto& cs : cases) EXPECT_EQ(Host(cs.program), cs.host) << cs.program;

  // Code page 1252 names reach UTF-8 host names, matched without regard to case.
  fs::create_directories(c + "/Caf\xC3\xA9");
  // Byte C9 is a capital E with acute in code page 1252, while the folder has the small letter, C3
  // A9 in UTF-8. A match needs both the conversion and case folding beyond ASCII.
  EXPECT_EQ(Host("C:\\CAF\xC9"), c + "/Caf\xC3\xA9");

  SetLastError(ERROR_SUCCESS);
  // A network path has no drive to map to, so there is no result and the error says why.
  EXPECT_EQ(HostPathFromAnsi("\\\\server\\share\\x"), std::nullopt);
  EXPECT_EQ(GetLastError(), ERROR_BAD_NETPATH);
}

TEST_F(Paths, RootedAndRelativePaths) {
  EXPECT_EQ(Host(Backslashed(m_root + "/drives/C/skins").c_str()), m_drives + "/c/Skins")
      << "a rooted path is a host path, looked up without regard to case";
  EXPECT_EQ(Host("\\"), "/");
  // Relative paths are resolved against this folder for the case lookup, but the results stay
  // relative. The empty path becomes ".", the folder itself.
  ScopedCurrentFolder current(m_drives + "/c");
  struct Case {
    const char* program;
    const char* host;
  };
  const Case cases[] = {
      {"feeds.txt", "feeds.txt"},
      {"app\\FEEDS.TXT", "App/feeds.txt"},
      {".\\Skins\\pulsar", "Skins/Pulsar"},
      {"..\\c\\app", "../c/App"},
      {"", "."},
  };
  for (const auto& cs : cases) EXPECT_EQ(Host(cs.program), cs.host) << cs.program;
}

TEST_F(Paths, HostPathsComeBackAsDrivePaths) {
  struct Case {
    std::string host;
    std::string program;
  };
  // Dots are resolved before the drive is matched, so Skins/../App gives C:\App. A path outside
  // the drives only has its slashes turned.
  const Case cases[] = {
      {m_drives + "/c/Skins/Pulsar", "C:\\Skins\\Pulsar"},
      {m_drives + "/c", "C:\\"},
      {m_drives + "/c/Skins/../App", "C:\\App"},
      {m_root + "/elsewhere/x", Backslashed(m_root + "/elsewhere/x")},
  };
  for (const auto& c : cases) EXPECT_EQ(WideToAnsi(ProgramPathFromHost(c.host)), c.program) << c.host;

  // A drive may be a link to any folder; the longest matching drive wins.
  fs::create_directories(m_root + "/data/inner");
  // Drive e leads to data and drive f to data/inner. The file in data/inner lies below both, and
  // F: wins because its folder is the longer match.
  fs::create_directory_symlink(m_root + "/data", m_drives + "/e");
  fs::create_directory_symlink(m_root + "/data/inner", m_drives + "/f");
  EXPECT_EQ(WideToAnsi(ProgramPathFromHost(m_root + "/data/file")), "E:\\file");
  EXPECT_EQ(WideToAnsi(ProgramPathFromHost(m_root + "/data/inner/file")), "F:\\file");
  // Mapping to the host goes through the link's own name and does not replace it by the link's
  // target.
  EXPECT_EQ(Host("E:\\inner"), m_drives + "/e/inner");

  ScopedCurrentFolder current(m_drives + "/c/Skins");
  char buffer[64];
  const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  // On success the length leaves out the NUL: "C:\Skins" has 8 characters. Eight bytes are
  // therefore too few, and the answer changes to the 9 that are needed.
  EXPECT_STREQ(buffer, "C:\\Skins");
  EXPECT_EQ(length, 8u);
  EXPECT_EQ(GetCurrentDirectoryA(8, buffer), 9u) << "a short buffer learns the size with the NUL";
  EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), 9u);
  WCHAR wide[64];
  EXPECT_EQ(GetCurrentDirectoryW(64, wide), 8u);
  EXPECT_EQ(std::u16string(wide), u"C:\\Skins");
}

// The second setting of the variable hides the fixture's for this test and ends first, which
// restores the fixture's value before that is undone in turn.
TEST_F(Paths, TheProgramFileIsReportedOnItsDrive) {
  // Put the build folder on drive C: so that this test program has a drive path.
  test::ScopedEnv drives("VESPERINE_DRIVES", m_root + "/build-drives");
  fs::create_directories(m_root + "/build-drives");
  fs::create_directory_symlink(fs::canonical(VESP_BINARY_DIR), m_root + "/build-drives/c");
  // /proc/self/exe is the system's link to the running program. Its path relative to the build
  // folder, put behind "C:/" and with the slashes turned, is the drive path to expect.
  const std::string expected =
      Backslashed("C:/" + fs::relative(fs::canonical("/proc/self/exe"), fs::canonical(VESP_BINARY_DIR)).string());

  char name[512];
  const DWORD length = GetModuleFileNameA(nullptr, name, sizeof name);
  EXPECT_EQ(std::string(name), expected);
  EXPECT_EQ(length, expected.size());
  EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), name, sizeof name), expected.size());

  char small[6];
  SetLastError(ERROR_SUCCESS);
  // A short buffer answers its own size, 6, not the size needed as GetCurrentDirectoryA does. It
  // holds five characters and the NUL.
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::string(small), expected.substr(0, 5)) << "cut, with its NUL";

  RegisterLibrary("pathtest_lib");
  const HMODULE library = LoadLibraryA("pathtest_lib");
  // A registered library is not backed by a file, so its handle is valid and still has no file
  // name.
  EXPECT_EQ(GetModuleFileNameA(library, name, sizeof name), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  FreeLibrary(library);
}

}  // namespace
}  // namespace win
