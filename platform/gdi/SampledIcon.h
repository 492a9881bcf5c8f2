#pragma once
// The system's icons are drawn in code: a picture function tells the colour at a point of the
// 32 x 32 square (false where it is transparent), and the icon averages 4 x 4 samples per pixel.
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/gdi/IconObject.h"

namespace win::gdi {

struct IconRgb {
  double r, g, b;
};
using IconSampler = std::function<bool(double x, double y, IconRgb& out)>;

std::unique_ptr<IconObject> DrawSampledIcon(const IconSampler& sample);
bool InRoundedBox(double x, double y, double left, double top, double right, double bottom, double radius);

}  // namespace win::gdi
