// TPNGGraphic as the class library's picture: opened by extension through TPicture, read from any
// stream by the registered class, copied, and drawn by its alpha over what a canvas holds.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Picture.h"
#include "skin/data/GraphicErrors.h"
#include "tests/skin/data/png/PngLoad.h"
#include "tests/skin/data/png/PngTestEncoder.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace pngtest {
namespace {

constexpr cl::TColor kCanvas = 0x3070B0;  // the colour the pictures are drawn over

// A 4 x 3 RGBA picture whose alpha runs 0, 85, 170, 255 across and whose colour varies per pixel.
TestImage AlphaRamp() {
  TestImage image{4, 3, 6, 8, {}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      image.Samples.insert(image.Samples.end(), {std::uint16_t(40 * x + 20), std::uint16_t(200 - 30 * y),
                                                 std::uint16_t(17 * x + 60 * y), std::uint16_t(85 * x)});
  return image;
}

// A file under the test's own temporary folder, removed afterwards.
class PictureFile {
 public:
  PictureFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
      : m_path(std::filesystem::temp_directory_path() /
               (std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                name)) {
    std::ofstream(m_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  ~PictureFile() { std::filesystem::remove(m_path); }
  std::string Path() const { return m_path.string(); }

 private:
  std::filesystem::path m_path;
};

std::unique_ptr<cl::TBitmap> Canvas(int w, int h) {
  return painttest::Make24(w, h, [](int, int) { return kCanvas; });
}

// One channel of the blend that paints a 32-bit picture over a 24-bit work bitmap.
int Blend(int source, int below, int alpha) { return ((source - below) * alpha + below * 256) >> 8; }

TEST(PngPicture, ThePictureClassOpensPngFilesByExtension) {
  const TestImage image = AlphaRamp();
  for (const char* name : {"ramp.png", "RAMP.PNG"}) {
    const PictureFile file(name, EncodePng(image));
    cl::TPicture picture;
    std::vector<cl::String> messages;
    picture.OnProgress = [&](cl::TObject*, cl::TProgressStage, cl::Byte, bool, const cl::TRect&, const cl::String& m) {
      if (!m.empty()) messages.push_back(m);
    };
    picture.LoadFromFile(file.Path());
    auto* png = dynamic_cast<TPNGGraphic*>(picture.Graphic());
    ASSERT_NE(png, nullptr) << name;
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(png->PixelFormat(), cl::pf32bit);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        // Blue, green, red, alpha in memory.
        const std::uint32_t want = std::uint32_t(image.Sample(x, y, 2)) | std::uint32_t(image.Sample(x, y, 1)) << 8 |
                                   std::uint32_t(image.Sample(x, y, 0)) << 16 |
                                   std::uint32_t(image.Sample(x, y, 3)) << 24;
        EXPECT_EQ(PixelValue(*png, x, y), want) << x << "," << y;
      }
    EXPECT_EQ(messages, (std::vector<cl::String>{"Preparing...", "Transfering..."})) << "progress reaches the picture";
    EXPECT_EQ(cl::TPicture::FileFormatClass("Png").Info, &TPNGGraphic::StaticClass());
  }
}

TEST(PngPicture, ABadFileRaisesTheDecoderTextAndKeepsThePicture) {
  const PictureFile good("good.png", EncodePng(AlphaRamp()));
  std::vector<std::uint8_t> bytes = EncodePng(AlphaRamp());
  bytes[20] ^= 1;  // a bit of IHDR's data: its CRC no longer matches
  const PictureFile bad("bad.png", bytes);
  cl::TPicture picture;
  picture.LoadFromFile(good.Path());
  try {
    picture.LoadFromFile(bad.Path());
    FAIL() << "a damaged header must not load";
  } catch (const cl::EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), graphic_text::kCrcError);
  }
  EXPECT_EQ(picture.Width(), 4) << "the picture held before stays";
}

// The registered class reads from any class-library stream and leaves it after IEND's CRC.
TEST(PngPicture, TheRegisteredClassReadsFromAStream) {
  const std::vector<std::uint8_t> bytes = EncodePng(MakeTestImage(3, 4, 9, 5, 3));
  cl::TMemoryStream stream;
  const std::uint8_t before[3] = {1, 2, 3}, after[5] = {9, 9, 9, 9, 9};
  stream.WriteBuffer(before, 3);
  stream.WriteBuffer(bytes.data(), cl::Int64(bytes.size()));
  stream.WriteBuffer(after, 5);
  stream.SetPosition(3);
  const std::unique_ptr<cl::TGraphic> graphic = cl::TPicture::FileFormatClass("png").Create();
  graphic->LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), cl::Int64(3 + bytes.size()));
  auto& png = dynamic_cast<TPNGGraphic&>(*graphic);
  auto reference = LoadPng(bytes);
  ASSERT_EQ(png.PixelFormat(), cl::pf4bit);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(PixelColor(png, x, y), PixelColor(*reference, x, y)) << x << "," << y;
}

