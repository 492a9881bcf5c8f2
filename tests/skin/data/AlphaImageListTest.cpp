// The alpha image list: items holding whole PNG and ICO files, decoded once into a 32-bit list,
// drawn by their alpha, copied between lists and stored as count-and-bytes; and the standard
// glyph list made from the program's five glyph strips.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Resources.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Icon.h"
#include "platform/gdi/Icons.h"
#include "skin/data/AlphaImageList.h"
#include "skin/data/GraphicErrors.h"
#include "skin/data/PNGGraphic.h"
#include "skin/data/StdGlyphList.h"
#include "tests/skin/data/png/PngPixels.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"
#include "tools/pngwriter/PngWriter.h"

namespace skin::test {

namespace {

using painttest::PixelAt;
using painttest::Rgb;
using Bytes = std::vector<std::uint8_t>;

constexpr cl::TColor kCanvas = 0x60A020;

struct Rgba {
  int R, G, B, A;
};

// An RGBA PNG file of w x h pixels.
Bytes RgbaPng(int w, int h, const std::function<Rgba(int x, int y)>& pixel) {
  vesp::png::Pixels image{w, h, 4, {}, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba p = pixel(x, y);
      image.Bytes.insert(image.Bytes.end(),
                         {std::uint8_t(p.R), std::uint8_t(p.G), std::uint8_t(p.B), std::uint8_t(p.A)});
    }
  return vesp::png::Encode(image);
}

// Opaque except column 0 (transparent) and column 1 (half); colour from the pattern.
Rgba Glassy(int x, int y) {
  const auto c = static_cast<std::uint32_t>(painttest::Pattern(x, y));
  return {int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF), x == 0 ? 0 : x == 1 ? 128 : 255};
}

// An RGB PNG whose top-left colour (white) reappears in column 3: those pixels become transparent.
Bytes KeyedRgbPng() {
  vesp::png::Pixels image{4, 4, 3, {}, {}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool key = (x == 0 && y == 0) || x == 3;
      image.Bytes.insert(image.Bytes.end(), {std::uint8_t(key ? 255 : 30 * x), std::uint8_t(key ? 255 : 90),
                                             std::uint8_t(key ? 255 : 40 * y)});
    }
  return vesp::png::Encode(image);
}

// An ICO file of a 4 x 4 blue icon whose row 0 the mask leaves out (black there, so that the
// colour leaves what lies below alone).
Bytes MaskedIco() {
  cl::TBitmap colour, mask;
  colour.SetPixelFormat(cl::pf24bit);
  colour.SetSize(4, 4);
  colour.Canvas()->Brush()->SetColor(cl::clBlue);
  colour.Canvas()->FillRect(cl::TRect{0, 0, 4, 4});
  colour.Canvas()->Brush()->SetColor(cl::clBlack);
  colour.Canvas()->FillRect(cl::TRect{0, 0, 4, 1});
  mask.SetPixelFormat(cl::pf1bit);
  mask.SetSize(4, 4);
  mask.Canvas()->Brush()->SetColor(cl::clBlack);
  mask.Canvas()->FillRect(cl::TRect{0, 0, 4, 4});
  mask.Canvas()->Brush()->SetColor(cl::clWhite);
  mask.Canvas()->FillRect(cl::TRect{0, 0, 4, 1});
  win::ICONINFO info{};
  info.fIcon = win::TRUE;
  info.hbmColor = colour.Handle();
  info.hbmMask = mask.Handle();
  cl::TIcon icon;
  icon.SetHandle(win::CreateIconIndirect(&info));
  cl::TMemoryStream stream;
  icon.SaveToStream(stream);
  const auto* data = static_cast<const std::uint8_t*>(stream.Memory());
  return Bytes(data, data + stream.Size());
}

void AddItem(TsAlphaImageList& list, TsImageFormat format, const Bytes& bytes) {
  TsImgListItem* item = list.Items().Add();
  item->SetImageFormat(format);
  item->ImgData().WriteBuffer(bytes.data(), cl::Int64(bytes.size()));
}

// A 4 x 4 list as a form stream makes it: created, then its items, then Loaded.
cl::TOwned<TsAlphaImageList> StreamedList(const std::vector<std::pair<TsImageFormat, Bytes>>& items,
                                          bool designing = false) {
  auto list = cl::MakeComponent<TsAlphaImageList>();
  if (designing) list->SetDesigning(true);
  list->Loading();
  list->SetWidth(4);
  list->SetHeight(4);
  for (const auto& [format, bytes] : items) AddItem(*list, format, bytes);
  list->Loaded();
  return list;
}

// Image `index` of the list drawn at (1, 1) onto a canvas of kCanvas.
std::unique_ptr<cl::TBitmap> Drawn(TsAlphaImageList& list, int index, bool enabled = true) {
  auto target = painttest::Make24(list.Width() + 2, list.Height() + 2, [](int, int) { return kCanvas; });
  list.Draw(target->Canvas(), 1, 1, index, enabled);
  return target;
}

// The colour bitmap of image index, 32-bit with its alpha.
std::unique_ptr<cl::TBitmap> ImageBits(TsAlphaImageList& list, int index) {
  const win::HICON icon = win::ImageList_GetIcon(list.Handle(), index, win::ILD_TRANSPARENT);
  EXPECT_NE(icon, nullptr);
  win::ICONINFO info{};
  EXPECT_TRUE(win::GetIconInfo(icon, &info));
  win::DestroyIcon(icon);
  auto colour = std::make_unique<cl::TBitmap>();
  colour->SetHandle(info.hbmColor);
  win::DeleteObject(info.hbmMask);
  colour->SetPixelFormat(cl::pf32bit);
  return colour;
}

void ExpectChannelsNear(cl::TColor got, cl::TColor want, const std::string& where) {
  for (int shift : {0, 8, 16})
    EXPECT_NEAR(int(got >> shift & 0xFF), int(want >> shift & 0xFF), 1) << where << std::hex << " got " << got;
}

TEST(AlphaImageList, StreamedItemsBecomeImagesAndAreDroppedAtRunTime) {
  auto list = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}, {ifPNG, KeyedRgbPng()}, {ifICO, MaskedIco()}});
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Items().Count(), 0) << "the encoded files go once decoded";
  EXPECT_TRUE(list->Generated());

  auto bits = ImageBits(*list, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const Rgba p = Glassy(x, y);
      EXPECT_EQ(std::uint32_t(PixelAt(*bits, x, y)), std::uint32_t(Rgb(p.R, p.G, p.B)) | std::uint32_t(p.A) << 24)
          << "the PNG's own alpha at " << x << "," << y;
    }
  auto glassy = Drawn(*list, 0);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(PixelAt(*glassy, 1, 1 + y), kCanvas) << "alpha 0";
    const Rgba half = Glassy(1, y), full = Glassy(3, y);
    ExpectChannelsNear(
        PixelAt(*glassy, 2, 1 + y),
        Rgb((half.R * 128 + 0x20 * 127) / 255, (half.G * 128 + 0xA0 * 127) / 255, (half.B * 128 + 0x60 * 127) / 255),
        "alpha 128");
    EXPECT_EQ(PixelAt(*glassy, 4, 1 + y), Rgb(full.R, full.G, full.B)) << "opaque";
  }

  auto keyed = Drawn(*list, 1);
  EXPECT_EQ(PixelAt(*keyed, 1, 1), kCanvas) << "the top-left colour is the key";
  EXPECT_EQ(PixelAt(*keyed, 4, 3), kCanvas);
  EXPECT_EQ(PixelAt(*keyed, 2, 2), Rgb(30, 90, 40));
  EXPECT_EQ(PixelAt(*keyed, 3, 4), Rgb(60, 90, 120));

  auto icon = Drawn(*list, 2);
  EXPECT_EQ(PixelAt(*icon, 2, 1), kCanvas) << "the ICO's masked row";
  EXPECT_EQ(PixelAt(*icon, 2, 2), cl::clBlue);
}

