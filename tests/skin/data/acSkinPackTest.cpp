/*
 * Checks how a packed skin container is read into a TacSkinConvertor: one options entry apart,
 * every other entry in the image list. Well-formed input comes from WritePackedSkin, while
 * RawContainer writes fields that need not agree with each other. There are three outcomes to tell
 * apart: unpacked, not packed, which drops the reader, and damaged, which throws and leaves an
 * empty reader. Entries carry no compressed length, so the reader finds the next one only by
 * following each zlib stream to its end.
 */
#include <functional>

#include <gtest/gtest.h>

#include "skin/data/acSkinPack.h"
#include "tools/skinpack/SkinPackWriter.h"

namespace skin::test {

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
  // Low byte first. The cast to unsigned makes the shift work on the plain bit pattern, so -5
  // becomes FB FF FF FF.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// Builds containers field by field so that tests can lie about lengths.
struct RawContainer {
  // Starts with the right magic, so whatever a test appends gets past that check and fails or
  // succeeds on the later fields.
  RawContainer() : bytes(std::begin(PackedSkinMagic), std::end(PackedSkinMagic)) {}
  std::vector<std::uint8_t> bytes;
  RawContainer& Count(std::int32_t n) {
    PutInt32(bytes, n);
    return *this;
  }
  // The size is written as given and never compared with the stream. The name length always fits
  // the name; a false one is written with Int.
  RawContainer& Entry(const std::string& name, std::int32_t size, const std::vector<std::uint8_t>& stream) {
    PutInt32(bytes, static_cast<std::int32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    PutInt32(bytes, size);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return *this;
  }
  RawContainer& Int(std::int32_t v) {
    PutInt32(bytes, v);
    return *this;
  }
};

std::unique_ptr<TacSkinConvertor> Unpack(const std::vector<std::uint8_t>& data, TacUnpackResult expected) {
  std::unique_ptr<TacSkinConvertor> c;
  EXPECT_EQ(UnpackSkinData(c, data), expected);
  return c;
}

TEST(PackedSkin, EntriesBackToBackAreSplitAtTheEndOfEachStream) {
  std::vector<std::uint8_t> big(70000);
  // The i / 300 part shifts the pattern slowly, so it does not simply repeat every 256 bytes and a
  // misplaced block shows up in the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 + i / 300);
  const auto data = WritePackedSkin({{"Master.bmp", big},
                                     {"Options.dat", Bytes("[GLOBALINFO]\r\nMASTERBITMAP=Master.bmp\r\n")},
                                     {"glyph.png", Bytes("png-bytes")},
                                     {"empty.BMP", {}}});
  const auto c = Unpack(data, TacUnpackResult::Unpacked);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Options);
  EXPECT_EQ(*c->Options, Bytes("[GLOBALINFO]\r\nMASTERBITMAP=Master.bmp\r\n"));
  // Four entries were written, but the options are kept apart and not counted. The pictures keep
  // their container order, so "glyph.png" moves up to index 1.
  ASSERT_EQ(c->ImageCount, 3);
  ASSERT_EQ(c->ImageList.size(), 3u);
  EXPECT_EQ(c->ImageList[0].Name, "Master.bmp");
  EXPECT_EQ(c->ImageList[0].Data, big);
  EXPECT_EQ(c->ImageList[1].Data, Bytes("png-bytes"));
  EXPECT_TRUE(c->ImageList[2].Data.empty());
}

TEST(PackedSkin, OptionsEntryFoundInAnyLetterCaseAndBitmapsByExtension) {
  struct Case {
    const char* name;
    bool isOptions;
    bool isBitmap;
  };
  // Only the last extension counts, and it must belong to the file name: in "x.bmp\\y" the dot
  // lies before the path separator. A bare ".bmp" is all extension and does count.
  const Case cases[] = {
      {"Options.dat", true, false},      {"OPTIONS.DAT", true, false}, {"options.dat", true, false},
      {"Options.dat.bak", false, false}, {"Button.Bmp", false, true},  {"BUTTON.BMP", false, true},
      {"glyph.png", false, false},       {"a.bmp.png", false, false},  {"bmp", false, false},
      {"x.bmp\\y", false, false},        {".bmp", false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const auto c = Unpack(WritePackedSkin({{k.name, Bytes("data")}}), TacUnpackResult::Unpacked);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Options.has_value(), k.isOptions);
    // Anything that is not the options entry is kept as a picture, whatever its extension;
    // IsBitmap merely tells the kinds apart.
    EXPECT_EQ(c->ImageCount, k.isOptions ? 0 : 1);
    if (!k.isOptions) {
      EXPECT_EQ(c->ImageList[0].IsBitmap, k.isBitmap);
    }
  }
}

TEST(PackedSkin, CountsBelowOneYieldNothing) {
  // A negative count reads as an empty container, unlike a negative name length or size, which is
  // an error.
  for (std::int32_t count : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(count);
    const auto c = Unpack(RawContainer().Count(count).bytes, TacUnpackResult::Unpacked);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->Options);
    EXPECT_EQ(c->ImageCount, 0);
    EXPECT_TRUE(c->ImageList.empty());
  }
}

