/*
 * Builds icon and cursor files in memory and checks what ReadIconFile makes of them. ImageBytes
 * turns an IconImage into a stored image, and WriteIconFile puts the directory in front of such
 * images. Flat images encode their own size and depth in their colour, which Describe reads back
 * from the finished icon to tell which image was chosen. Other tests draw the icon, read its hot
 * spot, or break a good file at known offsets and look for a word in the error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/IconFileReader.h"
#include "platform/gdi/Icons.h"
#include "platform/window/Metrics.h"
#include "tests/platform/gdi/BmpWriter.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::gdi {
namespace {

using test::BmpSpec;
using test::Put;

// One image of an icon file: a DIB whose header counts colour and mask rows, then the mask.
struct IconImage {
  BmpSpec colour;
  std::function<bool(int x, int y)> transparent = [](int, int) { return false; };
  bool png = false;  // stored as PNG: only its signature matters to the reader
};

std::vector<std::uint8_t> ImageBytes(const IconImage& image) {
  // Returns before the mask is built, so a PNG image may leave its transparent function empty;
  // calling an empty std::function would throw.
  if (image.png) return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0};
  std::vector<std::uint8_t> dib = test::WriteDib(image.colour);
  const auto doubled = static_cast<std::uint32_t>(image.colour.height * 2);
  // Bytes 8 to 11 of the DIB header hold the height, low byte first. A 16-row image must say 32
  // here, because an icon's height counts the colour rows and the mask rows together.
  for (int i = 0; i < 4; ++i) dib[8 + i] = static_cast<std::uint8_t>(doubled >> (8 * i));
  BmpSpec mask;
  mask.width = image.colour.width;
  mask.height = image.colour.height;
  mask.bits = 1;
  mask.pixel = [&image](int x, int y) { return image.transparent(x, y) ? 1u : 0u; };
  const std::vector<std::uint8_t> maskDib = test::WriteDib(mask);
  // One-bit rows are padded to 32 bits, so 16 pixels take 4 bytes and 16 rows take 64. Taking that
  // many bytes from the end leaves the mask's own header and palette behind.
  const std::size_t maskRows = ((mask.width + 31) / 32) * 4 * mask.height;
  dib.insert(dib.end(), maskDib.end() - static_cast<std::ptrdiff_t>(maskRows), maskDib.end());
  return dib;
}

std::vector<std::uint8_t> WriteIconFile(const std::vector<IconImage>& images, int kind = 1, POINT hotSpot = {}) {
  std::vector<std::uint8_t> file;
  Put(file, 0, 2);
  Put(file, static_cast<std::uint32_t>(kind), 2);
  Put(file, static_cast<std::uint32_t>(images.size()), 2);
  std::vector<std::uint8_t> data;
  // A 6-byte header and 16 bytes per directory entry come first, so a single image starts at byte
  // 22. The damage cases below rely on these offsets.
  const std::size_t dataStart = 6 + 16 * images.size();
  for (const IconImage& image : images) {
    const std::vector<std::uint8_t> bytes = ImageBytes(image);
    file.push_back(static_cast<std::uint8_t>(image.colour.width));
    file.push_back(static_cast<std::uint8_t>(image.colour.height));
    Put(file, 0, 2);
    // These two fields change meaning with the kind: planes and bit depth for an icon, hot spot x
    // and y for a cursor.
    Put(file, kind == 1 ? 1 : static_cast<std::uint32_t>(hotSpot.x), 2);
    Put(file, kind == 1 ? static_cast<std::uint32_t>(image.colour.bits) : static_cast<std::uint32_t>(hotSpot.y), 2);
    Put(file, static_cast<std::uint32_t>(bytes.size()), 4);
    // Offsets count from the start of the file, so the images written so far are added to
    // dataStart.
    Put(file, static_cast<std::uint32_t>(dataStart + data.size()), 4);
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

// A flat image whose colour tells which image was taken: red level = size, green level = depth.
IconImage Flat(int size, int bits) {
  IconImage image;
  image.colour.width = image.colour.height = size;
  image.colour.bits = bits;
  const std::uint32_t colour = static_cast<std::uint32_t>(size) << 16 | static_cast<std::uint32_t>(bits) << 8;
  // An 8-bit pixel is a palette index, so the marking colour goes into palette entry 0 and the
  // pixels are 0. Deeper images hold it directly: 32 at 24 bits is 0x201800.
  if (bits == 8) {
    image.colour.palette = {RGBQUAD{0, static_cast<BYTE>(bits), static_cast<BYTE>(size), 0}};
    image.colour.coloursUsed = 1;
    image.colour.pixel = [](int, int) { return 0u; };
  } else {
    image.colour.pixel = [colour](int, int) { return colour; };
  }
  return image;
}

struct Chosen {
  int size;
  int bits;
};

Chosen Describe(HICON icon) {
  ICONINFO info;
  // A size and depth of 0 match no expected case, so a failed read shows up in the caller's
  // checks.
  if (!GetIconInfo(icon, &info)) return {0, 0};
  const PixelView& view = FindObjectAs<BitmapObject>(info.hbmColor)->View();
  const Bgra pixel = ReadPixel(view, 0, 0);
  const Chosen chosen{static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF)};
  // The size told by the colour must match the real width, which shows that the image was taken
  // unscaled. The width is read before the bitmap behind the view is deleted.
  EXPECT_EQ(view.width, chosen.size);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return chosen;
}

TEST(IconFileReader, TakesTheImageNearestTheSizeAndTheDeepestOfEquals) {
  const std::vector<std::uint8_t> file =
      WriteIconFile({Flat(16, 8), Flat(32, 8), Flat(32, 24), Flat(48, 24), IconImage{Flat(32, 32).colour, {}, true}});
  struct Case {
    int asked;
    Chosen expected;
  };
  const int system = GetSystemMetrics(SM_CXICON);
  // For 44 the distances are 12 to 32 and 4 to 48, so 48 wins. For 40 both are 8 away and the
  // smaller one is taken. A size of 0 means the system icon size.
  const Case cases[] = {{16, {16, 8}},  {32, {32, 24}}, {0, {system, 24}},
                        {44, {48, 24}}, {40, {32, 24}}, {200, {48, 24}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    IconResult result = ReadIconFile(file, c.asked);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.BytesRead(), file.size());
    const Chosen chosen = Describe(result.Get());
    EXPECT_EQ(chosen.size, c.expected.size);
    EXPECT_EQ(chosen.bits, c.expected.bits);
  }
}

TEST(IconFileReader, MaskAndAlphaComeThroughToDrawing) {
  // A 24-bit image with a transparent right column, and a 32-bit one fading from opaque to clear.
  IconImage masked = Flat(4, 24);
  masked.colour.topDown = false;
  masked.transparent = [](int x, int) { return x == 3; };
  // Black matters here: where the mask is set the colour is XORed in, so another value would alter
  // the background.
  masked.colour.pixel = [](int x, int) { return x == 3 ? 0u : 0x041800u; };  // black under the clear column
  IconImage faded;
  faded.colour.width = faded.colour.height = 4;
  faded.colour.bits = 32;
  // Alpha runs 255, 170, 85, 0 over full blue. On the black background the blue that arrives
  // equals the alpha.
  faded.colour.pixel = [](int x, int) { return static_cast<std::uint32_t>(255 - 85 * x) << 24 | 0x0000FFu; };
  for (const bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "alpha" : "mask");
    IconResult result = ReadIconFile(WriteIconFile({alpha ? faded : masked}), 4);
    ASSERT_TRUE(result.Ok()) << result.Error();
    const COLORREF background = alpha ? RGB(0, 0, 0) : RGB(50, 60, 70);
    win::test::TestCanvas canvas(4, 4, 24, true, background);
    ASSERT_TRUE(DrawIconEx(canvas.Dc(), 0, 0, result.Get(), 0, 0, 0, nullptr, DI_NORMAL));
    for (int y = 0; y < 4; ++y) {
      if (alpha) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(x, y), RGB(0, 0, 255 - 85 * x)) << x << "," << y;
      } else {
        EXPECT_EQ(canvas.At(0, y), RGB(4, 24, 0));
        EXPECT_EQ(canvas.At(3, y), background) << "the mask's column stays clear";
      }
    }
  }
}

TEST(IconFileReader, CursorsBringTheirHotSpot) {
  IconResult result = ReadIconFile(WriteIconFile({Flat(16, 24)}, 2, POINT{3, 5}), 16);
  ASSERT_TRUE(result.Ok()) << result.Error();
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(result.Get(), &info));
  // The kind in the file header, 2 here, decides between cursor and icon.
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 3u);
  EXPECT_EQ(info.yHotspot, 5u);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

struct DamageCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> make;
  const char* reason;
};

std::vector<DamageCase> DamageCases() {
  // Captured by value below, since the returned cases run after this function has ended.
  auto good = [] { return WriteIconFile({Flat(16, 24)}); };
  return {
      {"Empty", [] { return std::vector<std::uint8_t>{}; }, "directory"},
      {"NotAnIcon", [] { return std::vector<std::uint8_t>{'B', 'M', 0, 0, 0, 0}; }, "not an icon"},
      {"NoImages", [] { return std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0}; }, "no images"},
      {"DirectoryCutShort",
       [good] {
         auto f = good();
         // Leaves the header and 6 of the 16 bytes of the entry.
         f.resize(12);
         return f;
       },
       "directory"},
      {"ImageOutsideTheFile",
       [good] {
         auto f = good();
         // Moves the image's offset from 22 to 240. The stored size still reaches from 22 to the
         // end of the file, so the image now overruns it by 218 bytes.
         f[6 + 12] = 0xF0;
         return f;
       },
       "outside the file"},
      {"ImageSizePastTheEnd",
       [good] {
         auto f = good();
         // The top byte of the size field, making the image about 2 GB long.
         f[6 + 11] = 0x7F;
         return f;
       },
       "outside the file"},
      {"OnlyPng",
       [] {
         return WriteIconFile({IconImage{Flat(16, 32).colour, {}, true}});
       },
       "only PNG"},
      {"MaskMissing",
       [good] {
         auto f = good();
         const std::size_t cut = 16 * 4;  // the mask rows
         f.resize(f.size() - cut);
         // The stored size is corrected to the shorter file; otherwise the range check would fail
         // first and the missing mask would not be reached.
         const auto bytes = static_cast<std::uint32_t>(f.size() - 22);
         for (int i = 0; i < 4; ++i) f[6 + 8 + i] = static_cast<std::uint8_t>(bytes >> (8 * i));
         return f;
       },
       "truncated"},
      {"BadImageHeader",
       [good] {
         auto f = good();
         // Overwrites the low byte of the header size that opens the image.
         f[22] = 7;
         return f;
       },
       "bitmap header"},
  };
}

class DamagedIconFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedIconFile, FailsWithAReason) {
  IconResult result = ReadIconFile(GetParam().make(), 16);
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.Error().find(GetParam().reason), std::string::npos) << result.Error();
}

// The case names become test names, where GoogleTest accepts letters, digits and underscores, so
// they have no spaces.
INSTANTIATE_TEST_SUITE_P(Files, DamagedIconFile, testing::ValuesIn(DamageCases()),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win::gdi