// Every item is decoded before the list changes: a bad one raises and leaves list and items as
// they were.
TEST(AlphaImageList, ABadItemRaisesTheDecoderErrorAndChangesNothing) {
  Bytes bad = RgbaPng(4, 4, Glassy);
  bad[bad.size() - 20] ^= 0x55;  // inside the image data
  auto list = cl::MakeComponent<TsAlphaImageList>();
  list->SetWidth(4);
  list->SetHeight(4);
  AddItem(*list, ifPNG, RgbaPng(4, 4, Glassy));
  AddItem(*list, ifPNG, bad);
  try {
    list->GenerateImageList();
    FAIL() << "a damaged item must raise";
  } catch (const cl::EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), graphic_text::kCrcError);
  }
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->Items().Count(), 2);
  EXPECT_FALSE(list->Generated());
}

// Items added after the first decoding join the images already there instead of wiping them.
TEST(AlphaImageList, LaterItemsJoinTheImagesAlreadyDecoded) {
  auto list = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}});
  AddItem(*list, ifICO, MaskedIco());
  list->GenerateImageList();
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Items().Count(), 0);
  EXPECT_EQ(PixelAt(*Drawn(*list, 0), 4, 1), Rgb(Glassy(3, 0).R, Glassy(3, 0).G, Glassy(3, 0).B));
  EXPECT_EQ(PixelAt(*Drawn(*list, 1), 2, 2), cl::clBlue);
}

