/*
 * Builds a stored skin with its bitmap, collections and byte stream already in place, so the
 * accessors dereference them without a null check. Packed bytes go in through SetData and come
 * back through DataBytes as a view.
 */
#include "skin/data/StoredSkins.h"

#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"

namespace skin {

TsStoredSkin::TsStoredSkin()
    : m_masterBitmap(std::make_unique<cl::TBitmap>()),
      m_generalData(std::make_unique<TsSkinGenerals>(this)),
      m_images(std::make_unique<TsSkinImages>(this)),
      m_patterns(std::make_unique<TsSkinPatterns>(this)),
      m_data(std::make_unique<cl::TMemoryStream>()) {}

TsStoredSkin::~TsStoredSkin() = default;

void TsStoredSkin::SetMasterBitmap(const cl::TBitmap& Bitmap) { m_masterBitmap->Assign(&Bitmap); }

// The view points into the stream's own memory: the next SetData or the end of the skin makes it
// invalid.
std::span<const std::uint8_t> TsStoredSkin::DataBytes() const {
  return {static_cast<const std::uint8_t*>(m_data->Memory()), static_cast<std::size_t>(m_data->Size())};
}

void TsStoredSkin::SetData(std::span<const std::uint8_t> Bytes) {
  // Without this, writing 10 bytes over 50 would keep the old last 40.
  m_data->Clear();
  m_data->WriteBuffer(Bytes.data(), static_cast<cl::Int64>(Bytes.size()));
  m_data->SetPosition(0);
}

TsStoredSkins::TsStoredSkins(cl::TPersistent* Owner) : cl::TCollection(ItemClass<TsStoredSkin>(), Owner) {}

int TsStoredSkins::IndexOf(const std::string& Name) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Name == Name) return i;
  return -1;
}

// Names are not compared: after adding "A" twice, IndexOf("A") still finds the earlier one.
TsStoredSkin& AddPackedSkin(TsStoredSkins& Skins, const std::string& Name, std::span<const std::uint8_t> Data) {
  TsStoredSkin& skin = *Skins.Add();
  skin.Name = Name;
  skin.SetData(Data);
  return skin;
}

}  // namespace skin
