#pragma once
// The collections that describe a stored skin field by field, where it has no options text: the
// images (rectangles of the master bitmap or pictures of their own), the large pictures and the
// sections. Plain values are fields; each picture belongs to its item and is set by copying.
#include <memory>
#include <string>

#include "classlib/Collection.h"
#include "classlib/Types.h"
#include "skin/data/sMaskData.h"

namespace cl {
class TBitmap;
class TJPEGImage;
}  // namespace cl

namespace skin {

// One collection of stored-skin items of one class.
template <class Item>
class TsStoredItems : public cl::TCollection {
 public:
  explicit TsStoredItems(cl::TPersistent* owner) : cl::TCollection(ItemClass<Item>(), owner) {}
  Item* Items(int index) const { return ItemAs<Item>(index); }
  Item* Add() { return static_cast<Item*>(cl::TCollection::Add()); }
};

class TsSkinImage : public cl::TCollectionItem {
  CL_CLASS(TsSkinImage, cl::TCollectionItem)
 public:
  TsSkinImage();
  ~TsSkinImage() override;

  std::string SectionName;
  std::string PropertyName;
  std::string Name;  // not empty: the image is a picture of its own, Image
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int ImageCount = 0;
  int MaskType = 0;
  int BorderWidth = 0;
  int StretchMode = 0;
  TacImgType ImgType = itisaBorder;
  int WL = 0, WR = 0, WT = 0, WB = 0;

  const cl::TBitmap& Image() const { return *m_image; }
  void SetImage(const cl::TBitmap& Image);

 private:
  std::unique_ptr<cl::TBitmap> m_image;
};
using TsSkinImages = TsStoredItems<TsSkinImage>;

class TsSkinPattern : public cl::TCollectionItem {
  CL_CLASS(TsSkinPattern, cl::TCollectionItem)
 public:
  TsSkinPattern();
  ~TsSkinPattern() override;

  std::string SectionName;
  std::string PropertyName;
  std::string Name;

  const cl::TJPEGImage& Image() const { return *m_image; }
  void SetImage(const cl::TJPEGImage& Image);

 private:
  std::unique_ptr<cl::TJPEGImage> m_image;
};
using TsSkinPatterns = TsStoredItems<TsSkinPattern>;

class TsSkinGeneral : public cl::TCollectionItem {
  CL_CLASS(TsSkinGeneral, cl::TCollectionItem)
 public:
  std::string SectionName;
  std::string ParentClass;
  std::string Name;
  cl::TColor Color = 0;
  cl::TColor HotColor = 0;
  bool ReservedBoolean = false;
  bool ShowFocus = false;
  bool FadingEnabled = false;
  bool GiveOwnFont = false;
  // Five numbers with blanks between: the text colour, then the four outline colours.
  std::string FontColor;
  std::string HotFontColor;
  std::string GradientData;
  std::string HotGradientData;
  int Transparency = 0;
  int HotTransparency = 0;
  int GlowCount = 0;
  int GlowMargin = 0;
  int GradientPercent = 0;
  int HotGradientPercent = 0;
  int ImagePercent = 0;
  int HotImagePercent = 0;
  int FadingIterations = 0;
};
using TsSkinGenerals = TsStoredItems<TsSkinGeneral>;

}  // namespace skin
