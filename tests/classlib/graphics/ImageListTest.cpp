/*
 * Checks an image list by filling it from bitmap strips and drawing single images on a plain
 * ground. Strip gives each image a body colour and a fuchsia corner. Adding a strip with fuchsia
 * as the mask colour makes that corner transparent, so the corner tells how transparency was
 * handled and the body tells which image was drawn. MakeList fixes the image size at 4 by 3 before
 * anything is added, because strips are cut by that width and a change of size drops the images.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Icon.h"
#include "classlib/graphics/ImageList.h"

using namespace cl;

namespace {

// A strip of images of 4 x 3 pixels: image i is filled with colours[i] and has a fuchsia pixel at
// its top-left corner.
std::unique_ptr<TBitmap> Strip(std::initializer_list<TColor> colours) {
  auto strip = std::make_unique<TBitmap>();
  strip->SetPixelFormat(pf24bit);
  strip->SetSize(4 * static_cast<int>(colours.size()), 3);
  int left = 0;
  for (TColor colour : colours) {
    strip->Canvas()->Brush()->SetColor(colour);
    strip->Canvas()->FillRect(TRect{left, 0, left + 4, 3});
    // Set after the fill, which would otherwise paint over the corner.
    strip->Canvas()->SetPixel(left, 0, clFuchsia);
    left += 4;
  }
  return strip;
}

std::unique_ptr<TBitmap> Paper(TColor colour) {
  auto paper = std::make_unique<TBitmap>();
  paper->SetPixelFormat(pf24bit);
  // Wide enough for two images side by side, at x = 0 and x = 4.
  paper->SetSize(8, 6);
  paper->Canvas()->Brush()->SetColor(colour);
  paper->Canvas()->FillRect(TRect{0, 0, 8, 6});
  return paper;
}

TOwned<TImageList> MakeList() {
  auto list = MakeComponent<TImageList>();
  list->SetWidth(4);
  list->SetHeight(3);
  return list;
}

TEST(ImageList, AStripBecomesOneImagePerWidth) {
  auto list = MakeList();
  EXPECT_FALSE(list->HandleAllocated());
  EXPECT_EQ(list->Count(), 0);
  auto strip = Strip({clRed, clLime, clBlue});
  // The result is the index of the first image added. The strip of 12 pixels gives three images at
  // width 4, so the second strip starts at index 3.
  EXPECT_EQ(list->Add(strip.get(), nullptr), 0);
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->AddMasked(strip.get(), clFuchsia), 3);
  EXPECT_EQ(list->Count(), 6);

  const struct {
    int index;
    TColor body;
    TColor corner;  // what (0, 0) of the image shows over a grey background
  } cases[] = {{0, clRed, clFuchsia}, {2, clBlue, clFuchsia}, {3, clRed, clGray}, {5, clBlue, clGray}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    auto paper = Paper(clGray);
    // Drawn at (2, 1) the image covers columns 2 to 5 and rows 1 to 3. So (2, 1) is its corner,
    // (5, 3) its last pixel and (6, 3) already ground.
    list->Draw(paper->Canvas(), 2, 1, c.index);
    EXPECT_EQ(paper->Canvas()->Pixels(2, 1), c.corner);
    EXPECT_EQ(paper->Canvas()->Pixels(5, 3), c.body);
    EXPECT_EQ(paper->Canvas()->Pixels(6, 3), clGray);
  }
}

TEST(ImageList, TheBackgroundColourFillsTransparentPixels) {
  auto list = MakeList();
  auto strip = Strip({clRed});
  list->AddMasked(strip.get(), clFuchsia);
  // With a background colour set, the normal style paints masked pixels in that colour instead of
  // leaving the ground visible.
  list->SetBkColor(clWhite);
  auto paper = Paper(clGray);
  list->Draw(paper->Canvas(), 0, 0, 0);
  EXPECT_EQ(paper->Canvas()->Pixels(0, 0), clWhite);
  list->SetDrawingStyle(dsTransparent);
  list->Draw(paper->Canvas(), 4, 0, 0);
  EXPECT_EQ(paper->Canvas()->Pixels(4, 0), clGray) << "a transparent drawing ignores the background";

  TBitmap image;
  // The bitmap starts empty and takes the image's size. Its masked corner comes out in the
  // background colour.
  ASSERT_TRUE(list->GetBitmap(0, &image));
  EXPECT_EQ(image.Width(), 4);
  EXPECT_EQ(image.Height(), 3);
  EXPECT_EQ(image.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(image.Canvas()->Pixels(3, 2), clRed);
}

TEST(ImageList, ErrorsAndRemoval) {
  auto list = MakeList();
  auto strip = Strip({clRed, clLime});
  list->Add(strip.get(), nullptr);
  TBitmap small;
  // Three pixels are less than the image width of 4, so not even one image can be cut from this
  // bitmap.
  small.SetSize(3, 3);
  try {
    list->Add(&small, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Invalid image size");
  }
  // With two images only 0 and 1 are valid, so 2 is the first index past the end.
  for (const int index : {2, 7, -2}) {
    try {
      list->Delete(index);
      ADD_FAILURE() << index;
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), "Invalid ImageList Index");
    }
  }
  list->Delete(0);
  EXPECT_EQ(list->Count(), 1);
  auto paper = Paper(clGray);
  list->Draw(paper->Canvas(), 0, 0, 0);
  EXPECT_EQ(paper->Canvas()->Pixels(2, 2), clLime) << "the images after it moved up";
  list->Draw(paper->Canvas(), 0, 0, 5);
  EXPECT_EQ(paper->Canvas()->Pixels(2, 2), clLime) << "an index beyond the count draws nothing";
  list->Clear();
  EXPECT_EQ(list->Count(), 0);

  // The list is empty after Clear, so it needs images again before the size change can be seen to
  // drop them.
  list->Add(strip.get(), nullptr);
  list->SetHeight(5);
  EXPECT_EQ(list->Count(), 0) << "a new size drops the images";
}

TEST(ImageList, IconsGoInAndComeOut) {
  auto list = MakeList();
  auto strip = Strip({clNavy});
  list->AddMasked(strip.get(), clFuchsia);
  TIcon icon;
  // The extracted icon keeps its mask. After it is added back as image 1, its corner still shows
  // the yellow ground below.
  list->GetIcon(0, &icon);
  ASSERT_FALSE(icon.Empty());
  EXPECT_EQ(icon.Width(), 4);
  EXPECT_EQ(list->AddIcon(&icon), 1);
  auto paper = Paper(clYellow);
  list->Draw(paper->Canvas(), 0, 0, 1);
  EXPECT_EQ(paper->Canvas()->Pixels(0, 0), clYellow);
  EXPECT_EQ(paper->Canvas()->Pixels(1, 1), clNavy);
}

TEST(ImageList, AssignCopiesSettingsAndImages) {
  auto source = MakeList();
  auto strip = Strip({clRed, clBlue});
  source->AddMasked(strip.get(), clFuchsia);
  source->SetBkColor(clAqua);
  // The target is not given a size, so width and height have to come from the source along with
  // the images.
  auto copy = MakeComponent<TImageList>();
  int changes = 0;
  copy->OnChange = [&](TObject*) { ++changes; };
  copy->Assign(source.get());
  // Assigning may announce more than one change, so only a lower bound is checked.
  EXPECT_GE(changes, 1);
  EXPECT_EQ(copy->Width(), 4);
  EXPECT_EQ(copy->Height(), 3);
  EXPECT_EQ(copy->Count(), 2);
  EXPECT_EQ(copy->BkColor(), clAqua);
  EXPECT_NE(copy->Handle(), source->Handle());
  auto paper = Paper(clGray);
  copy->Draw(paper->Canvas(), 0, 0, 1);
  EXPECT_EQ(paper->Canvas()->Pixels(2, 2), clBlue);
  // Aqua in the masked corner shows that both the mask and the background colour were copied.
  EXPECT_EQ(paper->Canvas()->Pixels(0, 0), clAqua);

  // Assigning null empties the list and gives up its handle.
  copy->Assign(nullptr);
  EXPECT_FALSE(copy->HandleAllocated());
}

}  // namespace
