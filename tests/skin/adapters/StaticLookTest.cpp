// What the skinned statics leave alone and how they lay out their text.
#include <gtest/gtest.h>

#include "platform/controls/Static.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/window/Styles.h"
#include "skin/adapters/StaticLook.h"

namespace skin::test {
namespace {

using win::DWORD;

TEST(StaticLook, OnlyTextsIconsAndBitmapsTakeTheSkinnedLook) {
  // A true value in the last column means the control is left to draw itself. The tab stop row
  // differs from the first one in that single window style, so the flag alone takes a plain text
  // out of skinning, as the static edge does through the extended style.
  const struct {
    const char* name;
    DWORD style, exStyle;
    bool keeps;
  } cases[] = {
      {"left text", win::SS_LEFT, 0, false},
      {"centred text", win::SS_CENTER | win::SS_NOPREFIX, 0, false},
      {"right text", win::SS_RIGHT, 0, false},
      {"icon", win::SS_ICON, 0, false},
      {"bitmap", win::SS_BITMAP, 0, false},
      {"text with a tab stop", win::SS_LEFT | win::WS_TABSTOP, 0, true},
      {"text with a static edge", win::SS_LEFT, win::WS_EX_STATICEDGE, true},
      {"black frame", win::SS_BLACKFRAME, 0, true},
      {"gray frame", win::SS_GRAYFRAME, 0, true},
      {"white rectangle", win::SS_WHITERECT, 0, true},
      {"enhanced metafile", win::SS_ENHMETAFILE, 0, true},
      {"owner-drawn", win::SS_OWNERDRAW, 0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(StaticKeepsOwnLook(c.style, c.exStyle), c.keeps) << c.name;
}

TEST(StaticLook, AlignmentAndPrefixStylesReachTheTextFlags) {
  constexpr unsigned base = win::DT_WORDBREAK | win::DT_EXPANDTABS | win::DT_NOCLIP;
  // Left-aligned text gets a rectangle 4 wider than the static, 84 for a width of 80. Centred and
  // right-aligned texts keep the 80, since a wider rectangle would move them by 2 and 4 pixels.
  const struct {
    DWORD style;
    unsigned flags;
    cl::TRect rect;  // in a static of 80 x 20
  } cases[] = {
      {win::SS_LEFT, base, {0, 0, 84, 20}},
      {win::SS_CENTER, base | win::DT_CENTER, {0, 0, 80, 20}},
      {win::SS_RIGHT | win::SS_NOPREFIX, base | win::DT_RIGHT | win::DT_NOPREFIX, {0, 0, 80, 20}},
      {win::SS_LEFT | win::SS_NOPREFIX, base | win::DT_NOPREFIX, {0, 0, 84, 20}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StaticTextFlags(c.style), c.flags) << "style " << c.style;
    EXPECT_EQ(StaticTextRect(c.style, {80, 20}), c.rect) << "style " << c.style;
  }
}

// The match is case-sensitive: a lower-case pair stays in the text as ordinary characters, even
// beside a capital pair that is removed.
TEST(StaticLook, LinkTagsGoOnlyInCapitals) {
  EXPECT_EQ(LinkTextWithoutTags("Visit <A>our page</A> now"), "Visit our page now");
  EXPECT_EQ(LinkTextWithoutTags("<a>lower</a> <A>UP</A>"), "<a>lower</a> UP");
}

}  // namespace
}  // namespace skin::test
