#pragma once
// Setting up a colour manager and catching its errors, for the colour manager's tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "skin/data/ColorManager.h"
#include "skin/data/GraphicErrors.h"

namespace skin::test {

using Bytes = std::vector<std::uint8_t>;

inline void Configure(TColorManager& m, PixelScheme source, int sourceBits, PixelScheme target, int targetBits,
                      ConvertOptions sourceOptions = 0, ConvertOptions targetOptions = 0) {
  m.SetSourceScheme(source);
  m.SetSourceBitsPerSample(sourceBits);
  m.SetTargetScheme(target);
  m.SetTargetBitsPerSample(targetBits);
  m.SetSourceOptions(sourceOptions);
  m.SetTargetOptions(targetOptions);
}

// The text of the EColorConversionError the action raises, or "no exception".
inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EColorConversionError& e) {
    return e.what();
  }
  return "no exception";
}

}  // namespace skin::test
