#include "skin/data/StoredSkins.h"

#include "classlib/Resources.h"

namespace skin {

std::span<const std::uint8_t> PulsarSkinData() {
  const cl::TResourceBlock* block = cl::FindResourceBlock(cl::RT_RCDATA, "PULSAR");
  if (!block) return {};
  return {block->data, block->size};
}

}  // namespace skin
