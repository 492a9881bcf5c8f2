#pragma once
// Decodes a PNG with libpng into its raw samples (no conversion but unpacking and de-interlacing),
// so that the pictures the tests write can be checked independently of the reader under test.
#include <cstdint>
#include <vector>

#include "tests/skin/data/png/PngTestEncoder.h"

namespace skin::test {

namespace pngtest {

// Width, height, colour type and bit depth from the file; Samples as libpng delivers them.
TestImage LibpngDecode(const std::vector<std::uint8_t>& file);

}  // namespace pngtest

}  // namespace skin::test
