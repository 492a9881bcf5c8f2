#pragma once
// One loaded skin: its records, master bitmap, global values and often-used indexes, with the lookups
// every painter uses. A load fills a fresh TsLoadedSkin and the manager swaps it in only on success.
#include <memory>
#include <string>

#include "skin/data/sMaskData.h"

namespace skin {

struct TsLoadedSkin {
  TsGeneralDataArray gd;
  TsMaskArray ma;
  TsPatternArray pa;
  std::shared_ptr<cl::TBitmap> MasterBitmap;
  TsSkinData SkinData;
  TConstData ConstData;

  // Exact names, first match, then the PARENTCLASS chain of section SkinIndex; -1 when absent. A chain
  // that comes back to a section it already passed ends there.
  int FindSectionIndex(const std::string& Name) const;
  int FindMaskIndex(int SkinIndex, const std::string& SectionName, const std::string& PropertyName) const;
  int FindPatternIndex(int SkinIndex, const std::string& SectionName, const std::string& PropertyName) const;
  int FindTextureIndex(int SkinIndex, const std::string& SectionName, const std::string& PropertyName) const;
  int FindMaskIndexExact(const std::string& SectionName, const std::string& PropertyName) const;
  // Mask PropertyName of section GLOBALINFO; -1 without the section or the mask.
  int FindGlobalMaskIndex(const std::string& PropertyName) const;

  bool IsValidImgIndex(int i) const { return i >= 0 && i < static_cast<int>(ma.size()); }
  bool IsValidSkinIndex(int i) const { return i >= 0 && i < static_cast<int>(gd.size()); }
  // Mask i, nil when i is not one.
  const TsMaskData* MaskAt(int i) const { return IsValidImgIndex(i) ? &ma[static_cast<std::size_t>(i)] : nullptr; }

  // Nine-slice border widths of mask i; an image count of 0 counts as 1.
  int GetMaskMarginLeft(int i) const;
  int GetMaskMarginRight(int i) const;
  int GetMaskMarginTop(int i) const;
  int GetMaskMarginBottom(int i) const;

  // One state's image of mask i: a picture of its own holds 3 images across and 2 rows, any other
  // mask counts by its image count and rows.
  win::SIZE GetMaskImageSize(int i) const;

  void FillConstantIndexes();
  void FillSectionBorderIndexes();
};

// One state's image of a mask: the width of R by image count and the height by rows.
int MaskImageWidth(const TsMaskData& m);
int MaskImageHeight(const TsMaskData& m);

}  // namespace skin
