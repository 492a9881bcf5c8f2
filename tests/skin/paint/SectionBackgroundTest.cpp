#include <filesystem>
#include <fstream>
#include <string>

#include "classlib/Streams.h"
#include "classlib/graphics/JPEGImage.h"
#include "skin/data/SkinSources.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/SectionBackground.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/skin/paint/SkinPaintFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/JpegFile.h"

namespace skin::test {

namespace {

using namespace painttest;

class SectionBackground : public SkinPaintTest {};

constexpr cl::TRect kR{3, 2, 13, 9};
const cl::TColor kParent = Rgb(40, 60, 80);

int Mix(int section, int parent, int weight) { return (section * (255 - weight) + parent * weight + 127) >> 8; }

struct NoNotices : TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

// A skin's gradient texts reach the cache the section painter fills: red at the top row to blue at
// the bottom row, green to black in the hot state.
TEST_F(SectionBackground, GradientOfALoadedSkin) {
  win::test::ScopedTempFolder dir;
  std::filesystem::create_directories(dir / "Skins/G");
  std::ofstream(dir / "Skins/G/Options.dat") << "[PANEL]\r\nCOLOR=0x808080\r\nHOTCOLOR=0x808080\r\n"
                                                "GRADIENTPERCENT=100\r\nGRADIENTDATA=255;16711680;100;0;0\r\n"
                                                "HOTGRADIENTPERCENT=100\r\nHOTGRADIENTDATA=65280;0;100;0;0\r\n";
  TsSkinRequest request;
  request.ApplicationPath = dir.Path() + "/";
  request.SkinDirectory = "Skins";
  request.SkinName = "G";
  NoNotices notices;
  s_skin = LoadSkin(request, notices).Skin;
  ASSERT_TRUE(s_skin);
  const int panel = s_skin->FindSectionIndex("PANEL");
  const struct {
    int state;
    cl::TColor top, bottom;
  } cases[] = {{0, Rgb(255, 0, 0), Rgb(0, 0, 255)}, {1, Rgb(0, 255, 0), Rgb(0, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    auto cache = Make24(8, 11, [](int, int) { return Grey(33); });
    PaintSectionBackground(panel, "PANEL", EmptyCacheRef, c.state, {0, 0, 8, 11}, {0, 0}, cache.get());
    EXPECT_EQ(PixelAt(*cache, 0, 0), c.top);
    EXPECT_EQ(PixelAt(*cache, 7, 10), c.bottom);
    const cl::TColor middle = PixelAt(*cache, 4, 5);
    EXPECT_NE(middle, c.top);
    EXPECT_NE(middle, c.bottom);
    EXPECT_NE(middle, Grey(128));
  }
}

TEST_F(SectionBackground, TransparencyWeights) {
  const cl::TColor s = Section().Color;  // (10, 120, 250)
  const struct {
    int t;
    cl::TColor want;
  } cases[] = {
      {0, s},
      {100, kParent},
      {40, Rgb(Mix(10, 40, 102), Mix(120, 60, 102), Mix(250, 80, 102))},  // the parent keeps 40 * 255 div 100
      {1, Rgb(Mix(10, 40, 2), Mix(120, 60, 2), Mix(250, 80, 2))},
      {99, Rgb(Mix(10, 40, 252), Mix(120, 60, 252), Mix(250, 80, 252))},
  };
  for (const auto& c : cases) {
    Section().Transparency = c.t;
    auto parent = Make24(30, 30, [](int, int) { return kParent; });
    auto bmp = Make24(16, 12, [](int, int) { return Grey(0); });
    PaintSectionBackground(0, "SECTION", MakeCacheRef(parent.get(), 5, 5), 0, kR, {0, 0}, bmp.get());
    EXPECT_EQ(PixelAt(*bmp, 3, 2), c.want) << c.t;
    EXPECT_EQ(PixelAt(*bmp, 12, 8), c.want) << c.t;
    EXPECT_EQ(PixelAt(*bmp, 13, 8), Grey(0)) << c.t;
    EXPECT_EQ(PixelAt(*bmp, 2, 2), Grey(0)) << c.t;
  }
}

TEST_F(SectionBackground, ParentReferenceVariants) {
  const cl::TColor s = Section().Color;
  auto parent = Make24(30, 30, Pattern);
  CacheRef fill;
  fill.FillColor = Rgb(40, 60, 80);
  const struct {
    const char* name;
    int t;
    int ref;  // 0 parent bitmap with offset, 1 fill colour, 2 nothing ready, 3 the target itself
    cl::TColor want;
  } cases[] = {
      {"parent with offset", 100, 0, Pattern(5 + 4, 6 + 1)},  // R's corner at CI + Offset
      {"fill colour", 100, 1, Rgb(40, 60, 80)},
      {"fill colour stands for the section too", 40, 1, Rgb(40, 60, 80)},
      {"no parent at all: the key colour", 100, 2, kKeyColour},
      {"no parent, opaque", 0, 2, s},
      {"target is the parent", 100, 3, Grey(77)},
      {"target is the parent, blended", 40, 3, Rgb(Mix(10, 77, 102), Mix(120, 77, 102), Mix(250, 77, 102))},
  };
  for (const auto& c : cases) {
    Section().Transparency = c.t;
    auto bmp = Make24(16, 12, [](int, int) { return Grey(77); });
    const CacheRef ci = c.ref == 0   ? MakeCacheRef(parent.get(), 5, 6)
                        : c.ref == 1 ? fill
                        : c.ref == 2 ? CacheRef{}
                                     : MakeCacheRef(bmp.get(), 0, 0);
    PaintSectionBackground(0, "SECTION", ci, 0, kR, {4, 1}, bmp.get());
    EXPECT_EQ(PixelAt(*bmp, 3, 2), c.want) << c.name;
  }
}

TEST_F(SectionBackground, ImageAndGradientPercents) {
  const cl::TColor colour = Section().Color;  // (10, 120, 250)
  const cl::TColor gradient = Rgb(0, 255, 100);
  auto fade = [&](int tex, int col, double p) { return Nearest(tex * p + col * (1 - p)); };
  const struct {
    const char* name;
    int image, gradient;
    bool textureThere;
    cl::TColor custom;
    cl::TColor want;
  } cases[] = {
      {"texture alone", 100, 0, true, NoCustomColor, Grey(200)},
      {"texture faded 30", 30, 0, true, NoCustomColor,
       Rgb(fade(200, 10, 0.3), fade(200, 120, 0.3), fade(200, 250, 0.3))},
      {"gradient over texture", 30, 70, true, NoCustomColor,
       Rgb(Mix(0, 200, 76), Mix(255, 200, 76), Mix(100, 200, 76))},
      {"gradient alone", 0, 100, true, NoCustomColor, gradient},
      {"gradient faded 40", 0, 40, true, NoCustomColor,
       Rgb(fade(0, 10, 0.4), fade(255, 120, 0.4), fade(100, 250, 0.4))},
      {"plain colour", 0, 0, true, NoCustomColor, colour},
      {"missing texture", 30, 0, false, NoCustomColor, colour},
      {"custom colour", 100, 0, true, Rgb(1, 2, 3), Rgb(1, 2, 3)},
  };
  for (const auto& c : cases) {
    Section().ImagePercent = c.image;
    Section().GradientPercent = c.gradient;
    Section().GradientArray = Flat(gradient);
    s_skin->ma[texture].PropertyName = c.textureThere ? "PATTERN" : "NOTHING";
    auto bmp = Make24(16, 12, [](int, int) { return Grey(33); });
    PaintSectionBackground(0, "SECTION", EmptyCacheRef, 0, kR, {0, 0}, bmp.get(), nullptr, -1, -1, c.custom);
    for (const cl::TPoint& p : {cl::TPoint{3, 2}, cl::TPoint{12, 8}})
      EXPECT_EQ(PixelAt(*bmp, p.x, p.y), c.want) << c.name;
    // Nothing outside R, also where the fade of a closed rectangle would reach.
    EXPECT_EQ(PixelAt(*bmp, 13, 9), Grey(33)) << c.name;
    EXPECT_EQ(PixelAt(*bmp, 13, 5), Grey(33)) << c.name;
    EXPECT_EQ(PixelAt(*bmp, 5, 9), Grey(33)) << c.name;
  }
}

TEST_F(SectionBackground, HotStateAndGivenTextures) {
  Section().HotImagePercent = 100;
  Section().ImagePercent = 100;
  // State 1 looks up "HOTPATTERN": the pattern texture tiled from R's corner.
  auto bmp = Make24(16, 12, [](int, int) { return Grey(0); });
  PaintSectionBackground(0, "SECTION", EmptyCacheRef, 1, kR, {0, 0}, bmp.get());
  EXPECT_EQ(PixelAt(*bmp, 3, 2), Pattern(4, 0));
  EXPECT_EQ(PixelAt(*bmp, 13 - 1, 2), Pattern(4 + 9, 0));
  // A given texture index wins over the lookup; a masked one is not used as a fill.
  PaintSectionBackground(0, "SECTION", EmptyCacheRef, 0, kR, {0, 0}, bmp.get(), nullptr, hotTexture, -1);
  EXPECT_EQ(PixelAt(*bmp, 4, 3), Pattern(5, 1));
  PaintSectionBackground(0, "SECTION", EmptyCacheRef, 1, kR, {0, 0}, bmp.get(), nullptr, -1, masked);
  EXPECT_EQ(PixelAt(*bmp, 4, 3), Section().HotColor);
  // Wrong index or no manager at all: nothing.
  auto untouched = Make24(16, 12, [](int, int) { return Grey(5); });
  PaintSectionBackground(7, "SECTION", EmptyCacheRef, 0, kR, {0, 0}, untouched.get());
  SetManagerLink({});
  PaintSectionBackground(0, "SECTION", EmptyCacheRef, 0, kR, {0, 0}, untouched.get());
  EXPECT_EQ(PixelAt(*untouched, 4, 3), Grey(5));
}

TEST_F(SectionBackground, MaskedTextureOfMode10IsLaidLastInState0) {
  // Tiles of 4 x 4 where whole tiles fit; the bands right and below show the parent.
  auto parent = Make24(40, 40, Pattern);
  for (int state : {0, 1}) {
    auto bmp = Make24(16, 12, [](int, int) { return Grey(0); });
    PaintSectionBackground(0, "SECTION", MakeCacheRef(parent.get(), 1, 2), state, kR, {2, 3}, bmp.get(), nullptr,
                           masked, -1);
    // R is 10 x 7: tile columns at 3 and 7 (x < 13 - 4), one tile row at 2 (y < 9 - 4).
    EXPECT_EQ(PixelAt(*bmp, 3, 2), state == 0 ? Rgb(0, 180, 0) : Section().HotColor) << state;
    EXPECT_EQ(PixelAt(*bmp, 10, 5), state == 0 ? Rgb(0, 180, 0) : Section().HotColor) << state;
    EXPECT_EQ(PixelAt(*bmp, 11, 2), state == 0 ? Pattern(1 + 2 + 11, 2 + 3 + 2) : Section().HotColor) << state;
    EXPECT_EQ(PixelAt(*bmp, 3, 6), state == 0 ? Pattern(1 + 2 + 3, 2 + 3 + 6) : Section().HotColor) << state;
  }
}

TEST_F(SectionBackground, DirectVariant) {
  const cl::TColor colour = Section().Color;
  auto parent = Make24(30, 30, [](int, int) { return kParent; });
  const struct {
    const char* name;
    int t, image, gradient;
    int tex;
    bool ready;
    cl::TColor want;
  } cases[] = {
      {"opaque texture", 0, 100, 0, 0, true, Grey(200)},
      {"gradient over texture at 256", 0, 30, 70, 0, true,
       Rgb((0 * 179 + 200 * 76 + 127) >> 8, (255 * 179 + 200 * 76 + 127) >> 8, (100 * 179 + 200 * 76 + 127) >> 8)},
      {"over 100 paints the colour", 0, 100, 50, 0, true, colour},
      {"not ready is opaque", 40, 0, 0, -1, false, colour},
      {"ready blends", 40, 0, 0, -1, true, Rgb(Mix(10, 40, 102), Mix(120, 60, 102), Mix(250, 80, 102))},
      {"fully transparent", 100, 0, 0, -1, true, kParent},
  };
  for (const auto& c : cases) {
    Section().Transparency = c.t;
    Section().ImagePercent = c.image;
    Section().GradientPercent = c.gradient;
    Section().GradientArray = Flat(Rgb(0, 255, 100));
    auto bmp = Make24(16, 12, [](int, int) { return Grey(0); });
    CacheRef ci = c.ready ? MakeCacheRef(parent.get(), 0, 0) : CacheRef{};
    PaintSectionBackgroundDirect(0, c.tex == 0 ? texture : -1, -1, 0, ci, 0, kR, {0, 0}, bmp.get());
    EXPECT_EQ(PixelAt(*bmp, 4, 3), c.want) << c.name;
  }
}

// Transparency 0, 40 and 100 of a textured, gradient-mixed section over a patterned parent cache.
TEST_F(SectionBackground, Pictures) {
  auto parent = Make24(120, 40, [](int x, int y) { return (x / 6 + y / 6) % 2 ? Rgb(240, 230, 40) : Rgb(20, 20, 60); });
  Section().HotImagePercent = 50;
  Section().HotGradientPercent = 30;
  Section().HotGradientArray = {TsGradPoint{Rgb(255, 255, 255), Rgb(0, 0, 0), 100, 0}};
  auto bmp = Make24(120, 40, [](int, int) { return Grey(0); });
  const CacheRef ci = MakeCacheRef(parent.get(), 0, 0);
  const int ts[] = {0, 40, 100};
  for (int i = 0; i < 3; ++i) {
    Section().HotTransparency = ts[i];
    const cl::TRect r{i * 40 + 2, 2, i * 40 + 38, 38};
    PaintSectionBackground(0, "SECTION", ci, 1, r, {r.left, r.top}, bmp.get());
  }
  // Region by region: the fully transparent one is the parent exactly.
  for (int y = 2; y < 38; ++y)
    for (int x = 82; x < 118; ++x) ASSERT_EQ(PixelAt(*bmp, x, y), PixelAt(*parent, x, y)) << x << "," << y;
  EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), "skin/paint/section-transparency.png"));
}

// Large pattern pictures (JPEG) and textures with a picture of their own are tiled whole from the
// area's corner, whatever the texture's draw mode.
class SectionPatterns : public SkinPaintTest {
 protected:
  void SetUp() override {
    SkinPaintTest::SetUp();
    // Without a texture of these names the section falls back to its pattern pictures.
    s_skin->ma[texture].PropertyName = "NOTHING";
    s_skin->ma[hotTexture].PropertyName = "NOTHING";
    // 8 x 8 blocks of six colours, 24 x 16.
    const auto bytes = vesp::test::MakeJpeg(24, 16, [](int x, int y) {
      static const std::uint32_t blocks[] = {0xE03020, 0x20A0E0, 0xF0D040, 0x308030, 0x7030A0, 0xF0F0F0};
      return blocks[(y / 8) * 3 + x / 8];
    });
    cl::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<cl::Int64>(bytes.size()));
    stream.SetPosition(0);
    auto jpeg = std::make_shared<cl::TJPEGImage>();
    jpeg->LoadFromStream(stream);
    picture = jpeg.get();
    s_skin->pa.push_back({jpeg, "SECTION", "PATTERN"});
    // A small picture that became a texture of its own, 5 x 3; its draw mode (stretch) is not used.
    own = AddMask("SECTION", "HOTPATTERN", {0, 0, 5, 3}, 1, 0, 1);
    s_skin->ma[own].Bmp = std::shared_ptr<cl::TBitmap>(Make24(5, 3, Pattern).release());
  }
  cl::TColor PicturePixel(int x, int y) { return PixelAt(const_cast<cl::TBitmap&>(picture->Bitmap()), x, y); }