TEST(PackedSkin, WithoutOptionsOrWithTwoTheImageCountIsTheRealNumberOfPictures) {
  auto c = Unpack(WritePackedSkin({{"a.bmp", Bytes("1")}, {"b.bmp", Bytes("2")}}), TacUnpackResult::Unpacked);
  EXPECT_FALSE(c->Options);
  EXPECT_EQ(c->ImageCount, 2);

  c = Unpack(
      WritePackedSkin({{"Options.dat", Bytes("first")}, {"a.bmp", Bytes("1")}, {"OPTIONS.DAT", Bytes("second")}}),
      TacUnpackResult::Unpacked);
  ASSERT_TRUE(c->Options);
  // The first options entry wins. The second is dropped and does not turn up among the pictures
  // either.
  EXPECT_EQ(*c->Options, Bytes("first"));
  EXPECT_EQ(c->ImageCount, 1);
  ASSERT_EQ(c->ImageList.size(), 1u);
  EXPECT_EQ(c->ImageList[0].Name, "a.bmp");
}

TEST(PackedSkin, StreamLongerThanTheStatedSizeIsCutAndTheNextEntryStillFound) {
  // The first stream inflates to 8 bytes but only 3 are kept. The reader must still run through
  // the other 5, because stopping early would leave it inside the stream instead of at the name
  // length of "b.bmp".
  const auto data = RawContainer()
                        .Count(2)
                        .Entry("a.bmp", 3, DeflateZlib(Bytes("abcdefgh")))
                        .Entry("b.bmp", 2, DeflateZlib(Bytes("xy")))
                        .bytes;
  const auto c = Unpack(data, TacUnpackResult::Unpacked);
  ASSERT_EQ(c->ImageCount, 2);
  EXPECT_EQ(c->ImageList[0].Data, Bytes("abc"));
  EXPECT_EQ(c->ImageList[1].Data, Bytes("xy"));
}

TEST(PackedSkin, WrongMagicReleasesTheReader) {
  for (const auto& data : {Bytes("ASzF\x01\0\0\0"), Bytes("AS"), Bytes(""), Bytes("PK\x03\x04")}) {
    std::unique_ptr<TacSkinConvertor> c = std::make_unique<TacSkinConvertor>();
    // The reader comes in filled, so the test shows that an existing one is let go, not merely
    // that none is made.
    c->ImageList.push_back({"old.bmp", true, Bytes("old")});
    EXPECT_EQ(UnpackSkinData(c, data), TacUnpackResult::NotPacked);
    EXPECT_FALSE(c);
  }
}

