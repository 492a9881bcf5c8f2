#include "skin/data/SkinPictures.h"

#include "classlib/FileUtils.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/acSkinPack.h"
#include "skin/data/sMaskData.h"

TsPictureSource::TsPictureSource(const TacSkinConvertor* Packed, std::string SkinPath)
    : m_packed(Packed), m_skinPath(std::move(SkinPath)) {}

std::unique_ptr<cl::TMemoryStream> TsPictureSource::Open(const std::string& Name) const {
  if (Name.empty()) return nullptr;
  auto stream = std::make_unique<cl::TMemoryStream>();
  if (m_packed) {
    const TacImageItem* item = m_packed->FindImage(Name);
    if (!item) return nullptr;
    if (!item->Data.empty()) stream->WriteBuffer(item->Data.data(), static_cast<cl::Int64>(item->Data.size()));
  } else {
    const std::string file = Name.find(':') == std::string::npos ? m_skinPath + Name : Name;
    if (!cl::FileExists(file)) return nullptr;
    stream->LoadFromFile(file);
  }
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
