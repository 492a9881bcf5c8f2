#pragma once
// Where the pictures of a skin come from: the items of the packed-skin reader for a packed or stored
// skin, otherwise files of the skin folder. A picture that is not found is empty, never an error;
// one that is found but damaged raises the picture class's exception.
#include <memory>
#include <string>

namespace cl {
class TBitmap;
class TCustomMemoryStream;
}  // namespace cl

namespace skin {

class TacSkinConvertor;

class TsPictureSource {
 public:
  // Packed null: files, named relative to SkinPath (with its final "\") unless they hold a ":".
  TsPictureSource(const TacSkinConvertor* Packed, std::string SkinPath);

  // The picture's bytes from their start (those of a packed skin are read where they lie, so the
  // stream lives no longer than the reader); null when there is no such picture.
  std::unique_ptr<cl::TCustomMemoryStream> Open(const std::string& Name) const;

 private:
  const TacSkinConvertor* m_packed;
  std::string m_skinPath;
};

// A BMP picture of the source; null when it is missing or has width 0.
std::shared_ptr<cl::TBitmap> LoadSkinBitmap(const TsPictureSource& Source, const std::string& Name);

// A PNG picture of the source as a bitmap: 32 bits per pixel with alpha when the picture has an alpha
// channel (pure white pixels then become transparent black), else 24 bits; null when it is missing.
std::shared_ptr<cl::TBitmap> LoadSkinPng(const TsPictureSource& Source, const std::string& Name);

// The master bitmap: always a bitmap (empty when the name is empty or not found), 24 bits per pixel,
// transparent with the key colour.
std::shared_ptr<cl::TBitmap> LoadMasterBitmap(const TsPictureSource& Source, const std::string& Name);
// What every master bitmap is, wherever its pixels came from.
void FormatMasterBitmap(cl::TBitmap& Bitmap);

}  // namespace skin