  cl::TJPEGImage* picture = nullptr;
  int own = -1;
};

TEST_F(SectionPatterns, TiledWholeFromTheAreasCorner) {
  const cl::TColor colour = Section().Color;
  const cl::TColor hot = Section().HotColor;
  auto fade = [](cl::TColor c, cl::TColor to, double p) {
    auto ch = [&](int s) { return Nearest((c >> s & 0xFF) * p + (to >> s & 0xFF) * (1 - p)); };
    return Rgb(ch(0), ch(8), ch(16));
  };
  const struct {
    const char* name;
    int state, image;
    std::function<cl::TColor(int, int)> want;  // at (x, y) of the area
  } cases[] = {
      {"JPEG pattern", 0, 100, [&](int x, int y) { return PicturePixel(x % 24, y % 16); }},
      {"JPEG pattern faded", 0, 60, [&](int x, int y) { return fade(PicturePixel(x % 24, y % 16), colour, 0.6); }},
      {"own picture in the hot state", 1, 100, [](int x, int y) { return Pattern(x % 5, y % 3); }},
      {"own picture faded", 1, 25, [&](int x, int y) { return fade(Pattern(x % 5, y % 3), hot, 0.25); }},
  };
  const cl::TRect r{3, 2, 53, 37};  // 50 x 35: cut tiles at the right and bottom
  for (const auto& c : cases) {
    Section().ImagePercent = Section().HotImagePercent = c.image;
    auto bmp = Make24(56, 40, [](int, int) { return Grey(33); });
    PaintSectionBackground(0, "SECTION", EmptyCacheRef, c.state, r, {0, 0}, bmp.get());
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 56; ++x) {
        const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        ASSERT_EQ(PixelAt(*bmp, x, y), in ? c.want(x - r.left, y - r.top) : Grey(33))
            << c.name << " at " << x << "," << y;
      }
  }
  // The direct painter takes no pattern pictures: the plain colour.
  Section().ImagePercent = 100;
  auto bmp = Make24(56, 40, [](int, int) { return Grey(33); });
  PaintSectionBackgroundDirect(0, -1, -1, 0, EmptyCacheRef, 0, r, {0, 0}, bmp.get());
  EXPECT_EQ(PixelAt(*bmp, 10, 10), colour);
}

