#pragma once
// TCustomImageList / TImageList: a component over a platform image list of same-sized images, made
// on first use. Images come from bitmaps (cut into pieces of the list's width), bitmaps with a mask
// colour, or icons.
#include "classlib/Component.h"
#include "classlib/graphics/Colors.h"
#include "platform/imagelist/ImageList.h"

namespace cl {

class TBitmap;
class TCanvas;
class TIcon;

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType { itImage, itMask };

class TCustomImageList : public TComponent {
  CL_CLASS(TCustomImageList, TComponent)
 public:
  explicit TCustomImageList(TComponent* owner);
  ~TCustomImageList() override;

  // Another list's settings, size, background and images (copied); nil frees this one's handle.
  void Assign(const TPersistent* source) override;

  // The platform list, made on first use.
  win::HIMAGELIST Handle();
  // Takes a list over (its size with it); a shared one is never destroyed here.
  void SetHandle(win::HIMAGELIST handle);
  bool HandleAllocated() const { return m_handle != nullptr; }
  int Count() const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // A new size drops every image.
  void SetWidth(int width);
  void SetHeight(int height);
  int AllocBy() const { return m_allocBy; }
  void SetAllocBy(int allocBy) { m_allocBy = allocBy; }
  bool Masked() const { return m_masked; }
  void SetMasked(bool masked);
  bool ShareImages() const { return m_shareImages; }
  void SetShareImages(bool share) { m_shareImages = share; }
  TDrawingStyle DrawingStyle() const { return m_drawingStyle; }
  void SetDrawingStyle(TDrawingStyle style) { m_drawingStyle = style; }
  TImageType ImageType() const { return m_imageType; }
  void SetImageType(TImageType type) { m_imageType = type; }
  // clNone: transparent pixels show what lies below.
  TColor BkColor() const { return m_bkColor; }
  void SetBkColor(TColor color);
  TColor BlendColor() const { return m_blendColor; }
  void SetBlendColor(TColor color) { m_blendColor = color; }

  // Index of the first new image. EInvalidOperation "Invalid image size" when the bitmap is smaller
  // than one image.
  int Add(TBitmap* image, TBitmap* mask);
  int AddMasked(TBitmap* image, TColor maskColor);
  int AddIcon(TIcon* icon);
  // Draws image index into the bitmap, sized to one image.
  bool GetBitmap(int index, TBitmap* image);
  void GetIcon(int index, TIcon* icon);
  // EInvalidOperation "Invalid ImageList Index" outside 0 .. Count - 1.
  void Delete(int index);
  void Clear();

  void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true);

  TNotifyEvent OnChange;

 protected:
  virtual void DoDraw(int index, TCanvas* canvas, int x, int y, win::UINT style, bool enabled);
  virtual void Change();
  // The platform list's ILC_ flags: its colour depth and whether it keeps masks.
  virtual win::UINT CreationFlags() const;
  void FreeHandle();
  void CreateHandle();

 private:
  void CopyImages(win::HIMAGELIST from);

  win::HIMAGELIST m_handle = nullptr;
  int m_width = 16;
  int m_height = 16;
  int m_allocBy = 4;
  bool m_masked = true;
  bool m_shareImages = false;
  TDrawingStyle m_drawingStyle = dsNormal;
  TImageType m_imageType = itImage;
  TColor m_bkColor = clNone;
  TColor m_blendColor = clNone;
};

class TImageList : public TCustomImageList {
  CL_CLASS(TImageList, TCustomImageList)
 public:
  using TCustomImageList::TCustomImageList;
};

}  // namespace cl