TEST(AlphaImageList, AtDesignTimeItemsStayAndTheListIsRebuiltFromThem) {
  auto list = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}, {ifICO, MaskedIco()}}, true);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Items().Count(), 2);
  list->GenerateImageList();
  EXPECT_EQ(list->Count(), 2) << "rebuilt, not doubled";
}

TEST(AlphaImageList, DrawingIgnoresStyleAndEnabledAndSkipsMissingImages) {
  auto list = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}});
  auto enabled = Drawn(*list, 0);
  list->SetDrawingStyle(cl::dsSelected);
  auto disabled = Drawn(*list, 0, false);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelAt(*disabled, x, y), PixelAt(*enabled, x, y)) << x << "," << y;
  auto beyond = Drawn(*list, 1);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelAt(*beyond, x, y), kCanvas);
}

// Plain pictures added through the image list's own calls get alpha where they are opaque, so
// they draw like the decoded ones; what their mask or key colour leaves out stays transparent, and
// so does the skin's key colour (fuchsia) in any of them.
TEST(AlphaImageList, PlainImagesAddedLaterKeepTheirTransparentParts) {
  auto list = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}});
  auto picture =
      painttest::Make24(4, 4, [](int x, int y) { return x == 2 ? cl::clFuchsia : painttest::Pattern(x, y); });
  auto mask = std::make_unique<cl::TBitmap>();
  mask->SetPixelFormat(cl::pf1bit);
  mask->SetSize(4, 4);
  mask->Canvas()->Brush()->SetColor(cl::clBlack);
  mask->Canvas()->FillRect(cl::TRect{0, 0, 4, 4});
  mask->Canvas()->Brush()->SetColor(cl::clWhite);
  mask->Canvas()->FillRect(cl::TRect{0, 3, 4, 4});
  EXPECT_EQ(list->Add(picture.get(), mask.get()), 1);
  EXPECT_EQ(list->AddMasked(picture.get(), cl::clFuchsia), 2);
  ASSERT_EQ(list->Count(), 3);

  auto masked = Drawn(*list, 1);
  auto keyed = Drawn(*list, 2);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const cl::TColor own = x == 2 ? cl::clFuchsia : painttest::Pattern(x, y);
      EXPECT_EQ(PixelAt(*masked, 1 + x, 1 + y), y == 3 || x == 2 ? kCanvas : own) << "mask at " << x << "," << y;
      EXPECT_EQ(PixelAt(*keyed, 1 + x, 1 + y), x == 2 ? kCanvas : own) << "key at " << x << "," << y;
    }
  auto bits = ImageBits(*list, 0);
  EXPECT_EQ(std::uint32_t(PixelAt(*bits, 1, 0)) >> 24, 128u) << "images with alpha are left alone";
}

