/*
 * Checks what SystemParametersInfo reports for the non-client metrics and for the work area,
 * through the A and the W entry points. For the metrics, the caller sets cbSize before the call
 * and passes the same size as uiParam; a mismatch is refused with ERROR_INVALID_PARAMETER and
 * leaves the record alone. The work area starts as the whole screen and follows what the fixture's
 * screen object is told.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/system/LastError.h"
#include "platform/window/Metrics.h"
#include "platform/window/SystemParameters.h"
#include "tests/platform/window/MessageLog.h"

namespace win {
namespace {

TEST(SystemParameters, NonClientMetricsMatchTheMetricsTableAndTheMenuFont) {
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
  EXPECT_EQ(m.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(m.iCaptionHeight, GetSystemMetrics(SM_CYSIZE));
  EXPECT_EQ(m.iSmCaptionHeight, GetSystemMetrics(SM_CYSMSIZE));
  EXPECT_EQ(m.lfCaptionFont.lfHeight, -11);
  EXPECT_EQ(m.lfCaptionFont.lfWeight, FW_BOLD);
  EXPECT_STREQ(m.lfCaptionFont.lfFaceName, "Tahoma");
  EXPECT_EQ(m.lfMenuFont.lfWeight, FW_NORMAL);
  EXPECT_EQ(m.lfMessageFont.lfHeight, -11);
}

TEST(SystemParameters, TheWideRecordHoldsTheSameMetricsAndFonts) {
  NONCLIENTMETRICSA a{};
  a.cbSize = sizeof a;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof a, &a, 0));
  NONCLIENTMETRICSW w{};
  w.cbSize = sizeof w;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof w, &w, 0));
  EXPECT_EQ(w.iScrollWidth, a.iScrollWidth);
  EXPECT_EQ(w.iMenuHeight, a.iMenuHeight);
  EXPECT_EQ(w.lfMessageFont.lfHeight, a.lfMessageFont.lfHeight);
  EXPECT_EQ(w.lfCaptionFont.lfWeight, FW_BOLD);
  EXPECT_EQ(std::u16string(w.lfMessageFont.lfFaceName), u"Tahoma");
  // Here cbSize and uiParam agree with each other, so the refusal comes from the record kind
  // alone: the wide record is larger because its face names hold 16-bit characters.
  w = {};
  w.cbSize = sizeof a;
  SetLastError(0);
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof a, &w, 0)) << "the ANSI record's size";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SystemParameters, WrongSizesAndOtherActionsFailAndLeaveTheRecord) {
  struct Case {
    const char* what;
    UINT action, uiParam, cbSize;
  };
  // The A record is 340 bytes. The second row shows that agreement is not enough: 344 and 344
  // match, yet the call fails.
  const Case cases[] = {
      {"record size too small", SPI_GETNONCLIENTMETRICS, 340, 339},
      {"record size of a newer record", SPI_GETNONCLIENTMETRICS, 344, 344},
      {"uiParam differs", SPI_GETNONCLIENTMETRICS, 0, 340},
      {"other action", 0x0001, 340, 340},
  };
  for (const auto& c : cases) {
    NONCLIENTMETRICSA m{};
    m.cbSize = c.cbSize;
    SetLastError(0);
    EXPECT_FALSE(SystemParametersInfoA(c.action, c.uiParam, &m, 0)) << c.what;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << c.what;
    // The record began zeroed, so a height of 0 rather than -11 shows that nothing was written.
    EXPECT_EQ(m.lfCaptionFont.lfHeight, 0) << c.what;
  }
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, nullptr, 0));
}

class WorkArea : public test::WindowTest {};

TEST_F(WorkArea, IsTheScreenLessWhatTheDesktopsPanelsTake) {
  RECT area{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  EXPECT_EQ(area, (RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)})) << "no panel: all of it";
  screen->SetWorkArea({0, 24, 1024, 740});
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  EXPECT_EQ(area, (RECT{0, 24, 1024, 740}));
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETWORKAREA, 0, nullptr, 0));
}

}  // namespace
}  // namespace win
