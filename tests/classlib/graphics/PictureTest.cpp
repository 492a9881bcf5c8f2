/*
 * Checks how TPicture finds a graphic class by file extension, holds its own graphic and passes
 * that graphic's changes on. TinyGraphic and SubTinyGraphic serve as formats whose files are just
 * a width byte and a height byte, so string literals can stand for whole files. Tests that open
 * such files must register the extension first, because the registry starts without it.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Picture.h"
#include "tests/classlib/TempDir.h"

using namespace cl;

namespace {

// A picture format of its own for the registry: "WxH" as two bytes; anything else is not valid.
class TinyGraphic : public TGraphic {
  CL_CLASS(TinyGraphic, TGraphic)
 public:
  std::unique_ptr<TGraphic> NewInstance() const override { return std::make_unique<TinyGraphic>(); }
  // Copies both fields directly and reports one change at the end, when the size is complete. A
  // null source or one of another class fails the cast and is left to TGraphic.
  void Assign(const TPersistent* source) override {
    const auto* tiny = dynamic_cast<const TinyGraphic*>(source);
    if (!tiny) return TGraphic::Assign(source);
    m_width = tiny->m_width;
    m_height = tiny->m_height;
    Changed(this);
  }
  bool Empty() const override { return m_width == 0; }
  int Width() const override { return m_width; }
  void SetWidth(int width) override {
    m_width = width;
    Changed(this);
  }
  int Height() const override { return m_height; }
  void SetHeight(int height) override { m_height = height; }
  // Both checks come before the fields are set, so a short read or a zero width throws and leaves
  // the old size in place. No change is reported from here.
  void LoadFromStream(TStream& stream) override {
    Byte size[2] = {0, 0};
    if (stream.Read(size, 2) != 2 || size[0] == 0) throw EInvalidGraphic("Tiny image is not valid");
    m_width = size[0];
    m_height = size[1];
  }
  void SaveToStream(TStream& stream) override {
    // One byte per dimension means that only sizes from 0 to 255 survive saving and loading.
    const Byte size[2] = {static_cast<Byte>(m_width), static_cast<Byte>(m_height)};
    stream.WriteBuffer(size, 2);
  }
  void Draw(TCanvas*, const TRect&) override {}

 private:
  int m_width = 0;
  int m_height = 0;
};

class SubTinyGraphic : public TinyGraphic {
  CL_CLASS(SubTinyGraphic, TinyGraphic)
 public:
  // The inherited method would create a plain TinyGraphic, so the subclass has to name itself
  // here.
  std::unique_ptr<TGraphic> NewInstance() const override { return std::make_unique<SubTinyGraphic>(); }
};

// Each test leaves the process-wide registry as it found it.
class Picture : public testing::Test {
 protected:
  // Naming the base class is enough, since SubTinyGraphic's registration goes with it. As a
  // destructor this also runs after an ASSERT has ended a test early.
  ~Picture() override { TPicture::UnregisterGraphicClass(TinyGraphic::StaticClass()); }
  TempDir dir;
};

TEST_F(Picture, FilesOpenThroughTheClassOfTheirExtension) {
  TPicture::RegisterFileFormat("tny", "Tiny pictures", GraphicClassOf<TinyGraphic>());
  // The extension is registered as "tny", so opening this name also shows that case does not
  // matter.
  dir.Write("a.TnY", "\x07\x03");
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &picture);
    ++changes;
  };
  picture.LoadFromFile(dir.File("a.TnY"));
  ASSERT_NE(dynamic_cast<TinyGraphic*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 7);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_EQ(changes, 1);
  // The new width 9 joins the loaded height 3, which gives the two bytes expected in the saved
  // file below.
  picture.Graphic()->SetWidth(9);
  EXPECT_EQ(changes, 2) << "changes of the graphic reach the picture";

  picture.SaveToFile(dir.File("b.tny"));
  EXPECT_EQ(dir.Read("b.tny"), "\x09\x03");
}

TEST_F(Picture, UnknownExtensionsAndBadFilesRaiseAndKeepThePicture) {
  TPicture::RegisterFileFormat("tny", "Tiny pictures", GraphicClassOf<TinyGraphic>());
  dir.Write("good.tny", "\x05\x05");
  dir.Write("bad.tny", "\x00\x05");
  dir.Write("x.gif", "GIF89a");
  dir.Write("noext", "\x05\x05");
  TPicture picture;
  picture.LoadFromFile(dir.File("good.tny"));
  // Kept to compare addresses: after a failed load the picture must still hold this very object,
  // not an equal one.
  TGraphic* before = picture.Graphic();

  const struct {
    const char* file;
    const char* message;
  } cases[] = {{"x.gif", "Unknown picture file extension (.gif)"},
               {"noext", "Unknown picture file extension (.)"},
               {"bad.tny", "Tiny image is not valid"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      picture.LoadFromFile(dir.File(c.file));
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(picture.Graphic(), before);
    EXPECT_EQ(picture.Width(), 5);
  }
  // The extension is registered, so this failure comes from opening the file and has a different
  // exception class.
  EXPECT_THROW(picture.LoadFromFile(dir.File("missing.tny")), EFOpenError);
}

TEST_F(Picture, TheLatestRegistrationWinsAndUnregisteringTakesSubclassesToo) {
  EXPECT_EQ(TPicture::FileFormatClass("BMP").Info, &TBitmap::StaticClass());
  EXPECT_EQ(TPicture::FileFormatClass("tny").Create, nullptr);
  TPicture::RegisterFileFormat("TNY", "Tiny pictures", GraphicClassOf<TinyGraphic>());
  // Both spellings mean one extension, and the second registration hides the first. After
  // unregistering, neither may answer.
  TPicture::RegisterFileFormat("tny", "Tiny pictures, refined", GraphicClassOf<SubTinyGraphic>());
  EXPECT_EQ(TPicture::FileFormatClass("tny").Info, &SubTinyGraphic::StaticClass());
  TPicture::UnregisterGraphicClass(TinyGraphic::StaticClass());
  EXPECT_EQ(TPicture::FileFormatClass("tny").Create, nullptr);
  EXPECT_EQ(TPicture::FileFormatClass("bmp").Info, &TBitmap::StaticClass()) << "others stay";
}

TEST_F(Picture, SetGraphicHoldsACopyOfTheSameClass) {
  SubTinyGraphic source;
  source.SetWidth(4);
  source.SetHeight(2);
  TPicture picture;
  picture.SetGraphic(&source);
  // The source lives on the test's stack, so the picture must hold an object of its own. Widening
  // the source to 40 afterwards leaves the picture at 4.
  ASSERT_NE(picture.Graphic(), &source);
  EXPECT_TRUE(picture.Graphic()->ClassNameIs("SubTinyGraphic"));
  source.SetWidth(40);
  EXPECT_EQ(picture.Width(), 4);

  TPicture other;
  other.Assign(&picture);
  EXPECT_EQ(other.Width(), 4);
  other.Assign(nullptr);
  EXPECT_EQ(other.Graphic(), nullptr);
  EXPECT_EQ(other.Width(), 0);
}

TEST_F(Picture, BitmapReplacesAnyOtherGraphicAndKeepsABitmap) {
  TPicture picture;
  TinyGraphic tiny;
  tiny.SetWidth(3);
  picture.SetGraphic(&tiny);
  // Asking for the bitmap discards the TinyGraphic, and its width of 3 is not carried over to the
  // new, empty bitmap. A second call returns the same object with its size intact.
  TBitmap* bitmap = picture.Bitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->Empty());
  bitmap->SetSize(6, 2);
  EXPECT_EQ(picture.Bitmap(), bitmap);
  EXPECT_EQ(picture.Width(), 6);

  // A bitmap takes a picture's bitmap through the picture.
  TBitmap copy;
  copy.Assign(&picture);
  EXPECT_EQ(copy.Width(), 6);
  EXPECT_EQ(copy.Height(), 2);
  picture.SetGraphic(&tiny);
  // With a TinyGraphic inside, the picture has no bitmap to hand over, and Assign raises instead
  // of converting.
  EXPECT_THROW(copy.Assign(&picture), EConvertError);
}

}  // namespace
