/*
 * Opens a skin's pictures by name and decodes them into bitmaps. TsPictureSource hides whether the
 * bytes lie in a packed reader or in a file, and the load functions differ in what they make of
 * the stream: LoadSkinBitmap and LoadSkinPng answer null for a missing or empty picture,
 * LoadMasterBitmap an empty bitmap.
 */
#include "skin/data/SkinPictures.h"

#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/PNGGraphic.h"
#include "skin/data/PngDrawing.h"
#include "skin/data/acSkinPack.h"
#include "skin/data/sMaskData.h"

namespace skin {

namespace {

// Bytes that someone else keeps, read in place.
class ReadOnlyBytes : public cl::TCustomMemoryStream {
 public:
  // Nothing is copied: the vector must outlive the stream and must not be resized meanwhile.
  explicit ReadOnlyBytes(const std::vector<std::uint8_t>& bytes) {
    SetPointer(bytes.data(), static_cast<cl::Int64>(bytes.size()));
  }
  // Reports 0 bytes written, because the memory belongs to the packed item and is const.
  cl::Int64 Write(const void*, cl::Int64) override { return 0; }
};

}  // namespace

// Packed is kept as a plain pointer and not owned, so the reader must outlive this source.
TsPictureSource::TsPictureSource(const TacSkinConvertor* Packed, std::string SkinPath)
    : m_packed(Packed), m_skinPath(std::move(SkinPath)) {}

std::unique_ptr<cl::TCustomMemoryStream> TsPictureSource::Open(const std::string& Name) const {
  if (Name.empty()) return nullptr;
  if (m_packed) {
    const TacImageItem* item = m_packed->FindImage(Name);
    // A packed skin does not fall back to files on disk.
    if (!item) return nullptr;
    return std::make_unique<ReadOnlyBytes>(item->Data);
  }
  // With the path "c:\Skins\Blue\", "a.bmp" becomes "c:\Skins\Blue\a.bmp", while "d:\a.bmp" is
  // used as it is.
  const std::string name = Name.find(':') == std::string::npos ? m_skinPath + Name : Name;
  const auto file = cl::TFileStream::OpenExisting(name, cl::fmOpenRead | cl::fmShareDenyWrite);
  if (!file) return nullptr;
  // The content is copied to memory, so the file is closed again when this method returns.
  auto stream = std::make_unique<cl::TMemoryStream>();
  stream->LoadFromStream(*file);
  return stream;
}

std::shared_ptr<cl::TBitmap> LoadSkinBitmap(const TsPictureSource& Source, const std::string& Name) {
  const auto stream = Source.Open(Name);
  if (!stream) return nullptr;
  auto bitmap = std::make_shared<cl::TBitmap>();
  bitmap->LoadFromStream(*stream);
  if (bitmap->Width() == 0) return nullptr;
  return bitmap;
}

std::shared_ptr<cl::TBitmap> LoadMasterBitmap(const TsPictureSource& Source, const std::string& Name) {
  auto bitmap = std::make_shared<cl::TBitmap>();
  // A missing picture skips just the decoding; the empty bitmap is still formatted below.
  if (const auto stream = Source.Open(Name)) bitmap->LoadFromStream(*stream);
  FormatMasterBitmap(*bitmap);
  return bitmap;
}

void FormatMasterBitmap(cl::TBitmap& Bitmap) {
  Bitmap.SetPixelFormat(cl::pf24bit);
  Bitmap.SetTransparentColor(TransparentKeyColor);
  Bitmap.SetTransparent(true);
}

std::shared_ptr<cl::TBitmap> LoadSkinPng(const TsPictureSource& Source, const std::string& Name) {
  const auto stream = Source.Open(Name);
  if (!stream) return nullptr;
  TPNGGraphic png;
  png.LoadFromStream(*stream);
  if (png.Width() == 0) return nullptr;
  // A plain bitmap: 32 bits with its alpha, any other format as 24 bits.
  auto bmp = std::make_shared<cl::TBitmap>();
  bmp->Assign(&png);
  // Leaves two possible formats, 32 or 24 bits, before the white pixels are handled.
  if (bmp->PixelFormat() != cl::pf32bit) bmp->SetPixelFormat(cl::pf24bit);
  ClearWhitePixels(bmp.get());
  return bmp;
}

}  // namespace skin
