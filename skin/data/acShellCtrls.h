#pragma once
// Shell item identifier lists and the folder object made from them, with the unit's start and end:
// one folder object for the desktop, and the component runtime started on the GUI thread.
#include <cstddef>
#include <memory>

#include "classlib/Object.h"
#include "platform/shell/ShellFolders.h"

namespace cl {
class TStringList;
}

namespace skin {

// A list from the shell's allocator, given back there when it goes.
struct PidlDeleter {
  void operator()(win::ITEMIDLIST* List) const;
};
using TPidl = std::unique_ptr<win::ITEMIDLIST, PidlDeleter>;

// The shell call that hands the helpers its allocator; tests swap it to fail or to hand out an
// allocator without room.
struct TShellAllocatorCalls {
  win::HRESULT (*SHGetMalloc)(win::IMalloc** Malloc);
};
TShellAllocatorCalls& ShellAllocatorCalls();

// Size zero-filled bytes; null when the allocator has none. EOleSysError when there is no allocator.
TPidl PidlAlloc(std::size_t Size);
// The item after Item.
const win::ITEMIDLIST* PidlNext(const win::ITEMIDLIST* Item);
// The bytes of a list with its terminator; 0 for null.
std::size_t PidlSize(const win::ITEMIDLIST* List);
// Null when the allocator has no room.
TPidl PidlCopy(const win::ITEMIDLIST* List);
// First's items then Second's, ended as a list; a null list counts as empty. Null without room.
TPidl PidlConcat(const win::ITEMIDLIST* First, const win::ITEMIDLIST* Second);
// Never raises, as lists go from destructors: without an allocator the list stays where it is.
void PidlFree(win::ITEMIDLIST* List);

// Both raise EOleSysError when the shell fails.
void GetDesktopFolder(win::IShellFolder*& Folder);
TPidl GetDesktopPidl();

class TacShellFolder : public cl::TObject {
  CL_CLASS(TacShellFolder, cl::TObject)
 public:
  // Without a parent the folder hangs below the desktop folder object.
  TacShellFolder(TacShellFolder* Parent, win::IShellFolder* ShellFolder, const win::ITEMIDLIST* Pidl);
  ~TacShellFolder() override;

  const win::ITEMIDLIST* RelativePidl() const { return m_relativePidl.get(); }
  const win::ITEMIDLIST* AbsolutePidl() const { return m_absolutePidl.get(); }
  TacShellFolder* Parent() const { return m_parent; }
  // The shell's folder object of the item; the folder holds a reference while it lives.
  win::IShellFolder* ShellFolder() const { return m_shellFolder; }
  // Ancestors of the parent: 0 for a folder directly below the desktop.
  int Level() const { return m_level; }
  cl::TStringList* Details() const { return m_details.get(); }

 private:
  TPidl m_relativePidl;
  TPidl m_absolutePidl;
  TacShellFolder* m_parent;
  win::IShellFolder* m_shellFolder;  // a counted reference
  int m_level = 0;
  std::unique_ptr<cl::TStringList> m_details;
};

// The desktop's folder object; null before start-up, after shut-down, or when the shell gave no
// desktop list.
TacShellFolder* DesktopShellFolder();

// The unit's start (desktop folder object, then the component runtime) and end, in reverse.
void InitializeShellFolders();
void FinalizeShellFolders();

class TShellFoldersUnit {
 public:
  TShellFoldersUnit() { InitializeShellFolders(); }
  ~TShellFoldersUnit() { FinalizeShellFolders(); }
  TShellFoldersUnit(const TShellFoldersUnit&) = delete;
  TShellFoldersUnit& operator=(const TShellFoldersUnit&) = delete;
};

}  // namespace skin
