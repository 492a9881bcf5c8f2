#pragma once
// TJPEGImage: a JPEG picture. It keeps the file's bytes (written back unchanged) and the decoded
// 24-bit bitmap it draws from.
#include <vector>

#include "classlib/graphics/Bitmap.h"

namespace cl {

class TJPEGImage : public TGraphic {
  CL_CLASS(TJPEGImage, TGraphic)
 public:
  TJPEGImage();
  ~TJPEGImage() override;
  std::unique_ptr<TGraphic> NewInstance() const override { return std::make_unique<TJPEGImage>(); }

  // A copy of another JPEG picture (nil: empty).
  void Assign(const TPersistent* source) override;

  bool Empty() const override { return m_bitmap.Empty(); }
  int Width() const override { return m_bitmap.Width(); }
  int Height() const override { return m_bitmap.Height(); }
  // The size is the picture's own: setting it changes nothing.
  void SetWidth(int) override {}
  void SetHeight(int) override {}

  // EInvalidGraphic "JPEG image is not valid (<reason>)" when the data is none.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Draw(TCanvas* canvas, const TRect& rect) override;

  // The decoded pixels.
  const TBitmap& Bitmap() const { return m_bitmap; }

 protected:
  // A bitmap takes the decoded picture.
  void AssignTo(TPersistent* dest) const override;

 private:
  TBitmap m_bitmap;
  std::vector<Byte> m_data;
};

}  // namespace cl