TEST(PackedSkin, DamagedContainersThrowAndLeaveTheReaderEmpty) {
  const auto good = DeflateZlib(Bytes("hello world"));
  auto flipped = good;
  // Index 4 lies behind the two-byte zlib header, so the damage is in the compressed data itself.
  flipped[4] ^= 0x55;
  auto truncated = good;
  // Cuts into the four-byte checksum at the end. All the text can still be inflated, yet the entry
  // must be refused.
  truncated.resize(good.size() - 3);
  // Without the two header bytes and the four checksum bytes only bare deflate data is left.
  // Together with the gzip form below it shows that no wrapper other than zlib is accepted.
  std::vector<std::uint8_t> rawDeflate(good.begin() + 2, good.end() - 4);
  std::vector<std::uint8_t> gzip = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};
  gzip.insert(gzip.end(), rawDeflate.begin(), rawDeflate.end());

  // "hello world" has 11 bytes, so a stated size of 12 asks for one too many. With a count of 1000
  // the first entry reads well and the failure comes after it, so entries already read must be
  // cleared. The last case shows that even size 0 needs a stream.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"count beyond the limit", RawContainer().Count(MaxPackedEntries + 1).bytes},
      {"count larger than the entries", RawContainer().Count(1000).Entry("a.bmp", 11, good).bytes},
      {"missing count", Bytes("ASzf\x01")},
      {"negative name length", RawContainer().Count(1).Int(-5).bytes},
      {"huge name length", RawContainer().Count(1).Int(0x7FFFFFFF).bytes},
      {"name longer than the data", RawContainer().Count(1).Int(20).bytes},
      {"negative size", RawContainer().Count(1).Entry("a.bmp", -1, good).bytes},
      {"size beyond the limit", RawContainer().Count(1).Entry("a.bmp", MaxPackedEntrySize + 1, good).bytes},
      {"stream shorter than its size", RawContainer().Count(1).Entry("a.bmp", 12, good).bytes},
      {"corrupted stream", RawContainer().Count(1).Entry("a.bmp", 11, flipped).bytes},
      {"truncated stream", RawContainer().Count(1).Entry("a.bmp", 11, truncated).bytes},
      {"raw deflate", RawContainer().Count(1).Entry("a.bmp", 11, rawDeflate).bytes},
      {"gzip", RawContainer().Count(1).Entry("a.bmp", 11, gzip).bytes},
      {"no stream at all", RawContainer().Count(1).Entry("a.bmp", 0, {}).bytes},
  };
  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    std::unique_ptr<TacSkinConvertor> c;
    EXPECT_THROW(UnpackSkinData(c, data), EPackedSkinError);
    // The reader object survives the exception, in contrast to data with the wrong magic.
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->Options);
    EXPECT_TRUE(c->ImageList.empty());
    EXPECT_EQ(c->ImageCount, 0);
  }
}

TEST(PackedSkin, ReadingAgainReplacesEarlierEntries) {
  std::unique_ptr<TacSkinConvertor> c;
  UnpackSkinData(c, WritePackedSkin({{"Options.dat", Bytes("x")}, {"a.bmp", Bytes("1")}}));
  // The same reader goes in again; options and pictures of the first container must both be gone.
  UnpackSkinData(c, WritePackedSkin({{"b.bmp", Bytes("2")}}));
  EXPECT_FALSE(c->Options);
  ASSERT_EQ(c->ImageCount, 1);
  EXPECT_EQ(c->ImageList[0].Name, "b.bmp");
}

TEST(PackedSkin, FindImageIgnoresLetterCaseAndTakesTheFirst) {
  const auto c = Unpack(WritePackedSkin({{"Btn.bmp", Bytes("1")}, {"BTN.BMP", Bytes("2")}}), TacUnpackResult::Unpacked);
  ASSERT_NE(c->FindImage("btn.BMP"), nullptr);
  EXPECT_EQ(c->FindImage("btn.BMP")->Data, Bytes("1"));
  // The whole name has to match, extension included.
  EXPECT_EQ(c->FindImage("btn"), nullptr);
}

}  // namespace

}  // namespace skin::test
