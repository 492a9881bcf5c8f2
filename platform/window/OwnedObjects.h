#pragma once
// What a window owns beyond its own fields, as window extra bytes and properties would hold it: one
// object per kind. The window record keeps it, so the objects go with the record.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace win::wm {

// Any address unique to one owner kind (see WindowOwned.h).
using OwnedKind = const void*;

class OwnedObjects {
 public:
  std::shared_ptr<void> Find(OwnedKind kind) const;
  void Attach(OwnedKind kind, std::shared_ptr<void> object);
  void Detach(OwnedKind kind);

 private:
  std::size_t IndexOf(OwnedKind kind) const;  // the size when absent

  // A window holds a handful at most: a list beats a hash here.
  std::vector<std::pair<OwnedKind, std::shared_ptr<void>>> m_objects;
};

}  // namespace win::wm
