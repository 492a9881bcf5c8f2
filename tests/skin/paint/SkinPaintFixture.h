/*
 * Puts a tiny skin behind the two global hooks through which the painters find their data, the
 * master bitmap lookup and the manager link. MasterPixel computes the master bitmap from the
 * region constants, and AddMask records the same regions as mask entries, so tests can work out an
 * expected colour from coordinates alone. SetUp builds the skin and installs the hooks, and
 * TearDown takes them out again, so a derived fixture that overrides either has to call the base
 * version.
 */
#pragma once
// A small loaded skin for the section and item painters: a default manager that owns it, a master
// bitmap with a plain texture, a masked texture, a border and a corner image, and one section.
#include <gtest/gtest.h>

#include "skin/data/LoadedSkin.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MasterBitmap.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace painttest {

// Red and blue are equal, so the value reads the same in either byte order.
inline constexpr cl::TColor kKeyColour = 0xFF00FF;

// Master bitmap regions.
inline constexpr cl::TRect kSolidTexture{0, 0, 4, 4};     // grey 200
inline constexpr cl::TRect kPatternTexture{4, 0, 14, 8};  // Pattern
inline constexpr cl::TRect kBorder{0, 10, 12, 16};        // two states 6 x 6, widths 2, red ring, key at (0, 0)
inline constexpr cl::TRect kCorner{14, 0, 17, 3};         // 3 x 3 blue, key at (0, 0)
inline constexpr cl::TRect kMaskedTexture{18, 0, 22, 8};  // 4 x 4 green over mask 0

// Right and bottom edges are exclusive, as in the painters' rectangles.
inline cl::TColor MasterPixel(int x, int y) {
  auto in = [&](const cl::TRect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  if (in(kSolidTexture)) return Grey(200);
  if (in(kPatternTexture)) return Pattern(x, y);
  if (in(kBorder)) {
    // Splits x into a column within the 6-wide cell and the number of the cell: x = 7 gives column
    // 1 of state 1, whose ring is Rgb(200, 100, 0).
    const int ix = (x - kBorder.left) % 6, iy = y - kBorder.top, state = (x - kBorder.left) / 6;
    if (ix == 0 && iy == 0) return kKeyColour;
    const bool ring = ix < 2 || iy < 2 || ix >= 4 || iy >= 4;
    return ring ? Rgb(200, state * 100, 0) : Rgb(0, 0, 90);
  }
  if (in(kCorner)) return x == kCorner.left && y == kCorner.top ? kKeyColour : Rgb(0, 0, 255);
  if (in(kMaskedTexture)) return y < 4 ? Rgb(0, 180, 0) : cl::TColor{0};
  return Rgb(1, 1, 1);
}

class SkinPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_skin = std::make_unique<TsLoadedSkin>();
    // The skin takes over ownership, hence the release().
    s_skin->MasterBitmap = std::shared_ptr<cl::TBitmap>(Make24(24, 20, MasterPixel).release());
    SetMasterBitmapLookup([](const TsSkinManager*) { return s_skin->MasterBitmap.get(); });
    SetManagerLink(
        {[] { return Manager(); }, [](const TsSkinManager*) -> const TsLoadedSkin* { return s_skin.get(); }, nullptr});
    texture = AddMask("SECTION", "PATTERN", kSolidTexture, 1, 0, 0);
    hotTexture = AddMask("SECTION", "HOTPATTERN", kPatternTexture, 1, 0, 0);
    masked = AddMask("MASKED", "PATTERN", kMaskedTexture, 1, 1, 10);
    border = AddMask("SECTION", "BORDER", kBorder, 2, 0, 0);
    // This reference is finished with before the next AddMask, whose push_back may move the
    // elements of ma.
    TsMaskData& b = s_skin->ma[border];
    b.WL = b.WT = b.WR = b.WB = 2;
    corner = AddMask("SECTION", "CORNER", kCorner, 1, 0, 0);
    TsGeneralData gd;
    gd.ClassName = "SECTION";
    gd.Color = Rgb(10, 120, 250);
    gd.HotColor = Rgb(250, 10, 10);
    s_skin->gd.push_back(gd);
    gd.ClassName = "OTHER";
    s_skin->gd.push_back(gd);
  }
  void TearDown() override {
    // The hooks go before the skin does, since their lambdas read s_skin.
    SetManagerLink({});
    SetMasterBitmapLookup(nullptr);
    s_skin.reset();
  }
  int AddMask(const char* section, const char* property, const cl::TRect& r, int images, int maskType, int drawMode) {
    TsMaskData m;
    m.ClassName = section;
    m.PropertyName = property;
    m.R = r;
    m.ImageCount = static_cast<std::uint16_t>(images);
    m.MaskType = static_cast<std::uint16_t>(maskType);
    m.DrawMode = static_cast<std::uint16_t>(drawMode);
    m.ImgType = itisaTexture;
    m.Manager = Manager();
    s_skin->ma.push_back(m);
    return static_cast<int>(s_skin->ma.size()) - 1;
  }
  // An address used only as an identity: no TsSkinManager lives there, so nothing may read through
  // it.
  static TsSkinManager* Manager() { return reinterpret_cast<TsSkinManager*>(&s_skin); }
  TsGeneralData& Section() { return s_skin->gd[0]; }
  // A flat gradient of one colour.
  static TsGradArray Flat(cl::TColor c) { return {TsGradPoint{c, c, 100, 0}}; }

  // Static so that the hook lambdas can reach it without a capture.
  static inline std::unique_ptr<TsLoadedSkin> s_skin;
  // Indexes into s_skin->ma, valid once SetUp has run.
  int texture = -1, hotTexture = -1, masked = -1, border = -1, corner = -1;
};

}  // namespace painttest

}  // namespace skin::test
