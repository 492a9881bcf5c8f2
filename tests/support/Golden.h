#pragma once
// Golden pictures: a pixel view or bitmap compared exactly with a PNG under tests/golden/.
// On a mismatch the actual picture is written under <build dir>/golden-actual/ with the same name.
// With VESP_UPDATE_GOLDEN=1 in the environment the golden file is (re)written instead, on purpose only.
// Pictures that are looked at rather than compared (screenshots of end-to-end tests) go to
// <build dir>/test-output/.
#include <string>

#include <gtest/gtest.h>

#include "platform/Types.h"
#include "platform/gdi/PixelView.h"

namespace vesp::test {

enum class GoldenAlpha {
  Ignore,  // compare and store red, green and blue (24-bit pictures, 32-bit surfaces with an unused byte)
  Keep,    // the fourth byte is alpha and takes part
};

// `name` is relative to tests/golden/, e.g. "platform/gdi/fills.png".
::testing::AssertionResult MatchesGolden(const win::gdi::PixelView& view, const std::string& name,
                                         GoldenAlpha alpha = GoldenAlpha::Ignore);
::testing::AssertionResult MatchesGolden(win::HBITMAP bitmap, const std::string& name,
                                         GoldenAlpha alpha = GoldenAlpha::Ignore);

// Writes the picture (red, green, blue) to <build dir>/test-output/`name` and returns that path.
std::string SaveTestPicture(const win::gdi::PixelView& view, const std::string& name);

}  // namespace vesp::test
