#pragma once
// An image list whose pictures keep their per-pixel alpha. Its items hold whole PNG or ICO files;
// they are decoded once into a 32-bit platform list and each image is drawn as an icon, so that
// its transparency survives. At run time the encoded files are dropped once decoded.
#include <memory>

#include "classlib/Collection.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/graphics/PixelFormat.h"

namespace cl {
class TMemoryStream;
class TStream;
}  // namespace cl

namespace skin {

class TsAlphaImageList;

enum TsImageFormat { ifPNG = 0, ifICO = 1 };

class TsImgListItem : public cl::TCollectionItem {
  CL_CLASS(TsImgListItem, cl::TCollectionItem)
 public:
  TsImgListItem();
  ~TsImgListItem() override;

  // Format, pixel format and the encoded bytes of another item.
  void Assign(const cl::TPersistent* source) override;

  TsImageFormat ImageFormat() const { return m_imageFormat; }
  void SetImageFormat(TsImageFormat format) { m_imageFormat = format; }
  // Stored and copied; decoding does not look at it.
  cl::TPixelFormat PixelFormat() const { return m_pixelFormat; }
  void SetPixelFormat(cl::TPixelFormat format) { m_pixelFormat = format; }
  // The whole encoded file.
  cl::TMemoryStream& ImgData() { return *m_imgData; }

  // The binary property "ImgData" as a form stream holds it: a 32-bit byte count, then the bytes.
  // A count beyond the stream's end raises EReadError and leaves the item unchanged.
  void ReadImgData(cl::TStream& stream);
  void WriteImgData(cl::TStream& stream) const;

 private:
  TsImageFormat m_imageFormat = ifPNG;
  cl::TPixelFormat m_pixelFormat = cl::pf32bit;
  std::unique_ptr<cl::TMemoryStream> m_imgData;
};

class TsImgListItems : public cl::TCollection {
  CL_CLASS(TsImgListItems, cl::TCollection)
 public:
  explicit TsImgListItems(TsAlphaImageList* owner);
  TsImgListItem* Items(int index) const { return ItemAs<TsImgListItem>(index); }
  TsImgListItem* Add() { return static_cast<TsImgListItem*>(cl::TCollection::Add()); }
};

class TsAlphaImageList : public cl::TImageList {
  CL_CLASS(TsAlphaImageList, cl::TImageList)
 public:
  explicit TsAlphaImageList(cl::TComponent* owner);
  ~TsAlphaImageList() override;

  // Both make the list and decode the items it holds; AfterConstruction only outside streaming.
  void AfterConstruction() override;
  void Loaded() override;

  // Another alpha list: its settings and images, and its items where items are kept; anything
  // else as any image list.
  void Assign(const cl::TPersistent* source) override;

  TsImgListItems& Items() { return *m_items; }
  bool Generated() const { return m_generated; }
  // At design time the encoded files stay with the list.
  bool ItemsKept() const { return HasState(cl::csDesigning); }

  // Decodes the items into the list (PNG through the PNG decoder, ICO as icons); raises the
  // decoder's exception for an item that fails, and then changes nothing. Where items are kept the
  // list is rebuilt from them; otherwise the new images follow the ones already there and the
  // decoded items are dropped.
  void GenerateImageList();

 protected:
  win::UINT CreationFlags() const override;
  // Draws image index as an icon by its alpha; style and enabled are not looked at.
  void DoDraw(int index, cl::TCanvas* canvas, int x, int y, win::UINT style, bool enabled) override;
  // Images added without alpha (plain bitmaps, masked bitmaps) get an opaque alpha where they are
  // not transparent, so that they draw like the decoded ones.
  void Change() override;

 private:
  void AddAlphaToPlainImage(int index);

  std::unique_ptr<TsImgListItems> m_items;
  bool m_generated = false;
};

}  // namespace skin