struct BackgroundCase {
  const char* Name;
  cl::TColor Source;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.Name; }

class AlphaImageListAssign : public testing::TestWithParam<BackgroundCase> {};

// A copy takes the source's settings, size, background and images.
TEST_P(AlphaImageListAssign, CopiesSettingsSizeBackgroundAndImages) {
  auto source = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}, {ifICO, MaskedIco()}});
  source->SetBkColor(GetParam().Source);
  source->SetDrawingStyle(cl::dsFocus);
  source->SetImageType(cl::itMask);
  auto target = cl::MakeComponent<TsAlphaImageList>();
  target->Assign(source.get());
  EXPECT_EQ(target->Width(), 4);
  EXPECT_EQ(target->Height(), 4);
  EXPECT_EQ(target->BkColor(), GetParam().Source);
  EXPECT_EQ(target->DrawingStyle(), cl::dsFocus);
  EXPECT_EQ(target->ImageType(), cl::itMask);
  ASSERT_EQ(target->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    auto mine = ImageBits(*target, i), theirs = ImageBits(*source, i);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(*mine, x, y), PixelAt(*theirs, x, y)) << i << ": " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, AlphaImageListAssign,
                         testing::Values(BackgroundCase{"Default", cl::clDefault}, BackgroundCase{"None", cl::clNone},
                                         BackgroundCase{"Colour", 0x123456}),
                         [](const testing::TestParamInfo<BackgroundCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(AlphaImageList, AssigningNilFreesTheListUnlessItIsShared) {
  auto list = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}});
  list->Assign(nullptr);
  EXPECT_FALSE(list->HandleAllocated());
  EXPECT_EQ(list->Count(), 0);

  auto shared = StreamedList({{ifPNG, RgbaPng(4, 4, Glassy)}});
  const win::HIMAGELIST handle = shared->Handle();
  shared->SetShareImages(true);
  shared->Assign(nullptr);
  EXPECT_FALSE(shared->HandleAllocated());
  EXPECT_EQ(win::ImageList_GetImageCount(handle), 1) << "a shared list belongs to someone else";
  win::ImageList_Destroy(handle);
}

TEST(AlphaImageList, AtDesignTimeACopyTakesTheItems) {
  const Bytes png = RgbaPng(4, 4, Glassy), ico = MaskedIco();
  auto source = StreamedList({{ifPNG, png}, {ifICO, ico}}, true);
  source->Items().Items(1)->SetPixelFormat(cl::pf24bit);
  auto target = StreamedList({{ifPNG, KeyedRgbPng()}}, true);
  target->Assign(source.get());
  ASSERT_EQ(target->Items().Count(), 2);
  EXPECT_EQ(target->Count(), 2);
  EXPECT_EQ(target->Items().Items(1)->ImageFormat(), ifICO);
  EXPECT_EQ(target->Items().Items(1)->PixelFormat(), cl::pf24bit);
  cl::TMemoryStream& data = target->Items().Items(0)->ImgData();
  ASSERT_EQ(data.Size(), cl::Int64(png.size()));
  EXPECT_EQ(std::memcmp(data.Memory(), png.data(), png.size()), 0);
}

