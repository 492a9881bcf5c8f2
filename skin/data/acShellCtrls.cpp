/*
 * Copies and joins shell item lists in memory from the shell's allocator, and ties a list to its
 * shell folder in a folder object. A TPidl gives its block back through PidlFree, so ownership
 * moves with the pointer. Folder objects keep plain pointers to their parents, and those made
 * without one take the desktop object held here. InitializeShellFolders therefore has to run
 * before other folders are made, and FinalizeShellFolders after they are gone.
 */
#include "skin/data/acShellCtrls.h"

#include <cstring>

#include "classlib/ComObj.h"
#include "classlib/StringList.h"
#include "platform/system/Ole.h"

namespace skin {

namespace {

std::unique_ptr<TacShellFolder> g_desktopShellFolder;

win::IMalloc& ShellAllocator() {
  win::IMalloc* allocator = nullptr;
  cl::OleCheck(ShellAllocatorCalls().SHGetMalloc(&allocator));
  return *allocator;
}

// Copied bytewise because an item can start at an odd address.
std::uint16_t ItemSize(const win::ITEMIDLIST* item) {
  std::uint16_t cb = 0;
  std::memcpy(&cb, item, sizeof cb);
  return cb;
}

}  // namespace

TShellAllocatorCalls& ShellAllocatorCalls() {
  static TShellAllocatorCalls calls{win::SHGetMalloc};
  return calls;
}

void PidlDeleter::operator()(win::ITEMIDLIST* List) const { PidlFree(List); }

TPidl PidlAlloc(std::size_t Size) {
  void* block = ShellAllocator().Alloc(Size);
  if (block) std::memset(block, 0, Size);
  return TPidl(static_cast<win::ITEMIDLIST*>(block));
}

// Item must not be the terminator: its size of 0 would give the same address back.
const win::ITEMIDLIST* PidlNext(const win::ITEMIDLIST* Item) {
  return reinterpret_cast<const win::ITEMIDLIST*>(reinterpret_cast<const std::uint8_t*>(Item) + ItemSize(Item));
}

std::size_t PidlSize(const win::ITEMIDLIST* List) {
  if (!List) return 0;
  // Begins with the terminator's two bytes: items of 20 and 30 bytes make 52.
  std::size_t size = sizeof(std::uint16_t);
  for (; ItemSize(List) != 0; List = PidlNext(List)) size += ItemSize(List);
  return size;
}

TPidl PidlCopy(const win::ITEMIDLIST* List) {
  const std::size_t size = PidlSize(List);
  if (size == 0) return nullptr;
  TPidl copy = PidlAlloc(size);
  if (copy) std::memcpy(copy.get(), List, size);
  return copy;
}

// A null Second still ends the result with a terminator: the copy of nothing would leave the list
// unterminated for whoever walks it.
TPidl PidlConcat(const win::ITEMIDLIST* First, const win::ITEMIDLIST* Second) {
  // First gives up its terminator and Second keeps its own: lists of 22 and 32 bytes join into 20
  // + 32 = 52.
  const std::size_t first = First ? PidlSize(First) - sizeof(std::uint16_t) : 0;
  // Without Second two bytes are still reserved, and the zero fill in PidlAlloc makes them the
  // terminator.
  const std::size_t second = Second ? PidlSize(Second) : sizeof(std::uint16_t);
  TPidl list = PidlAlloc(first + second);
  if (!list) return nullptr;
  auto* bytes = reinterpret_cast<std::uint8_t*>(list.get());
  if (First) std::memcpy(bytes, First, first);
  if (Second) std::memcpy(bytes + first, Second, second);
  return list;
}

void PidlFree(win::ITEMIDLIST* List) {
  win::IMalloc* allocator = nullptr;
  if (List && ShellAllocatorCalls().SHGetMalloc(&allocator) >= 0) allocator->Free(List);
}

void GetDesktopFolder(win::IShellFolder*& Folder) { cl::OleCheck(win::SHGetDesktopFolder(&Folder)); }

TPidl GetDesktopPidl() {
  win::LPITEMIDLIST list = nullptr;
  cl::OleCheck(win::SHGetSpecialFolderLocation(nullptr, win::CSIDL_DESKTOP, &list));
  return TPidl(list);
}

TacShellFolder::TacShellFolder(TacShellFolder* Parent, win::IShellFolder* ShellFolder, const win::ITEMIDLIST* Pidl)
    : m_parent(Parent), m_shellFolder(ShellFolder), m_details(std::make_unique<cl::TStringList>()) {
  // Copied, so the caller keeps its own list and may free it afterwards.
  m_relativePidl = PidlCopy(Pidl);
  if (Parent) {
    m_absolutePidl = PidlConcat(Parent->AbsolutePidl(), Pidl);
    // Counting starts at the parent's parent: a child of the desktop object gets 0, a grandchild
    // 1.
    for (const TacShellFolder* a = Parent->Parent(); a; a = a->Parent()) ++m_level;
  } else {
    const TPidl desktop = GetDesktopPidl();
    m_absolutePidl = PidlConcat(desktop.get(), Pidl);
    // While InitializeShellFolders builds the desktop object itself this is still null, which ends
    // the chain of parents there.
    m_parent = DesktopShellFolder();
  }
  // Taken last: a constructor that raises runs no destructor to give it back.
  if (m_shellFolder) m_shellFolder->AddRef();
}

TacShellFolder::~TacShellFolder() {
  if (m_shellFolder) m_shellFolder->Release();
}

TacShellFolder* DesktopShellFolder() { return g_desktopShellFolder.get(); }

void InitializeShellFolders() {
  win::LPITEMIDLIST desktop = nullptr;
  win::SHGetSpecialFolderLocation(nullptr, win::CSIDL_DESKTOP, &desktop);
  if (desktop) {
    // Takes the list over at once, so it is freed even if the folder's constructor raises.
    const TPidl list(desktop);
    win::IShellFolder* folder = nullptr;
    win::SHGetDesktopFolder(&folder);
    g_desktopShellFolder = std::make_unique<TacShellFolder>(nullptr, folder, list.get());
    if (folder) folder->Release();  // the folder object holds its own reference
  }
  win::OleInitialize(nullptr);
}

void FinalizeShellFolders() {
  // Goes first, because its destructor releases a shell folder and needs the component runtime
  // still running.
  g_desktopShellFolder.reset();
  win::OleUninitialize();
}

}  // namespace skin
