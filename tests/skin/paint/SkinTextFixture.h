#pragma once
// A loaded skin with text sections for the text painters, a default manager that owns it, and a
// 24-bit bitmap whose canvas has the test font ("Tahoma", which the font table sends to DejaVu Sans).
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ManagerLink.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace painttest {

inline constexpr cl::TColor kPaper = 0x00A08060;  // a mid blue that light and dark outlines both show on

// A W x H bitmap in one colour whose canvas has the test font.
inline std::unique_ptr<cl::TBitmap> Paper(int w, int h, cl::TColor colour = kPaper) {
  auto bmp = Make24(w, h, [=](int, int) { return colour; });
  bmp->Canvas()->Font()->SetName("Tahoma");
  bmp->Canvas()->Font()->SetHeight(-13);
  return bmp;
}

// Where the text tests draw: single-line text centred in this box of a 120 x 26 paper.
inline constexpr unsigned kFlags = win::DT_SINGLELINE | win::DT_VCENTER | win::DT_CENTER;
inline constexpr cl::TRect kBox{4, 2, 116, 24};

// One copy of a text: its offset from the box and its colour.
struct Copy {
  int dx, dy;
  cl::TColor colour;
};

// What a painter should come to: each copy drawn onto bmp with the plain text call, in order, in
// the canvas's font.
inline void DrawCopiesByHand(cl::TBitmap& bmp, const char* text, const std::vector<Copy>& copies) {
  bmp.Canvas()->Brush()->SetStyle(cl::bsClear);
  const win::HDC dc = bmp.Canvas()->Handle();
  for (const Copy& c : copies) {
    win::SetTextColor(dc, static_cast<win::COLORREF>(c.colour));
    win::RECT r{kBox.left + c.dx, kBox.top + c.dy, kBox.right + c.dx, kBox.bottom + c.dy};
    win::DrawTextA(dc, text, -1, &r, kFlags);
  }
}

inline bool SamePixels(cl::TBitmap& a, cl::TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
    }
  }
  return true;
}

class SkinTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_skin = std::make_unique<TsLoadedSkin>();
    LinkManager(true);
  }
  void TearDown() override {
    SetManagerLink({});
    s_skin.reset();
  }
  // The skin belongs to Manager(); WithDefault makes that manager the default one.
  static void LinkManager(bool WithDefault) {
    auto skinOf = [](const TsSkinManager* m) -> const TsLoadedSkin* { return m == Manager() ? s_skin.get() : nullptr; };
    SetManagerLink({WithDefault ? +[] { return Manager(); } : nullptr, skinOf, nullptr});
  }
  static TsSkinManager* Manager() { return reinterpret_cast<TsSkinManager*>(&s_skin); }
  // A section with the five text colours for normal and hot; the outline slots not given are -1.
  static int AddSection(const char* name, std::initializer_list<cl::TColor> normal,
                        std::initializer_list<cl::TColor> hot = {}, cl::TColor colour = 0xFFFFFF) {
    TsGeneralData gd;
    gd.ClassName = name;
    gd.Color = colour;
    std::copy(normal.begin(), normal.end(), gd.FontColor);
    std::copy(hot.begin(), hot.end(), gd.HotFontColor);
    s_skin->gd.push_back(gd);
    return static_cast<int>(s_skin->gd.size()) - 1;
  }
  static TsSkinManager* OtherManager() { return reinterpret_cast<TsSkinManager*>(&s_other); }

  static inline std::unique_ptr<TsLoadedSkin> s_skin;
  static inline int s_other = 0;
};

}  // namespace painttest

}  // namespace skin::test
