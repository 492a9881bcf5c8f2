/*
 * Exercises the item id list helpers and the folder objects built on them, with lists made by hand
 * as byte vectors. The helpers take their memory from the shell's allocator, reached through a
 * replaceable table entry, which lets tests make allocation fail in two ways: an allocator with no
 * room gives null lists, while no allocator at all raises an error. Folders join their own list to
 * their parent's. A TShellFoldersUnit must be alive for the desktop object to exist, so tests that
 * need it create the unit first.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/ComObj.h"
#include "classlib/StringList.h"
#include "platform/ScopeGuard.h"
#include "skin/data/acShellCtrls.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace skin::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A list of items with the given payload lengths, each payload byte the item's number.
Bytes List(std::initializer_list<int> payloads) {
  Bytes bytes;
  int n = 1;
  for (int p : payloads) {
    // The length field counts its own two bytes: a payload of 3 is stored as 5. It is written low
    // byte first.
    const auto cb = static_cast<std::uint16_t>(p + 2);
    bytes.push_back(static_cast<std::uint8_t>(cb & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(cb >> 8));
    bytes.insert(bytes.end(), static_cast<std::size_t>(p), static_cast<std::uint8_t>(n++));
  }
  // A zero length ends the list, so even an empty list takes two bytes.
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// Only a view: the vector must outlive the pointer. A temporary, as in AsList(List({})), lasts
// just to the end of the full expression.
const win::ITEMIDLIST* AsList(const Bytes& b) { return reinterpret_cast<const win::ITEMIDLIST*>(b.data()); }

Bytes Contents(const win::ITEMIDLIST* list) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(list);
  // The length comes from walking the list, so the copy includes the closing zero and can be
  // compared with a whole List() result.
  return Bytes(p, p + PidlSize(list));
}

TEST(ItemIdLists, SizesNextAndCopies) {
  const Bytes two = List({3, 5});
  EXPECT_EQ(PidlSize(nullptr), 0u);
  EXPECT_EQ(PidlSize(AsList(List({}))), 2u);
  EXPECT_EQ(PidlSize(AsList(two)), 2u + 5 + 7);
  // The first item has 3 payload bytes plus its length field, so the next begins at offset 5.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(PidlNext(AsList(two))), two.data() + 5);

  const TPidl copy = PidlCopy(AsList(two));
  ASSERT_TRUE(copy);
  EXPECT_NE(reinterpret_cast<const std::uint8_t*>(copy.get()), two.data());
  EXPECT_EQ(Contents(copy.get()), two);
  EXPECT_FALSE(PidlCopy(nullptr));

  // Zeroed memory already reads as an empty, properly ended list.
  const TPidl zeros = PidlAlloc(16);
  ASSERT_TRUE(zeros);
  const auto* z = reinterpret_cast<const std::uint8_t*>(zeros.get());
  EXPECT_TRUE(std::all_of(z, z + 16, [](std::uint8_t b) { return b == 0; }));
}

TEST(ItemIdLists, ConcatenationAlwaysEndsTheList) {
  const Bytes a = List({1, 2});
  const Bytes b = List({4});
  struct Case {
    const char* what;
    const win::ITEMIDLIST* first;
    const win::ITEMIDLIST* second;
    Bytes result;
  };
  const Bytes empty = List({});
  // The first list loses its two closing bytes before the second is appended, or a reader would
  // stop after the first: 9 - 2 + 8 = 15 bytes. With both inputs null the result is still an empty
  // list, unlike PidlCopy, which answers null with null.
  Bytes ab(a.begin(), a.end() - 2);
  ab.insert(ab.end(), b.begin(), b.end());
  const Case cases[] = {
      {"both", AsList(a), AsList(b), ab},           {"no first", nullptr, AsList(b), b},
      {"no second", AsList(a), nullptr, a},         {"neither", nullptr, nullptr, empty},
      {"empty first", AsList(empty), AsList(b), b},
  };
  for (const auto& c : cases) {
    const TPidl joined = PidlConcat(c.first, c.second);
    ASSERT_TRUE(joined) << c.what;
    EXPECT_EQ(Contents(joined.get()), c.result) << c.what;
  }
}

// The shell's allocator with no room left: it hands out nothing and takes back what it gave before.
class FullAllocator final : public win::IMalloc {
 public:
  // The object is a static, so the reference count is a constant and releasing it destroys
  // nothing.
  win::ULONG AddRef() override { return 1; }
  win::ULONG Release() override { return 1; }
  void* Alloc(std::size_t) override { return nullptr; }
  void* Realloc(void*, std::size_t) override { return nullptr; }
  void Free(void* block) override { Shell().Free(block); }
  std::size_t GetSize(void* block) override { return Shell().GetSize(block); }

 private:
  static win::IMalloc& Shell() {
    win::IMalloc* shell = nullptr;
    // Calls the shell function itself and not the table entry the tests replace, which would lead
    // back to this object.
    win::SHGetMalloc(&shell);
    return *shell;
  }
};

win::HRESULT FullShellAllocator(win::IMalloc** malloc) {
  static FullAllocator full;
  *malloc = &full;
  return win::S_OK;
}

win::HRESULT NoShellAllocator(win::IMalloc** malloc) {
  *malloc = nullptr;
  return win::E_OUTOFMEMORY;
}

TEST(ShellFolderHelpers, AnAllocatorWithoutRoomGivesNoLists) {
  const Bytes a = List({1, 2}), b = List({4});
  // The replacement lasts as long as this guard, so everything below runs without room.
  const win::TemporaryChange full(ShellAllocatorCalls().SHGetMalloc, &FullShellAllocator);
  EXPECT_FALSE(PidlAlloc(16));
  EXPECT_FALSE(PidlCopy(AsList(a)));
  EXPECT_FALSE(PidlConcat(AsList(a), AsList(b)));
  EXPECT_FALSE(PidlConcat(nullptr, nullptr));
  // A folder below the desktop gives back the desktop's list it could not join to its own.
  TacShellFolder folder(nullptr, nullptr, AsList(a));
  EXPECT_EQ(folder.RelativePidl(), nullptr);
  EXPECT_EQ(folder.AbsolutePidl(), nullptr);
}

TEST(ShellFolderHelpers, NoAllocatorRaisesTheShellsErrorAndLeavesNothingHeld) {
  const Bytes a = List({1, 2});
  TPidl made = PidlCopy(AsList(a));
  // The reset below cannot give the block back while there is no allocator. The raw pointer is
  // kept so that the block can be freed once the guard has ended.
  win::ITEMIDLIST* const left = made.get();
  win::IShellFolder* desktop = nullptr;
  // Fetched while the allocator still works. The test owns this reference, and the folder
  // constructor in the last call gets the same object.
  GetDesktopFolder(desktop);
  {
    const win::TemporaryChange none(ShellAllocatorCalls().SHGetMalloc, &NoShellAllocator);
    const std::function<void()> calls[] = {
        [] { PidlAlloc(16); },
        [&] { PidlCopy(AsList(a)); },
        [&] { PidlConcat(AsList(a), nullptr); },
        [&] { TacShellFolder(nullptr, desktop, AsList(a)); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
      try {
        calls[i]();
        // Reached only when the call did not throw.
        ADD_FAILURE() << "call " << i << " raised nothing";
      } catch (const cl::EOleSysError& e) {
        EXPECT_EQ(e.ErrorCode(), win::E_OUTOFMEMORY) << "call " << i;
      }
    }
    // A list going out of scope raises nothing, even with nowhere to give it back.
    EXPECT_NO_THROW(made.reset());
  }
  PidlFree(left);
  EXPECT_EQ(desktop->Release(), 0u) << "the folder that failed to come about holds no reference";
}

class ShellFolderUnit : public ::testing::Test {
 protected:
  // Both variables point into the temporary folder, so the shell sees an empty desktop instead of
  // the user's own.
  ShellFolderUnit() : m_home("HOME", m_folder.Path()), m_config("XDG_CONFIG_HOME", m_folder / "config") {
    std::filesystem::create_directories(m_folder / "Desktop");
  }
  // Declared before the environment guards because they are built from its path. It is also
  // destroyed after them, so the variables are put back before the folder goes.
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_home, m_config;
};

TEST_F(ShellFolderUnit, DesktopObjectLivesFromStartUpToShutDown) {
  EXPECT_EQ(DesktopShellFolder(), nullptr);
  {
    TShellFoldersUnit unit;
    TacShellFolder* desktop = DesktopShellFolder();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->Parent(), nullptr);
    ASSERT_NE(desktop->ShellFolder(), nullptr);
    win::STRRET name{};
    ASSERT_EQ(desktop->ShellFolder()->GetDisplayNameOf(desktop->RelativePidl(), win::SHGDN_NORMAL, &name), win::S_OK);
    EXPECT_EQ(std::u16string(name.pOleStr), u"Desktop");
    // The name was allocated by the shell and belongs to the caller. PidlFree returns it to the
    // same allocator, hence the cast.
    PidlFree(reinterpret_cast<win::ITEMIDLIST*>(name.pOleStr));
    EXPECT_EQ(desktop->Level(), 0);
    EXPECT_EQ(PidlSize(desktop->RelativePidl()), 2u);
    EXPECT_EQ(PidlSize(desktop->AbsolutePidl()), 2u);
    ASSERT_NE(desktop->Details(), nullptr);
    EXPECT_EQ(desktop->Details()->Count(), 0);
    // The unit started the component runtime: a further start says it was running.
    EXPECT_EQ(win::OleInitialize(nullptr), win::S_FALSE);
    // A start that answers S_FALSE still counts and needs its own matching stop. Without it the
    // runtime would stay up after the unit and the last check would not get S_OK.
    win::OleUninitialize();
  }
  EXPECT_EQ(DesktopShellFolder(), nullptr);
  EXPECT_EQ(win::OleInitialize(nullptr), win::S_OK);
  win::OleUninitialize();
}

TEST_F(ShellFolderUnit, FoldersChainTheirListsAndCountTheirLevels) {
  // Declared first so that the desktop object outlives the folders below it, which are destroyed
  // in reverse order.
  TShellFoldersUnit unit;
  const Bytes a = List({2}), b = List({3}), c = List({4});
  TacShellFolder top(nullptr, nullptr, AsList(a));
  TacShellFolder middle(&top, nullptr, AsList(b));
  TacShellFolder bottom(&middle, nullptr, AsList(c));
  // A null parent means the desktop.
  EXPECT_EQ(top.Parent(), DesktopShellFolder());
  EXPECT_EQ(middle.Parent(), &top);
  EXPECT_EQ(top.Level(), 0);
  EXPECT_EQ(middle.Level(), 1);  // the parent hangs below the desktop
  EXPECT_EQ(bottom.Level(), 2);
  EXPECT_EQ(Contents(bottom.RelativePidl()), c);
  // The absolute list is the parent's absolute list followed by the folder's own: items of 4, 5
  // and 6 bytes plus the closing 2, 17 in all. The items therefore start at offsets 0, 4 and 9,
  // where their length bytes are checked.
  EXPECT_EQ(PidlSize(bottom.AbsolutePidl()), 2u + 4 + 5 + 6);
  const auto* items = reinterpret_cast<const std::uint8_t*>(bottom.AbsolutePidl());
  EXPECT_EQ(items[0], 4);
  EXPECT_EQ(items[4], 5);
  EXPECT_EQ(items[9], 6);
}

TEST(ShellFolderHelpers, TheDesktopFolderObjectAndListComeFromTheShell) {
  win::IShellFolder* folder = nullptr;
  GetDesktopFolder(folder);
  ASSERT_NE(folder, nullptr);
  // The caller receives exactly one reference and has to release it.
  EXPECT_EQ(folder->Release(), 0u);
  EXPECT_EQ(PidlSize(GetDesktopPidl().get()), 2u);
}

}  // namespace

}  // namespace skin::test
