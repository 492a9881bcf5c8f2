#include "skin/data/SkinPictures.h"

#include "classlib/FileUtils.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/PNGGraphic.h"
#include "skin/data/acSkinPack.h"
#include "skin/data/sMaskData.h"

namespace {

// Bytes that someone else keeps, read in place.
class ReadOnlyBytes : public cl::TCustomMemoryStream {
 public:
  explicit ReadOnlyBytes(const std::vector<std::uint8_t>& bytes) {
    SetPointer(bytes.data(), static_cast<cl::Int64>(bytes.size()));
  }
  cl::Int64 Write(const void*, cl::Int64) override { return 0; }
};

// Pure white, whatever its alpha, becomes transparent black: skin pictures mark their holes white.
void ClearWhitePixels(cl::TBitmap& bmp) {
  if (bmp.PixelFormat() != cl::pf32bit) return;
  for (int y = 0; y < bmp.Height(); ++y) {
    auto* p = static_cast<std::uint8_t*>(bmp.ScanLine(y));
    for (int x = 0; x < bmp.Width(); ++x, p += 4)
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) p[0] = p[1] = p[2] = p[3] = 0;
  }
}

// The decoded picture as a class-library bitmap: 32 bits with its alpha, any other format as 24 bits.
std::shared_ptr<cl::TBitmap> ToBitmap(const TPNGGraphic& png) {
  auto bmp = std::make_shared<cl::TBitmap>();
  const bool alpha = png.PixelFormat() == TPixelFormat::pf32bit;
  bmp->SetPixelFormat(alpha ? cl::pf32bit : cl::pf24bit);
  bmp->SetSize(png.Width(), png.Height());
  for (int y = 0; y < png.Height(); ++y) {
    auto* out = static_cast<std::uint8_t*>(bmp->ScanLine(y));
    if (alpha) {
      std::copy_n(png.ScanLine(y), static_cast<std::size_t>(png.Width()) * 4, out);
      continue;
    }
    for (int x = 0; x < png.Width(); ++x, out += 3) {
      const win::COLORREF c = png.PixelColor(x, y);
      out[0] = (c >> 16) & 0xFF, out[1] = (c >> 8) & 0xFF, out[2] = c & 0xFF;
    }
  }
  return bmp;
}

}  // namespace

TsPictureSource::TsPictureSource(const TacSkinConvertor* Packed, std::string SkinPath)
    : m_packed(Packed), m_skinPath(std::move(SkinPath)) {}

std::unique_ptr<cl::TCustomMemoryStream> TsPictureSource::Open(const std::string& Name) const {
  if (Name.empty()) return nullptr;
  if (m_packed) {
    const TacImageItem* item = m_packed->FindImage(Name);
    if (!item) return nullptr;
    return std::make_unique<ReadOnlyBytes>(item->Data);
  }
  const std::string file = Name.find(':') == std::string::npos ? m_skinPath + Name : Name;
  if (!cl::FileExists(file)) return nullptr;
  auto stream = std::make_unique<cl::TMemoryStream>();
  stream->LoadFromFile(file);
  stream->SetPosition(0);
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
  if (const auto stream = Source.Open(Name)) bitmap->LoadFromStream(*stream);
  bitmap->SetPixelFormat(cl::pf24bit);
  bitmap->SetTransparentColor(TransparentKeyColor);
  bitmap->SetTransparent(true);
  return bitmap;
}

std::shared_ptr<cl::TBitmap> LoadSkinPng(const TsPictureSource& Source, const std::string& Name) {
  const auto stream = Source.Open(Name);
  if (!stream) return nullptr;
  TPNGGraphic png;
  PngMemoryInput input(stream->Memory(), static_cast<std::size_t>(stream->Size()));
  png.LoadFromStream(input);
  if (png.Width() == 0) return nullptr;
  auto bmp = ToBitmap(png);
  ClearWhitePixels(*bmp);
  return bmp;
}
