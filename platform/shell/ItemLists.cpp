/*
 * Converts between the three forms of a path: program path text, a vector of components, and a
 * packed item list. SplitProgramPath and JoinProgramPath go between text and components, NewList
 * and ListComponents between components and lists. In a list each item is a 16-bit size that
 * counts itself, then the text without a terminator; a size of zero ends the list. Lists are
 * allocated through Allocator, so they must be freed through it as well.
 */
#include "platform/shell/ItemLists.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/system/Ole.h"
#include "platform/system/Semaphore.h"

namespace win::shell {
namespace {

// Blocks carry their size in front, so GetSize can answer.
class ShellMalloc final : public IMalloc {
 public:
  // The one allocator is a static object, so references are not counted and Release destroys
  // nothing.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }

  void* Alloc(std::size_t size) override {
    // The limit also keeps the sum of header and size from wrapping round.
    if (size > kLimit) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    return block + kHeader;
  }

  void* Realloc(void* block, std::size_t size) override {
    if (!block) return Alloc(size);
    if (size == 0) {
      Free(block);
      return nullptr;
    }
    // The data always moves to a new block. If there is no room, the old block stays valid and
    // still belongs to the caller.
    void* grown = Alloc(size);
    if (!grown) return nullptr;
    std::memcpy(grown, block, std::min(size, GetSize(block)));
    Free(block);
    return grown;
  }

  void Free(void* block) override {
    if (block) std::free(static_cast<unsigned char*>(block) - kHeader);
  }

  std::size_t GetSize(void* block) override {
    if (!block) return static_cast<std::size_t>(-1);
    std::size_t size = 0;
    std::memcpy(&size, static_cast<unsigned char*>(block) - kHeader, sizeof size);
    return size;
  }

 private:
  // A full alignment unit, though the size may need less, so that the address handed out is
  // aligned as well as malloc's own.
  static constexpr std::size_t kHeader = alignof(std::max_align_t);
  static constexpr std::size_t kLimit = std::size_t{1} << 40;
};

bool IsDrive(const std::u16string& part) { return part.size() == 2 && part[1] == u':'; }

}  // namespace

IMalloc& Allocator() {
  static ShellMalloc allocator;
  return allocator;
}

PathComponents SplitProgramPath(std::u16string_view path) {
  PathComponents parts;
  std::size_t start = 0;
  if (path.starts_with(u"\\")) {
    parts.emplace_back(u"\\");
    start = 1;
  }
  while (start < path.size()) {
    std::size_t end = path.find(u'\\', start);
    if (end == std::u16string_view::npos) end = path.size();
    // Empty stretches are dropped, so doubled or trailing separators add no component.
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::u16string JoinProgramPath(const PathComponents& parts) {
  if (parts.empty() || !(parts[0] == u"\\" || IsDrive(parts[0]))) return {};
  std::u16string path;
  for (const std::u16string& part : parts) {
    // The root already ends in a separator: "\" and "a" give "\a".
    if (!path.empty() && !path.ends_with(u"\\")) path += u'\\';
    path += part;
    if (IsDrive(part) && path.size() == 2) path += u'\\';
  }
  // The strict comparison leaves room for a terminator within MAX_PATH; a longer path is answered
  // as empty.
  return path.size() < MAX_PATH ? path : std::u16string();
}

LPITEMIDLIST NewList(const PathComponents& parts) {
  // "C:" and "ab" take 6 bytes each and the closing zero 2, so 14 in all. No components give just
  // the closing zero, the desktop's list.
  std::size_t size = sizeof(USHORT);
  for (const auto& p : parts) size += sizeof(USHORT) + p.size() * sizeof(char16_t);
  auto* block = static_cast<BYTE*>(Allocator().Alloc(size));
  if (!block) return nullptr;
  BYTE* at = block;
  for (const auto& p : parts) {
    const auto cb = static_cast<USHORT>(sizeof(USHORT) + p.size() * sizeof(char16_t));
    std::memcpy(at, &cb, sizeof cb);
    std::memcpy(at + sizeof cb, p.data(), p.size() * sizeof(char16_t));
    at += cb;
  }
  std::memset(at, 0, sizeof(USHORT));
  return reinterpret_cast<LPITEMIDLIST>(block);
}

bool ListComponents(LPCITEMIDLIST list, bool fromDesktop, PathComponents& parts) {
  parts.clear();
  if (!list) return false;
  const auto* at = reinterpret_cast<const BYTE*>(list);
  for (;;) {
    USHORT cb = 0;
    std::memcpy(&cb, at, sizeof cb);
    if (cb == 0) return true;
    // The smallest item is 4 bytes, the size and one UTF-16 unit, and the text must be whole
    // units.
    if (cb < sizeof(USHORT) + sizeof(char16_t) || (cb - sizeof(USHORT)) % sizeof(char16_t) != 0) return false;
    std::u16string part((cb - sizeof(USHORT)) / sizeof(char16_t), u'\0');
    std::memcpy(part.data(), at + sizeof cb, part.size() * sizeof(char16_t));
    const bool root = part == u"\\";
    // A separator inside an item would turn one component into several path levels. On false,
    // parts may still hold the items read before the bad one.
    if (root ? !(fromDesktop && parts.empty()) : part.find(u'\\') != std::u16string::npos) return false;
    parts.push_back(std::move(part));
    at += cb;
  }
}

}  // namespace win::shell
