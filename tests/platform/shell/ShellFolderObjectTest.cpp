// The shell's folder objects over a folder tree made by the test: names parsed to item lists,
// folders enumerated and bound, items named and described.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/ShellFolders.h"
#include "platform/system/LastError.h"
#include "platform/system/Ole.h"
#include "platform/system/Paths.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

using Items = std::vector<std::u16string>;
// 0x80070002, the Win32 error 2 wrapped as an HRESULT.
const HRESULT kNotFound = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);

// Gives each test its own home, configuration and drive C in a temporary folder, plus the desktop
// folder and the shell's allocator. Lists made by Parse are freed by the fixture; folders from
// Bind are released by the test.
class ShellFolderObject : public ::testing::Test {
 protected:
  ShellFolderObject()
      : m_home("HOME", m_folder.Path()),
        m_config("XDG_CONFIG_HOME", m_folder / "config"),
        m_drives("VESPERINE_DRIVES", m_folder / "drives") {
    // Parents are created along the way. Zeta stays empty, and its capital letter shows how names
    // are sorted.
    for (const char* f : {"config", "Desktop", "Documents/letters", "drives/c/tree/a/deep", "drives/c/tree/Zeta"})
      std::filesystem::create_directories(m_folder / f);
    for (const char* f : {"drives/c/tree/a/x.txt", "drives/c/tree/b.txt", "drives/c/tree/.hidden", "Documents/note"})
      std::ofstream(m_folder / f) << "x";
    EXPECT_EQ(SHGetDesktopFolder(&desktop), S_OK);
    EXPECT_EQ(SHGetMalloc(&malloc), S_OK);
  }
  // Lists go back to the allocator they came from. A count of 0 at the end shows that no reference
  // to the desktop was left behind.
  ~ShellFolderObject() override {
    for (LPITEMIDLIST list : m_lists) malloc->Free(list);
    if (desktop) {
      EXPECT_EQ(desktop->Release(), 0u);
    }
  }

  // Splits a list into the text of its items. An item starts with a two-byte size that counts
  // itself, followed by UTF-16 text without terminator, and a size of 0 ends the list. "C:" has
  // size 6, so (6 - 2) / 2 = 2 characters. The list must not be null and must be well formed; an
  // empty one gives no items.
  static Items ItemsOf(LPCITEMIDLIST list) {
    Items items;
    for (auto* at = reinterpret_cast<const BYTE*>(list);;) {
      USHORT cb = 0;
      std::memcpy(&cb, at, sizeof cb);
      if (cb == 0) return items;
      std::u16string item((cb - 2) / 2, u'\0');
      std::memcpy(item.data(), at + 2, item.size() * 2);
      items.push_back(item);
      at += cb;
    }
  }
  // The list a folder parses a name into (freed with the test), or null with the result in hr.
  LPITEMIDLIST Parse(IShellFolder* folder, const std::u16string& name, HRESULT& hr, ULONG* attributes = nullptr) {
    LPITEMIDLIST list = nullptr;
    ULONG eaten = 0;
    hr = folder->ParseDisplayName(nullptr, nullptr, name.c_str(), &eaten, &list, attributes);
    // A parse that gives a list must have consumed the whole name.
    if (list) {
      m_lists.push_back(list);
      EXPECT_EQ(eaten, name.size());
    }
    return list;
  }
  // For names that have to parse. The failure message narrows the name character by character,
  // which is enough for plain ASCII.
  LPITEMIDLIST Parse(IShellFolder* folder, const std::u16string& name) {
    HRESULT hr;
    LPITEMIDLIST list = Parse(folder, name, hr);
    EXPECT_EQ(hr, S_OK) << std::string(name.begin(), name.end());
    return list;
  }
  // Fetches items one by one until Next stops answering S_OK. The order is kept, so callers check
  // the sorting too.
  Items Enumerate(IShellFolder* folder, DWORD flags) {
    IEnumIDList* items = nullptr;
    EXPECT_EQ(folder->EnumObjects(nullptr, flags, &items), S_OK);
    Items names;
    LPITEMIDLIST item = nullptr;
    ULONG fetched = 0;
    while (items && items->Next(1, &item, &fetched) == S_OK) {
      EXPECT_EQ(fetched, 1u);
      const Items one = ItemsOf(item);
      EXPECT_EQ(one.size(), 1u) << "items are relative to their folder";
      // The check above doesn't end the test, so at() is used: it throws on an empty list where an
      // index would read past the end.
      names.push_back(one.at(0));
      malloc->Free(item);
    }
    if (items) {
      // The enumerator was handed out with a single reference, so this one release must destroy
      // it.
      EXPECT_EQ(items->Release(), 0u);
    }
    return names;
  }
  // A failure comes back as a text that no expected name equals, so the caller's comparison
  // reports it.
  std::u16string NameOf(IShellFolder* folder, LPCITEMIDLIST list, DWORD flags) {
    STRRET name{};
    if (folder->GetDisplayNameOf(list, flags, &name) != S_OK) return u"<failed>";
    EXPECT_EQ(name.uType, STRRET_WSTR);
    // The string belongs to the caller and is copied before it goes back to the allocator.
    const std::u16string text = name.pOleStr;
    malloc->Free(name.pOleStr);
    return text;
  }
  // The caller owns the one reference returned. A failed bind is recorded here but doesn't stop
  // the test, so callers check for null before using the folder.
  IShellFolder* Bind(IShellFolder* folder, LPCITEMIDLIST list) {
    IShellFolder* bound = nullptr;
    EXPECT_EQ(folder->BindToObject(list, nullptr, &bound), S_OK);
    return bound;
  }

