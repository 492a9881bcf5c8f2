// A PNG picture from arbitrary bytes: decoded or refused with one of the decoder's exceptions.
// Anything else (a crash, a sanitizer report, another exception type) is a finding.
#include <cstddef>
#include <cstdint>

#include "classlib/Exceptions.h"
#include "skin/data/PNGGraphic.h"

using namespace skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TPNGGraphic graphic;
  PngMemoryInput input(data, size);
  try {
    graphic.LoadFromStream(input);
  } catch (const cl::Exception&) {
    return 0;
  }
  // A decoded picture must be readable end to end (the sanitizers watch every read).
  volatile std::uint32_t sink = 0;
  const std::size_t rowBytes =
      (static_cast<std::size_t>(graphic.Width()) * BitsPerPixelOf(graphic.PixelFormat()) + 7) / 8;
  for (int y = 0; y < graphic.Height(); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(graphic.ScanLine(y));
    for (std::size_t i = 0; i < rowBytes; ++i) sink = sink + row[i];
  }
  return 0;
}
