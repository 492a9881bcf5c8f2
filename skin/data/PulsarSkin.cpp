/*
 * Finds the PULSAR resource and appends its bytes as a packed skin. Without the resource the span
 * is empty; otherwise it views the block's memory uncopied.
 */
#include "skin/data/PulsarSkin.h"

#include "classlib/Resources.h"
#include "skin/data/StoredSkins.h"

namespace skin {

std::span<const std::uint8_t> PulsarSkinData() {
  const cl::TResourceBlock* block = cl::FindResourceBlock(cl::RT_RCDATA, "PULSAR");
  if (!block) return {};
  return {block->data, block->size};
}

TsStoredSkin& AddPulsarSkin(TsStoredSkins& Skins) { return AddPackedSkin(Skins, PulsarSkinName, PulsarSkinData()); }

}  // namespace skin
