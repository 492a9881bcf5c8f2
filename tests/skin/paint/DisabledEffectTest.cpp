/*
 * Checks ApplyDisabledEffect pixel by pixel against a plain restatement of its arithmetic. Two
 * position-dependent patterns, Look for the control's bitmap and Behind for the parent's, make a
 * wrong offset show up as a wrong colour. The small colour helpers combine these patterns into the
 * expected result. One test runs a table of flags and background sources; the other covers a
 * parent that answers skin messages, a missing parent and a 32-bit bitmap. The effect works in
 * place, so its input is built anew for each call.
 */
#include "skin/data/SkinCommands.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/DisabledEffect.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

constexpr int kW = 5, kH = 4;
// Within 5 x 4 pixels no channel leaves 0..255: red ends at 203, green at 200, and blue falls no
// lower than 59. That is why no mask is needed here.
cl::TColor Look(int x, int y) { return Rgb(x * 50 + 3, y * 60 + 20, 200 - x * 30 - y * 7); }
// This pattern covers 20 x 20 pixels and does overflow a byte, hence the masks: red at (19, 19) is
// 304, which wraps to 48.
cl::TColor Behind(int x, int y) { return Rgb((x * 13 + y * 3) & 0xFF, (x * 7 + 90) & 0xFF, (y * 31 + x) & 0xFF); }

int R(cl::TColor c) { return c & 0xFF; }
int G(cl::TColor c) { return c >> 8 & 0xFF; }
int B(cl::TColor c) { return c >> 16 & 0xFF; }
cl::TColor PerChannel(cl::TColor a, cl::TColor b, int (*f)(int, int)) {
  return Rgb(f(R(a), R(b)), f(G(a), G(b)), f(B(a), B(b)));
}
cl::TColor Greyed(cl::TColor c) {
  // The mean is unweighted and the division drops the remainder: Look(0, 0) is (3, 20, 200), so
  // the grey is 223 / 3 = 74.
  const int g = (R(c) + G(c) + B(c)) / 3;
  return Rgb(g, g, g);
}
// The parent keeps 60 percent, the control 40.
cl::TColor OverParent(cl::TColor look, cl::TColor parent) {
  // With a control channel of 103 over a parent channel of 203 this gives 203 - 100 * 0.4 = 163.
  return PerChannel(look, parent, [](int d, int s) { return Nearest(s - (s - d) * 0.4); });
}
// A flat colour is mixed half and half, unlike the 60 to 40 used over parent pixels: 20 towards
// 160 gives 90.
cl::TColor HalfWay(cl::TColor look, cl::TColor colour) {
  return PerChannel(look, colour, [](int c, int to) { return Nearest(c * 0.5 + to * (1 - 0.5)); });
}

class DisabledEffect : public cl::test::ControlTest {};

TEST_F(DisabledEffect, FlagsAndParentBackgroundTable) {
  auto parentCache = Make24(20, 20, Behind);
  auto form = MakeShownForm();
  auto* parent = cl::NewComponent<cl::test::TTestShape>(form.get());
  parent->SetParent(form.get());
  parent->SetColor(0x305070);
  CacheRef colourOnly;
  colourOnly.FillColor = 0x6080A0;
  const CacheRef noColour;  // not ready and $FF00FF: the parent control decides
  const struct {
    const char* name;
    int flags;
    CacheRef ci;
    // The cache offset and this position add up: (3, 4) and (2, 1) put the control's pixel (0, 0)
    // over the parent's (5, 5). With -4 and 2 the sum is -2, so columns 0 and 1 have no parent
    // pixel and keep their look. With 14 and 3, column 3 would need parent column 20, one past the
    // end.
    cl::TPoint pos;
    std::function<cl::TColor(int, int)> want;
  } cases[] = {
      {"no flags", 0, MakeCacheRef(parentCache.get(), 3, 4), {2, 1}, Look},
      {"grey only", 2, MakeCacheRef(parentCache.get(), 3, 4), {2, 1}, [](int x, int y) { return Greyed(Look(x, y)); }},
      {"over the parent's pixels",
       1,
       MakeCacheRef(parentCache.get(), 3, 4),
       {2, 1},
       [](int x, int y) { return OverParent(Look(x, y), Behind(x + 5, y + 5)); }},
      {"greyed, then over the parent",
       3,
       MakeCacheRef(parentCache.get(), 3, 4),
       {2, 1},
       [](int x, int y) { return OverParent(Greyed(Look(x, y)), Behind(x + 5, y + 5)); }},
      {"partly left of and above the parent's bitmap",
       1,
       MakeCacheRef(parentCache.get(), -4, 0),
       {2, -1},
       [](int x, int y) { return x < 2 || y < 1 ? Look(x, y) : OverParent(Look(x, y), Behind(x - 2, y - 1)); }},
      {"partly past the parent's right edge",
       1,
       MakeCacheRef(parentCache.get(), 14, 0),
       {3, 16},
       [](int x, int y) { return x >= 3 ? Look(x, y) : OverParent(Look(x, y), Behind(x + 17, y + 16)); }},
      {"fill colour", 1, colourOnly, {2, 1}, [](int x, int y) { return HalfWay(Look(x, y), 0x6080A0); }},
      {"the parent control's colour",
       3,
       noColour,
       {2, 1},
       [](int x, int y) { return HalfWay(Greyed(Look(x, y)), 0x305070); }},
  };
  for (const auto& c : cases) {
    auto bmp = Make24(kW, kH, Look);
    ApplyDisabledEffect(bmp.get(), c.flags, parent, c.ci, c.pos);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ASSERT_EQ(PixelAt(*bmp, x, y), c.want(x, y)) << c.name << " at " << x << "," << y;
  }
  // The parent's bitmap is only read.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(PixelAt(*parentCache, x, y), Behind(x, y));
}

TEST_F(DisabledEffect, SkinnedParentGivesItsBackgroundColour) {
  auto form = MakeShownForm();
  auto* parent = cl::NewComponent<cl::test::TTestShape>(form.get());
  parent->SetParent(form.get());
  // Red is a decoy: the expected colour below comes from the message answer, so falling back to
  // the control's own colour would fail the test.
  parent->SetColor(cl::clRed);
  parent->SetWindowProc([](cl::TMessage& m) {
    if (!IsSkinCommand(m.Msg)) return;
    const win::WORD code = SkinCommandCode(m.WParam);
    m.Result = code == CmdIsHandled ? 1 : code == CmdGetBgColor ? ColorAnswer(0x00C000) : 0;
  });
  auto bmp = Make24(kW, kH, Look);
  ApplyDisabledEffect(bmp.get(), 1, parent, CacheRef{}, {0, 0});
  EXPECT_EQ(PixelAt(*bmp, 2, 3), HalfWay(Look(2, 3), 0x00C000));
  // No parent control at all: half way to the key colour, so key pixels stay keys.
  auto keyed = Make24(kW, kH, [](int, int) { return cl::TColor{0xFF00FF}; });
  ApplyDisabledEffect(keyed.get(), 1, nullptr, CacheRef{}, {0, 0});
  EXPECT_EQ(PixelAt(*keyed, 4, 3), 0xFF00FF);
  // Nothing to do on a bitmap that is not 24-bit.
  auto wide = Make32(kW, kH, Look);
  // Flags 3 would both grey and blend a 24-bit bitmap, so an unchanged pixel shows that the format
  // alone stopped the effect.
  ApplyDisabledEffect(wide.get(), 3, parent, CacheRef{}, {0, 0});
  EXPECT_EQ(PixelAt(*wide, 1, 1), Look(1, 1));
}

}  // namespace

}  // namespace skin::test
