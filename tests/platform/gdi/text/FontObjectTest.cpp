/*
 * Creates fonts from logical font records, reads them back through GetObjectA and GetObjectW, and
 * selects them into a device context to see what they turn into. The record is the thing under
 * test: it must survive conversion between narrow and wide, short buffers and a name without a
 * terminator. Fonts made here are deleted by the test that made them, after the previous font is
 * selected back where one was replaced; stock fonts must outlive deletion.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/FontObject.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/Text.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/platform/gdi/text/TestFonts.h"

namespace win {
namespace {

LOGFONTA NarrowLogFont(const char* face, LONG height) {
  // Zeroed first because strncpy copies at most 31 characters and may leave no terminator, and
  // because the round trip is compared byte by byte, the tail of the name included. Several fields
  // get values other than zero so that a lost one shows.
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  lf.lfCharSet = THAI_CHARSET;
  lf.lfQuality = ANTIALIASED_QUALITY;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

TEST(FontObjectTest, GetObjectGivesBackTheLogicalFont) {
  const LOGFONTA asked = NarrowLogFont("Caf\xE9 Sans", -11);
  HFONT font = CreateFontIndirectA(&asked);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(GetObjectType(font), OBJ_FONT);

  // A null buffer asks for the size: five 4-byte numbers, eight single bytes and 32 name bytes
  // make 60. The wide record has 32 two-byte units instead, hence 92 below.
  EXPECT_EQ(GetObjectA(font, 0, nullptr), 60);
  LOGFONTA narrow{};
  ASSERT_EQ(GetObjectA(font, sizeof narrow, &narrow), 60);
  EXPECT_EQ(std::memcmp(&narrow, &asked, sizeof narrow), 0);

  EXPECT_EQ(GetObjectW(font, 0, nullptr), 92);
  LOGFONTW wide{};
  ASSERT_EQ(GetObjectW(font, sizeof wide, &wide), 92);
  EXPECT_EQ(std::u16string(wide.lfFaceName), u"Caf\u00E9 Sans");
  EXPECT_EQ(wide.lfHeight, -11);
  EXPECT_EQ(wide.lfWeight, FW_BOLD);
  EXPECT_EQ(wide.lfCharSet, THAI_CHARSET);
  EXPECT_EQ(wide.lfQuality, ANTIALIASED_QUALITY);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_EQ(GetObjectType(font), 0u);
  EXPECT_EQ(GetObjectA(font, sizeof narrow, &narrow), 0);
}

TEST(FontObjectTest, ShortBufferGetsThePartThatFits) {
  const LOGFONTA asked = NarrowLogFont("Tahoma", -13);
  HFONT font = CreateFontIndirectA(&asked);
  unsigned char bytes[12];
  // The filler shows where writing stops: 8 bytes cover the height and the width, so byte 8 must
  // still be 0xAB.
  std::memset(bytes, 0xAB, sizeof bytes);
  EXPECT_EQ(GetObjectA(font, 8, bytes), 8);
  LONG height = 0;
  std::memcpy(&height, bytes, sizeof height);
  EXPECT_EQ(height, -13);
  EXPECT_EQ(bytes[8], 0xAB);
  DeleteObject(font);
}

// The tab painter's way of turning a font: read it back, change the angle, create it again.
TEST(FontObjectTest, RotatedCopyThroughGetObject) {
  test::TestCanvas canvas(10, 10);
  const LOGFONTA asked = NarrowLogFont("Tahoma", -11);
  HFONT font = CreateFontIndirectA(&asked);
  LOGFONTA copy{};
  ASSERT_EQ(GetObjectA(font, 60, &copy), 60);
  // Angles are in tenths of a degree, so -2700 is -270 degrees, the same as +90, which is the one
  // quarter turn expected below.
  copy.lfEscapement = copy.lfOrientation = -2700;
  copy.lfWeight = FW_NORMAL;
  HFONT turned = CreateFontIndirectA(&copy);
  ASSERT_NE(turned, nullptr);
  ASSERT_NE(turned, font);
  HGDIOBJ old = SelectObject(canvas.Dc(), turned);
  EXPECT_EQ(SelectedFont(*gdi::FindDC(canvas.Dc())).QuarterTurns(), 1);
  SelectObject(canvas.Dc(), old);
  DeleteObject(turned);
  DeleteObject(font);
}

TEST(FontObjectTest, NullRecordsMakeNoFont) {
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

TEST(FontObjectTest, UnterminatedFaceNameIsCut) {
  LOGFONTW lf{};
  lf.lfHeight = -11;
  // Fills all 32 units and leaves no room for a terminator; the stored name must give up its last
  // character, so 31 come back in either form.
  for (auto& ch : lf.lfFaceName) ch = u'x';
  HFONT font = CreateFontIndirectW(&lf);
  LOGFONTW back{};
  GetObjectW(font, sizeof back, &back);
  EXPECT_EQ(std::u16string(back.lfFaceName).size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  LOGFONTA narrow{};
  GetObjectA(font, sizeof narrow, &narrow);
  EXPECT_EQ(std::strlen(narrow.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));
  DeleteObject(font);
}

TEST(FontObjectTest, StockFonts) {
  for (int index : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT, SYSTEM_FIXED_FONT,
                    DEVICE_DEFAULT_FONT}) {
    HGDIOBJ font = GetStockObject(index);
    ASSERT_NE(font, nullptr) << index;
    EXPECT_EQ(GetObjectType(font), OBJ_FONT) << index;
    // Deleting a stock font reports success yet leaves the handle usable, as the next line checks.
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_EQ(GetObjectType(font), OBJ_FONT) << "stock fonts survive DeleteObject";
  }
  test::TestCanvas canvas(4, 4);
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), GetStockObject(SYSTEM_FONT));
  LOGFONTW gui{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
  EXPECT_EQ(gui.lfHeight, -11);
}

TEST(FontObjectTest, SelectingAFontAnswersThePreviousOne) {
  test::TestCanvas canvas(4, 4);
  const LOGFONTW small = test::MakeLogFont(u"Tahoma", -11);
  const LOGFONTW large = test::MakeLogFont(u"Tahoma", -20);
  HFONT a = CreateFontIndirectW(&small);
  HFONT b = CreateFontIndirectW(&large);
  HGDIOBJ system = SelectObject(canvas.Dc(), a);
  EXPECT_EQ(system, GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(canvas.Dc(), b), a);
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &tm));
  // A negative height asks for the character height without the internal leading, so -20 must give
  // exactly 20 here, whatever the full line height is.
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);
  EXPECT_EQ(SelectObject(canvas.Dc(), system), b);
  DeleteObject(a);
  DeleteObject(b);
}

}  // namespace
}  // namespace win
