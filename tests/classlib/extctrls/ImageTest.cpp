/*
 * Checks where an image control paints its picture and how it takes on the picture's size. The
 * placement test puts a solid red bitmap on a white form, lets it paint and probes single pixels,
 * with the points that must and must not be red listed per setting. The size test assigns a
 * picture and reads the control's bounds back.
 */
#include "classlib/extctrls/Image.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Picture.h"
#include "platform/gdi/Gdi.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

// Where a 10 x 10 red picture lands in a 30 x 30 image control placed at (20, 20).
struct PlacementCase {
  const char* name;
  bool center;
  bool stretch;
  // Points count from the control's corner, so (10, 10) is pixel (30, 30) of the form.
  std::vector<TPoint> red;
  std::vector<TPoint> notRed;
};

class ImagePlacement : public ControlTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ImagePlacement, PaintsThePictureWhereItsSettingsSay) {
  auto form = MakeShownForm(100, 100, 100, 100);
  form->SetColor(clWhite);
  auto* image = NewComponent<TImage>(form.get());
  image->SetParent(form.get());
  image->SetBounds(20, 20, 30, 30);
  image->SetCenter(GetParam().center);
  image->SetStretch(GetParam().stretch);
  TBitmap red;
  red.SetSize(10, 10);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect({0, 0, 10, 10});
  image->Picture()->SetGraphic(&red);
  // The painting has to be finished before the pixels are read from the window.
  form->Repaint();
  Pump();
  const win::HDC dc = win::GetDC(form->Handle());
  for (const TPoint& p : GetParam().red)
    EXPECT_EQ(win::GetPixel(dc, 20 + p.x, 20 + p.y), 0x0000FFu) << p.x << "," << p.y;
  for (const TPoint& p : GetParam().notRed)
    EXPECT_NE(win::GetPixel(dc, 20 + p.x, 20 + p.y), 0x0000FFu) << p.x << "," << p.y;
  win::ReleaseDC(form->Handle(), dc);
}

// Centring leaves (30 - 10) / 2 = 10 pixels on each side, so red covers 10 to 19, and 9 and 20 lie
// just outside. Stretching covers 0 to 29.
const PlacementCase kPlacementCases[] = {
    {"TopLeft", false, false, {{0, 0}, {9, 9}}, {{10, 10}, {15, 15}}},
    {"Centred", true, false, {{10, 10}, {19, 19}}, {{0, 0}, {9, 9}, {20, 20}}},
    {"Stretched", false, true, {{0, 0}, {15, 15}, {29, 29}}, {{30, 30}}},
};

INSTANTIATE_TEST_SUITE_P(Settings, ImagePlacement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ImageSize : public ControlTest {};

TEST_F(ImageSize, AutoSizeTakesThePicturesSize) {
  auto form = MakeShownForm();
  auto* image = NewComponent<TImage>(form.get());
  image->SetParent(form.get());
  // Differs from the picture in both directions: the width has to grow from 26 to 40 and the
  // height to shrink from 25 to 12, while the left edge stays.
  image->SetBounds(245, 150, 26, 25);
  image->SetAutoSize(true);
  TBitmap picture;
  picture.SetSize(40, 12);
  image->Picture()->SetGraphic(&picture);
  EXPECT_EQ(image->Width(), 40);
  EXPECT_EQ(image->Height(), 12);
  EXPECT_EQ(image->Left(), 245);
}

}  // namespace
}  // namespace cl::test
