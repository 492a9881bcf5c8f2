/*
 * Checks how special folders become item lists and item lists become paths, with the home,
 * configuration, data and drive folders moved into a temporary tree. The tests of the lists go
 * from a CSIDL to a list and back to a path, and also read the list's bytes directly. Two further
 * groups cover the counting of OleInitialize and the parsing of user-dirs.dirs lines, which needs
 * no files.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/ShellFolders.h"
#include "platform/system/Ole.h"
#include "platform/system/Paths.h"
#include "platform/system/Semaphore.h"
#include "platform/system/UserFolders.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

class ShellFolders : public ::testing::Test {
 protected:
  ShellFolders()
      : m_home("HOME", m_folder.Path()),
        m_config("XDG_CONFIG_HOME", m_folder / "config"),
        m_data("XDG_DATA_HOME", m_folder / "data"),
        m_drives("VESPERINE_DRIVES", m_folder / "drives") {
    // Desktop and Schreibtisch both exist, so the result tells whether the configuration beat the
    // default name. No music folder is made, which lets that lookup fail.
    for (const char* f : {"config", "data", "drives/c", "Desktop", "Schreibtisch", "Documents"})
      std::filesystem::create_directories(m_folder / f);
  }

  // Goes from the CSIDL to a list and on to a path. "<failed>" means there was no list, "<no
  // path>" a list that names no path.
  std::string PathOf(int csidl) {
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list))) return "<failed>";
    char path[MAX_PATH] = "unset";
    const BOOL ok = SHGetPathFromIDListA(list, path);
    IMalloc* malloc = nullptr;
    EXPECT_EQ(SHGetMalloc(&malloc), S_OK);
    malloc->Free(list);
    return ok ? std::string(path) : "<no path>";
  }

  // The path as the program sees it, narrowed character by character, so the temporary folder's
  // path has to be ASCII.
  static std::string Program(const std::string& host) {
    const std::u16string wide = ProgramPathFromHost(host);
    return {wide.begin(), wide.end()};
  }

  test::ScopedTempFolder m_folder;
  test::ScopedEnv m_home, m_config, m_data, m_drives;
};

TEST_F(ShellFolders, SpecialFoldersAreTheUserFolders) {
  std::ofstream(m_folder / "config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
  struct Case {
    int csidl;
    std::string path;
  };
  // The configuration names the desktop alone, so Documents is found under its default name in the
  // home folder.
  const Case cases[] = {
      {CSIDL_DESKTOP, Program(m_folder / "Schreibtisch")},
      {CSIDL_DESKTOPDIRECTORY, Program(m_folder / "Schreibtisch")},
      {CSIDL_PERSONAL, Program(m_folder / "Documents")},
      {CSIDL_PROFILE, Program(m_folder.Path())},
      {CSIDL_APPDATA, Program(m_folder / "config")},
      {CSIDL_LOCAL_APPDATA, Program(m_folder / "data")},
      {CSIDL_MYMUSIC, "<failed>"},  // not there on disk
      {0x0003, "<failed>"},         // the control panel: no such place here
      {0x0004, "<failed>"},         // printers
  };
  for (const auto& c : cases) EXPECT_EQ(PathOf(c.csidl), c.path) << "CSIDL " << c.csidl;
}

TEST_F(ShellFolders, DesktopIsTheEmptyListAndFoldersHaveOneItemPerComponent) {
  LPITEMIDLIST desktop = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop), S_OK);
  // Starts at 1 so that the 0 checked below must have come from the list.
  USHORT cb = 1;
  std::memcpy(&cb, desktop, sizeof cb);
  EXPECT_EQ(cb, 0);

  // This folder lies inside drive C, so its list starts with "C:" instead of the host's root.
  std::filesystem::create_directories(m_folder / "drives/c/Users/me/Desktop");
  std::ofstream(m_folder / "config/user-dirs.dirs")
      << "XDG_DOCUMENTS_DIR=\"" << m_folder.Path() << "/drives/c/Users/me/Desktop\"\n";
  LPITEMIDLIST documents = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &documents), S_OK);
  std::vector<std::u16string> items;
  // Steps from item to item by the size at its start, which includes its own two bytes. "Users"
  // has size 12, giving (12 - 2) / 2 = 5 characters.
  for (auto* at = reinterpret_cast<const BYTE*>(documents);;) {
    std::memcpy(&cb, at, sizeof cb);
    if (cb == 0) break;
    std::u16string item((cb - 2) / 2, u'\0');
    std::memcpy(item.data(), at + 2, item.size() * 2);
    items.push_back(item);
    at += cb;
  }
  EXPECT_EQ(items, (std::vector<std::u16string>{u"C:", u"Users", u"me", u"Desktop"}));
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListA(documents, path));
  EXPECT_STREQ(path, "C:\\Users\\me\\Desktop");

  IMalloc* malloc = nullptr;
  ASSERT_EQ(SHGetMalloc(&malloc), S_OK);
  // Two bytes for the end mark, then two for the size of each item plus two per character: 2 + 6 +
  // 12 + 6 + 16 = 42.
  EXPECT_EQ(malloc->GetSize(documents), 2u + (2 + 4) + (2 + 10) + (2 + 4) + (2 + 14));
  malloc->Free(desktop);
  malloc->Free(documents);
}

TEST_F(ShellFolders, ListsThatNameNoPath) {
  const BYTE notAPath[] = {6, 0, 'x', 0, '\\', 0, 0, 0};  // an item with a delimiter inside
  // Size 3 leaves one byte of text, half a UTF-16 character.
  const BYTE oddItem[] = {3, 0, 'x', 0, 0};
  char path[MAX_PATH] = "unset";
  EXPECT_FALSE(SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(notAPath), path));
  // A failed call empties the buffer instead of leaving the old text in it.
  EXPECT_STREQ(path, "");
  EXPECT_FALSE(SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(oddItem), path));
  EXPECT_FALSE(SHGetPathFromIDListA(nullptr, path));
  EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, nullptr), E_INVALIDARG);
}

// Initialisations are counted: the first answers S_OK, a nested one S_FALSE. The surplus
// uninitialise must not push the count below zero, or the next first call wouldn't be seen as one.
TEST(Ole, FirstInitialisationOfAThreadSaysSo) {
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
  OleUninitialize();
  OleUninitialize();
  OleUninitialize();  // one too many changes nothing
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  OleUninitialize();
}

TEST(UserDirs, ConfigLinesGiveTheFolder) {
  struct Case {
    const char* what;
    const char* config;
    const char* folder;
  };
  // An empty result means that no line gave a usable folder. A value must be quoted and either
  // absolute or start with $HOME as a whole word; a slash at the end is dropped, so "$HOME/"
  // becomes "/home/u". The name must match entirely: XDG_MUSIC_DIRS is not XDG_MUSIC_DIR.
  const Case cases[] = {
      {"home relative", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", "/home/u/Musik"},
      {"absolute, blanks and CRLF", "  XDG_MUSIC_DIR = \"/srv/music/\"\r\n", "/srv/music"},
      {"the last line wins", "XDG_MUSIC_DIR=\"$HOME/a\"\nXDG_MUSIC_DIR=\"$HOME/b\"\n", "/home/u/b"},
      {"home itself", "XDG_MUSIC_DIR=\"$HOME/\"", "/home/u"},
      {"escaped quote", "XDG_MUSIC_DIR=\"$HOME/a\\\"b\"", "/home/u/a\"b"},
      {"comment", "# XDG_MUSIC_DIR=\"/x\"\n", ""},
      {"unquoted", "XDG_MUSIC_DIR=/x\n", ""},
      {"relative", "XDG_MUSIC_DIR=\"Music\"\n", ""},
      {"other variable", "XDG_MUSIC_DIRS=\"/x\"\nXDG_VIDEOS_DIR=\"/y\"", ""},
      {"$HOMEX is no home", "XDG_MUSIC_DIR=\"$HOMEX/y\"", ""},
      {"lone quote", "XDG_MUSIC_DIR=\"", ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UserDirFromConfig(c.config, "MUSIC", "/home/u"), c.folder) << c.what;
}

}  // namespace
}  // namespace win
