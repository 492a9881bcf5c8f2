// Every failure of the reader raises its class with its fixed text, including the guards on
// untrusted sizes and on image data that stops early.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "skin/data/GraphicErrors.h"
#include "skin/data/LZ77Decoder.h"
#include "tests/skin/data/png/PngLoad.h"
#include "tests/skin/data/png/PngTestEncoder.h"

namespace skin::test {

using cl::EInvalidGraphic;
using cl::EReadError;

namespace pngtest {
namespace {

// The exception class a case expects; each catch clause of the test compares it with the class it
// caught.
enum class Raised { InvalidGraphic, ReadError };

struct ErrorCase {
  const char* Name;
  // A function, so that the file is built when its test runs and not while the static table is
  // initialised.
  std::function<std::vector<std::uint8_t>()> MakeFile;
  Raised Class;
  const char* Text;
  // Makes GoogleTest print the case name in place of the raw bytes of the struct.
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.Name; }
};

std::vector<RawChunk> GreyChunks(int bitDepth = 8, int width = 8, int height = 8) {
  return EncodeChunks(MakeTestImage(0, bitDepth, width, height, 5));
}

// Gives chunks.size() when the type is absent. Callers index or erase with the result unchecked,
// so the chunk has to be there.
std::size_t IndexOf(const std::vector<RawChunk>& chunks, const std::string& type) {
  return std::size_t(std::find_if(chunks.begin(), chunks.end(), [&](const RawChunk& c) { return c.Type == type; }) -
                     chunks.begin());
}

// The file of a picture whose IHDR is replaced; the rest of the file is a valid grey picture.
std::vector<std::uint8_t> WithHeader(int width, int height, int bitDepth, int colorType, int compression = 0) {
  std::vector<RawChunk> chunks = GreyChunks();
  chunks[0] = MakeIhdr(width, height, bitDepth, colorType, 0, compression);
  return Assemble(chunks);
}

// A picture whose image data is a complete zlib stream holding only the first rows.
std::vector<std::uint8_t> RowsShort(int rowsKept) {
  // The rows are cut before compression, so the zlib stream itself ends properly and only its
  // content is too short.
  const TestImage image = MakeTestImage(0, 8, 8, 8, 5);
  std::vector<std::uint8_t> rows = FilteredRows(image, {});
  // A row is one filter byte and eight samples, 9 bytes; keeping 7 rows leaves 63 of 72 bytes.
  rows.resize(std::size_t(rowsKept) * 9);
  std::vector<RawChunk> chunks = {MakeIhdr(8, 8, 8, 0, 0)};
  for (RawChunk& c : SplitIntoIdat(Deflate(rows), 0)) chunks.push_back(c);
  chunks.push_back({"IEND", {}});
  return Assemble(chunks);
}

// Only the first chunk of the type is marked, and the list is taken by value so the caller's
// chunks stay as they were.
std::vector<std::uint8_t> BadCrcOn(const std::string& type, std::vector<RawChunk> chunks) {
  chunks[IndexOf(chunks, type)].BadCrc = true;
  return Assemble(chunks);
}

// Inserts before index at; 1 places the extra chunk directly behind IHDR.
std::vector<RawChunk> WithChunk(std::vector<RawChunk> chunks, std::size_t at, RawChunk extra) {
  chunks.insert(chunks.begin() + at, std::move(extra));
  return chunks;
}

// The texts shared by several cases; a text used by a single case stands in the table. They are
// compared in full, so a change of wording in the reader must be repeated here.
const char* const kInvalid = "Cannot load image. Invalid or unexpected PNG image format.";
const char* const kCrc = "Cannot load image. CRC error found in PNG file.";
const char* const kCompression = "Cannot load image. Compression error found in PNG file.";
const char* const kCritical = "Cannot load PNG image. Unexpected but critical chunk detected.";
const char* const kColorFormat = "Invalid color format in PNG file.";

// Each name becomes part of a test name, so it must be unique and made of letters and digits. The
// size cases sit just past a limit: 16385 for one side, and 16384 by 4097 for a picture whose
// sides are each allowed but whose area is not.
const ErrorCase kErrorCases[] = {
    {"NoSignature",
     [] {
       auto f = Assemble(GreyChunks());
       // Byte 1 is the P of the eight-byte PNG signature.
       f[1] = 'Q';
       return f;
     },
     Raised::InvalidGraphic, kInvalid},
    {"FirstChunkNotHeader",
     [] {
       auto c = GreyChunks();
       std::swap(c[0], c[1]);
       return Assemble(c);
     },
     Raised::InvalidGraphic, kInvalid},
    {"ZeroWidth", [] { return WithHeader(0, 8, 8, 0); }, Raised::InvalidGraphic, kInvalid},
    {"ZeroHeight", [] { return WithHeader(8, 0, 8, 0); }, Raised::InvalidGraphic, kInvalid},
    {"WidthAboveLimit", [] { return WithHeader(16385, 1, 8, 0); }, Raised::InvalidGraphic, kInvalid},
    {"HeightAboveLimit", [] { return WithHeader(1, 16385, 8, 0); }, Raised::InvalidGraphic, kInvalid},
    {"TooManyPixels", [] { return WithHeader(16384, 4097, 8, 0); }, Raised::InvalidGraphic, kInvalid},
    {"ShortHeaderChunk",
     [] {
       auto c = GreyChunks();
       // IHDR data is 13 bytes long, so this is one short.
       c[0].Data.resize(12);
       return Assemble(c);
     },
     Raised::InvalidGraphic, kInvalid},
    {"CompressionMethod", [] { return WithHeader(8, 8, 8, 0, 1); }, Raised::InvalidGraphic,
     "Cannot load image. The compression scheme is not supported for PNG files."},
    {"PaletteNotTriples",
     [] {
       auto c = EncodeChunks(MakeTestImage(3, 4, 8, 8, 1));
       // Seven bytes are two colours and one byte left over.
       c[IndexOf(c, "PLTE")].Data.resize(7);
       return Assemble(c);
     },
     Raised::InvalidGraphic, "Cannot load image. Palette in PNG file is invalid."},
    {"CrcHeader", [] { return BadCrcOn("IHDR", GreyChunks()); }, Raised::InvalidGraphic, kCrc},
    {"CrcPalette", [] { return BadCrcOn("PLTE", EncodeChunks(MakeTestImage(3, 8, 4, 4, 1))); }, Raised::InvalidGraphic,
     kCrc},
    {"CrcImageData", [] { return BadCrcOn("IDAT", GreyChunks()); }, Raised::InvalidGraphic, kCrc},
    {"CrcGamma",
     [] {
       // The value itself is ordinary, a gamma of 0.45455, so the CRC is the only thing to object
       // to.
       return BadCrcOn("gAMA", WithChunk(GreyChunks(), 1, {"gAMA", BigEndian32(45455)}));
     },
     Raised::InvalidGraphic, kCrc},
    {"CrcBackground",
     [] {
       // For a grey picture bKGD is a single two-byte sample, so the length is right and only the
       // CRC fails.
       return BadCrcOn("bKGD", WithChunk(GreyChunks(), 1, {"bKGD", BigEndian16({3})}));
     },
     Raised::InvalidGraphic, kCrc},
    {"CrcTransparency",
     [] {
       return BadCrcOn("tRNS", WithChunk(GreyChunks(), 1, {"tRNS", BigEndian16({3})}));
     },
     Raised::InvalidGraphic, kCrc},
    {"StreamOneRowShort", [] { return RowsShort(7); }, Raised::InvalidGraphic,
     "Cannot load image. Extra compressed data found in PNG file."},
    {"CorruptDeflateData",
     [] {
       auto c = GreyChunks();
       auto& d = c[IndexOf(c, "IDAT")].Data;
       // Starts behind the two-byte zlib header, which stays valid. The first deflate byte 0xFF
       // then announces block type 3, which the deflate format reserves, so inflating fails at
       // once.
       for (std::size_t i = 2; i < d.size(); ++i) d[i] = 0xFF;
       return Assemble(c);
     },
     Raised::InvalidGraphic, kCompression},
    {"MissingImageDataTail",
     [] {
       auto c = GreyChunks(8, 32, 32);
       auto& d = c[IndexOf(c, "IDAT")].Data;
       // Cut before assembly, so the chunk is well formed and the stream inside it breaks off.
       // Unlike StreamOneRowShort, where the stream is complete, this is expected to raise the
       // compression text.
       d.resize(d.size() / 2);
       return Assemble(c);
     },
     Raised::InvalidGraphic, kCompression},
    {"NoImageData",
     [] {
       auto c = GreyChunks();
       c.erase(c.begin() + IndexOf(c, "IDAT"));
       return Assemble(c);
     },
     Raised::InvalidGraphic, kCompression},
    {"ImageDataFarTooShortForHeader",
     [] {
       auto c = GreyChunks();
       // 16384 by 4096 is 67108864 pixels and must still pass the size checks, one row below
       // TooManyPixels. The error has to come from the data, which holds only an 8 by 8 picture.
       c[0] = MakeIhdr(16384, 4096, 8, 0, 0);
       return Assemble(c);
     },
     Raised::InvalidGraphic, kCompression},
    {"UnknownCriticalChunk",
     [] {
       // An upper-case first letter marks a chunk as critical in PNG, so a reader may not skip it.
       return Assemble(WithChunk(GreyChunks(), 1, {"ABCD", {1, 2}}));
     },
     Raised::InvalidGraphic, kCritical},
    {"SecondImageDataRun",
     [] {
       auto c = GreyChunks();
       const std::size_t idat = IndexOf(c, "IDAT");
       // The tEXt chunk ends the first run of IDAT chunks. PNG requires them to be consecutive, so
       // the one behind it is out of place.
       c.insert(c.begin() + idat + 1, {{"tEXt", {'a', 0, 'b'}}, {"IDAT", {0}}});
       return Assemble(c);
     },
     Raised::InvalidGraphic, kCritical},
    {"PaletteAfterImageData",
     [] {
       auto c = EncodeChunks(MakeTestImage(3, 8, 4, 4, 1));
       // Inserting before IEND puts the palette behind the last IDAT.
       return Assemble(WithChunk(c, IndexOf(c, "IEND"), {"PLTE", DefaultPalette(2)}));
     },
     Raised::InvalidGraphic, kCritical},
    {"ColourType1", [] { return WithHeader(8, 8, 8, 1); }, Raised::InvalidGraphic, kColorFormat},
    {"ColourType5", [] { return WithHeader(8, 8, 8, 5); }, Raised::InvalidGraphic, kColorFormat},
    {"ColourType7", [] { return WithHeader(8, 8, 8, 7); }, Raised::InvalidGraphic, kColorFormat},
    {"GreyDepth3", [] { return WithHeader(8, 8, 3, 0); }, Raised::InvalidGraphic, kColorFormat},
    {"RgbDepth4", [] { return WithHeader(8, 8, 4, 2); }, Raised::InvalidGraphic, kColorFormat},
    {"PaletteDepth16",
     [] {
       auto c = EncodeChunks(MakeTestImage(3, 8, 4, 4, 1));
       // Keeps the size of the encoded picture and changes only the depth; palette pictures end at
       // depth 8.
       c[0] = MakeIhdr(4, 4, 16, 3, 0);
       return Assemble(c);
     },
     Raised::InvalidGraphic, kColorFormat},
    {"ChunkLengthAboveFormatLimit",
     [] {
       auto f = Assemble(WithChunk(GreyChunks(), 1, {"tEXt", {1}}));
       // Offset 33 is the 8-byte signature plus the 25 bytes of IHDR: length, type, 13 data bytes
       // and CRC. The length 1 becomes 0x80000001, above the format's limit of 2^31 - 1.
       f[33] = 0x80;  // the length of the chunk after IHDR
       return f;
     },
     Raised::InvalidGraphic, kInvalid},
    {"ChunkLengthBeyondData",
     [] {
       auto f = Assemble(WithChunk(GreyChunks(), 1, {"tEXt", {1}}));
       // The second length byte makes it 0x00100001, or 1048577: a legal length, but far more than
       // the stream holds, so this is a read error and not a format error.
       f[34] = 0x10;
       return f;
     },
     Raised::ReadError, "Stream read error"},
    {"TruncatedFile",
     [] {
       auto f = Assemble(GreyChunks());
       // IEND takes 12 bytes, so the cut leaves its length and two letters of its type; the image
       // data before it is whole.
       f.resize(f.size() - 6);
       return f;
     },
     Raised::ReadError, "Stream read error"},
};

class PngErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(PngErrors, RaiseTheirClassWithTheirText) {
  const ErrorCase& c = GetParam();
  // Built outside the try block, so an exception from the encoder cannot pass for one from the
  // reader.
  const std::vector<std::uint8_t> file = c.MakeFile();
  try {
    LoadPng(file);
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(c.Class, Raised::InvalidGraphic);
    EXPECT_STREQ(e.what(), c.Text);
  } catch (const EReadError& e) {
    EXPECT_EQ(c.Class, Raised::ReadError);
    EXPECT_STREQ(e.what(), c.Text);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PngErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.Name); });

TEST(LZ77Decoder, TearingDownAStreamThatWasNeverSetUpRaisesTheFixedText) {
  TLZ77Decoder decoder(Z_PARTIAL_FLUSH);
  try {
    decoder.DecodeEnd();
    FAIL() << "no exception";
  } catch (const EGraphicCompression& e) {
    EXPECT_STREQ(e.what(), "LZ77 decompression error.");
  }
}

// A failure leaves the rows written so far and the background (bKGD) in the rows not reached.
TEST(PngErrorsKeepRows, RowsBeforeAFailureStayAndTheRestShowTheBackground) {
  const TestImage image = MakeTestImage(2, 8, 6, 8, 9);
  // The later replacement touches only the first IDAT chunk, so the encoder must put all image
  // data into one.
  std::vector<RawChunk> chunks = EncodeChunks(image);
  chunks.insert(chunks.begin() + 1, RawChunk{"bKGD", BigEndian16({10, 20, 30})});
  // Keep the stream complete but cut after four rows.
  std::vector<std::uint8_t> rows = FilteredRows(image, {});
  // Six pixels of three bytes and a filter byte make 19 bytes a row, so 76 of 152 bytes remain.
  rows.resize(4 * (6 * 3 + 1));
  chunks[IndexOf(chunks, "IDAT")].Data = Deflate(rows);
  TPNGGraphic graphic;
  const std::vector<std::uint8_t> file = Assemble(chunks);
  // Loads into an existing object and not through LoadPng, because the graphic has to be inspected
  // after the exception.
  PngMemoryInput fileInput(file.data(), file.size());
  EXPECT_THROW(graphic.LoadFromStream(fileInput), EInvalidGraphic);
  // The full height must survive the failure, or the loops below would read rows that do not
  // exist.
  ASSERT_EQ(graphic.Height(), 8);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      ASSERT_EQ(PixelColor(graphic, x, y),
                win::RGB(std::uint8_t(image.Sample(x, y, 0)), std::uint8_t(image.Sample(x, y, 1)),
                         std::uint8_t(image.Sample(x, y, 2))));
  for (int y = 4; y < 8; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(PixelColor(graphic, x, y), win::RGB(10, 20, 30)) << x << "," << y;
}

}  // namespace
}  // namespace pngtest

}  // namespace skin::test
