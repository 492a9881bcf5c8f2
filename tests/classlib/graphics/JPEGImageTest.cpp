/*
 * Loads small pictures made by MakeJpeg through TJPEGImage, then checks what comes out when they
 * are drawn, saved or copied to another graphic. JPEG compression is lossy, so colours go through
 * Near, while sizes, stream positions and saved bytes must match exactly. Fill prepares a rewound
 * stream for the tests that need nothing around the picture.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/JPEGImage.h"
#include "classlib/graphics/Picture.h"
#include "tests/classlib/TempDir.h"
#include "tests/support/JpegFile.h"

using namespace cl;

namespace {

using vesp::test::MakeJpeg;

// Red on the left half, blue on the right ($RRGGBB).
std::uint32_t Halves(int x, int) { return x < 16 ? 0xFF0000 : 0x0000FF; }

// Compares the three colour bytes one at a time and allows a difference of 8 in each: 0xF7 against
// 0xFF passes, 0xF6 does not.
bool Near(TColor actual, TColor expected) {
  for (int shift : {0, 8, 16}) {
    const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
    if (a - e > 8 || e - a > 8) return false;
  }
  return true;
}

// Writing leaves the position at the end, so it must go back to 0 before a load. An empty vector
// may have a null data pointer and is not written at all.
void Fill(TMemoryStream& stream, const std::vector<Byte>& bytes) {
  stream.Clear();
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  stream.SetPosition(0);
}

TEST(JPEGImage, LoadsDrawsAndWritesBackItsBytes) {
  const std::vector<Byte> bytes = MakeJpeg(32, 16, Halves);
  TMemoryStream stream;
  const Byte before[3] = {'a', 'b', 'c'};
  stream.WriteBuffer(before, 3);
  stream.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  stream.WriteBuffer(before, 3);
  // Loading has to begin at the current position, behind the three leading bytes, and must not
  // swallow the three that follow the picture.
  stream.SetPosition(3);
  TJPEGImage jpeg;
  jpeg.LoadFromStream(stream);
  EXPECT_EQ(jpeg.Width(), 32);
  EXPECT_EQ(jpeg.Height(), 16);
  EXPECT_FALSE(jpeg.Empty());
  EXPECT_EQ(stream.Position(), 3 + static_cast<Int64>(bytes.size())) << "the stream stands after the picture";

  TBitmap target;
  target.SetPixelFormat(pf24bit);
  target.SetSize(40, 20);
  target.Canvas()->Draw(4, 2, &jpeg);
  // A TColor keeps red in its low byte, so the source's 0xFF0000 reads back as 0x0000FF. Columns 3
  // and 28 lie well away from the colour edge at 16.
  EXPECT_TRUE(Near(target.Canvas()->Pixels(4 + 3, 2 + 8), 0x0000FF)) << "red, as a TColor";
  EXPECT_TRUE(Near(target.Canvas()->Pixels(4 + 28, 2 + 8), 0xFF0000)) << "blue";
  EXPECT_EQ(target.Canvas()->Pixels(2, 1), 0) << "outside the picture";

  TMemoryStream saved;
  jpeg.SaveToStream(saved);
  ASSERT_EQ(saved.Size(), static_cast<Int64>(bytes.size()));
  EXPECT_EQ(std::memcmp(saved.Memory(), bytes.data(), bytes.size()), 0);
}

TEST(JPEGImage, BadDataRaisesAndKeepsThePicture) {
  const std::vector<Byte> good = MakeJpeg(8, 8, Halves);
  std::vector<Byte> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  // No data at all, another format's signature, and a JPEG cut off halfway.
  const std::vector<std::vector<Byte>> cases = {{}, {'G', 'I', 'F', '8'}, truncated};
  TJPEGImage jpeg;
  TMemoryStream goodStream;
  Fill(goodStream, good);
  jpeg.LoadFromStream(goodStream);
  for (const auto& bytes : cases) {
    TMemoryStream stream;
    Fill(stream, bytes);
    try {
      jpeg.LoadFromStream(stream);
      ADD_FAILURE() << bytes.size() << " bytes";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message().rfind("JPEG image is not valid (", 0), 0u) << e.Message();
    }
    // The width of the good picture loaded before the loop must survive each failed load.
    EXPECT_EQ(jpeg.Width(), 8);
  }
}

TEST(JPEGImage, CopiesGoToJpegsAndBitmaps) {
  TMemoryStream stream;
  Fill(stream, MakeJpeg(32, 16, Halves));
  TJPEGImage jpeg;
  jpeg.LoadFromStream(stream);
  TJPEGImage copy;
  copy.Assign(&jpeg);
  EXPECT_EQ(copy.Width(), 32);
  TBitmap bitmap;
  bitmap.Assign(&jpeg);
  EXPECT_EQ(bitmap.Width(), 32);
  EXPECT_EQ(bitmap.Height(), 16);
  EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  EXPECT_TRUE(Near(bitmap.Canvas()->Pixels(30, 3), 0xFF0000));
  EXPECT_THROW(copy.Assign(&bitmap), EConvertError) << "there is no encoder";
}

TEST(JPEGImage, PicturesOpenJpgAndJpegFiles) {
  TempDir dir;
  const std::vector<Byte> bytes = MakeJpeg(12, 10, Halves);
  for (const char* name : {"a.jpg", "b.JPEG"}) {
    dir.Write(name, std::string(bytes.begin(), bytes.end()));
    TPicture picture;
    picture.LoadFromFile(dir.File(name));
    ASSERT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr) << name;
    EXPECT_EQ(picture.Width(), 12);
  }
}

}  // namespace
