/*
 * Checks how colour values are encoded and how ColorToRGB resolves them: system colours go through
 * the platform's table, while other values, clNone and clDefault among them, come back unchanged.
 */
#include <gtest/gtest.h>

#include "classlib/graphics/Colors.h"
#include "platform/gdi/SysColors.h"

using namespace cl;

namespace {

TEST(Colors, SystemColoursAreTheIndexWithTheTopByteSet) {
  const struct {
    TColor color;
    int index;
  } cases[] = {
      {clScrollBar, win::COLOR_SCROLLBAR}, {clWindow, win::COLOR_WINDOW},         {clWindowText, win::COLOR_WINDOWTEXT},
      {clBtnFace, win::COLOR_BTNFACE},     {clHighlight, win::COLOR_HIGHLIGHT},   {clInfoBk, win::COLOR_INFOBK},
      {clMenuBar, win::COLOR_MENUBAR},     {cl3DDkShadow, win::COLOR_3DDKSHADOW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // An index of 5, for example, gives 0xFF000005. The set top bit makes it negative as a signed
    // number, which sets system colours apart from plain RGB values.
    EXPECT_EQ(static_cast<std::uint32_t>(c.color), 0xFF000000u | static_cast<std::uint32_t>(c.index));
    EXPECT_LT(c.color, 0);
    EXPECT_EQ(static_cast<win::COLORREF>(ColorToRGB(c.color)), win::GetSysColor(c.index));
  }
}

TEST(Colors, PlainValuesPassThroughColorToRGB) {
  const TColor cases[] = {clBlack, clRed, clFuchsia, 0x123456, clWhite, clNone, clDefault};
  for (TColor c : cases) EXPECT_EQ(ColorToRGB(c), c);
  EXPECT_EQ(clRed, 0x0000FF) << "red lies in the low byte";
  EXPECT_EQ(clBlue, 0xFF0000);
}

}  // namespace