// A copy made through the picture class is a PNG picture again, header record included.
TEST(PngPicture, CopiesKeepTheClassAndTheHeaderRecord) {
  std::vector<RawChunk> chunks = EncodeChunks(AlphaRamp());
  chunks.insert(chunks.begin() + 1, RawChunk{"gAMA", BigEndian32(45455)});
  const auto source = LoadPng(Assemble(chunks));
  cl::TPicture picture;
  picture.SetGraphic(source.get());
  auto* copy = dynamic_cast<TPNGGraphic*>(picture.Graphic());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source.get());
  EXPECT_FLOAT_EQ(copy->ImageProperties().FileGamma, 0.45455f);
  EXPECT_EQ(copy->ImageProperties().Scheme, PixelScheme::RGBA);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelValue(*copy, x, y), PixelValue(*source, x, y));
}

// Drawn through the canvas at its own size, each pixel is the picture blended over the canvas.
TEST(PngPicture, DrawingBlendsByAlphaOverTheCanvas) {
  const TestImage image = AlphaRamp();
  const PictureFile file("ramp.png", EncodePng(image));
  cl::TPicture picture;
  picture.LoadFromFile(file.Path());
  auto target = Canvas(8, 6);
  target->Canvas()->Draw(2, 1, picture.Graphic());
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      const cl::TColor got = painttest::PixelAt(*target, x, y);
      const int px = x - 2, py = y - 1;
      if (px < 0 || py < 0 || px >= 4 || py >= 3) {
        EXPECT_EQ(got, kCanvas) << "outside at " << x << "," << y;
        continue;
      }
      const int alpha = image.Sample(px, py, 3);
      const cl::TColor want = painttest::Rgb(Blend(image.Sample(px, py, 0), kCanvas & 0xFF, alpha),
                                             Blend(image.Sample(px, py, 1), kCanvas >> 8 & 0xFF, alpha),
                                             Blend(image.Sample(px, py, 2), kCanvas >> 16 & 0xFF, alpha));
      EXPECT_EQ(got, want) << x << "," << y << " alpha " << alpha;
    }
}

// Stretched, colour and alpha are scaled on their own: a transparent half and an opaque half
// stay where they were.
TEST(PngPicture, StretchedDrawingScalesColourAndAlpha) {
  TestImage image{2, 2, 6, 8, {}};
  for (int y = 0; y < 2; ++y) image.Samples.insert(image.Samples.end(), {255, 0, 0, 0, 10, 220, 40, 255});
  const auto png = LoadPng(EncodePng(image));
  auto target = Canvas(10, 6);
  target->Canvas()->StretchDraw(cl::TRect{1, 1, 9, 5}, png.get());
  EXPECT_EQ(painttest::PixelAt(*target, 2, 3), kCanvas) << "the transparent red half leaves the canvas";
  EXPECT_EQ(painttest::PixelAt(*target, 7, 3),
            painttest::Rgb(Blend(10, 0xB0, 255), Blend(220, 0x70, 255), Blend(40, 0x30, 255)));
  EXPECT_EQ(painttest::PixelAt(*target, 0, 0), kCanvas);
  EXPECT_EQ(painttest::PixelAt(*target, 9, 5), kCanvas);
}

// Pictures without alpha draw as plain bitmaps: a tRNS colour is left out, nothing is blended.
TEST(PngPicture, PicturesWithoutAlphaDrawAsBitmaps) {
  TestImage image{3, 1, 2, 8, {200, 10, 10, 1, 2, 3, 10, 200, 10}};
  std::vector<RawChunk> chunks = EncodeChunks(image);
  chunks.insert(chunks.begin() + 1, RawChunk{"tRNS", BigEndian16({1, 2, 3})});
  const auto png = LoadPng(Assemble(chunks));
  ASSERT_EQ(png->PixelFormat(), cl::pf24bit);
  auto target = Canvas(5, 3);
  target->Canvas()->Draw(1, 1, png.get());
  EXPECT_EQ(painttest::PixelAt(*target, 1, 1), painttest::Rgb(200, 10, 10));
  EXPECT_EQ(painttest::PixelAt(*target, 2, 1), kCanvas) << "the tRNS colour is transparent";
  EXPECT_EQ(painttest::PixelAt(*target, 3, 1), painttest::Rgb(10, 200, 10));
}

// A picture that failed before it had rows draws nothing rather than reading pixels it has not got.
TEST(PngPicture, APictureWithoutRowsDrawsNothing) {
  // The header asks for far more rows than the image data can hold: refused before any row exists.
  const std::vector<std::uint8_t> bytes =
      Assemble({MakeIhdr(4000, 4000, 8, 6, 0), RawChunk{"IDAT", Deflate({0, 0, 0, 0, 0})}, RawChunk{"IEND", {}}});
  TPNGGraphic png;
  PngMemoryInput input(bytes.data(), bytes.size());
  EXPECT_THROW(png.LoadFromStream(input), cl::EInvalidGraphic);
  ASSERT_TRUE(png.Empty());
  ASSERT_EQ(png.PixelFormat(), cl::pf32bit);
  auto target = Canvas(4, 4);
  target->Canvas()->StretchDraw(cl::TRect{0, 0, 4, 4}, &png);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(painttest::PixelAt(*target, x, y), kCanvas);
}

}  // namespace
}  // namespace pngtest

}  // namespace skin::test