  // Declared ahead of the environment settings, which take their paths from it and are destroyed
  // before it.
  test::ScopedTempFolder m_folder;
  test::ScopedEnv m_home, m_config, m_drives;
  IShellFolder* desktop = nullptr;
  IMalloc* malloc = nullptr;

 private:
  std::vector<LPITEMIDLIST> m_lists;
};

TEST_F(ShellFolderObject, TheDesktopParsesFullPathsIntoOneItemPerComponent) {
  const std::u16string tmp = ProgramPathFromHost(m_folder.Path());
  // A well-formed path to something missing is "not found"; a name that isn't a full path is an
  // invalid argument.
  struct Case {
    std::u16string name;
    HRESULT result;
    Items items;
  };
  const Case cases[] = {
      {u"C:\\tree\\a\\x.txt", S_OK, {u"C:", u"tree", u"a", u"x.txt"}},
      {u"c:\\TREE\\A", S_OK, {u"C:", u"tree", u"a"}},  // spelt as the folder is
      {u"C:\\", S_OK, {u"C:"}},
      {tmp + u"\\Documents", S_OK,
       [&] {
         // A path outside the drives starts with the host's root as an item of its own. A
         // temporary folder /tmp/x would give "\", "tmp", "x", "Documents".
         Items items{u"\\"};
         for (const auto& p : std::filesystem::path(m_folder.Path()).relative_path()) {
           const std::string part = p.string();
           items.emplace_back(part.begin(), part.end());
         }
         items.push_back(u"Documents");
         return items;
       }()},
      {u"C:\\tree\\missing", kNotFound, {}},
      {u"tree\\a", E_INVALIDARG, {}},  // the desktop takes full paths only
      {u"", E_INVALIDARG, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    HRESULT hr = E_FAIL;
    const LPITEMIDLIST list = Parse(desktop, c.name, hr);
    EXPECT_EQ(hr, c.result);
    // A failed parse leaves the list null, which is compared as no items.
    EXPECT_EQ(list ? ItemsOf(list) : Items{}, c.items);
  }
}

TEST_F(ShellFolderObject, FoldersEnumerateTheirItemsAsTheFlagsChoose) {
  IShellFolder* tree = Bind(desktop, Parse(desktop, u"C:\\tree"));
  ASSERT_NE(tree, nullptr);
  IShellFolder* zeta = Bind(tree, Parse(tree, u"Zeta"));
  ASSERT_NE(zeta, nullptr);
  struct Case {
    const char* what;
    IShellFolder* folder;
    DWORD flags;
    Items names;
  };
  // Names are expected in the order of their character codes: "Zeta" (0x5A) comes before "a"
  // (0x61). The drives and the root count as folders, so the desktop is empty when those aren't
  // asked for. A leading dot makes a file hidden.
  const Case cases[] = {
      {"desktop: the drives, then the host's root", desktop, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, {u"C:", u"\\"}},
      {"desktop without folders", desktop, SHCONTF_NONFOLDERS, {}},
      {"all but hidden", tree, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, {u"Zeta", u"a", u"b.txt"}},
      {"folders", tree, SHCONTF_FOLDERS, {u"Zeta", u"a"}},
      {"files with hidden ones", tree, SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, {u".hidden", u"b.txt"}},
      {"empty folder", zeta, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Enumerate(c.folder, c.flags), c.names) << c.what;
  EXPECT_EQ(zeta->Release(), 0u);
  EXPECT_EQ(tree->Release(), 0u);
}

TEST_F(ShellFolderObject, ItemsAreNamedAndDescribedInTheirFolder) {
  IShellFolder* a = Bind(desktop, Parse(desktop, u"C:\\tree\\a"));
  ASSERT_NE(a, nullptr);
  // A subfolder takes names relative to itself, and the item gets the spelling on disk rather than
  // the one asked for.
  LPITEMIDLIST deep = Parse(a, u"DEEP");
  EXPECT_EQ(ItemsOf(deep), Items{u"deep"}) << "relative to the folder";
  LPITEMIDLIST file = Parse(a, u"x.txt");
  LPITEMIDLIST empty = Parse(desktop, u"C:\\tree\\Zeta");
  // A list without items, which means the desktop itself. It doesn't come from Parse, so the test
  // frees it at the end.
  LPITEMIDLIST none = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &none), S_OK);
  struct Case {
    IShellFolder* folder;
    LPCITEMIDLIST list;
    DWORD flags;
    std::u16string name;
  };
  // SHGDN_FORPARSING gives the full path even from a subfolder, and SHGDN_INFOLDER cuts it back to
  // the last item. The desktop's empty list has both a display name and a path.
  const Case cases[] = {
      {a, deep, SHGDN_FORPARSING, u"C:\\tree\\a\\deep"},
      {a, deep, SHGDN_FORPARSING | SHGDN_INFOLDER, u"deep"},
      {a, file, SHGDN_NORMAL, u"x.txt"},
      {desktop, empty, SHGDN_NORMAL, u"Zeta"},
      {desktop, none, SHGDN_NORMAL, u"Desktop"},
      {desktop, none, SHGDN_FORPARSING, ProgramPathFromHost(m_folder / "Desktop")},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.folder, c.list, c.flags), c.name);

  const ULONG all = SFGAO_FOLDER | SFGAO_FILESYSTEM | SFGAO_HASSUBFOLDER;
  const struct {
    IShellFolder* folder;
    LPCITEMIDLIST list;
    ULONG attributes;
  } described[] = {
      {desktop, Parse(desktop, u"C:\\tree\\a"), all},
      {desktop, empty, SFGAO_FOLDER | SFGAO_FILESYSTEM},
      {a, file, SFGAO_FILESYSTEM},
  };
  for (const auto& d : described) {
    // Goes in as the bits asked for and comes back as those that hold, so it is set anew for each
    // item.
    ULONG attributes = all;
    LPCITEMIDLIST lists[] = {d.list};
    EXPECT_EQ(d.folder->GetAttributesOf(1, lists, &attributes), S_OK);
    EXPECT_EQ(attributes, d.attributes);
  }
  // Asks whether b.txt is a folder; the bit is cleared because it is a file.
  ULONG asked = SFGAO_FOLDER;
  HRESULT hr;
  Parse(desktop, u"C:\\tree\\b.txt", hr, &asked);
  EXPECT_EQ(asked, 0u) << "parsing answers the attributes asked for";

  IShellFolder* bound = nullptr;
  EXPECT_EQ(a->BindToObject(file, nullptr, &bound), E_INVALIDARG) << "a file is no folder";
  EXPECT_EQ(bound, nullptr);
  malloc->Free(none);
  EXPECT_EQ(a->Release(), 0u);
}

TEST_F(ShellFolderObject, ASpecialFolderBindsToTheUserFolder) {
  // The stream is a temporary and closes with this statement, so the line is on disk before the
  // lookup. $HOME is the test's folder.
  std::ofstream(m_folder / "config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
  LPITEMIDLIST documents = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &documents), S_OK);
  // The list starts at the desktop, so one bind goes down through several levels.
  IShellFolder* folder = Bind(desktop, documents);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(Enumerate(folder, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS), (Items{u"letters", u"note"}));
  EXPECT_EQ(NameOf(desktop, documents, SHGDN_FORPARSING), ProgramPathFromHost(m_folder / "Documents"));
  EXPECT_EQ(folder->Release(), 0u);
  malloc->Free(documents);
}

}  // namespace
}  // namespace win
