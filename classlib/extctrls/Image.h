#pragma once
// TImage: a picture painted on the parent. With AutoSize the control takes the picture's size;
// Stretch fills the control, Center centres an unstretched picture; Transparent draws the picture
// with its transparent colour left out.
#include <memory>

#include "classlib/controls/GraphicControl.h"

namespace cl {

class TPicture;

class TImage : public TGraphicControl {
  CL_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;

  TPicture* Picture() const { return m_picture.get(); }
  void SetPicture(const TPicture* picture);
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool value);
  bool Stretch() const { return m_stretch; }
  void SetStretch(bool value);
  bool Center() const { return m_center; }
  void SetCenter(bool value);
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool value);

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  TRect DestRect();

  std::unique_ptr<TPicture> m_picture;
  bool m_autoSize = false;
  bool m_stretch = false;
  bool m_center = false;
  bool m_transparent = false;
};

}  // namespace cl
