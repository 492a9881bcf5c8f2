// Platform flags and the wide text calls: wide text reaches windows and the screen unchanged.
#include <cstdint>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/LastError.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "unicode/UniPlatform.h"

namespace uni::test {
namespace {

// Six code units, none of them in the 8-bit code page, so a converted copy is six question marks.
const cl::WideString kThai = u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35";

class UniPlatformTest : public cl::test::ControlTest {};

TEST(UniPlatformFlags, OurPlatformIsUnicodeAndRecentEnough) {
  EXPECT_TRUE(IsUnicodePlatform());
  EXPECT_TRUE(IsWindowsXPOrLater());
}

TEST_F(UniPlatformTest, AThaiCaptionReachesTheWindowUnchanged) {
  const win::HWND window =
      win::CreateWindowExW(0, u"STATIC", u"", win::WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WideSetWindowText(window, kThai));
  char16_t text[32] = {};
  win::GetWindowTextW(window, text, 32);
  EXPECT_EQ(cl::WideString(text), kThai);
  char ansi[32] = {};
  win::GetWindowTextA(window, ansi, 32);
  EXPECT_EQ(cl::String(ansi), "??????") << "the 8-bit view has no Thai";
  win::DestroyWindow(window);
}

TEST_F(UniPlatformTest, DrawTextCountLimitsTheCharactersDrawn) {
  const win::HDC dc = win::CreateCompatibleDC(nullptr);
  // With DT_CALCRECT nothing is drawn and the rectangle is fitted to the text instead. It starts
  // at zero, so its right edge is the text's width. A count of -1 means the whole text.
  auto measure = [dc](const cl::WideString& text, int count) {
    win::RECT r{0, 0, 0, 0};
    WideDrawText(dc, text, count, &r, win::DT_CALCRECT | win::DT_SINGLELINE);
    return r.right;
  };
  const cl::WideString five = u"WWiii";
  // The first three characters of "WWiii" are "WWi". The mix of wide and narrow letters makes a
  // wrong count show up as a wrong width.
  EXPECT_EQ(measure(five, 3), measure(u"WWi", -1));
  EXPECT_EQ(measure(five, -1), measure(five, 5));
  EXPECT_EQ(measure(five, 50), measure(five, -1)) << "a count beyond the text stops at its end";
  EXPECT_LT(measure(five, 3), measure(five, -1));
  win::DeleteDC(dc);
}

TEST_F(UniPlatformTest, TextExtentMeasuresTheWholeTextInTheCanvasFont) {
  cl::TBitmap bitmap;
  bitmap.SetSize(10, 10);
  cl::TCanvas* canvas = bitmap.Canvas();
  const int small = WideTextWidth(canvas, kThai);
  EXPECT_GT(small, 0);
  EXPECT_GT(WideTextHeight(canvas, kThai), 0);
  EXPECT_EQ(WideTextWidth(canvas, u""), 0);
  canvas->Font()->SetSize(canvas->Font()->Size() * 3);
  // Three times the font size need not give exactly three times the width, since glyph widths are
  // rounded, so the check asks only for more than double.
  EXPECT_GT(WideTextWidth(canvas, kThai), small * 2) << "the canvas's current font is selected";
}

TEST(UniPlatformCalls, CheckOSResultRaisesTheLastErrorForZero) {
  EXPECT_EQ(CheckOSResult(42), 42u);
  // The error code is set right before the call because CheckOSResult(0) takes it from the
  // thread's last error, which other platform calls may overwrite. Access denied is code 5, the
  // number in the message.
  win::SetLastError(win::ERROR_ACCESS_DENIED);
  try {
    CheckOSResult(0);
    FAIL() << "zero must raise";
  } catch (const cl::EOSError& e) {
    EXPECT_EQ(e.ErrorCode, win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(e.Message(), "System Error.  Code: 5.");
  }
}

TEST(UniPlatformCalls, ResourceIdentifiersHaveAZeroHighWord) {
  static const char16_t name[] = u"Menu";
  struct Case {
    std::uintptr_t value;
    bool identifier;
  };
  // The cases sit on both sides of the limit: 0xFFFF is the last value with an empty high word and
  // 0x10000 the first without. The address of a real string must count as a name, not an
  // identifier.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{0xFFFF, true}, Case{0x10000, false},
                       Case{reinterpret_cast<std::uintptr_t>(name), false}}) {
    EXPECT_EQ(IsResourceIdentifier(reinterpret_cast<const void*>(c.value)), c.identifier) << c.value;
  }
}

}  // namespace
}  // namespace uni::test
