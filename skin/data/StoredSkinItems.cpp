/*
 * Gives each image and pattern item a picture object of its own at construction; setting a picture
 * assigns into that object, so references handed out by Image() last as long as the item.
 */
#include "skin/data/StoredSkinItems.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/JPEGImage.h"

namespace skin {

TsSkinImage::TsSkinImage() : m_image(std::make_unique<cl::TBitmap>()) {}

TsSkinImage::~TsSkinImage() = default;

void TsSkinImage::SetImage(const cl::TBitmap& Image) { m_image->Assign(&Image); }

TsSkinPattern::TsSkinPattern() : m_image(std::make_unique<cl::TJPEGImage>()) {}

TsSkinPattern::~TsSkinPattern() = default;

void TsSkinPattern::SetImage(const cl::TJPEGImage& Image) { m_image->Assign(&Image); }

}  // namespace skin
