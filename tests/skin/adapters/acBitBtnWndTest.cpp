// The skinned glyph button of the class library: which image of its glyph strip it shows.
#include <gtest/gtest.h>

#include "classlib/stdctrls/BitBtn.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "skin/adapters/acBitBtnWnd.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using namespace painttest;

constexpr cl::TColor kKey = 0xFF00FF, kUp = 0x0000E0, kDown = 0x00C000;

class BitBtnWndTest : public BackdropTest {
 protected:
  // A glyph button whose strip holds an up image (red) and a down image (green), each with a key-coloured
  // top-left pixel.
  void MakeBitBtn(int numGlyphs) {
    button = cl::NewComponent<cl::TBitBtn>(form.get());
    button->SetBounds(20, 30, 90, 28);
    button->SetCaption("Go");
    auto strip = Make24(32, 16, [](int x, int y) { return (x % 16 == 0 && y == 0) ? kKey : x < 16 ? kUp : kDown; });
    button->SetGlyph(strip.get());
    button->SetNumGlyphs(numGlyphs);
    button->SetParent(backdrop);
    skinData = std::make_unique<TsCommonData>(button, true);
    adapter = CreateAdapter<TacBitBtnWnd>({button->Handle(), skinData.get(), manager, "BUTTON", true});
  }
  // A pixel inside the first 16 columns of the glyph's place.
  cl::TColor GlyphPixel(bool pressed) {
    win::SendMessageA(button->Handle(), win::BM_SETSTATE, pressed ? 1 : 0, 0);
    const cl::TRect r = adapter->GlyphRect();
    const auto picture = Printed(button->Handle());
    return PixelAt(*picture, r.left + 8, (r.top + r.bottom) / 2);
  }

  cl::TBitBtn* button = nullptr;
  std::unique_ptr<TsCommonData> skinData;
  TacAdapterPtr<TacBitBtnWnd> adapter;
};

using BitBtnLook = vesp::test::OnEachSkin<BitBtnWndTest>;

TEST_F(BitBtnWndTest, ShowsItsDownImageWhilePressedWhenTheStripHasOne) {
  const struct {
    int numGlyphs;
    cl::TColor up, pressed;
  } cases[] = {{2, kUp, kDown}, {1, kUp, kUp}};
  for (const auto& c : cases) {
    MakeBitBtn(c.numGlyphs);
    EXPECT_EQ(GlyphPixel(false), c.up) << c.numGlyphs << " images";
    EXPECT_EQ(GlyphPixel(true), c.pressed) << c.numGlyphs << " images";
    adapter.reset();
    delete button;
  }
}

TEST_P(BitBtnLook, Picture) {
  MakeBitBtn(2);
  const auto picture = Printed(button->Handle());
  EXPECT_TRUE(vesp::test::MatchesGolden(picture->Handle(), Golden("skin/adapters/glyph-button.png")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, BitBtnLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
