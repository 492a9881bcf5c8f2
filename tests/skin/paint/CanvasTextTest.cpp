/*
 * Checks how a caption is shortened to a pixel width, with the limits around each cut measured on
 * the same canvas that does the fitting. The dots count towards the width, and a text that cannot
 * keep one character before them comes back empty.
 */
#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "skin/paint/CanvasText.h"
#include "tests/skin/paint/SkinTextFixture.h"

namespace skin::test {

namespace {

using namespace painttest;

TEST(FitTextWithEllipsis, CutsTheTailToTheWidth) {
  auto bmp = Paper(10, 10);
  cl::TCanvas* canvas = bmp->Canvas();
  const cl::String caption = "Caption";
  auto width = [&](const char* text) { return CanvasTextWidth(canvas, text); };
  // Room for four letters must be too little for five, or the expected "Capt..." would not be the
  // longest head that fits.
  ASSERT_LT(width("Capt..."), width("Capti..."));
  const struct {
    const char* name;
    cl::String text;
    int maxWidth;
    cl::String want;
  } cases[] = {
      {"exactly fits", caption, width("Caption"), "Caption"},
      {"wide room", caption, 1000, "Caption"},
      {"one pixel short", caption, width("Caption") - 1, "Capti..."},
      {"exact room for a head", caption, width("Capt..."), "Capt..."},
      {"just below that head", caption, width("Capt...") - 1, "Cap..."},
      {"one character", caption, width("C..."), "C..."},
      {"not even one character", caption, width("C...") - 1, ""},
      {"no room", caption, 0, ""},
      {"negative room", caption, -5, ""},
      {"empty text", "", 50, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitTextWithEllipsis(canvas, c.text, c.maxWidth), c.want);
  }
}

}  // namespace

}  // namespace skin::test
