/*
 * Puts two questions to the system and turns a refusal into a plain value, 0 or null, instead of
 * raising.
 */
#include "skin/data/SystemInfo.h"

#include "classlib/FileUtils.h"
#include "classlib/graphics/Icon.h"
#include "platform/shell/FileInfo.h"
#include "platform/window/SystemParameters.h"

namespace skin {

int GetCaptionFontHeight() {
  win::NONCLIENTMETRICSA metrics{};
  // The call tells the structure's layout by cbSize and fails when it is not set.
  metrics.cbSize = sizeof metrics;
  if (!win::SystemParametersInfoA(win::SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
  return metrics.lfCaptionFont.lfHeight;
}

std::unique_ptr<cl::TIcon> GetFileIcon(const std::string& FileName, unsigned Flags) {
  if (!cl::FileExists(FileName)) return nullptr;
  win::SHFILEINFOA info{};
  // Without SHGFI_ICON no icon handle is returned, so it is added whatever Flags hold.
  if (!win::SHGetFileInfoA(FileName.c_str(), 0, &info, sizeof info, Flags | win::SHGFI_ICON)) return nullptr;
  auto icon = std::make_unique<cl::TIcon>();
  icon->SetHandle(info.hIcon);
  if (icon->Empty()) return nullptr;
  return icon;
}

}  // namespace skin