// "ImgData" is stored as a 32-bit byte count and the bytes; a count the stream cannot hold is a
// read error that leaves the item as it was.
TEST(AlphaImageListItems, ImgDataIsStoredAsCountAndBytes) {
  TsImgListItem item;
  const Bytes png = RgbaPng(2, 2, Glassy);
  item.ImgData().WriteBuffer(png.data(), cl::Int64(png.size()));
  cl::TMemoryStream stored;
  item.WriteImgData(stored);
  ASSERT_EQ(stored.Size(), cl::Int64(4 + png.size()));
  const auto* bytes = static_cast<const std::uint8_t*>(stored.Memory());
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, int(png.size()));
  EXPECT_EQ(std::memcmp(bytes + 4, png.data(), png.size()), 0);

  TsImgListItem read;
  stored.SetPosition(0);
  read.ReadImgData(stored);
  ASSERT_EQ(read.ImgData().Size(), cl::Int64(png.size()));
  EXPECT_EQ(std::memcmp(read.ImgData().Memory(), png.data(), png.size()), 0);

  cl::TMemoryStream cut;
  cut.WriteBuffer(stored.Memory(), stored.Size() - 1);
  cut.SetPosition(0);
  EXPECT_THROW(read.ReadImgData(cut), cl::EReadError);
  EXPECT_EQ(read.ImgData().Size(), cl::Int64(png.size()));
  const std::uint8_t huge[4] = {0xFF, 0xFF, 0xFF, 0x7F};
  cl::TMemoryStream lying;
  lying.WriteBuffer(huge, 4);
  lying.SetPosition(0);
  EXPECT_THROW(read.ReadImgData(lying), cl::EReadError);
}

TEST(AlphaImageListItems, AssignCopiesFormatPixelFormatAndBytes) {
  TsImgListItem source, copy;
  source.SetImageFormat(ifICO);
  source.SetPixelFormat(cl::pf8bit);
  const std::uint8_t data[3] = {7, 8, 9};
  source.ImgData().WriteBuffer(data, 3);
  copy.ImgData().WriteBuffer(data, 2);
  copy.Assign(&source);
  EXPECT_EQ(copy.ImageFormat(), ifICO);
  EXPECT_EQ(copy.PixelFormat(), cl::pf8bit);
  ASSERT_EQ(copy.ImgData().Size(), 3);
  EXPECT_EQ(std::memcmp(copy.ImgData().Memory(), data, 3), 0);
  EXPECT_THROW(copy.Assign(nullptr), cl::EConvertError);
}

// The list as the program's start-up leaves it.
class StdGlyphs : public ::testing::Test {
 protected:
  void SetUp() override { InitStdGlyphList(); }
  void TearDown() override { DoneStdGlyphList(); }
};

// The five glyph strips, in resource order, each with the alpha of its picture.
TEST_F(StdGlyphs, HoldsTheFiveStripsInOrderWithTheirAlpha) {
  TsAlphaImageList* list = StdGlyphList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Width(), 48);
  EXPECT_EQ(list->Height(), 16);
  ASSERT_EQ(list->Count(), 5);
  const char* names[] = {"SF", "SR", "SD", "SE", "SC"};
  for (int i = 0; i < 5; ++i) {
    cl::TResourceStream stream(nullptr, names[i], cl::RT_RCDATA);
    TPNGGraphic png;
    png.LoadFromStream(stream);
    auto bits = ImageBits(*list, i);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(std::uint32_t(PixelAt(*bits, x, y)),
                  pngtest::PixelColor(png, x, y) | (pngtest::PixelValue(png, x, y) & 0xFF000000u))
            << names[i] << " at " << x << "," << y;
  }
}

TEST_F(StdGlyphs, DrawnOverTwoBackgrounds) {
  TsAlphaImageList* list = StdGlyphList();
  // Each strip over a light and a dark half, so that both its shape and its soft edges show.
  auto sheet = painttest::Make24(2 * 48 + 12, 5 * 20 + 4, [](int x, int) { return x < 54 ? 0xE8E0D8 : 0x402818; });
  for (int i = 0; i < 5; ++i) {
    list->Draw(sheet->Canvas(), 4, 4 + 20 * i, i);
    list->Draw(sheet->Canvas(), 56, 4 + 20 * i, i);
  }
  EXPECT_TRUE(vesp::test::MatchesGolden(sheet->Handle(), "skin/data/std-glyph-list.png"));
}

}  // namespace

}  // namespace skin::test
