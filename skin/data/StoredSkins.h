#pragma once
// The skins a manager carries with it (its InternalSkins): each either the bytes of a packed skin or,
// when those are empty, a skin described field by field through its collections.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "skin/data/StoredSkinItems.h"

namespace cl {
class TMemoryStream;
}

namespace skin {

class TsStoredSkin : public cl::TCollectionItem {
  CL_CLASS(TsStoredSkin, cl::TCollectionItem)
 public:
  TsStoredSkin();
  ~TsStoredSkin() override;

  std::string Name;
  cl::TColor Shadow1Color = 0;
  int Shadow1Offset = 0;
  int Shadow1Blur = -1;
  int Shadow1Transparency = 0;
  cl::TColor BorderColor = TransparentKeyColor;
  double Version = 0;
  std::string Author;
  std::string Description;

  TsSkinGenerals& GeneralData() const { return *m_generalData; }
  TsSkinImages& Images() const { return *m_images; }
  TsSkinPatterns& Patterns() const { return *m_patterns; }
  const cl::TBitmap& MasterBitmap() const { return *m_masterBitmap; }
  void SetMasterBitmap(const cl::TBitmap& Bitmap);

  // The binary property "Data": the bytes of a packed skin.
  std::span<const std::uint8_t> DataBytes() const;
  void SetData(std::span<const std::uint8_t> Bytes);

 private:
  std::unique_ptr<cl::TBitmap> m_masterBitmap;
  std::unique_ptr<TsSkinGenerals> m_generalData;
  std::unique_ptr<TsSkinImages> m_images;
  std::unique_ptr<TsSkinPatterns> m_patterns;
  std::unique_ptr<cl::TMemoryStream> m_data;
};

class TsStoredSkins : public cl::TCollection {
  CL_CLASS(TsStoredSkins, cl::TCollection)
 public:
  explicit TsStoredSkins(cl::TPersistent* Owner = nullptr);

  TsStoredSkin* Items(int index) const { return ItemAs<TsStoredSkin>(index); }
  TsStoredSkin* Add() { return static_cast<TsStoredSkin*>(cl::TCollection::Add()); }
  // The first skin named exactly Name; -1 when there is none.
  int IndexOf(const std::string& Name) const;

  // The stored skins come only from the form: assigning another collection leaves them as they are.
  void Assign(const cl::TPersistent*) override {}
};

// Appends a stored skin holding the packed skin Data.
TsStoredSkin& AddPackedSkin(TsStoredSkins& Skins, const std::string& Name, std::span<const std::uint8_t> Data);

}  // namespace skin
