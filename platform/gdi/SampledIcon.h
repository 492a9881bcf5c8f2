#pragma once
// The system's icons are drawn in code: a picture function tells the colour at a point of the
// 32 x 32 square (false where it is transparent), and the icon averages 4 x 4 samples per pixel.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>

#include "platform/gdi/IconObject.h"

namespace win::gdi {

inline constexpr int kSampledIconSize = 32;

struct IconRgb {
  double r, g, b;
};
using IconSampler = std::function<bool(double x, double y, IconRgb& out)>;

std::unique_ptr<IconObject> DrawSampledIcon(const IconSampler& sample);
// The icon DrawSampledIcon gives for the picture whose pixels (its colour image) were drawn ahead:
// kSampledIconSize squared of them, top row first.
std::unique_ptr<IconObject> SampledIconOf(std::span<const Bgra> pixels);
bool InRoundedBox(double x, double y, double left, double top, double right, double bottom, double radius);

}  // namespace win::gdi