// The JPEG pattern opaque, then under a gradient at transparency 40 over a parent, and the picture
// of its own in the hot state faded over the same parent.
TEST_F(SectionPatterns, Pictures) {
  auto parent = Make24(150, 50, [](int x, int y) { return (x / 5 + y / 5) % 2 ? Rgb(240, 230, 40) : Rgb(20, 20, 60); });
  auto bmp = Make24(150, 50, [](int, int) { return Grey(0); });
  const CacheRef ci = MakeCacheRef(parent.get(), 0, 0);
  const cl::TRect areas[] = {{2, 2, 48, 48}, {52, 2, 98, 48}, {102, 2, 148, 48}};
  Section().ImagePercent = 100;
  PaintSectionBackground(0, "SECTION", ci, 0, areas[0], {areas[0].left, areas[0].top}, bmp.get());
  Section().ImagePercent = 60;
  Section().GradientPercent = 40;
  Section().GradientArray = {TsGradPoint{Rgb(255, 255, 255), Rgb(0, 0, 80), 100, 0}};
  Section().Transparency = 40;
  PaintSectionBackground(0, "SECTION", ci, 0, areas[1], {areas[1].left, areas[1].top}, bmp.get());
  Section().HotImagePercent = 70;
  Section().HotTransparency = 40;
  PaintSectionBackground(0, "SECTION", ci, 1, areas[2], {areas[2].left, areas[2].top}, bmp.get());
  // Region by region: the opaque pattern is the picture exactly, the gaps are untouched.
  for (int y = 2; y < 48; ++y)
    for (int x = 2; x < 48; ++x)
      ASSERT_EQ(PixelAt(*bmp, x, y), PicturePixel((x - 2) % 24, (y - 2) % 16)) << x << "," << y;
  for (int y = 0; y < 50; ++y)
    for (int x : {0, 1, 48, 51, 98, 101, 148, 149}) ASSERT_EQ(PixelAt(*bmp, x, y), Grey(0)) << x << "," << y;
  EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), "skin/paint/section-patterns.png"));
}

}  // namespace

}  // namespace skin::test
