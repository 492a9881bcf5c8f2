/*
 * Checks an icon object through what it draws, saves and owns. MakeIcon builds a small icon handle
 * from a colour bitmap and a mask, and a TIcon takes it over with SetHandle. DrawnOnYellow then
 * paints the icon on a yellow ground, where masked pixels show up as yellow. Comparing two such
 * paintings tells whether a saved and reloaded icon still looks the same.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Icon.h"
#include "classlib/graphics/Picture.h"
#include "platform/gdi/Icons.h"
#include "tests/classlib/TempDir.h"

using namespace cl;

namespace {

// A 6 x 4 icon: a red body with a transparent left column and a blue pixel at (5, 3).
win::HICON MakeIcon() {
  // Both bitmaps die at the end of the function. That is fine because CreateIconIndirect copies
  // them; the caller owns the icon that is returned.
  TBitmap colour, mask;
  colour.SetPixelFormat(pf24bit);
  colour.SetSize(6, 4);
  colour.Canvas()->Brush()->SetColor(clRed);
  colour.Canvas()->FillRect(TRect{0, 0, 6, 4});
  colour.Canvas()->SetPixel(5, 3, clBlue);
  // The masked column must be black in the colour bitmap: the platform combines colour and ground
  // by XOR there, and only black leaves the ground as it is.
  colour.Canvas()->Brush()->SetColor(clBlack);
  colour.Canvas()->FillRect(TRect{0, 0, 1, 4});
  mask.SetPixelFormat(pf1bit);
  mask.SetSize(6, 4);
  mask.Canvas()->Brush()->SetColor(clBlack);
  mask.Canvas()->FillRect(TRect{0, 0, 6, 4});
  // White in the mask means transparent and black means opaque, so only column 0 lets the ground
  // through.
  mask.Canvas()->Brush()->SetColor(clWhite);
  mask.Canvas()->FillRect(TRect{0, 0, 1, 4});
  win::ICONINFO info;
  info.hbmColor = colour.Handle();
  info.hbmMask = mask.Handle();
  return win::CreateIconIndirect(&info);
}

// Where the icon lands on a yellow 24-bit bitmap, drawn at (1, 1).
std::unique_ptr<TBitmap> DrawnOnYellow(TGraphic& icon) {
  auto target = std::make_unique<TBitmap>();
  target->SetPixelFormat(pf24bit);
  target->SetSize(9, 7);
  target->Canvas()->Brush()->SetColor(clYellow);
  target->Canvas()->FillRect(TRect{0, 0, 9, 7});
  // Drawing at (1, 1) shifts everything by one, so the icon's blue pixel at (5, 3) is found at (6,
  // 4).
  target->Canvas()->Draw(1, 1, &icon);
  return target;
}

TEST(Icon, DrawsThroughItsMask) {
  TIcon icon;
  EXPECT_TRUE(icon.Empty());
  icon.SetHandle(MakeIcon());
  EXPECT_EQ(icon.Width(), 6);
  EXPECT_EQ(icon.Height(), 4);
  EXPECT_TRUE(icon.Transparent());
  auto target = DrawnOnYellow(icon);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clYellow) << "the masked column shows what lies below";
  EXPECT_EQ(target->Canvas()->Pixels(2, 1), clRed);
  EXPECT_EQ(target->Canvas()->Pixels(6, 4), clBlue);
  // The icon covers columns 1 to 6 and rows 1 to 4, so this is the first pixel diagonally outside
  // it.
  EXPECT_EQ(target->Canvas()->Pixels(7, 5), clYellow);
  target->Canvas()->StretchDraw(TRect{3, 0, 3, 4}, &icon);
  EXPECT_EQ(target->Canvas()->Pixels(8, 0), clYellow) << "an empty rectangle draws nothing";
  // Halves the icon to 3 by 2. Row 0 was still yellow at this point, so red at (1, 0) can only
  // come from the scaled drawing.
  target->Canvas()->StretchDraw(TRect{0, 0, 3, 2}, &icon);
  EXPECT_EQ(target->Canvas()->Pixels(1, 0), clRed) << "scaled to the rectangle";
  EXPECT_EQ(target->Canvas()->Pixels(3, 0), clYellow);
}

TEST(Icon, SavedIconsLoadBackAlike) {
  TIcon icon;
  icon.SetHandle(MakeIcon());
  TMemoryStream stream;
  icon.SaveToStream(stream);
  ASSERT_GT(stream.Size(), 22);
  // Saving leaves the position at the end, so the stream has to be rewound before it is read.
  stream.SetPosition(0);
  TIcon loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(loaded.Width(), 6);
  EXPECT_EQ(loaded.Height(), 4);
  auto expected = DrawnOnYellow(icon), actual = DrawnOnYellow(loaded);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x)
      EXPECT_EQ(actual->Canvas()->Pixels(x, y), expected->Canvas()->Pixels(x, y)) << x << "," << y;
  }

  // A loaded icon writes its file back byte for byte.
  TMemoryStream again;
  loaded.SaveToStream(again);
  ASSERT_EQ(again.Size(), stream.Size());
  EXPECT_EQ(std::memcmp(again.Memory(), stream.Memory(), static_cast<std::size_t>(stream.Size())), 0);
}

TEST(Icon, BadFilesRaiseAndSizesAreTheIconsOwn) {
  TIcon icon;
  TMemoryStream empty;
  try {
    icon.LoadFromStream(empty);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "Icon image is not valid");
  }
  // The icon gets a valid image first, so the error below is about the size and not about an empty
  // icon.
  icon.SetHandle(MakeIcon());
  try {
    icon.SetWidth(32);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_EQ(e.Message(), "Cannot change the size of an icon");
  }
}

TEST(Icon, CopiesOwnTheirHandles) {
  TIcon icon;
  icon.SetHandle(MakeIcon());
  TIcon copy;
  copy.Assign(&icon);
  EXPECT_NE(copy.Handle(), icon.Handle());
  EXPECT_EQ(copy.Width(), 6);
  // Releasing passes ownership to the caller: the icon object becomes empty, and the test has to
  // destroy the handle itself.
  const win::HICON released = icon.ReleaseHandle();
  EXPECT_TRUE(icon.Empty());
  win::ICONINFO info;
  ASSERT_TRUE(win::GetIconInfo(released, &info)) << "a released icon lives on";
  // GetIconInfo creates new bitmaps for its caller, so both must be deleted apart from the icon.
  win::DeleteObject(info.hbmColor);
  win::DeleteObject(info.hbmMask);
  win::DestroyIcon(released);
  EXPECT_FALSE(copy.Empty());
}

TEST(Icon, PicturesOpenIcoFiles) {
  TIcon icon;
  icon.SetHandle(MakeIcon());
  TempDir dir;
  icon.SaveToFile(dir.File("app.ico"));
  TPicture picture;
  picture.LoadFromFile(dir.File("app.ico"));
  // The cast gives null for any other kind of graphic, so this shows that the picture chose the
  // icon class for the file.
  ASSERT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 6);
}

}  // namespace
