/*
 * Keeps the live icons in one table that owns them and gives out their handles, and rescales an
 * icon in place. The table is reached through Icons(), which builds it on first use.
 */
#include "platform/gdi/IconObject.h"

#include "platform/HandleTable.h"
#include "platform/gdi/Resample.h"
#include "platform/system/ObjectCounts.h"

namespace win::gdi {
namespace {

HandleTable<HICON, IconObject>& Icons() {
  static HandleTable<HICON, IconObject> table;
  return table;
}

}  // namespace

void ResizeIcon(IconObject& icon, int width, int height) {
  if (width == icon.width && height == icon.height) return;
  if (icon.hasAlpha && width <= icon.width && height <= icon.height) {
    icon.colour = ShrinkByArea(icon.colour, icon.width, icon.height, width, height);
    // The averaged image needs a new mask to match: pixels whose alpha came out 0 keep the
    // destination, the rest do not.
    icon.andMask.resize(icon.colour.size());
    for (std::size_t i = 0; i < icon.colour.size(); ++i) icon.andMask[i] = (icon.colour[i] >> 24) == 0 ? 1 : 0;
  } else {
    icon.colour = ResampleNearest(icon.colour, icon.width, icon.height, width, height);
    icon.andMask = ResampleNearest(icon.andMask, icon.width, icon.height, width, height);
  }
  // Set last, because the resampling above reads the old size.
  icon.width = width;
  icon.height = height;
}

HICON AddIcon(std::unique_ptr<IconObject> icon) { return icon ? Icons().Add(std::move(icon)) : nullptr; }

IconObject* FindIcon(HICON icon) { return icon ? Icons().Find(icon) : nullptr; }

std::size_t CountIcons() { return Icons().Count(); }

bool RemoveIcon(HICON icon) { return Icons().Remove(icon) != nullptr; }

}  // namespace win::gdi
